#include "qtglue/picture_file.h"

#include "base/file_bytes.h"
#include "qtglue/bitmap_image.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include <span>
#include <stdexcept>

namespace {

PictureRead TooLarge(int maxSide) {
    return {QImage(), PictureRead::TooLarge,
            "the picture is larger than " + std::to_string(maxSide) + " x " +
                std::to_string(maxSide)};
}

} // namespace

PictureRead ReadPictureFile(const std::string& path, int maxSide) {
    PictureRead result;
    auto read = ReadFileOrReason(path);
    if (!read.Bytes) {
        result.Problem = PictureRead::Unreadable;
        result.Reason = "cannot read the file: " + read.Reason;
        return result;
    }
    const auto& bytes = read.Bytes;
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes->data()),
                                              qsizetype(bytes->size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.width() > maxSide || size.height() > maxSide) return TooLarge(maxSide);
    result.Picture = reader.read();
    if (result.Picture.isNull()) {
        result.Problem = PictureRead::Unreadable;
        result.Reason = "cannot read the picture: " + reader.errorString().toStdString();
    } else if (result.Picture.width() > maxSide || result.Picture.height() > maxSide) {
        // A header may understate what the decoder delivers.
        return TooLarge(maxSide);
    }
    return result;
}

std::string DecodePictureFile(const std::string& path, Bitmap32& pixels) {
    PictureRead read = ReadPictureFile(path);
    if (read.Problem != PictureRead::None) return read.Reason;
    BitmapOfImage(read.Picture, pixels);
    return {};
}

EncodedPicture EncodePicture(const QImage& picture, const char* format) {
    EncodedPicture result;
    QBuffer buffer(&result.Bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // Qt maps 0..100 onto zlib's levels 0..9: 11 is level 1.
    if (qstricmp(format, "PNG") == 0) writer.setCompression(11);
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
    const bool png = QFileInfo(QString::fromStdString(path))
                         .suffix()
                         .compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
    const QImage picture = ImageOfBitmap(pixels);
    if (png) return WritePictureFile(path, picture, "PNG");
    return WritePictureFile(path, picture.convertToFormat(QImage::Format_RGB888), "BMP");
}
