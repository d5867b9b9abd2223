#include "qtglue/png_encoder.h"

#include "qtglue/png_form.h"
#include "qtglue/run_deflate.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr char PngSignature[] = "\x89PNG\r\n\x1a\n";

// A long compressed stream goes out in IDAT chunks of this size as it comes, so the encoder
// never holds a second copy of it.
constexpr std::size_t IdatChunkBytes = 256 * 1024;

// Signature, header, the largest palette and its transparency, the end: all but the IDATs.
constexpr std::size_t MostBytesBesideIdat = 8 + 25 + (12 + 3 * 256) + (12 + 256) + 12;

enum class PngColourType : uint8_t { Rgb = 2, Indexed = 3, Rgba = 6 };

// How one kind of row is written. zlib costs about 80 instructions for every byte it
// compresses at any level, which a full-colour screen picture cannot afford (over 100 million
// for 800 x 600): its rows take the Sub filter, which makes flat areas runs of zeros, and the
// run coder. Indexed rows hold a third of the bytes and compress well at zlib's fastest level.
struct PngRowForm {
    PngColourType ColourType;
    int PixelBytes;
};

PngRowForm RowFormOf(QImage::Format format) {
    switch (format) {
    case QImage::Format_Indexed8:
        return {PngColourType::Indexed, 1};
    case QImage::Format_RGB32:
        return {PngColourType::Rgb, 3};
    default:
        return {PngColourType::Rgba, 4};
    }
}

void AppendBigEndian(QByteArray& png, uint32_t value) {
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    png.append(bytes, 4);
}

void AppendChunk(QByteArray& png, const char* type, const uint8_t* data, std::size_t size) {
    AppendBigEndian(png, uint32_t(size));
    const qsizetype typeAt = png.size();
    png.append(type, 4);
    png.append(reinterpret_cast<const char*>(data), qsizetype(size));
    // The CRC covers the type and the data.
    const auto* covered = reinterpret_cast<const Bytef*>(png.constData() + typeAt);
    AppendBigEndian(png, uint32_t(crc32_z(0, covered, size + 4)));
}

void AppendHeader(QByteArray& png, QSize size, PngColourType colourType) {
    std::vector<uint8_t> header;
    for (const int side : {size.width(), size.height()})
        for (const int shift : {24, 16, 8, 0})
            header.push_back(uint8_t(uint32_t(side) >> shift));
    // 8 bits a sample; deflate, adaptive filter method, no interlace.
    header.insert(header.end(), {8, uint8_t(colourType), 0, 0, 0});
    AppendChunk(png, "IHDR", header.data(), header.size());
}

// The colours, and their opacities up to the last colour that has any transparency.
void AppendPalette(QByteArray& png, const QList<QRgb>& colours) {
    std::vector<uint8_t> rgb;
    std::vector<uint8_t> alpha;
    for (const QRgb colour : colours) {
        rgb.insert(rgb.end(),
                   {uint8_t(qRed(colour)), uint8_t(qGreen(colour)), uint8_t(qBlue(colour))});
        alpha.push_back(uint8_t(qAlpha(colour)));
    }
    while (!alpha.empty() && alpha.back() == 255)
        alpha.pop_back();
    AppendChunk(png, "PLTE", rgb.data(), rgb.size());
    if (!alpha.empty()) AppendChunk(png, "tRNS", alpha.data(), alpha.size());
}

// One line of the picture in the PNG's sample order, after its filter byte.
void PackRow(const QImage& form, int y, uint8_t* to) {
    const uchar* line = form.constScanLine(y);
    if (form.format() == QImage::Format_Indexed8) {
        std::memcpy(to, line, std::size_t(form.width()));
        return;
    }
    const auto* pixels = reinterpret_cast<const QRgb*>(line);
    const bool withAlpha = form.format() != QImage::Format_RGB32;
    const int width = form.width();
    for (int x = 0; x < width; ++x) {
        const QRgb pixel = pixels[x];
        *to++ = uint8_t(qRed(pixel));
        *to++ = uint8_t(qGreen(pixel));
        *to++ = uint8_t(qBlue(pixel));
        if (withAlpha) *to++ = uint8_t(qAlpha(pixel));
    }
}

// The zlib stream of the rows, written into IDAT chunks as it is compressed.
class IdatStream {
public:
    IdatStream(QByteArray& png, int level) : png_(png), out_(IdatChunkBytes) {
        ready_ = deflateInit(&zlib_, level) == Z_OK;
        RestartChunk();
    }
    ~IdatStream() {
        if (ready_) deflateEnd(&zlib_);
    }
    IdatStream(const IdatStream&) = delete;
    IdatStream& operator=(const IdatStream&) = delete;

    bool Ready() const { return ready_; }

    // The most bytes the chunks of a stream of rawBytes take, so the file grows only once.
    std::size_t Bound(std::size_t rawBytes) {
        const std::size_t stream = deflateBound(&zlib_, uLong(rawBytes));
        return stream + (stream / IdatChunkBytes + 1) * 12;
    }

    // Compresses bytes; the last call ends the stream and writes all that is left.
    void Write(const std::vector<uint8_t>& bytes, bool last) {
        zlib_.next_in = bytes.data();
        zlib_.avail_in = uInt(bytes.size());
        for (bool done = false; !done;) {
            const int result = deflate(&zlib_, last ? Z_FINISH : Z_NO_FLUSH);
            done = last ? result == Z_STREAM_END : zlib_.avail_in == 0 && zlib_.avail_out > 0;
            if (zlib_.avail_out == 0 || (done && last)) EmitChunk();
        }
    }

private:
    void EmitChunk() {
        const std::size_t size = out_.size() - zlib_.avail_out;
        if (size > 0) AppendChunk(png_, "IDAT", out_.data(), size);
        RestartChunk();
    }
    void RestartChunk() {
        zlib_.next_out = out_.data();
        zlib_.avail_out = uInt(out_.size());
    }

    QByteArray& png_;
    std::vector<uint8_t> out_;
    z_stream zlib_{};
    bool ready_ = false;
};

// The rows with the Sub filter: each byte less the same byte of the pixel before it.
std::vector<uint8_t> SubFilteredRows(const QImage& form, int pixelBytes) {
    const std::size_t rowBytes = 1 + std::size_t(form.width()) * std::size_t(pixelBytes);
    std::vector<uint8_t> rows(rowBytes * std::size_t(form.height()));
    for (int y = 0; y < form.height(); ++y) {
        uint8_t* row = rows.data() + std::size_t(y) * rowBytes;
        row[0] = 1;
        PackRow(form, y, row + 1);
        for (std::size_t x = rowBytes - 1; x > std::size_t(pixelBytes); --x)
            row[x] = uint8_t(row[x] - row[x - std::size_t(pixelBytes)]);
    }
    return rows;
}

void AppendIdatChunks(QByteArray& png, const std::vector<uint8_t>& stream) {
    for (std::size_t at = 0; at < stream.size(); at += IdatChunkBytes)
        AppendChunk(png, "IDAT", stream.data() + at, std::min(IdatChunkBytes, stream.size() - at));
}

std::string AppendIndexedRows(QByteArray& png, const QImage& form) {
    IdatStream stream(png, 1);
    if (!stream.Ready()) return "not enough memory to compress the picture";
    // Filter type 0: the row's bytes as they are.
    std::vector<uint8_t> row(1 + std::size_t(form.width()), 0);
    png.reserve(png.size() + qsizetype(stream.Bound(row.size() * std::size_t(form.height()))));
    for (int y = 0; y < form.height(); ++y) {
        PackRow(form, y, row.data() + 1);
        stream.Write(row, y + 1 == form.height());
    }
    return {};
}

} // namespace

std::string EncodePng(const QImage& picture, QByteArray& png) {
    png.clear();
    if (picture.isNull()) return "the picture is empty";
    const QImage form = PngForm(picture);
    const PngRowForm rowForm = RowFormOf(form.format());
    png.reserve(qsizetype(MostBytesBesideIdat));
    png.append(PngSignature, 8);
    AppendHeader(png, form.size(), rowForm.ColourType);
    if (rowForm.ColourType == PngColourType::Indexed) {
        AppendPalette(png, form.colorTable());
        if (std::string problem = AppendIndexedRows(png, form); !problem.empty()) return problem;
    } else {
        const std::vector<uint8_t> stream = RunDeflate(SubFilteredRows(form, rowForm.PixelBytes));
        png.reserve(png.size() + qsizetype(stream.size() + MostBytesBesideIdat));
        AppendIdatChunks(png, stream);
    }
    AppendChunk(png, "IEND", nullptr, 0);
    return {};
}
