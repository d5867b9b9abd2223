// The Qt glue both programs share: picture files in and out with their limits, surfaces and
// sprite frames as pictures, and the home folder rule.

#include "app_test_registry.h"
#include "hostile_pictures.h"

#include "engine/border/border_import.h"
#include "qtglue/bitmap_image.h"
#include "qtglue/home_folder.h"
#include "qtglue/picture_file.h"
#include "qtglue/sprite_frame_image.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <vector>

class QtGlueTest : public QObject {
    Q_OBJECT
private slots:
    void picturesKeepTheirPixelsThroughAFile_data();
    void picturesKeepTheirPixelsThroughAFile();
    void pngsTakeTheirCheapestFormAndKeepEveryPixel_data();
    void pngsTakeTheirCheapestFormAndKeepEveryPixel();
    void readRefusesWhatItCannotOrMustNotDecode();
    void sizesAreJudgedBeforeAnyPixelIsDecoded_data();
    void sizesAreJudgedBeforeAnyPixelIsDecoded();
    void aFailedWriteLeavesNothingAndKeepsTheOldFile();
    void surfacesAndPicturesCopyBothWays();
    void keyedSurfacesShowOnlyWhatWasPainted();
    void spriteFramesAndPicturesConvertBothWays();
    void homeFolderComesFromOptionThenEnvironmentThenConfiguration();
};

namespace {

// Four pixels: opaque red, half-transparent green, transparent, opaque white.
Bitmap32 FourPixels() {
    Bitmap32 pixels(2, 2);
    pixels.SetPixel(0, 0, 0xFFFF0000u);
    pixels.SetPixel(1, 0, 0x8000FF00u);
    pixels.SetPixel(0, 1, 0x00000000u);
    pixels.SetPixel(1, 1, 0xFFFFFFFFu);
    return pixels;
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A 32 x 9 picture of the given number of colours, all opaque but the first pixel's.
QImage PictureOfColours(int colours, QRgb firstPixel, QImage::Format format) {
    QImage picture(32, 9, QImage::Format_ARGB32);
    for (int i = 0; i < 32 * 9; ++i) {
        const int c = i % colours;
        picture.setPixel(i % 32, i / 32, i == 0 ? firstPixel : qRgb(c & 0xFF, c >> 8, 7));
    }
    return picture.convertToFormat(format);
}

} // namespace

void QtGlueTest::picturesKeepTheirPixelsThroughAFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("keepsAlpha");
    QTest::newRow("PNG") << "four.png" << true;
    QTest::newRow("PNG in capitals") << "FOUR.PNG" << true;
    QTest::newRow("BMP") << "four.bmp" << false;
    QTest::newRow("any other name is a BMP") << "four.picture" << false;
}

void QtGlueTest::picturesKeepTheirPixelsThroughAFile() {
    QFETCH(QString, name);
    QFETCH(bool, keepsAlpha);
    QTemporaryDir dir;
    const std::string path = dir.filePath(name).toStdString();
    const Bitmap32 written = FourPixels();
    QCOMPARE(WriteBitmapPicture(path, written), std::string());
    Bitmap32 read;
    QCOMPARE(DecodePictureFile(path, read), std::string());
    QCOMPARE(read.Width(), 2);
    QCOMPARE(read.Height(), 2);
    // A BMP keeps the colours and makes every pixel opaque.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            QCOMPARE(read.Pixel(x, y),
                     keepsAlpha ? written.Pixel(x, y) : written.Pixel(x, y) | 0xFF000000u);
}

void QtGlueTest::pngsTakeTheirCheapestFormAndKeepEveryPixel_data() {
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<int>("colourType"); // of the PNG header: 2 RGB, 3 indexed, 6 RGBA
    const QRgb opaque = qRgb(0, 0, 7);
    const QRgb half = qRgba(200, 10, 30, 128);
    QTest::newRow("3 colours, one half transparent")
        << PictureOfColours(3, half, QImage::Format_ARGB32) << 3;
    QTest::newRow("256 opaque colours")
        << PictureOfColours(256, opaque, QImage::Format_ARGB32) << 3;
    QTest::newRow("255 colours and a transparent one")
        << PictureOfColours(255, 0u, QImage::Format_ARGB32) << 3;
    QTest::newRow("257 opaque colours")
        << PictureOfColours(257, opaque, QImage::Format_ARGB32) << 2;
    QTest::newRow("256 colours and a transparent one")
        << PictureOfColours(256, 0u, QImage::Format_ARGB32) << 6;
    QTest::newRow("premultiplied, 3 colours")
        << PictureOfColours(3, half, QImage::Format_ARGB32_Premultiplied) << 3;
    QTest::newRow("RGB32, 257 colours") << PictureOfColours(257, opaque, QImage::Format_RGB32) << 2;
    QTest::newRow("RGB888, 3 colours") << PictureOfColours(3, opaque, QImage::Format_RGB888) << 3;
    QTest::newRow("RGBA8888, 257 colours and a transparent one")
        << PictureOfColours(257, 0u, QImage::Format_RGBA8888) << 6;
}

void QtGlueTest::pngsTakeTheirCheapestFormAndKeepEveryPixel() {
    QFETCH(QImage, picture);
    QFETCH(int, colourType);
    QTemporaryDir dir;
    const QString path = dir.filePath("x.png");
    QCOMPARE(WritePictureFile(path.toStdString(), picture, "PNG"), std::string());
    const QByteArray bytes = FileBytes(path);
    QVERIFY(bytes.startsWith("\x89PNG"));
    QCOMPARE(int(uchar(bytes.at(25))), colourType);
    const QImage read = ReadPictureFile(path.toStdString()).Picture;
    QCOMPARE(read.convertToFormat(QImage::Format_ARGB32),
             picture.convertToFormat(QImage::Format_ARGB32));
}

void QtGlueTest::readRefusesWhatItCannotOrMustNotDecode() {
    QTemporaryDir dir;
    // Sides beyond the cap are refused from the header, before any pixel is decoded.
    const QString wide = dir.filePath("wide.png");
    QVERIFY(QImage(MaxPictureSide + 1, 1, QImage::Format_RGB32).save(wide));
    QCOMPARE(ReadPictureFile(wide.toStdString()).Problem, PictureRead::TooLarge);
    QCOMPARE(ReadPictureFile(wide.toStdString(), MaxPictureSide + 1).Problem, PictureRead::None);
    const QString small = dir.filePath("small.png");
    QVERIFY(QImage(257, 10, QImage::Format_RGB32).save(small));
    QCOMPARE(ReadPictureFile(small.toStdString(), 256).Problem, PictureRead::TooLarge);
    // A pipe is refused at once instead of waiting for a writer; so is a device.
    const QString pipe = dir.filePath("pipe.png");
    QCOMPARE(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    QCOMPARE(ReadPictureFile(pipe.toStdString()).Problem, PictureRead::Unreadable);
    QCOMPARE(ReadPictureFile("/dev/zero").Problem, PictureRead::Unreadable);
    // Missing files and bytes that are no picture.
    QCOMPARE(ReadPictureFile(dir.filePath("none.png").toStdString()).Problem,
             PictureRead::Unreadable);
    const QString text = dir.filePath("text.png");
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    const PictureRead read = ReadPictureFile(text.toStdString());
    QCOMPARE(read.Problem, PictureRead::Unreadable);
    QVERIFY(read.Picture.isNull());
    QVERIFY(!read.Reason.empty());
}

void QtGlueTest::sizesAreJudgedBeforeAnyPixelIsDecoded_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("border");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("GIF background") << hostile::OneColourGif(5790, 5790) << false
                                    << int(PictureRead::TooLarge) << "larger than 4096 x 4096";
    QTest::newRow("RLE8 border") << hostile::RunLengthBmp(5790, 5790) << true
                                 << int(PictureRead::WrongSize) << "5790 x 5790 pixels";
    QTest::newRow("border beyond every cap") << hostile::RunLengthBmp(9000, 9000) << true
                                             << int(PictureRead::WrongSize) << "9000 x 9000 pixels";
    QTest::newRow("GIF border") << hostile::OneColourGif(5790, 5790) << true
                                << int(PictureRead::WrongSize) << "5790 x 5790 pixels";
}

// A few bytes declaring a picture of a hundred megabytes or more are refused from their
// header: under a limit of 8 MiB a decoder could not even have started.
void QtGlueTest::sizesAreJudgedBeforeAnyPixelIsDecoded() {
    QFETCH(QByteArray, file);
    QFETCH(bool, border);
    QFETCH(int, fault);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath("hostile");
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();
    const hostile::AllocationLimit limit(8);
    const PictureRead read = border ? ReadPictureFile(path.toStdString(), BorderSizeRefusal)
                                    : ReadPictureFile(path.toStdString(), MaxBackgroundSide);
    QCOMPARE(int(read.Problem), fault);
    QVERIFY2(read.Reason.find(reason.toStdString()) != std::string::npos, read.Reason.c_str());
    QVERIFY(read.Picture.isNull());
    if (!border) {
        Bitmap32 pixels;
        QCOMPARE(DecodePictureFile(path.toStdString(), pixels), read.Reason);
    }
    // The program's own limit is back once a read is over.
    QCOMPARE(QImageReader::allocationLimit(), 8);
}

void QtGlueTest::aFailedWriteLeavesNothingAndKeepsTheOldFile() {
    QTemporaryDir dir;
    const QImage picture = ImageOfBitmap(FourPixels());
    // A folder that does not exist: the reason names the file.
    const std::string missing = dir.filePath("no/such/folder/x.png").toStdString();
    const std::string reason = WritePictureFile(missing, picture, "PNG");
    QVERIFY(reason.find("x.png") != std::string::npos);
    QVERIFY(!QFile::exists(QString::fromStdString(missing)));
    // A format nothing can encode: the file that was there stays as it was, no temporary.
    const QString kept = dir.filePath("kept.png");
    QFile file(kept);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("old bytes");
    file.close();
    QVERIFY(!WritePictureFile(kept.toStdString(), picture, "NO-SUCH-FORMAT").empty());
    QCOMPARE(FileBytes(kept), QByteArray("old bytes"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.png"});
    // The fast PNG level still writes a picture that reads back.
    QCOMPARE(WritePictureFile(kept.toStdString(), picture, "PNG"), std::string());
    QCOMPARE(ReadPictureFile(kept.toStdString()).Picture.convertToFormat(QImage::Format_ARGB32),
             picture);
}

void QtGlueTest::surfacesAndPicturesCopyBothWays() {
    const Bitmap32 pixels = FourPixels();
    const QImage picture = ImageOfBitmap(pixels);
    QCOMPARE(picture.format(), QImage::Format_ARGB32);
    QCOMPARE(picture.pixel(1, 0), 0x8000FF00u);
    Bitmap32 back;
    BitmapOfImage(picture.convertToFormat(QImage::Format_RGBA8888), back);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            QCOMPARE(back.Pixel(x, y), pixels.Pixel(x, y));
    // The views share the surface's memory: painting one changes the surface.
    Bitmap32 surface(3, 1, 0);
    PaintableImageOfBitmap(surface).setPixel(2, 0, 0xFF123456u);
    QCOMPARE(surface.Pixel(2, 0), 0xFF123456u);
    QCOMPARE(ImageViewOfBitmap(surface).constBits(),
             reinterpret_cast<const uchar*>(surface.Bits()));
}

void QtGlueTest::keyedSurfacesShowOnlyWhatWasPainted() {
    const uint32_t key = 0xFF000000u;
    Bitmap32 surface(3, 1, key);
    surface.SetPixel(1, 0, 0x00112233u);
    surface.SetPixel(2, 0, 0x80445566u);
    const QImage picture = KeyedImageOfBitmap(surface, key);
    QCOMPARE(picture.format(), QImage::Format_ARGB32);
    QCOMPARE(picture.pixel(0, 0), 0u);
    // Painted pixels are opaque whatever alpha the surface kept.
    QCOMPARE(picture.pixel(1, 0), 0xFF112233u);
    QCOMPARE(picture.pixel(2, 0), 0xFF445566u);
}

void QtGlueTest::spriteFramesAndPicturesConvertBothWays() {
    Palette palette{};
    palette[1] = 0x00C00000u;
    palette[40] = 0x00FF0000u;
    QImage picture(4, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, 0x00FF0000u); // transparent
    picture.setPixel(1, 0, 0x7FFF0000u); // below half alpha: transparent too
    picture.setPixel(2, 0, 0x80FF0000u); // from half alpha on: a colour
    picture.setPixel(3, 0, 0xFFC00000u);
    const ByteMap all = FrameMapOfPicture(picture, palette, 255);
    QCOMPARE(std::vector<int>(all.Row(0), all.Row(0) + 4), (std::vector<int>{0, 0, 40, 1}));
    // Above the limit the nearest colour within it stands in.
    const ByteMap limited = FrameMapOfPicture(picture, palette, 32);
    QCOMPARE(limited.Row(0)[2], uint8_t(1));
    // Index 0 is transparent; the others show their palette colour, opaque.
    Dc6Decoder sprite;
    sprite.InsertDirections(0, 1);
    sprite.InsertFrames(all, 0, 1);
    const QImage back = Dc6FramePicture(sprite, 0, 0, palette);
    QCOMPARE(back.size(), QSize(4, 1));
    const std::vector<QRgb> shown = {back.pixel(0, 0), back.pixel(1, 0), back.pixel(2, 0),
                                     back.pixel(3, 0)};
    QCOMPARE(shown, (std::vector<QRgb>{0u, 0u, 0xFFFF0000u, 0xFFC00000u}));
}

// Without --home or ORNIVALE_HOME, a program folder without settings of its own sends the
// settings to the user's configuration folder, which XDG_CONFIG_HOME names.
void QtGlueTest::homeFolderComesFromOptionThenEnvironmentThenConfiguration() {
    QTemporaryDir config;
    QTemporaryDir program;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qunsetenv("ORNIVALE_HOME");
    const QString user = config.path() + QStringLiteral("/ornivale/");
    QCOMPARE(HomeFolder(QString(), program.path()), user);
    QVERIFY(QFileInfo(user).isDir());
    QCOMPARE(HomeFolder(QString()), user);
    QCOMPARE(HomeFolder("/tmp/a", program.path()), QString("/tmp/a/"));
    qputenv("ORNIVALE_HOME", "/tmp/b/");
    QCOMPARE(HomeFolder(QString(), program.path()), QString("/tmp/b/"));
    QCOMPARE(HomeFolder("/tmp/a/../c", program.path()), QString("/tmp/c/"));
    qunsetenv("ORNIVALE_HOME");
    QFile settings(program.filePath(QStringLiteral("Options.ini")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.close();
    QCOMPARE(HomeFolder(QString(), program.path()), program.path() + QLatin1Char('/'));
    qunsetenv("XDG_CONFIG_HOME");
}

ORNIVALE_TEST_GUILESS_MAIN(QtGlueTest)
#include "qt_glue_test.moc"
