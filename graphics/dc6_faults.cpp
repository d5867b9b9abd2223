/*
 * Turns the status flags of a loaded sprite into readable text. Every condition set on the header
 * or on a frame is named in enum order, and Dc6Faults joins those names part by part into a single
 * line.
 */
#include "graphics/dc6_faults.h"

namespace {

// Names are separated by ", ", and an empty list gives empty text.
std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

} // namespace

std::vector<std::string> HeaderConditionNames(const Dc6Decoder& sprite) {
    std::vector<std::string> names;
    // Each value below DC6H_Count is tested, so names come out in enum order.
    for (int c = 0; c < DC6H_Count; ++c)
        if (sprite.HeaderStatus().Has(Dc6HeaderCondition(c)))
            names.push_back(DC6HeaderConditionName(Dc6HeaderCondition(c)));
    return names;
}

std::vector<std::string> FrameConditionNames(const Dc6Decoder& sprite, int dir, int frame) {
    std::vector<std::string> names;
    for (int c = 0; c < DC6F_Count; ++c)
        if (sprite.FrameStatus(dir, frame).Has(Dc6FrameCondition(c)))
            names.push_back(DC6FrameConditionName(Dc6FrameCondition(c)));
    return names;
}

std::string Dc6Faults(const Dc6Decoder& sprite) {
    std::string faults;
    auto add = [&](const std::string& where, const std::vector<std::string>& names) {
        // A part with no conditions adds nothing, and "; " goes only between parts actually
        // written, so a sprite with no conditions gives an empty string.
        if (names.empty()) return;
        faults += (faults.empty() ? "" : "; ") + where + ": " + Joined(names);
    };
    add("header", HeaderConditionNames(sprite));
    for (uint32_t d = 0; d < sprite.Directions(); ++d)
        for (uint32_t f = 0; f < sprite.FramesPerDirection(); ++f)
            add("direction " + std::to_string(d) + " frame " + std::to_string(f),
                FrameConditionNames(sprite, int(d), int(f)));
    return faults;
}
