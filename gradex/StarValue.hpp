// What one star is worth inside its shell: its kind, how its gunpowder stages step in level, the
// values of its sliders and, for a plain star, the variety of its stages.
#pragma once

#include <cstdint>

#include "model/records/ShowRecords.hpp"

namespace gradex {

// Stages a star kind is scored on: plain 5, kowari 2, bunpo 3, every other kind 1.
[[nodiscard]] int StageCount(int32_t starSyurui);

// Level of one gunpowder stage from its brightness, blink and colour.
[[nodiscard]] int32_t KayakuLevel(const Kayaku& stage);

// Mean level of the stages a star is scored on.
[[nodiscard]] int32_t MeanKayakuLevel(const Hoshibako& star);

// Column of the kind tables; a split-ahead star takes the column of code 22.
[[nodiscard]] int32_t KindColumnOf(const Hoshibako& star);

// StarKindScore + StarGradientScore + StarStageScore + StarVarietyScore of a star in `body`.
[[nodiscard]] int32_t StarValue(const Hoshibako& star, const Hoshibako& body);

}  // namespace gradex
