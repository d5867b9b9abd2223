#include "graphics/nearest_color.h"

#include <algorithm>
#include <cstdlib>

namespace {

using Entry = NearestColorSearch::Entry;

// Cells of 16 steps a side: 4096 cells, each listed once at most.
constexpr int CellShift = 4;
constexpr int CellSide = 1 << CellShift;
constexpr int CellsPerSide = 256 / CellSide;

Entry EntryOf(uint32_t color, uint8_t index) {
    return {uint8_t(color >> 16), uint8_t(color >> 8), uint8_t(color), index};
}

int EntryDistance(const Entry& a, const Entry& b) {
    return std::abs(a.Red - b.Red) + std::abs(a.Green - b.Green) + std::abs(a.Blue - b.Blue);
}

std::size_t CellNumber(const Entry& color) {
    return (std::size_t(color.Red >> CellShift) * CellsPerSide +
            std::size_t(color.Green >> CellShift)) *
               CellsPerSide +
           std::size_t(color.Blue >> CellShift);
}

// How far one channel's value lies from the nearest and from the farthest value of a cell
// whose values run from low to low + CellSide - 1. Sixteen-bit arithmetic throughout lets
// the compiler handle eight entries at once.
int16_t NearestInCell(int16_t value, int16_t low) {
    const auto below = int16_t(low - value), above = int16_t(value - low - (CellSide - 1));
    return int16_t((below > 0 ? below : 0) + (above > 0 ? above : 0));
}
int16_t FarthestInCell(int16_t value, int16_t low) {
    const auto up = int16_t(value - low), down = int16_t(low + (CellSide - 1) - value);
    return up > down ? up : down;
}

int16_t CellLow(uint8_t value) {
    return int16_t(value >> CellShift << CellShift);
}

} // namespace

NearestColorSearch::NearestColorSearch(const Palette& palette, int limit)
    : cells_(std::size_t(CellsPerSide * CellsPerSide * CellsPerSide)) {
    limit = std::clamp(limit, 0, 255);
    for (int i = 0; i <= limit; ++i)
        entries_.push_back(EntryOf(palette[std::size_t(i)], uint8_t(i)));
    for (std::size_t i = 0; i < red_.size(); ++i) {
        const Entry& entry = entries_[i < entries_.size() ? i : 0];
        red_[i] = entry.Red;
        green_[i] = entry.Green;
        blue_[i] = entry.Blue;
    }
}

// Every colour of the cell lies no further than reach from some entry, so an entry nearer to
// one of its colours lies no further than reach from the cell. Entries at equal distance stay
// listed in index order, so a tie still goes to the lower index.
void NearestColorSearch::List(const Entry& color, Cell& cell) {
    const int16_t red = CellLow(color.Red), green = CellLow(color.Green),
                  blue = CellLow(color.Blue);
    int16_t reach = INT16_MAX;
    for (std::size_t i = 0; i < red_.size(); ++i) {
        const auto farthest =
            int16_t(FarthestInCell(red_[i], red) + FarthestInCell(green_[i], green) +
                    FarthestInCell(blue_[i], blue));
        reach = farthest < reach ? farthest : reach;
    }
    Lane nearest;
    for (std::size_t i = 0; i < red_.size(); ++i)
        nearest[i] = int16_t(NearestInCell(red_[i], red) + NearestInCell(green_[i], green) +
                             NearestInCell(blue_[i], blue));
    cell.First = uint32_t(candidates_.size());
    for (const Entry& entry : entries_)
        if (nearest[entry.Index] <= reach) candidates_.push_back(entry);
    cell.Count = uint32_t(candidates_.size()) - cell.First;
}

uint8_t NearestColorSearch::Index(uint32_t color) {
    const Entry target = EntryOf(color, 0);
    Cell& cell = cells_[CellNumber(target)];
    if (cell.Count == 0) List(target, cell);
    const Entry* const first = &candidates_[cell.First];
    const Entry* best = first;
    int bestDistance = EntryDistance(*best, target);
    for (const Entry* entry = first + 1; entry != first + cell.Count; ++entry)
        if (const int distance = EntryDistance(*entry, target); distance < bestDistance) {
            best = entry;
            bestDistance = distance;
        }
    return best->Index;
}
