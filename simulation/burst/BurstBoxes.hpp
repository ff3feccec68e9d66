// The engine's own star boxes that bursts and star-kind steps spawn from (embers, bee trails,
// split tips, split sub-stars) and the sub-star sets that a burst writes into the split star
// boxes of the show tree. The object owns every record and array these boxes and sets point to,
// so the addresses written into the tree stay valid for as long as the object lives; it is never
// copied or moved, because the records point into it.
#pragma once

#include <array>
#include <cstdint>

#include "model/records/ShowRecords.hpp"

namespace simulation {

inline constexpr int32_t kKowariQualities = 3;  // FireworksQuality 0-2
inline constexpr int32_t kMaxKowariPlacements = 64;
inline constexpr int32_t kSakiwariCount = 3;
inline constexpr int32_t kBunpoCount = 2;

// A sub-star set as a burst writes it into a split star box.
struct SubStarSet {
    Sorbelhoshi* placements = nullptr;
    int32_t count = 0;
    int32_t* patterns = nullptr;  // one -1 per placement
};

class BurstBoxes {
  public:
    // `speed` is the settings value speed (placement radii); `samplingTime` is
    // sampling_time_kiku 0, by which the boxes' lives are divided.
    BurstBoxes(int32_t speed, int32_t samplingTime);
    BurstBoxes(const BurstBoxes&) = delete;
    BurstBoxes& operator=(const BurstBoxes&) = delete;

    Hoshibako emberBox{};
    std::array<Hoshibako, 4> beeTrailBox{};  // sizes 0-3; the first sheds the bee trails
    Hoshibako tipBox{};                      // star of the split-tip set
    Hoshibako kowariSubBox{};                // star of the small-split sets
    Hoshibako bunpoSubBox{};                 // star of the split set
    Hoshibako bunpoLampBox{};                // burn time of a split star's delayed lamps

    // The small-split set of a FireworksQuality; quality 3 (show keys only) takes quality 2's set.
    [[nodiscard]] SubStarSet Kowari(int32_t quality);
    [[nodiscard]] SubStarSet Sakiwari();
    [[nodiscard]] SubStarSet Bunpo();
    [[nodiscard]] int32_t KowariCount(int32_t quality) const;

    // Whether `p` points into this object (a test of where written addresses lead).
    [[nodiscard]] bool Owns(const void* p) const;

  private:
    using Stages = std::array<Kayaku, kStagesPerStar>;
    Stages k1_{};  // flame, flame
    Stages k4_{};  // flame
    Stages k6_{};  // spark

    std::array<std::array<Sorbelhoshi, kMaxKowariPlacements>, kKowariQualities> kowari_{};
    std::array<int32_t, kKowariQualities> kowariCount_{};
    std::array<Sorbelhoshi, kSakiwariCount> sakiwari_{};
    std::array<Sorbelhoshi, kBunpoCount> bunpo_{};
    std::array<int32_t, kMaxKowariPlacements> noPatterns_{};  // all -1, shared by every set
};

}  // namespace simulation
