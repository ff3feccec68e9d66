#include "engine/camera/Projection.hpp"

#include "engine/math/Truncate.hpp"

namespace engine {
namespace {

using Doubles2 = double __attribute__((vector_size(16)));

}  // namespace

Vec3i ProjectPerspective(const Vec3i& p, int32_t focalLength) {
    // −f and z − f are formed in 64 bits so extreme focal lengths saturate instead of wrapping.
    if (p.z == 0) return {p.x, p.y, SaturateToInt32(-int64_t{focalLength})};
    // f·x / z and f·y / z in one packed division: each lane is the correctly rounded double
    // quotient, the same bits as two divisions one after the other.
    const double f = focalLength;
    const double z = p.z;
    const Doubles2 products{f * p.x, f * p.y};
    const Doubles2 quotients = products / Doubles2{z, z};
    return {TruncToInt32(quotients[0]), TruncToInt32(quotients[1]),
            SaturateToInt32(int64_t{p.z} - focalLength)};
}

}  // namespace engine
