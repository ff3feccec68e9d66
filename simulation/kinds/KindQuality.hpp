// The row of a by-quality table: the tables hold FireworksQuality 0-2, and quality 3 (reached
// only through the show keys) takes the row of quality 2, the lowest.
#pragma once

#include <algorithm>
#include <cstdint>

namespace simulation::kinds {

[[nodiscard]] inline size_t QualityRow(int32_t quality) {
    return static_cast<size_t>(std::clamp(quality, 0, 2));
}

}  // namespace simulation::kinds
