// The PNG encoder: every form it writes reads back through Qt to the same pixels, in a file
// whose chunks are whole, whose CRCs are right and whose rows carry the filter of their
// form; and the run coder's streams inflate to what it was given.

#include "app_test_registry.h"
#include "qtglue/picture_file.h"
#include "qtglue/png_encoder.h"
#include "qtglue/run_deflate.h"

#include <QTest>

#include <zlib.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <tuple>
#include <vector>

class PngEncoderTest : public QObject {
    Q_OBJECT
private slots:
    void everyFormReadsBackToTheSamePixels_data();
    void everyFormReadsBackToTheSamePixels();
    void anEmptyPictureIsRefused();
    void runStreamsInflateToTheirData_data();
    void runStreamsInflateToTheirData();
};

namespace {

constexpr int RgbType = 2;
constexpr int IndexedType = 3;
constexpr int RgbaType = 6;

struct PngChunk {
    QByteArray Type;
    QByteArray Data;
};

uint32_t BigEndianAt(const QByteArray& bytes, qsizetype at) {
    uint32_t value = 0;
    for (qsizetype i = at; i < at + 4; ++i)
        value = value << 8 | uchar(bytes.at(i));
    return value;
}

// The chunks after the signature; fault says so when one is cut short or its CRC is wrong.
std::vector<PngChunk> ReadChunks(const QByteArray& png, QString& fault) {
    std::vector<PngChunk> chunks;
    for (qsizetype at = 8; at < png.size() && fault.isEmpty();) {
        const qsizetype length = png.size() - at < 12 ? -1 : BigEndianAt(png, at);
        if (length < 0 || length > png.size() - at - 12) {
            fault = QString("the chunk at %1 runs past the end").arg(at);
            break;
        }
        const QByteArray covered = png.mid(at + 4, length + 4);
        const uint32_t crc =
            crc32(0, reinterpret_cast<const Bytef*>(covered.constData()), uInt(covered.size()));
        if (crc != BigEndianAt(png, at + 8 + length))
            fault = "wrong CRC in " + QString::fromLatin1(covered.left(4));
        chunks.push_back({covered.left(4), covered.mid(4)});
        at += length + 12;
    }
    return chunks;
}

// The chunk types in file order, one IDAT standing for a run of them.
QByteArrayList ChunkOrder(const std::vector<PngChunk>& chunks) {
    QByteArrayList order;
    for (const PngChunk& chunk : chunks)
        if (order.isEmpty() || chunk.Type != "IDAT" || order.back() != "IDAT")
            order.append(chunk.Type);
    return order;
}

// The IDAT chunks' data joined and inflated, of exactly the size expected.
QByteArray InflatedRows(const std::vector<PngChunk>& chunks, qsizetype expected) {
    QByteArray stream;
    for (const PngChunk& chunk : chunks)
        if (chunk.Type == "IDAT") stream += chunk.Data;
    QByteArray rows(expected + 1, '\0');
    uLongf size = uLongf(rows.size());
    if (uncompress(reinterpret_cast<Bytef*>(rows.data()), &size,
                   reinterpret_cast<const Bytef*>(stream.constData()),
                   uLong(stream.size())) != Z_OK)
        return {};
    rows.resize(qsizetype(size));
    return rows;
}

QImage PictureOf(int width, int height, const std::function<QRgb(int)>& pixel,
                 QImage::Format format = QImage::Format_ARGB32) {
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int i = 0; i < width * height; ++i)
        picture.setPixel(i % width, i / width, pixel(i));
    return picture.convertToFormat(format);
}

// Every pixel a colour of its own.
QRgb Distinct(int i) {
    return 0xFF000000u | ((uint32_t(i) * 2654435761u) & 0xFFFFFFu);
}

// Colours without a pattern the Sub filter could flatten.
QRgb Noise(int i) {
    uint32_t x = uint32_t(i) * 2654435761u;
    x ^= x >> 15;
    x *= 2246822519u;
    return 0xFF000000u | ((x ^ x >> 13) & 0xFFFFFFu);
}

// Flat areas, ramps and edges, as a screen picture has them, in more than 256 colours.
QRgb Screen(int i) {
    const int x = i % 320, y = i / 320;
    if (x < 100) return qRgb(20, 20, 30);
    if (y % 50 < 3) return qRgb(255, 255, 255);
    return qRgb(x % 256, y % 256, (x / 7 + y) % 256);
}

QRgb DistinctWithAlpha(int i) {
    return (Distinct(i) & 0xFFFFFFu) | uint32_t(i * 37 % 256) << 24;
}

} // namespace

void PngEncoderTest::everyFormReadsBackToTheSamePixels_data() {
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<int>("colourType");
    QTest::addColumn<bool>("transparentColours"); // a tRNS chunk after the palette
    QTest::addColumn<bool>("split");              // the stream spans several IDAT chunks
    const auto threeColours = [](int i) {
        const QRgb colours[] = {qRgb(200, 10, 30), qRgba(0, 90, 250, 128), qRgb(1, 2, 3)};
        return colours[i % 3];
    };
    QTest::newRow("opaque full colour") << PictureOf(40, 30, Distinct) << RgbType << false << false;
    QTest::newRow("opaque full colour, RGB32")
        << PictureOf(40, 30, Distinct, QImage::Format_RGB32) << RgbType << false << false;
    QTest::newRow("opaque full colour, RGB888")
        << PictureOf(40, 30, Distinct, QImage::Format_RGB888) << RgbType << false << false;
    QTest::newRow("256 opaque colours")
        << PictureOf(16, 16, Distinct) << IndexedType << false << false;
    QTest::newRow("3 colours, one half transparent")
        << PictureOf(7, 5, threeColours) << IndexedType << true << false;
    QTest::newRow("alpha over 256 colours")
        << PictureOf(40, 30, DistinctWithAlpha) << RgbaType << false << false;
    QTest::newRow("premultiplied alpha")
        << PictureOf(40, 30, DistinctWithAlpha, QImage::Format_ARGB32_Premultiplied) << RgbaType
        << false << false;
    QTest::newRow("1x1 opaque") << PictureOf(1, 1, Distinct) << IndexedType << false << false;
    QTest::newRow("1x1 transparent")
        << PictureOf(1, 1, [](int) { return 0u; }) << IndexedType << true << false;
    QTest::newRow("3x2") << PictureOf(3, 2, threeColours) << IndexedType << true << false;
    QTest::newRow("3 wide, full colour")
        << PictureOf(3, 101, Distinct) << RgbType << false << false;
    QTest::newRow("3 wide, alpha")
        << PictureOf(3, 101, DistinctWithAlpha) << RgbaType << false << false;
    QTest::newRow("wide full colour") << PictureOf(4099, 70, Noise) << RgbType << false << true;
    QTest::newRow("screen") << PictureOf(320, 200, Screen) << RgbType << false << false;
    QTest::newRow("wide, few colours")
        << PictureOf(4099, 3, threeColours) << IndexedType << true << false;
}

void PngEncoderTest::everyFormReadsBackToTheSamePixels() {
    QFETCH(QImage, picture);
    QFETCH(int, colourType);
    QFETCH(bool, transparentColours);
    QFETCH(bool, split);
    QByteArray png;
    QCOMPARE(EncodePng(picture, png), std::string());
    QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
    QString fault;
    const std::vector<PngChunk> chunks = ReadChunks(png, fault);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    QByteArrayList order = {"IHDR", "IDAT", "IEND"};
    if (colourType == IndexedType) order.insert(1, "PLTE");
    if (transparentColours) order.insert(2, "tRNS");
    QCOMPARE(ChunkOrder(chunks), order);
    QCOMPARE(chunks.back().Data, QByteArray());
    const QByteArray& header = chunks.front().Data;
    QCOMPARE(header.size(), 13);
    QCOMPARE(int(BigEndianAt(header, 0)), picture.width());
    QCOMPARE(int(BigEndianAt(header, 4)), picture.height());
    // 8 bits a sample, the colour type, deflate, the one filter method, no interlace.
    QCOMPARE(header.mid(8),
             QByteArray::fromRawData("\x08", 1) + char(colourType) + QByteArray(3, '\0'));
    const qsizetype idats = std::count_if(chunks.begin(), chunks.end(),
                                          [](const PngChunk& c) { return c.Type == "IDAT"; });
    QCOMPARE(idats > 1, split);

    // One filter byte before each row of samples: none for indexed rows, Sub for the others.
    const int filter = colourType == IndexedType ? 0 : 1;
    const int pixelBytes = colourType == IndexedType ? 1 : colourType == RgbType ? 3 : 4;
    const qsizetype rowBytes = 1 + qsizetype(picture.width()) * pixelBytes;
    const QByteArray rows = InflatedRows(chunks, rowBytes * picture.height());
    QCOMPARE(rows.size(), rowBytes * picture.height());
    for (int y = 0; y < picture.height(); ++y)
        QCOMPARE(int(rows.at(y * rowBytes)), filter);

    const QImage read = QImage::fromData(png, "PNG");
    QVERIFY(!read.isNull());
    QCOMPARE(read.convertToFormat(QImage::Format_ARGB32),
             picture.convertToFormat(QImage::Format_ARGB32));
}

void PngEncoderTest::anEmptyPictureIsRefused() {
    QByteArray png = "old";
    QVERIFY(!EncodePng(QImage(), png).empty());
    QVERIFY(png.isEmpty());
    const EncodedPicture encoded = EncodePicture(QImage(), "PNG");
    QVERIFY(encoded.Problem.find("cannot encode the picture") != std::string::npos);
    QVERIFY(encoded.Bytes.isEmpty());
}

void PngEncoderTest::runStreamsInflateToTheirData_data() {
    QTest::addColumn<QByteArray>("data");
    QByteArray noise, fibonacci, runs;
    for (int i = 0; i < 100000; ++i)
        noise += char(Noise(i));
    // Symbols as often as the Fibonacci numbers 1, 2, 3, 5, ..., never three times in a row (that
    // would be a run): the rarest one's best code is 20 bits long, past the 15 deflate allows.
    std::vector<int> left;
    for (int a = 1, b = 2; left.size() < 20; std::tie(a, b) = std::pair(b, a + b))
        left.push_back(a);
    for (int total = std::accumulate(left.begin(), left.end(), 0); total > 0; --total) {
        const auto tripled = [&](std::size_t k) {
            return fibonacci.endsWith(QByteArray(2, char('A' + k)));
        };
        std::size_t most = 0;
        for (std::size_t k = 0; k < left.size(); ++k)
            if (left[k] > 0 && !tripled(k) &&
                (left[most] == 0 || tripled(most) || left[k] > left[most]))
                most = k;
        fibonacci += char('A' + most);
        --left[most];
    }
    // Runs of every length around the coded ones, and runs across the 65535-byte blocks.
    for (int length = 1; runs.size() < 200000; length = length % 300 + 1)
        runs += QByteArray(length, char(length));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte") << QByteArray("x");
    QTest::newRow("zeros over blocks") << QByteArray(300000, '\0');
    QTest::newRow("noise, stored") << noise;
    QTest::newRow("skewed counts") << fibonacci;
    QTest::newRow("runs") << runs;
    QTest::newRow("text") << QByteArray("to be or not to be, that is the question").repeated(500);
}

void PngEncoderTest::runStreamsInflateToTheirData() {
    QFETCH(QByteArray, data);
    const std::vector<uint8_t> stream =
        RunDeflate({reinterpret_cast<const uint8_t*>(data.constData()), std::size_t(data.size())});
    // Never much longer than the data: a block that would grow is stored.
    QVERIFY(stream.size() <= std::size_t(data.size()) + 16);
    QByteArray inflated(data.size() + 1, '\0');
    uLongf size = uLongf(inflated.size());
    QCOMPARE(uncompress(reinterpret_cast<Bytef*>(inflated.data()), &size, stream.data(),
                        uLong(stream.size())),
             Z_OK);
    inflated.resize(qsizetype(size));
    QCOMPARE(inflated, data);
}

ORNIVALE_TEST_GUILESS_MAIN(PngEncoderTest)
#include "png_encoder_test.moc"
