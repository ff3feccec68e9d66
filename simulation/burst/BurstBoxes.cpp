/*
 * Picks a small-split set by clamped quality and recognises the sub-star sets' arrays by address.
 */
#include "simulation/burst/BurstBoxes.hpp"

#include <algorithm>

namespace simulation {

SubStarSet BurstBoxes::Kowari(int32_t quality) const {
    return kowari[static_cast<size_t>(std::clamp(quality, 0, kKowariQualities - 1))];
}

bool BurstBoxes::Owns(const void* p) const {
    // Unfilled sets hold null pointers, which a null `p` would otherwise match.
    if (p == nullptr) return false;
    auto in = [p](const SubStarSet& set) { return p == set.placements || p == set.patterns; };
    return std::any_of(kowari.begin(), kowari.end(), in) || in(sakiwari) || in(bunpo);
}

}  // namespace simulation
