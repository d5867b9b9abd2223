#include "qtglue/png_form.h"

#include <array>
#include <cstdint>
#include <optional>

namespace {

constexpr int MostPaletteColours = 256;

// Colours numbered in the order they are first seen, up to a palette's 256: an open
// addressing table four times that size keeps every probe short.
class PaletteBuilder {
public:
    // The colour's index, numbered when new; nothing once a 257th colour turns up.
    std::optional<uint8_t> IndexOf(QRgb colour) {
        for (uint32_t slot = (colour * 0x9E3779B1u) >> (32 - SlotBits);;
             slot = (slot + 1) & (Slots - 1)) {
            if (!taken_[slot]) {
                if (colours_.size() == MostPaletteColours) return std::nullopt;
                taken_[slot] = true;
                keys_[slot] = colour;
                indices_[slot] = uint8_t(colours_.size());
                colours_.append(colour);
                return indices_[slot];
            }
            if (keys_[slot] == colour) return indices_[slot];
        }
    }

    const QList<QRgb>& Colours() const { return colours_; }

private:
    static constexpr int SlotBits = 10;
    static constexpr uint32_t Slots = 1u << SlotBits;
    std::array<QRgb, Slots> keys_{};
    std::array<uint8_t, Slots> indices_{};
    std::array<bool, Slots> taken_{};
    QList<QRgb> colours_;
};

// The picture (32-bit, not premultiplied) as indices into its own colours, or a null
// picture when it holds more than 256. Neighbouring pixels mostly share a colour, so the
// last one found is tried first.
QImage IndexedForm(const QImage& picture) {
    QImage indexed(picture.size(), QImage::Format_Indexed8);
    PaletteBuilder palette;
    std::optional<QRgb> last;
    uint8_t lastIndex = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        uchar* to = indexed.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            if (from[x] != last) {
                const auto index = palette.IndexOf(from[x]);
                if (!index) return {};
                last = from[x];
                lastIndex = *index;
            }
            to[x] = lastIndex;
        }
    }
    indexed.setColorTable(palette.Colours());
    return indexed;
}

bool AllOpaque(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(line[x]) != 255) return false;
    }
    return true;
}

} // namespace

QImage PngForm(const QImage& picture) {
    const QImage::Format format = picture.format();
    const QImage argb = format == QImage::Format_ARGB32 || format == QImage::Format_RGB32
                            ? picture
                            : picture.convertToFormat(QImage::Format_ARGB32);
    if (QImage indexed = IndexedForm(argb); !indexed.isNull()) return indexed;
    if (argb.format() == QImage::Format_ARGB32 && AllOpaque(argb)) {
        // Opaque ARGB32 pixels are RGB32 pixels bit for bit: a copy, no conversion.
        QImage opaque = argb;
        opaque.reinterpretAsFormat(QImage::Format_RGB32);
        return opaque;
    }
    return argb;
}
