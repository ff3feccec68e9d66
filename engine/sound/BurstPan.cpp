/*
 * Turns the ratio of sideways to forward distance into a pan by table lookup, without floating
 * point.
 */
#include "engine/sound/BurstPan.hpp"

#include <cstdlib>

namespace engine {

const std::array<int32_t, 101> kPanAngleTable{
    0,  4,  8,  11, 15, 18, 22, 24, 27, 29, 32, 33, 35, 37, 38, 40, 41, 42, 43, 44, 45,
    45, 46, 47, 47, 48, 49, 49, 50, 50, 50, 51, 51, 52, 52, 52, 52, 53, 53, 53, 54, 54,
    54, 54, 54, 55, 55, 55, 55, 55, 55, 56, 56, 56, 56, 56, 56, 56, 57, 57, 57, 57, 57,
    57, 57, 57, 57, 57, 58, 58, 58, 58, 58, 58, 58, 58, 58, 58, 58, 58, 58, 58, 59, 59,
    59, 59, 59, 59, 59, 59, 59, 59, 59, 59, 59, 59, 59, 59, 59, 59, 59};

int32_t BurstPan(const Vec3i* position) {
    if (position == nullptr || position->z == 0) return 0;
    // 64-bit so that a point far to the side cannot overflow x × 1000.
    const int64_t k = (static_cast<int64_t>(position->x) * 1000 / position->z) / 100;
    const int64_t magnitude = std::llabs(k);
    // Taken from x, because the sign of k also turns with a negative z.
    const bool right = position->x >= 0;
    if (magnitude > 100) return right ? 10000 : -10000;
    // For x = 500 and z = 1000, k is 5, the table gives 18 and the pan is 18 × 10000 / 64 = 2812.
    const int32_t pan = kPanAngleTable[static_cast<size_t>(magnitude)] * 10000 / 64;
    return right ? pan : -pan;
}

}  // namespace engine
