#pragma once

// Tiny files that declare huge pictures, and a decoder allocation limit for the time of a
// check: a reader that decoded such a file before judging its size fails under the limit.

#include <QByteArray>
#include <QImageReader>
#include <utility>

namespace hostile {

inline void Append(QByteArray& bytes, quint32 value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

// A 1 KB BMP of width x height 8-bit pixels, run-length coded: its only code ends the picture.
inline QByteArray RunLengthBmp(int width, int height) {
    const quint32 pixelsAt = 14 + 40 + 1024;
    QByteArray bytes("BM");
    Append(bytes, pixelsAt + 2, 4);
    Append(bytes, 0, 4);
    Append(bytes, pixelsAt, 4);
    for (auto [value, size] : {std::pair{40, 4},
                               {width, 4},
                               {height, 4},
                               {1, 2},
                               {8, 2},
                               {1 /* RLE8 */, 4},
                               {2, 4},
                               {2835, 4},
                               {2835, 4},
                               {256, 4},
                               {0, 4}})
        Append(bytes, quint32(value), size);
    bytes.append(QByteArray(1024, '\0'));
    bytes.append("\x00\x01", 2);
    return bytes;
}

// A 35-byte GIF of width x height pixels in one colour.
inline QByteArray OneColourGif(int width, int height) {
    QByteArray bytes("GIF89a");
    Append(bytes, quint32(width), 2);
    Append(bytes, quint32(height), 2);
    bytes.append("\x80\x00\x00"
                 "\x00\x00\x00\xff\xff\xff"
                 "\x2c",
                 10);
    for (int value : {0, 0, width, height})
        Append(bytes, quint32(value), 2);
    bytes.append("\x00"
                 "\x02\x02\x4c\x01\x00"
                 "\x3b",
                 7);
    return bytes;
}

// While held, no decoder may allocate more than mebibytes.
class AllocationLimit {
public:
    explicit AllocationLimit(int mebibytes) : previous_(QImageReader::allocationLimit()) {
        QImageReader::setAllocationLimit(mebibytes);
    }
    ~AllocationLimit() { QImageReader::setAllocationLimit(previous_); }
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

private:
    int previous_;
};

} // namespace hostile
