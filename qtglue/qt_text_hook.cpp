#include "qtglue/qt_text_hook.h"
#include "qtglue/bitmap_image.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

QFont BorderTextFont() {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif, QFont::NoAntialias);
    font.setPixelSize(9);
    return font;
}

QtTextHook::QtTextHook() : font_(QStringLiteral("Terminal")) {
    // "Terminal" is a small fixed-pitch screen font; elsewhere the nearest monospace stands in.
    font_.setStyleHint(QFont::TypeWriter, QFont::NoAntialias);
    // Lines sit 10 pixels apart and the last one 10 above the box's bottom: glyphs and their
    // one-pixel outline must fit in that.
    font_.setPixelSize(9);
}

void QtTextHook::DrawText(Bitmap32& surface, int x, int y, std::string_view text, uint32_t color) {
    if (surface.Empty()) return;
    // Wraps the engine's buffer: no copy, the painter writes the pixels in place.
    QImage image = PaintableImageOfBitmap(surface);
    QPainter painter(&image);
    painter.setFont(font_);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setPen(QColor::fromRgba(color));
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QFontMetrics metrics(font_);
    painter.drawText(x, y + metrics.ascent(),
                     QString::fromLatin1(text.data(), qsizetype(text.size())));
}
