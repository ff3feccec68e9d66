#include "engine/camera/Projection.hpp"

#include "engine/math/Truncate.hpp"

namespace engine {

Vec3i ProjectPerspective(const Vec3i& p, int32_t focalLength) {
    // −f and z − f are formed in 64 bits so extreme focal lengths saturate instead of wrapping.
    if (p.z == 0) return {p.x, p.y, SaturateToInt32(-int64_t{focalLength})};
    const double f = focalLength;
    return {TruncToInt32(f * p.x / p.z), TruncToInt32(f * p.y / p.z),
            SaturateToInt32(int64_t{p.z} - focalLength)};
}

}  // namespace engine
