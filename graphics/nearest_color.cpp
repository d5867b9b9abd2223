#include "graphics/nearest_color.h"

#include <algorithm>
#include <cstdlib>

NearestColorSearch::NearestColorSearch(const Palette& palette, int limit) {
    limit = std::clamp(limit, 0, 255);
    for (int i = 0; i <= limit; ++i) {
        const uint32_t p = palette[std::size_t(i)];
        const auto red = int16_t((p >> 16) & 0xFF), green = int16_t((p >> 8) & 0xFF),
                   blue = int16_t(p & 0xFF);
        bySum_.push_back({red + green + blue, red, green, blue, uint8_t(i)});
    }
    // Equal sums keep their index order, so the walk meets a tie's lower index first.
    std::stable_sort(bySum_.begin(), bySum_.end(),
                     [](const Entry& a, const Entry& b) { return a.Sum < b.Sum; });
}

uint8_t NearestColorSearch::Index(uint32_t color) const {
    const int red = int((color >> 16) & 0xFF), green = int((color >> 8) & 0xFF),
              blue = int(color & 0xFF);
    const int sum = red + green + blue;
    int best = 256, bestDistance = 1 << 30;
    auto consider = [&](const Entry& entry) {
        const int distance =
            std::abs(red - entry.Red) + std::abs(green - entry.Green) + std::abs(blue - entry.Blue);
        if (distance < bestDistance || (distance == bestDistance && entry.Index < best)) {
            best = entry.Index;
            bestDistance = distance;
        }
    };
    const auto start = std::lower_bound(bySum_.begin(), bySum_.end(), sum,
                                        [](const Entry& entry, int s) { return entry.Sum < s; });
    // An entry whose sum lies exactly the best distance away may still tie with a lower index.
    for (auto up = start; up != bySum_.end() && up->Sum - sum <= bestDistance; ++up)
        consider(*up);
    for (auto down = start; down != bySum_.begin() && sum - (down - 1)->Sum <= bestDistance; --down)
        consider(*(down - 1));
    return uint8_t(best);
}
