#include "manual/pdfgen/manual_pages.h"

#include "manual/pdfgen/pdf_creation_date.h"
#include "manual/pdfgen/pdf_outline.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

#include <stdexcept>
#include <vector>

namespace {

constexpr int Resolution = 96;
constexpr qreal PointsPerPixel = 72.0 / Resolution;
constexpr qreal FooterHeight = 28;
// One block moves per round; a bound keeps a pathological text from looping long.
constexpr int KeepTogetherRounds = 40;
const QString FooterTitle = QStringLiteral("Ornivale User's Manual");

QPageLayout ManualPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 14),
                       QPageLayout::Millimeter);
}

// A block's place in a document: its page and its top on that page, in pixels.
struct BlockPlace {
    int Page;
    qreal Top;
};

// Where the block's first line is: a line that does not fit on a page is moved to the next
// while its block's margin stays behind. The rectangle is in the document's coordinates, in a
// table cell too, and asking for it lays the document out up to the block.
BlockPlace PlaceOf(const QTextDocument& document, const QTextBlock& block) {
    const QRectF rect = document.documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    const qreal top = rect.top() + (layout->lineCount() ? layout->lineAt(0).y() : 0);
    const qreal height = document.pageSize().height();
    const int page = int(top / height);
    return {page, top - page * height};
}

// A spot of a page in PDF points (from the page's bottom).
qreal PdfHeight(qreal pixelsFromTextTop) {
    const QPageLayout layout = ManualPageLayout();
    return layout.fullRect(QPageLayout::Point).height() -
           layout.paintRect(QPageLayout::Point).top() - pixelsFromTextTop * PointsPerPixel;
}

bool IsPicture(const QTextBlock& block) {
    const QTextBlock::iterator first = block.begin();
    return !first.atEnd() && first.fragment().charFormat().isImageFormat();
}

// The block that must share its page with the next: a chapter or section heading, a picture
// with its caption.
bool KeptWithNext(const QTextBlock& block) {
    const int level = block.blockFormat().headingLevel();
    return (level >= 1 && level <= 3) || IsPicture(block);
}

// The page on which the table that starts with block ends; -1 when block starts no table or
// the table is taller than a page (then it is split whatever happens).
int TableEndPage(const QTextDocument& document, const QTextBlock& block) {
    const QTextTable* table = QTextCursor(block).currentTable();
    if (!table) return -1;
    const qreal pageHeight = document.pageSize().height();
    const QTextBlock last = table->lastCursorPosition().block();
    const qreal top = document.documentLayout()->blockBoundingRect(block).top();
    const qreal bottom = document.documentLayout()->blockBoundingRect(last).bottom();
    return bottom - top < pageHeight * 0.9 ? int((bottom - 1) / pageHeight) : -1;
}

// The heading or picture is moved to the next page: it would end its page apart from what
// follows it, sit at its page's foot with barely a line below it, or head a table that
// would be split while a page could hold it whole.
bool MustMove(const QTextDocument& document, const QTextBlock& block) {
    const QTextBlock next = block.next();
    if (!KeptWithNext(block) || !next.isValid()) return false;
    const qreal pageHeight = document.pageSize().height();
    const BlockPlace place = PlaceOf(document, block);
    const bool heading = !IsPicture(block);
    const int tableEnd = heading ? TableEndPage(document, next) : -1;
    if (tableEnd > place.Page) return true;
    // Otherwise only a block near the foot of its page moves: it leaves little room empty.
    if (place.Top < pageHeight * 2 / 3) return false;
    return place.Page != PlaceOf(document, next).Page || (heading && place.Top > pageHeight * 0.88);
}

// A change of format lays out again only part of the document, and places found then are
// stale: the whole is laid out again instead.
void LayOutWhole(QTextDocument& document) {
    document.markContentsDirty(0, document.characterCount());
    document.pageCount();
}

// Moves each block that must move to the next page, one at a time: each move shifts what
// follows.
void KeepTogether(QTextDocument& document) {
    for (int round = 0; round < KeepTogetherRounds; ++round) {
        LayOutWhole(document);
        QTextBlock block = document.begin();
        while (block.isValid() && !MustMove(document, block))
            block = block.next();
        if (!block.isValid()) break;
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).setBlockFormat(format);
    }
    LayOutWhole(document);
}

struct Entry {
    QString Title;
    int Level;
    int Page;  // counted from 0, in the whole PDF
    qreal Top; // pixels from the text's top on that page
};

// The chapters and their sections, with where each starts when the chapters begin on
// firstPage.
std::vector<Entry> Headings(const QTextDocument& chapters, int firstPage) {
    std::vector<Entry> entries;
    for (QTextBlock block = chapters.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level != 1 && level != 2) continue;
        const BlockPlace place = PlaceOf(chapters, block);
        entries.push_back({block.text(), level, firstPage + place.Page, place.Top});
    }
    return entries;
}

void AppendContentsTable(QTextDocument& contents, const std::vector<Entry>& entries) {
    QTextCursor cursor(&contents);
    cursor.movePosition(QTextCursor::End);
    QTextTableFormat format;
    format.setBorder(0);
    format.setCellPadding(1);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 90),
                                      QTextLength(QTextLength::PercentageLength, 10)});
    QTextTable* table = cursor.insertTable(int(entries.size()), 2, format);
    for (std::size_t row = 0; row < entries.size(); ++row) {
        const Entry& entry = entries[row];
        QTextCharFormat text;
        text.setFontWeight(entry.Level == 1 ? QFont::Bold : QFont::Normal);
        QTextBlockFormat title;
        title.setLeftMargin(entry.Level == 1 ? 0 : 16);
        title.setTopMargin(entry.Level == 1 ? 5 : 0);
        QTextBlockFormat page = title;
        page.setLeftMargin(0);
        page.setAlignment(Qt::AlignRight);
        QTextCursor cell = table->cellAt(int(row), 0).firstCursorPosition();
        cell.setBlockFormat(title);
        cell.insertText(entry.Title, text);
        cell = table->cellAt(int(row), 1).firstCursorPosition();
        cell.setBlockFormat(page);
        cell.insertText(QString::number(entry.Page + 1), text);
    }
}

std::unique_ptr<QTextDocument> ContentsWith(const std::vector<Entry>& entries, QSizeF page,
                                            QPaintDevice* device) {
    auto contents = StyledDocument(QStringLiteral("# Contents\n"), QString(), page.width());
    contents->documentLayout()->setPaintDevice(device);
    contents->setPageSize(page);
    AppendContentsTable(*contents, entries);
    return contents;
}

// Each line of the contents, a link to its heading.
std::vector<PdfLink> ContentsLinks(const QTextDocument& contents, int firstPage,
                                   const std::vector<Entry>& entries) {
    const QTextTable* table = nullptr;
    for (QTextFrame* frame : contents.rootFrame()->childFrames())
        if (auto* found = qobject_cast<QTextTable*>(frame)) table = found;
    if (!table) return {};
    const QRectF paint = ManualPageLayout().paintRect(QPageLayout::Point);
    std::vector<PdfLink> links;
    for (std::size_t row = 0; row < entries.size(); ++row) {
        const QTextBlock block = table->cellAt(int(row), 0).firstCursorPosition().block();
        const QRectF rect = contents.documentLayout()->blockBoundingRect(block);
        const BlockPlace place = PlaceOf(contents, block);
        links.push_back({firstPage + place.Page,
                         paint.left(),
                         PdfHeight(place.Top + rect.height()),
                         paint.right(),
                         PdfHeight(place.Top),
                         {entries[row].Page, PdfHeight(entries[row].Top)}});
    }
    return links;
}

void PaintDocument(QTextDocument& document, QPdfWriter& writer, QPainter& painter,
                   int& pageNumber) {
    const QSizeF page = document.pageSize();
    const QFont footer(QStringLiteral("DejaVu Sans"), 8);
    for (int index = 0; index < document.pageCount(); ++index) {
        if (pageNumber > 0) writer.newPage();
        ++pageNumber;
        painter.save();
        painter.translate(0, -index * page.height());
        document.drawContents(&painter, QRectF(QPointF(0, index * page.height()), page));
        painter.restore();
        painter.setFont(footer);
        painter.setPen(QColor(0x70, 0x68, 0x60));
        const QRectF foot(0, page.height(), page.width(), FooterHeight);
        painter.drawText(foot, Qt::AlignLeft | Qt::AlignBottom, FooterTitle);
        painter.drawText(foot, Qt::AlignRight | Qt::AlignBottom, QString::number(pageNumber));
    }
}

std::vector<PdfBookmark> Outline(const QTextDocument& cover, int contentsPage,
                                 const std::vector<Entry>& entries) {
    const QTextBlock title = cover.begin();
    std::vector<PdfBookmark> bookmarks{
        {(title.text() + QLatin1Char(' ') + title.next().text()).toStdU16String(),
         1,
         {0, PdfHeight(0)}},
        {u"Contents", 1, {contentsPage, PdfHeight(0)}}};
    for (const Entry& entry : entries)
        bookmarks.push_back(
            {entry.Title.toStdU16String(), entry.Level, {entry.Page, PdfHeight(entry.Top)}});
    return bookmarks;
}

void SaveWhole(const QString& pdfPath, const std::string& bytes) {
    QSaveFile file(pdfPath);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !file.commit())
        throw std::runtime_error(pdfPath.toStdString() + ": " + file.errorString().toStdString());
}

} // namespace

qreal ManualTextWidth() {
    return ManualPageLayout().paintRectPixels(Resolution).width();
}

void WriteManualPdf(ManualBook& book, const ManualEdition& edition, const QString& pdfPath) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(Resolution);
    writer.setTitle(FooterTitle);
    writer.setCreator(QStringLiteral("Ornivale"));
    writer.setPageLayout(ManualPageLayout());
    const QRect area = writer.pageLayout().paintRectPixels(Resolution);
    const QSizeF page(area.width(), area.height() - FooterHeight);
    for (QTextDocument* document : {book.Cover.get(), book.Chapters.get()}) {
        document->documentLayout()->setPaintDevice(&writer);
        document->setPageSize(page);
    }
    KeepTogether(*book.Chapters);
    // The contents' own length is measured with the same entries first (page numbers never
    // change a line's height).
    const int contentsPage = book.Cover->pageCount();
    const int contentsPages = ContentsWith(Headings(*book.Chapters, 0), page, &writer)->pageCount();
    const int firstChapterPage = contentsPage + contentsPages;
    const std::vector<Entry> entries = Headings(*book.Chapters, firstChapterPage);
    const auto contents = ContentsWith(entries, page, &writer);
    QPainter painter(&writer);
    if (!painter.isActive()) throw std::runtime_error(pdfPath.toStdString() + ": cannot be drawn");
    // Screenshots keep their pixels: without this hint the PDF stores them as JPEG.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    int pageNumber = 0;
    for (QTextDocument* document : {book.Cover.get(), contents.get(), book.Chapters.get()})
        PaintDocument(*document, writer, painter, pageNumber);
    painter.end();
    const QByteArray drawn = buffer.data();
    const std::string dated = WithCreationDay(drawn.toStdString(), edition.Date.toStdString());
    SaveWhole(pdfPath, WithOutlineAndLinks(dated, Outline(*book.Cover, contentsPage, entries),
                                           ContentsLinks(*contents, contentsPage, entries)));
}
