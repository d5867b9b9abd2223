/*
 * Builds the `dc6 info` report from a decoded sprite, either as one compact JSON object or as
 * readable text. Both forms walk the same header fields and the same direction-major frame loop.
 * Both take their condition names from HeaderConditionNames and FrameConditionNames, so the two
 * list the same faults. Numeric fields enter JSON as qint64, so unsigned 32-bit header values keep
 * their value.
 */
#include "cli/dc6_report.h"

#include "engine/document/escaped_text.h"
#include "graphics/dc6_faults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <vector>

namespace {

QJsonArray JsonNames(const std::vector<std::string>& names) {
    QJsonArray array;
    for (const auto& name : names)
        array.append(QString::fromStdString(name));
    return array;
}

// Space-separated names, or "none" for an empty list, so every "conditions:" line ends in a word;
// for example, {"a","b"} gives "a b".
std::string Join(const std::vector<std::string>& names) {
    if (names.empty()) return "none";
    std::string out;
    for (const auto& name : names)
        out += (out.empty() ? "" : " ") + name;
    return out;
}

// Formats v as 0x followed by eight upper-case hex digits; 255 gives "0x000000FF". The 16-byte
// buffer holds those 10 characters and the terminator.
std::string Hex(uint32_t v) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", v);
    return text;
}

// d and f must lie below the header's Directions and FramesPerDirection, as both report loops
// keep. The FrameHeader result is dereferenced as returned.
QJsonObject FrameJson(const Dc6Decoder& sprite, int d, int f) {
    const Dc6FrameHeader& h = *sprite.FrameHeader(d, f);
    return {{"direction", d},
            {"frame", f},
            {"flip", qint64(h.Flip)},
            {"width", qint64(h.Width)},
            {"height", qint64(h.Height)},
            {"offsetX", qint64(h.OffsetX)},
            {"offsetY", qint64(h.OffsetY)},
            {"nextBlock", qint64(h.NextBlock)},
            {"length", qint64(h.Length)},
            {"conditions", JsonNames(FrameConditionNames(sprite, d, f))}};
}

// One line per frame, for example "direction 0 frame 1: flip 0, 40 x 30, offset 2,3, next block 0,
// length 812, conditions: none".
std::string FrameText(const Dc6Decoder& sprite, int d, int f) {
    const Dc6FrameHeader& h = *sprite.FrameHeader(d, f);
    return "direction " + std::to_string(d) + " frame " + std::to_string(f) + ": flip " +
           std::to_string(h.Flip) + ", " + std::to_string(h.Width) + " x " +
           std::to_string(h.Height) + ", offset " + std::to_string(h.OffsetX) + "," +
           std::to_string(h.OffsetY) + ", next block " + std::to_string(h.NextBlock) + ", length " +
           std::to_string(h.Length) + ", conditions: " + Join(FrameConditionNames(sprite, d, f)) +
           "\n";
}

} // namespace

// Frames are appended with the direction in the outer loop, so frame f of direction d sits at
// index d*FramesPerDirection+f. With 2 frames per direction, direction 1 frame 0 is entry 2.
std::string DC6ReportJson(const Dc6Decoder& sprite) {
    const Dc6MainHeader& h = sprite.Header();
    QJsonArray frames;
    for (uint32_t d = 0; d < h.Directions; ++d)
        for (uint32_t f = 0; f < h.FramesPerDirection; ++f)
            frames.append(FrameJson(sprite, int(d), int(f)));
    // The comment is 8-bit text of unknown encoding: read as Latin-1, every byte keeps a
    // character of its own.
    const QJsonObject report{{"version", qint64(h.Version)},
                             {"flags", qint64(h.Flags)},
                             {"encoding", qint64(h.Encoding)},
                             {"termination", qint64(h.Termination)},
                             {"directions", qint64(h.Directions)},
                             {"framesPerDirection", qint64(h.FramesPerDirection)},
                             {"comment", QString::fromLatin1(sprite.Comment().data(),
                                                             qsizetype(sprite.Comment().size()))},
                             {"conditions", JsonNames(HeaderConditionNames(sprite))},
                             {"frames", frames}};
    // The compact form plus a trailing newline makes the whole report one line of output.
    return QJsonDocument(report).toJson(QJsonDocument::Compact).toStdString() + "\n";
}

// The text form prints termination in hex through Hex, where the JSON gives it as a plain number.
// The comment is quoted by QuotedText with '"'.
std::string DC6ReportText(const Dc6Decoder& sprite) {
    const Dc6MainHeader& h = sprite.Header();
    std::string out =
        "version: " + std::to_string(h.Version) + "\nflags: " + std::to_string(h.Flags) +
        "\nencoding: " + std::to_string(h.Encoding) + "\ntermination: " + Hex(h.Termination) +
        "\ndirections: " + std::to_string(h.Directions) +
        "\nframes per direction: " + std::to_string(h.FramesPerDirection) +
        "\ncomment: " + QuotedText(sprite.Comment(), '"') +
        "\nconditions: " + Join(HeaderConditionNames(sprite)) + "\n";
    // Same direction-major order as the JSON frames array, one FrameText line each, after the
    // header lines.
    for (uint32_t d = 0; d < h.Directions; ++d)
        for (uint32_t f = 0; f < h.FramesPerDirection; ++f)
            out += FrameText(sprite, int(d), int(f));
    return out;
}
