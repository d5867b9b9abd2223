#include "cli/dc6_report.h"
#include "cli/json_text.h"

#include <cstdio>
#include <vector>

namespace {

// The comment is 8-bit text: its bytes outside printable ASCII are escaped as Latin-1.
std::string CommentJson(const std::string& comment) {
    return JsonString(comment, true);
}

std::vector<std::string> HeaderConditionNames(const TDC6_Decoder& sprite) {
    std::vector<std::string> names;
    for (int c = 0; c < DC6H_Count; ++c)
        if (sprite.HeaderStatus().Has(TDC6_HeaderCondition(c)))
            names.push_back(DC6HeaderConditionName(TDC6_HeaderCondition(c)));
    return names;
}

std::vector<std::string> FrameConditionNames(const TDC6_Decoder& sprite, int dir, int frame) {
    std::vector<std::string> names;
    for (int c = 0; c < DC6F_Count; ++c)
        if (sprite.FrameStatus(dir, frame).Has(TDC6_FrameCondition(c)))
            names.push_back(DC6FrameConditionName(TDC6_FrameCondition(c)));
    return names;
}

std::string Join(const std::vector<std::string>& names, const char* separator, bool quoted) {
    std::string out;
    for (const auto& name : names) {
        if (!out.empty()) out += separator;
        out += quoted ? JsonString(name) : name;
    }
    return out;
}

std::string Hex(uint32_t v) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", v);
    return text;
}

std::string FrameJson(const TDC6_Decoder& sprite, int d, int f) {
    const TDC6_FrameHeader& h = *sprite.FrameHeader(d, f);
    return "{\"direction\":" + std::to_string(d) + ",\"frame\":" + std::to_string(f) +
           ",\"flip\":" + std::to_string(h.Flip) + ",\"width\":" + std::to_string(h.Width) +
           ",\"height\":" + std::to_string(h.Height) + ",\"offsetX\":" + std::to_string(h.OffsetX) +
           ",\"offsetY\":" + std::to_string(h.OffsetY) +
           ",\"nextBlock\":" + std::to_string(h.NextBlock) +
           ",\"length\":" + std::to_string(h.Length) + ",\"conditions\":[" +
           Join(FrameConditionNames(sprite, d, f), ",", true) + "]}";
}

std::string FrameText(const TDC6_Decoder& sprite, int d, int f) {
    const TDC6_FrameHeader& h = *sprite.FrameHeader(d, f);
    auto conditions = FrameConditionNames(sprite, d, f);
    return "direction " + std::to_string(d) + " frame " + std::to_string(f) + ": flip " +
           std::to_string(h.Flip) + ", " + std::to_string(h.Width) + " x " +
           std::to_string(h.Height) + ", offset " + std::to_string(h.OffsetX) + "," +
           std::to_string(h.OffsetY) + ", next block " + std::to_string(h.NextBlock) + ", length " +
           std::to_string(h.Length) +
           ", conditions: " + (conditions.empty() ? "none" : Join(conditions, " ", false)) + "\n";
}

} // namespace

std::string DC6ReportJson(const TDC6_Decoder& sprite) {
    const TDC6_Header_Main& h = sprite.Header();
    std::string out = "{\"version\":" + std::to_string(h.Version) +
                      ",\"flags\":" + std::to_string(h.Flags) +
                      ",\"encoding\":" + std::to_string(h.Encoding) +
                      ",\"termination\":" + std::to_string(h.Termination) +
                      ",\"directions\":" + std::to_string(h.Directions) +
                      ",\"framesPerDirection\":" + std::to_string(h.FramesPerDirection) +
                      ",\"comment\":" + CommentJson(sprite.Comment()) + ",\"conditions\":[" +
                      Join(HeaderConditionNames(sprite), ",", true) + "],\"frames\":[";
    for (uint32_t d = 0; d < h.Directions; ++d)
        for (uint32_t f = 0; f < h.FramesPerDirection; ++f)
            out += (d + f ? "," : "") + FrameJson(sprite, int(d), int(f));
    return out + "]}\n";
}

std::string DC6ReportText(const TDC6_Decoder& sprite) {
    const TDC6_Header_Main& h = sprite.Header();
    auto conditions = HeaderConditionNames(sprite);
    std::string out =
        "version: " + std::to_string(h.Version) + "\nflags: " + std::to_string(h.Flags) +
        "\nencoding: " + std::to_string(h.Encoding) + "\ntermination: " + Hex(h.Termination) +
        "\ndirections: " + std::to_string(h.Directions) +
        "\nframes per direction: " + std::to_string(h.FramesPerDirection) +
        "\ncomment: " + CommentJson(sprite.Comment()) +
        "\nconditions: " + (conditions.empty() ? "none" : Join(conditions, " ", false)) + "\n";
    for (uint32_t d = 0; d < h.Directions; ++d)
        for (uint32_t f = 0; f < h.FramesPerDirection; ++f)
            out += FrameText(sprite, int(d), int(f));
    return out;
}
