#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The one scanning rule of every number list in the layout settings: digits (and a minus
// sign where allowed) build the current number, a comma ends it, every other character is
// skipped. Numbers past the capacity are dropped.
constexpr int MaxListNumbers = 10;

struct NumberList {
    // A number that was present but did not convert to a 32-bit integer is empty.
    std::array<std::optional<int32_t>, MaxListNumbers> Values = {};
    int Count = 0; // how many numbers the text supplied (at most the capacity)

    bool Supplied(int index) const { return index < Count; }
    int32_t ValueOr(int index, int32_t fallback) const {
        return Supplied(index) ? Values[index].value_or(fallback) : fallback;
    }
};

NumberList ScanNumberList(std::string_view text, int capacity, bool allowMinus);
