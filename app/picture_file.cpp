/*
 * Writes a Bitmap32 through QSaveFile as PNG or BMP, choosing by suffix without regard to case.
 * Every failure cancels or abandons the save file and returns Qt's reason or a fixed text; success
 * returns an empty text.
 */
#include "app/picture_file.h"

#include "graphics/bitmap32.h"

#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

QString WritePictureFile(const QString& path, const Bitmap32& pixels) {
    const bool png =
        QFileInfo(path).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
    // Reads the Bitmap32's pixels in place as rows of width × 4 bytes; convertToFormat produces
    // the separate image that is saved.
    const QImage wrapped(reinterpret_cast<const uchar*>(pixels.Bits()), pixels.Width(),
                         pixels.Height(), pixels.Width() * 4, QImage::Format_ARGB32);
    const QImage image =
        wrapped.convertToFormat(png ? QImage::Format_ARGB32 : QImage::Format_RGB888);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (!image.save(&file, png ? "PNG" : "BMP")) {
        // Cancelling leaves any existing file untouched.
        file.cancelWriting();
        // With no device error, the encoder itself failed.
        return file.error() != QFileDevice::NoError
                   ? file.errorString()
                   : QStringLiteral("The picture could not be coded.");
    }
    if (!file.commit()) return file.errorString();
    return {};
}
