/*
 * Gives each header and frame condition its enumerator's spelling as text.
 */
#include "graphics/dc6_types.h"

const char* DC6HeaderConditionName(Dc6HeaderCondition c) {
    static const char* const names[DC6H_Count] = {
        "DC6H_BadVersion", "DC6H_BadTermination", "DC6H_NoDirections", "DC6H_TooManyDirections",
        "DC6H_NoFrames",   "DC6H_TooManyFrames",  "DC6H_TooLarge"};
    // These uint8_t enums can hold values at or past the count, and such a value gets an empty
    // name instead of a read past the table.
    return unsigned(c) < DC6H_Count ? names[c] : "";
}

const char* DC6FrameConditionName(Dc6FrameCondition c) {
    static const char* const names[DC6F_Count] = {
        "DC6F_WidthToSmall",     "DC6F_WidthToBig",  "DC6F_HeightToSmall", "DC6F_HeightToBig",
        "DC6F_MismachNextBlock", "DC6F_SizeToSmall", "DC6F_SizeToBig",     "DC6F_NotDecoded"};
    return unsigned(c) < DC6F_Count ? names[c] : "";
}
