#include "opening/OpeningRandom.hpp"

#include <algorithm>
#include <utility>

namespace opening {

int32_t OpeningRandom::operator()(int32_t limit) {
    seed_ = seed_ * 5u + 4977u;
    const uint32_t range = (static_cast<uint32_t>(limit) & 0xFFFFu) + 1u;
    return static_cast<int32_t>((seed_ >> 16) % range);
}

void OrderTable::Fill(OpeningRandom& random, int32_t rows, int32_t values, int32_t swaps,
                      int32_t limit) {
    rows = std::clamp(rows, 0, kRows);
    values = std::clamp(values, 0, kRowLength);
    for (int32_t r = 0; r < rows; ++r) {
        int32_t* row = entries_.data() + static_cast<size_t>(r * kRowLength);
        for (int32_t d = 0; d < values; ++d) row[d] = d;
        for (int32_t s = 0; s < swaps; ++s) {
            // Both draws always happen, so the generator moves on as the orders expect; a limit
            // wider than a row only ever picks entries inside it.
            const int32_t c = random(limit) % kRowLength;
            const int32_t d = random(limit) % kRowLength;
            std::swap(row[c], row[d]);
        }
    }
}

}  // namespace opening
