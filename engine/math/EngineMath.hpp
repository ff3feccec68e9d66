// The engine's small integer helpers: approximate square root, integer power and the rotation
// of a vector by three table angles.
#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Vec3.hpp"

namespace engine {

// Entry i = √i × 1024 rounded to nearest (entry 2 = 1448, entry 99 = 10189).
extern const std::array<int32_t, 100> SqrtTable;

// A rough square root by base-100 digit pairs: Σ SqrtTable[pair k] × 10^k / 1024, each term
// truncated. Exact for 100^k, rough otherwise (150 → 7 + 10 = 17). 0 for v ≤ 0.
[[nodiscard]] int32_t ApproxSqrt(int32_t v);

// base^n by n multiplications, wrapping modulo 2^32; 1 when n ≤ 0.
[[nodiscard]] uint32_t IntPower(int32_t base, int32_t n);

// Rotates `in` by the table angles (first, second, third); products in double, each output the
// sum of its terms / 1024 truncated toward zero. Outputs beyond 32 bits saturate.
[[nodiscard]] Vec3i RotateByAngles(const Vec3i& in, const Angles3& angles);

}  // namespace engine
