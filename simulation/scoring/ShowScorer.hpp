// The partial scores of the programme entry scored last, and the totals of the rating modes
// (the show kinds). Filled through the evaluation library before anything of a show is drawn.
#pragma once

#include <array>
#include <cstdint>

#include "model/records/ShowRecords.hpp"

namespace simulation {

class ShowScorer {
  public:
    static constexpr int32_t kFieldCount = 9;

    // Captions of the engine's score panel for fields 0-7 (field 8 is not shown).
    static constexpr std::array<const char*, 8> kCaptions{
        "  破裂力:60点中", "開発位置:40点中", "  星値段:10点中", "      星:20点中",
        "層組合せ:10点中", "ボーナス:10点中", "花火合せ:10点中", "  ﾀｲﾐﾝｸﾞ:20or40点中"};

    int32_t burstPower = 0;            // 0: mean GetScore base
    int32_t openingPosition = 0;       // 1: mean |closeness|
    int32_t starPrice = 0;             // 2
    int32_t starScore = 0;             // 3: mean GetStarScore
    int32_t layerCombination = 0;      // 4: mean GetLayerCombinationScore
    int32_t bonus = 0;                 // 5: mean GetBonusPoint
    int32_t fireworksCombination = 0;  // 6
    int32_t timing = 0;                // 7
    int32_t starNumber = 0;            // 8: mean GetStarNumberScore

    // Fills the fields for `entry` scored in show kind `showKind`, and writes each shell's
    // dominant star. An entry without launches clears every field.
    void Collect(const ShowEntry& entry, int32_t showKind);
    // Total of rating mode `mode`; never negative.
    [[nodiscard]] int32_t Total(int32_t mode) const;

    [[nodiscard]] std::array<int32_t, kFieldCount> Fields() const {
        return {burstPower, openingPosition,      starPrice, starScore, layerCombination,
                bonus,      fireworksCombination, timing,    starNumber};
    }
};

}  // namespace simulation
