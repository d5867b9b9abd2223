/*
 * Builds the manual's two styled Qt text documents, cover and chapters, from one Markdown file.
 * LoadManual reads the source, adds numbered captions under pictures, cuts it before the second
 * chapter heading and puts the edition line under the title. StyledDocument then parses each part
 * and applies, in order, the ink colour, heading and code styles, unbreakable hyphens in inline
 * code, table borders and the scaled, centred pictures. A source or picture that cannot be read is
 * thrown as a runtime_error naming the file.
 */
#include "manual/pdfgen/manual_document.h"

#include "qtglue/picture_file.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>

#include <stdexcept>

namespace {

const QColor Ink(0x20, 0x1c, 0x18);
const QColor Heading(0x6b, 0x4a, 0x12);
const QColor Rule(0xb8, 0xa0, 0x70);
const QColor CodeBack(0xf1, 0xed, 0xe4);
const QString FigureWord = QStringLiteral("Figure ");
constexpr QChar NonBreakingHyphen(0x2011);

// Every thrown message reads as the file, a colon, then the problem.
std::runtime_error Failure(const QString& file, const QString& problem) {
    return std::runtime_error((file + QStringLiteral(": ") + problem).toStdString());
}

QString ReadSource(const QString& source) {
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) throw Failure(source, file.errorString());
    return QString::fromUtf8(file.readAll());
}

void StyleHeading(QTextCursor& cursor, int level) {
    const qreal sizes[] = {20, 15, 12.5, 11};
    QTextCharFormat text;
    // Levels above 4 share the level-4 size; level 2 gets 15 points.
    text.setFontPointSize(sizes[std::min(level, 4) - 1]);
    text.setFontWeight(QFont::Bold);
    text.setForeground(Heading);
    // Extending the cursor to the block's end selects the heading text, so the merge reaches only
    // that text.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(text);
    QTextBlockFormat block = cursor.blockFormat();
    block.setTopMargin(level == 1 ? 24 : 14);
    block.setBottomMargin(6);
    cursor.setBlockFormat(block);
}

void StyleCode(QTextCursor& cursor) {
    QTextCharFormat text;
    text.setFontPointSize(9);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(text);
    QTextBlockFormat block = cursor.blockFormat();
    // The background is set on the block, so each fenced line is shaded as a whole and not only
    // behind its characters.
    block.setBackground(CodeBack);
    block.setLeftMargin(12);
    cursor.setBlockFormat(block);
}

void StyleBlocks(QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        const QTextBlockFormat format = block.blockFormat();
        if (format.headingLevel() > 0)
            StyleHeading(cursor, format.headingLevel());
        else if (format.hasProperty(QTextFormat::BlockCodeFence))
            StyleCode(cursor);
    }
}

void StyleTables(QTextFrame* frame) {
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            QTextTableFormat format = table->format();
            format.setBorder(0.6);
            format.setBorderBrush(Rule);
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setCellPadding(3);
            format.setCellSpacing(0);
            format.setTopMargin(4);
            format.setBottomMargin(8);
            // Every table spans the text's width, so tables one above the other line up.
            format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            table->setFormat(format);
        }
        // Recursing reaches tables nested inside other frames.
        StyleTables(child);
    }
}

// Inline code (option and command names) is never broken at its hyphens: a line ending in
// "--palette-" reads as another option. Fenced code is laid out unbroken anyway.
void KeepCodeWhole(QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().hasProperty(QTextFormat::BlockCodeFence)) continue;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().fontFixedPitch()) continue;
            // Replacing one character with one keeps every later position in place, so
            // fragment.position() + at still points at each later hyphen.
            for (int at = 0; at < fragment.length(); ++at) {
                if (fragment.text()[at] != QLatin1Char('-')) continue;
                QTextCursor cursor(&document);
                cursor.setPosition(fragment.position() + at);
                cursor.setPosition(fragment.position() + at + 1, QTextCursor::KeepAnchor);
                // Inserting with the fragment's own format keeps the replacement in the code's
                // fixed-pitch font.
                cursor.insertText(QString(NonBreakingHyphen), fragment.charFormat());
            }
        }
    }
}

// A picture centred, its caption (the block after it) centred and set apart.
void StyleFigure(const QTextBlock& picture) {
    QTextCursor cursor(picture);
    QTextBlockFormat centred = cursor.blockFormat();
    centred.setAlignment(Qt::AlignHCenter);
    centred.setTopMargin(6);
    centred.setBottomMargin(2);
    cursor.setBlockFormat(centred);
    const QTextBlock caption = picture.next();
    // A caption is recognised only by its leading Figure word, which WithCaptions writes.
    if (!caption.isValid() || !caption.text().startsWith(FigureWord)) return;
    QTextCursor captionCursor(caption);
    centred.setTopMargin(0);
    centred.setBottomMargin(10);
    captionCursor.setBlockFormat(centred);
    QTextCharFormat text;
    text.setFontItalic(true);
    text.setFontPointSize(9);
    captionCursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    captionCursor.mergeCharFormat(text);
}

// Registers every picture the text names, scaled down to the text width when wider.
void PlacePictures(QTextDocument& document, const QString& pictureDir, qreal textWidth) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            // The image name from the Markdown is a path under pictureDir and also the resource's
            // URL.
            const QString path = pictureDir + QLatin1Char('/') + format.name();
            const PictureRead read = ReadPictureFile(path.toStdString());
            if (read.Problem != PictureRead::None)
                throw Failure(path, QString::fromStdString(read.Reason));
            const QImage& image = read.Picture;
            // Registering under that same name lets the layout take the loaded picture for it.
            document.addResource(QTextDocument::ImageResource, QUrl(format.name()), image);
            // An 800 by 600 picture at a text width of 400 scales by 0.5 to 400 by 300; narrower
            // pictures keep their size.
            const qreal scale = std::min<qreal>(1.0, textWidth / image.width());
            format.setWidth(image.width() * scale);
            format.setHeight(image.height() * scale);
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
            // StyleFigure runs for each picture fragment, centring its block and styling a caption
            // after it.
            StyleFigure(block);
        }
}

bool IsFence(const QString& line) {
    return line.startsWith(QStringLiteral("```"));
}

// Every picture alone on its line gets a numbered caption below it, made of its text.
QString WithCaptions(const QString& markdown) {
    // Matches a line that is only a picture with non-empty alternative text; group 1 is that text.
    static const QRegularExpression picture(QStringLiteral(R"(^!\[(.+)\]\([^)]+\)\s*$)"));
    QString out;
    bool fenced = false;
    int figure = 0;
    for (const QString& line : markdown.split(QLatin1Char('\n'))) {
        // Toggling before the match means a picture line inside a fenced block never gets a
        // caption.
        if (IsFence(line)) fenced = !fenced;
        out += line + QLatin1Char('\n');
        const QRegularExpressionMatch match = picture.match(line);
        if (!fenced && match.hasMatch())
            out +=
                QStringLiteral("\n%1%2: %3\n").arg(FigureWord).arg(++figure).arg(match.captured(1));
    }
    return out;
}

// The source cut before its second chapter heading ("# " outside fenced code): the cover
// and the chapters.
std::pair<QString, QString> SplitCover(const QString& text) {
    bool fenced = false;
    qsizetype at = 0;
    int headings = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (IsFence(line)) fenced = !fenced;
        // The first chapter heading is the cover's title; the second starts the chapters, and the
        // text is cut at its start.
        if (!fenced && line.startsWith(QStringLiteral("# ")) && ++headings == 2)
            return {text.left(at), text.mid(at)};
        // The 1 counts the newline that split removed.
        at += line.size() + 1;
    }
    // With no second heading everything is cover and the chapters are empty, which LoadManual
    // rejects.
    return {text, QString()};
}

// The edition line goes right under the title.
QString WithEdition(const QString& cover, const ManualEdition& edition) {
    const qsizetype titleEnd = cover.indexOf(QLatin1Char('\n'));
    const QString line =
        QStringLiteral("\n\n**Version %1, %2**\n\n").arg(edition.Version, edition.Date);
    // The newline ending the title gives way to the edition paragraph; a cover with no newline
    // gets it appended.
    return titleEnd < 0 ? cover + line : cover.left(titleEnd) + line + cover.mid(titleEnd + 1);
}

} // namespace

std::unique_ptr<QTextDocument> StyledDocument(const QString& markdown, const QString& pictureDir,
                                              qreal textWidth) {
    auto document = std::make_unique<QTextDocument>();
    // Text without a font of its own takes 10-point DejaVu Sans.
    document->setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    document->setMarkdown(markdown);
    QTextCursor all(document.get());
    all.select(QTextCursor::Document);
    QTextCharFormat ink;
    ink.setForeground(Ink);
    // Ink goes on first, so the heading colour that StyleBlocks merges later replaces it on
    // headings.
    all.mergeCharFormat(ink);
    StyleBlocks(*document);
    KeepCodeWhole(*document);
    StyleTables(document->rootFrame());
    PlacePictures(*document, pictureDir, textWidth);
    return document;
}

ManualBook LoadManual(const QString& source, const QString& pictureDir, qreal textWidth,
                      const ManualEdition& edition) {
    // Captions are added before the cut, so figure numbers run through cover and chapters alike.
    const auto [cover, chapters] = SplitCover(WithCaptions(ReadSource(source)));
    if (chapters.isEmpty()) throw Failure(source, QStringLiteral("the manual has no chapters"));
    return {StyledDocument(WithEdition(cover, edition), pictureDir, textWidth),
            StyledDocument(chapters, pictureDir, textWidth)};
}
