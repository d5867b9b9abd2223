#include "qtglue/qt_text_hook.h"
#include "qtglue/bitmap_image.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

// The family of a compiled-in font, loaded into the application's fonts at its first use.
QString EmbeddedFamily(const QString& resource) {
    const QStringList families =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(resource));
    return families.isEmpty() ? QString() : families.front();
}

QFont SmallFont(const QString& family, QFont::StyleHint hint) {
    QFont font(family);
    font.setStyleHint(hint, QFont::NoAntialias);
    font.setPixelSize(9);
    return font;
}

} // namespace

QFont BorderTextFont() {
    static const QString family = EmbeddedFamily(QStringLiteral(":/fonts/DejaVuSans.ttf"));
    return SmallFont(family, QFont::SansSerif);
}

// Lines sit 10 pixels apart and the last one 10 above the box's bottom: glyphs and their
// one-pixel outline must fit in that.
QFont InfoTextFont() {
    static const QString family = EmbeddedFamily(QStringLiteral(":/fonts/DejaVuSansMono.ttf"));
    return SmallFont(family, QFont::TypeWriter);
}

const QFont& QtTextHook::Font() {
    if (!font_) font_ = InfoTextFont();
    return *font_;
}

void QtTextHook::DrawText(Bitmap32& surface, int x, int y, std::string_view text, uint32_t color) {
    if (surface.Empty()) return;
    // Wraps the engine's buffer: no copy, the painter writes the pixels in place.
    QImage image = PaintableImageOfBitmap(surface);
    QPainter painter(&image);
    const QFont& font = Font();
    painter.setFont(font);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setPen(QColor::fromRgba(color));
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QFontMetrics metrics(font);
    painter.drawText(x, y + metrics.ascent(),
                     QString::fromLatin1(text.data(), qsizetype(text.size())));
}
