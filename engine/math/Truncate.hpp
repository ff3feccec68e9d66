// Conversions of the engine's fixed-point arithmetic. The engine computes in 32-bit integers and
// doubles; where a 32-bit intermediate could overflow we compute in 64 bits instead, which gives
// the same result whenever the 32-bit form did not overflow. Results that do not fit 32 bits
// saturate rather than wrap, so a far-off point stays far off.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

// Truncation toward zero; NaN gives 0, values beyond the 64-bit range saturate.
[[nodiscard]] inline int64_t TruncToInt64(double v) {
    if (std::isnan(v)) return 0;
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (v >= kLimit) return std::numeric_limits<int64_t>::max();
    if (v < -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

[[nodiscard]] constexpr int32_t SaturateToInt32(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// Truncation toward zero into 32 bits, saturating.
[[nodiscard]] inline int32_t TruncToInt32(double v) { return SaturateToInt32(TruncToInt64(v)); }

// The engine's "idiv": division by 1024 truncating toward zero (not an arithmetic shift, which
// would round negative values down).
[[nodiscard]] constexpr int64_t Idiv1024(int64_t v) { return v / 1024; }

}  // namespace engine
