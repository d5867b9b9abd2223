/*
 * Draws a contact sheet of the program's built-in resources as one PNG. Every direction-0 frame of
 * each DC6 resource and every BMP or GIF resource appears with a caption, laid out in rows 1600
 * pixels wide. DC6 frames are coloured with the built-in Pal_0.pal palette, and resources of other
 * kinds are left out. LayOut places the items and gives the height before DrawSheet makes the
 * image. The command starts the GUI application, since the sheet's captions are drawn as QPainter
 * text.
 */
#include "cli/common/output_file.h"
#include "cli/picture_usage.h"
#include "cli/pictures/gui_application.h"
#include "cli/pictures/picture_commands.h"

#include "engine/settings/resources.h"
#include "graphics/dc6_decoder.h"
#include "graphics/palette.h"
#include "qtglue/picture_file.h"
#include "qtglue/resource_image.h"
#include "qtglue/sprite_frame_image.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <vector>

namespace {

// One picture of the contact sheet with its caption.
struct SheetItem {
    QString Caption;
    QImage Picture;
};

// The sheet width is fixed and its height follows from the layout; each caption takes a 14-pixel
// band above its picture.
constexpr int kSheetWidth = 1600, kGap = 10, kCaptionHeight = 14;
const QColor kSheetBack(36, 28, 40), kCaptionColor(220, 200, 150);

void AddResource(const std::string& fileName, const Palette& palette,
                 std::vector<SheetItem>& items) {
    // A name FindResource cannot supply is skipped without a message.
    auto bytes = FindResource(fileName);
    if (!bytes) return;
    QString name = QString::fromStdString(fileName);
    if (name.endsWith(".DC6", Qt::CaseInsensitive)) {
        Dc6Decoder dc6;
        dc6.LoadFromStream(bytes);
        // Only direction 0 is drawn. A caption is the name without its four-character extension
        // plus the frame number, so frame 2 of "PANEL.DC6" reads "PANEL f2".
        for (int f = 0; f < int(dc6.FramesPerDirection()); ++f)
            items.push_back({QString("%1 f%2").arg(name.chopped(4)).arg(f),
                             Dc6FramePicture(dc6, 0, f, palette)});
        return;
    }
    if (!name.endsWith(".BMP", Qt::CaseInsensitive) && !name.endsWith(".GIF", Qt::CaseInsensitive))
        return;
    items.push_back({name, ResourceImage(fileName)});
}

// Places items left to right in rows; returns the sheet height.
int LayOut(const std::vector<SheetItem>& items, std::vector<QPoint>& places) {
    int x = kGap, y = kGap, rowHeight = 0;
    for (const SheetItem& item : items) {
        // An item narrower than 60 pixels still takes 60 pixels of the row.
        int w = std::max(item.Picture.width(), 60);
        // A new row starts when the item would pass the right margin, except at the start of a
        // row, so an item wider than the sheet gets a row of its own. With x at 1500, a 100-wide
        // item needs 1500 + 100 + 10 = 1610, which is over 1600, so it moves to x 10 below the
        // row's tallest item.
        if (x + w + kGap > kSheetWidth && x > kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        places.push_back({x, y});
        x += w + kGap;
        // The row height counts the caption band, so the next row starts below both captions and
        // pictures.
        rowHeight = std::max(rowHeight, item.Picture.height() + kCaptionHeight);
    }
    // The height adds the last row and a bottom gap; with no items it is 10 + 0 + 10 = 20.
    return y + rowHeight + kGap;
}

QImage DrawSheet(const std::vector<SheetItem>& items) {
    std::vector<QPoint> places;
    int height = LayOut(items, places);
    QImage sheet(kSheetWidth, height, QImage::Format_ARGB32);
    sheet.fill(kSheetBack);
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(kCaptionColor);
    for (std::size_t i = 0; i < items.size(); ++i) {
        QPoint at = places[i];
        // Each caption is laid out in a 200 by 14 box at the item's corner, and the picture is
        // drawn just below it at its own size.
        painter.drawText(QRect(at.x(), at.y(), 200, kCaptionHeight), Qt::AlignLeft | Qt::AlignTop,
                         items[i].Caption);
        painter.drawImage(at.x(), at.y() + kCaptionHeight, items[i].Picture);
    }
    return sheet;
}

int Sheet(const QCommandLineParser& parser) {
    // The sheet always uses the built-in Pal_0.pal, read as a three-byte palette; it never uses
    // --palette.
    auto paletteBytes = FindResource("Pal_0.pal");
    if (!paletteBytes) return CliFail("Pal_0.pal", "the built-in palette is missing");
    Palette palette{};
    ReadPalette3(*paletteBytes, palette);
    std::vector<SheetItem> items;
    for (const std::string& name : ResourceFileNames())
        AddResource(name, palette, items);
    const std::string out = OptionText(parser, "o");
    return ReportWrite(out, WritePictureFile(out, DrawSheet(items), "PNG"));
}

} // namespace

const CliCommand& ResourcesSheetCommand() {
    static const CliCommand command = Runnable(ResourcesSheetUsage(), Sheet, StartGuiApplication);
    return command;
}
