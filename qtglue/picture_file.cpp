/*
 * Reads a picture file's bytes into memory and decodes them through a QImageReader over a buffer.
 * The size the header declares is judged by a size rule before decoding, the decode runs under a
 * lowered Qt allocation limit, and the decoded size is judged again. Encoding goes to EncodePng
 * for PNG and to QImageWriter otherwise, and the bytes reach disk through WriteFileAtomic.
 */
#include "qtglue/picture_file.h"

#include "base/file_bytes.h"
#include "qtglue/bitmap_image.h"
#include "qtglue/png_encoder.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace {

// A side equal to maxSide passes: with 4096, a 4096 x 3000 picture gives an empty text, and 4097 x
// 10 is refused.
std::string SideRefusal(int width, int height, int maxSide) {
    if (width <= maxSide && height <= maxSide) return {};
    return "the picture is larger than " + std::to_string(maxSide) + " x " +
           std::to_string(maxSide);
}

PictureRead Unreadable(const std::string& reason) {
    return {QImage(), PictureRead::Unreadable, reason};
}

// Qt keeps one allocation limit for the whole program: while a picture is read it is lowered
// to what the declared size needs at 8 bytes a pixel (16-bit PNGs decode to that), so a
// decoder can never build a larger picture than its header admitted to. Pictures are read on
// one thread only.
class DecoderAllocationLimit {
public:
    // Qt's limit is in megabytes. For 4096 x 4096 at 8 bytes, 134217728 >> 20 = 128, plus one for
    // the part cut off, gives 129. A previous limit of 0 means none, so the new one is taken
    // alone; a smaller previous one stays.
    explicit DecoderAllocationLimit(QSize declared) : previous_(QImageReader::allocationLimit()) {
        const qint64 bytes = qint64(declared.width()) * declared.height() * 8;
        const int needed = int(bytes >> 20) + 1;
        QImageReader::setAllocationLimit(previous_ > 0 ? std::min(previous_, needed) : needed);
    }
    ~DecoderAllocationLimit() { QImageReader::setAllocationLimit(previous_); }
    DecoderAllocationLimit(const DecoderAllocationLimit&) = delete;
    DecoderAllocationLimit& operator=(const DecoderAllocationLimit&) = delete;

private:
    int previous_;
};

PictureRead ReadJudged(const std::string& path, const PictureSizeRule& rule,
                       PictureRead::Fault refused) {
    auto read = ReadFileOrReason(path);
    if (!read.Bytes) return Unreadable("cannot read the file: " + read.Reason);
    const auto& bytes = read.Bytes;
    // fromRawData copies nothing, so read must outlive data, buffer and reader, which this scope
    // ensures.
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes->data()),
                                              qsizetype(bytes->size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    // Reads only the header, so a refused size costs no decoding.
    const QSize declared = reader.size();
    if (!declared.isValid())
        return Unreadable("cannot read the picture: " + reader.errorString().toStdString());
    if (std::string why = rule(declared.width(), declared.height()); !why.empty())
        return {QImage(), refused, why};
    PictureRead result;
    {
        const DecoderAllocationLimit limit(declared);
        result.Picture = reader.read();
    }
    if (result.Picture.isNull())
        return Unreadable("cannot read the picture: " + reader.errorString().toStdString());
    // A decoder may deliver another size than its header declared.
    if (std::string why = rule(result.Picture.width(), result.Picture.height()); !why.empty())
        return {QImage(), refused, why};
    return result;
}

} // namespace

PictureRead ReadPictureFile(const std::string& path, int maxSide) {
    return ReadJudged(
        path, [maxSide](int width, int height) { return SideRefusal(width, height, maxSide); },
        PictureRead::TooLarge);
}

PictureRead ReadPictureFile(const std::string& path, const PictureSizeRule& rule) {
    return ReadJudged(path, rule, PictureRead::WrongSize);
}

std::string DecodePictureFile(const std::string& path, Bitmap32& pixels) {
    // Any fault's reason is returned alone, with pixels left untouched.
    PictureRead read = ReadPictureFile(path, MaxBackgroundSide);
    if (read.Problem != PictureRead::None) return read.Reason;
    BitmapOfImage(read.Picture, pixels);
    return {};
}

EncodedPicture EncodePicture(const QImage& picture, const char* format) {
    EncodedPicture result;
    // The comparison ignores case, so "png" also goes to EncodePng.
    if (qstricmp(format, "PNG") == 0) {
        if (std::string problem = EncodePng(picture, result.Bytes); !problem.empty())
            result.Problem = "cannot encode the picture: " + problem;
        return result;
    }
    // The buffer writes straight into result.Bytes, so what the writer produced stays in the
    // result even when it fails.
    QBuffer buffer(&result.Bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(picture))
        result.Problem = "cannot encode the picture: " + writer.errorString().toStdString();
    return result;
}

std::string WritePictureFile(const std::string& path, const QImage& picture, const char* format) {
    const EncodedPicture encoded = EncodePicture(picture, format);
    if (!encoded.Problem.empty()) return path + ": " + encoded.Problem;
    try {
        WriteFileAtomic(path, std::span(reinterpret_cast<const uint8_t*>(encoded.Bytes.constData()),
                                        std::size_t(encoded.Bytes.size())));
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return {};
}

std::string WriteBitmapPicture(const std::string& path, const Bitmap32& pixels) {
    // Only the extension decides the format: "shot.PNG" is PNG, and "shot.bmp", "shot.jpg" or no
    // extension all give BMP.
    const bool png = QFileInfo(QString::fromStdString(path))
                         .suffix()
                         .compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
    const QImage picture = ImageOfBitmap(pixels);
    if (png) return WritePictureFile(path, picture, "PNG");
    // RGB888 drops alpha, so the BMP is 24-bit with every pixel written opaque.
    return WritePictureFile(path, picture.convertToFormat(QImage::Format_RGB888), "BMP");
}
