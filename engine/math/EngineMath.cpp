/*
 * Computes rough square roots, wrapping integer powers and rotations by table angles. The
 * functions keep no state and do not depend on each other. The root and the rotation read tables
 * scaled by 1024, and their arithmetic divides that scale out again.
 */
#include "engine/math/EngineMath.hpp"

#include "engine/math/SineTable.hpp"
#include "engine/math/Truncate.hpp"

namespace engine {

// √i × 1024, rounded to nearest.
constexpr std::array<int32_t, 100> SqrtTable = {
    0,    1024, 1448, 1774, 2048, 2290, 2508,  2709,  2896,  3072,   // 0
    3238, 3396, 3547, 3692, 3831, 3966, 4096,  4222,  4344,  4464,   // 10
    4579, 4693, 4803, 4911, 5017, 5120, 5221,  5321,  5418,  5514,   // 20
    5609, 5701, 5793, 5882, 5971, 6058, 6144,  6229,  6312,  6395,   // 30
    6476, 6557, 6636, 6715, 6792, 6869, 6945,  7020,  7094,  7168,   // 40
    7241, 7313, 7384, 7455, 7525, 7594, 7663,  7731,  7799,  7865,   // 50
    7932, 7998, 8063, 8128, 8192, 8256, 8319,  8382,  8444,  8506,   // 60
    8567, 8628, 8689, 8749, 8809, 8868, 8927,  8986,  9044,  9102,   // 70
    9159, 9216, 9273, 9329, 9385, 9441, 9496,  9551,  9606,  9660,   // 80
    9715, 9768, 9822, 9875, 9928, 9981, 10033, 10085, 10137, 10189,  // 90
};

int32_t ApproxSqrt(int32_t v) {
    // At most five digit pairs, so the largest term is 10189 × 10^4: 32 bits would do, but the
    // sum is kept in 64 bits to make that plain.
    int64_t result = 0;
    int64_t scale = 1;
    // Takes the digit pairs from the low end; a pair's place value grows by 100, so its root grows
    // by 10. For 250 the pair 50 gives 7241 / 1024 = 7 and the pair 2 gives 1448 × 10 / 1024 = 14,
    // 21 in all.
    for (int32_t rest = v; rest > 0; rest /= 100, scale *= 10) {
        result += SqrtTable[static_cast<size_t>(rest % 100)] * scale / 1024;
    }
    return static_cast<int32_t>(result);
}

uint32_t IntPower(int32_t base, int32_t n) {
    // Unsigned multiplication wraps where signed overflow would be undefined; a negative base
    // keeps its bit pattern, so -2 cubed gives 0xFFFFFFF8.
    const auto factor = static_cast<uint32_t>(base);
    uint32_t result = 1;
    for (int32_t i = 0; i < n; ++i) result *= factor;
    return result;
}

Vec3i RotateByAngles(const Vec3i& in, const Angles3& angles) {
    const double s1 = Sin(angles.first), c1 = Cos(angles.first);
    const double s2 = Sin(angles.second), c2 = Cos(angles.second);
    const double s3 = Sin(angles.third), c3 = Cos(angles.third);
    const double x = in.x, y = in.y, z = in.z;
    constexpr double k = 1024.0;
    constexpr double k2 = k * k;

    // Each term is brought down to a single factor of 1024, whether it multiplies one, two or
    // three table values. The final division by k removes that factor, so each output is truncated
    // only once.
    const double outX = x * (s1 * s2 * s3 / k2 + c2 * c3 / k) + y * c1 * s3 / k +
                        z * (s1 * c2 * s3 / k2 - s2 * c3 / k);
    const double outY = x * (s1 * s2 * c3 / k2 - c2 * s3 / k) + y * c1 * c3 / k +
                        z * (s1 * c2 * c3 / k2 + s2 * s3 / k);
    const double outZ = x * c1 * s2 / k - y * s1 + z * c1 * c2 / k;
    return {TruncToInt32(outX / k), TruncToInt32(outY / k), TruncToInt32(outZ / k)};
}

}  // namespace engine
