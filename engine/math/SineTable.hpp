// Fixed-point trigonometry: angles in 256ths of a turn, sine and cosine as integers × 1024.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

inline constexpr int32_t kAngleSteps = 256;  // one full turn
inline constexpr int32_t kAngleMask = kAngleSteps - 1;
inline constexpr int32_t kTrigOne = 1024;  // the value of 1.0 in the table

// 256 entries of 1024 × sin(2πi/256) rounded to nearest, except entries 70 and 198, which the
// engine has always used as 1012 and −1012; then a copy of the first 64 entries, so that the
// cosine of angle i is entry i + 64. Defined (not inline) in one place so that no unique symbol
// keeps the engine library loaded.
extern const std::array<int32_t, kAngleSteps + 64> SineTable;

// Any angle, negative ones included, is reduced to 0-255 with & 255.
[[nodiscard]] inline int32_t Sin(int32_t angle) { return SineTable[angle & kAngleMask]; }
[[nodiscard]] inline int32_t Cos(int32_t angle) { return SineTable[(angle & kAngleMask) + 64]; }

}  // namespace engine
