// The pan of a burst sound from its camera-space position: the burst's direction to the side.
#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Vec3.hpp"

namespace engine {

// floor(128 / π × atan(i / 10)) for i = 0-100: the angle off the view axis, in 256ths of a turn,
// of a point i/10 times as far to the side as it is ahead.
extern const std::array<int32_t, 101> kPanAngleTable;

// 0 without a position or straight ahead (z = 0 counts as ahead); else ±angle × 10000 / 64 for
// k = ten times x / z (truncated), +10000 / -10000 beyond k = 100; the sign is that of x.
[[nodiscard]] int32_t BurstPan(const Vec3i* position);

}  // namespace engine
