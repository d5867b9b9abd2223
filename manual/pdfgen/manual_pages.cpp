#include "manual/pdfgen/manual_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

#include <stdexcept>
#include <vector>

namespace {

constexpr int Resolution = 96;
constexpr qreal FooterHeight = 28;
const QString FooterTitle = QStringLiteral("Ornivale User's Manual");

QPageLayout ManualPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 14),
                       QPageLayout::Millimeter);
}

struct Entry {
    QString Title;
    int Level;
    int Page;
};

int PageOf(const QTextDocument& document, const QTextBlock& block) {
    const qreal top = document.documentLayout()->blockBoundingRect(block).top();
    return int(top / document.pageSize().height());
}

// Chapters and their sections, with the page each starts on when the chapters begin on
// firstPage.
std::vector<Entry> ContentsEntries(const ManualChapters& chapters, int firstPage) {
    std::vector<Entry> entries;
    int start = firstPage;
    for (std::size_t i = 1; i < chapters.size(); ++i) {
        const QTextDocument& chapter = *chapters[i];
        for (QTextBlock block = chapter.begin(); block.isValid(); block = block.next()) {
            const int level = block.blockFormat().headingLevel();
            if (level == 1 || level == 2)
                entries.push_back({block.text(), level, start + PageOf(chapter, block)});
        }
        start += chapter.pageCount();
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
        cell.insertText(QString::number(entry.Page), text);
    }
}

// The contents come after the title pages; their own length is measured with the same
// entries first (page numbers never change a line's height).
std::unique_ptr<QTextDocument> Contents(const ManualChapters& chapters, const QSizeF& page) {
    auto make = [&](int firstChapterPage) {
        auto contents = StyledDocument(QStringLiteral("# Contents\n"), QString(), page.width());
        contents->setPageSize(page);
        AppendContentsTable(*contents, ContentsEntries(chapters, firstChapterPage));
        return contents;
    };
    const int titlePages = chapters.front()->pageCount();
    const int contentsPages = make(0)->pageCount();
    return make(titlePages + contentsPages + 1);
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

} // namespace

qreal ManualTextWidth() {
    return ManualPageLayout().paintRectPixels(Resolution).width();
}

void WriteManualPdf(const ManualChapters& chapters, const QString& pdfPath) {
    if (chapters.size() < 2) throw std::runtime_error("the manual has no chapters");
    QPdfWriter writer(pdfPath);
    writer.setResolution(Resolution);
    writer.setTitle(FooterTitle);
    writer.setCreator(QStringLiteral("Ornivale"));
    writer.setPageLayout(ManualPageLayout());
    const QRect area = writer.pageLayout().paintRectPixels(Resolution);
    const QSizeF page(area.width(), area.height() - FooterHeight);
    for (const auto& chapter : chapters) {
        chapter->documentLayout()->setPaintDevice(&writer);
        chapter->setPageSize(page);
    }
    const auto contents = Contents(chapters, page);
    QPainter painter(&writer);
    if (!painter.isActive())
        throw std::runtime_error(pdfPath.toStdString() + ": cannot be written");
    int pageNumber = 0;
    PaintDocument(*chapters.front(), writer, painter, pageNumber);
    PaintDocument(*contents, writer, painter, pageNumber);
    for (std::size_t i = 1; i < chapters.size(); ++i)
        PaintDocument(*chapters[i], writer, painter, pageNumber);
}
