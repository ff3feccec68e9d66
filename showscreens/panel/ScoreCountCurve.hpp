// How the result screen counts a score up: per mille of the final score by the fraction of the
// count done (in 256ths), fast at first and flattening towards the end.
#pragma once

#include <array>
#include <cstdint>

namespace showscreens {

inline constexpr int32_t kScoreCurveSteps = 256;

// 257 values, per mille: 0 at index 0, 1000 at index 256.
[[nodiscard]] const std::array<int32_t, kScoreCurveSteps + 1>& ScoreCountCurve();

// The score shown after `countFrame` frames of counting up to `result` (above 0):
// curve[(countFrame × 256) div result] × result div 1000, the index held to 256.
[[nodiscard]] int32_t CountedScore(int32_t countFrame, int32_t result);

}  // namespace showscreens
