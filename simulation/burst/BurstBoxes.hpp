// The engine's own star boxes that bursts and star-kind steps spawn from (embers, bee trails,
// split tips, split sub-stars) and the sub-star sets that a burst writes into the split star
// boxes of the show tree. They belong to the built-in fireworks, which build them once per engine
// run before the generator is seeded (builtin::BuiltinFireworks::MakeBurstBoxes); this is a view
// of them. The addresses a burst writes into the tree therefore stay valid for the whole engine
// run, and whoever owns the tree frees only what it allocated, never what these fields point to.
#pragma once

#include <array>
#include <cstdint>

#include "model/records/ShowRecords.hpp"

namespace simulation {

inline constexpr int32_t kKowariQualities = 3;  // FireworksQuality 0-2

// A sub-star set as a burst writes it into a split star box.
struct SubStarSet {
    Sorbelhoshi* placements = nullptr;
    int32_t count = 0;
    int32_t* patterns = nullptr;  // one -1 per placement
};

struct BurstBoxes {
    Hoshibako* emberBox = nullptr;
    std::array<Hoshibako*, 4> beeTrailBox{};  // sizes 0-3; the first sheds the bee trails
    Hoshibako* tipBox = nullptr;              // star of the split-tip set
    Hoshibako* kowariSubBox = nullptr;        // star of the small-split sets
    Hoshibako* bunpoSubBox = nullptr;         // star of the split set
    Hoshibako* bunpoLampBox = nullptr;        // burn time of a split star's delayed lamps

    std::array<SubStarSet, kKowariQualities> kowari{};  // by FireworksQuality 0-2
    SubStarSet sakiwari;
    SubStarSet bunpo;

    // The small-split set of a FireworksQuality; quality 3 (show keys only) takes quality 2's set.
    [[nodiscard]] SubStarSet Kowari(int32_t quality) const;
    [[nodiscard]] SubStarSet Sakiwari() const { return sakiwari; }
    [[nodiscard]] SubStarSet Bunpo() const { return bunpo; }

    // Whether `p` is the placement or pattern array of one of the sub-star sets (a test of where
    // the addresses written into the tree lead).
    [[nodiscard]] bool Owns(const void* p) const;
};

}  // namespace simulation
