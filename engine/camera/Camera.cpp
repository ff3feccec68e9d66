#include "engine/camera/Camera.hpp"

#include <algorithm>
#include <array>

#include "engine/math/SineTable.hpp"
#include "engine/math/Truncate.hpp"

// Throughout, 32-bit intermediates of the engine's formulas are formed in 64 bits (or double),
// which keeps every result the 32-bit form gave when it did not overflow; results saturate to
// 32 bits.

namespace engine {
namespace {

struct CameraPreset {
    Vec3i position;        // world units; × 100 when applied
    Vec3i position10To13;  // backgrounds 10-13
    Angles3 angles;        // 256ths of a turn
};

// By sky level 0-3. Level 3 is reached only through the show keys.
constexpr std::array<CameraPreset, 4> kCameraPresets = {{
    {{0, 0, -14400}, {0, 1440, -14400}, {9, 0, 0}},
    {{0, 0, -8000}, {0, 400, -8000}, {9, 0, 0}},
    {{0, 0, -2400}, {0, 0, -2400}, {32, 0, 0}},
    {{0, 0, -2400}, {0, 0, -2400}, {32, 0, 0}},
}};

constexpr int32_t kPresetScale = 100;

bool UsesSecondPosition(int32_t backgroundIndex) {
    return backgroundIndex >= 10 && backgroundIndex <= 13;
}

}  // namespace

void Camera::ApplyBackgroundPreset(int32_t skyLevel, int32_t backgroundIndex) {
    // Out-of-range sky levels are clamped to the table's first or last row.
    const auto row = static_cast<size_t>(
        std::clamp<int32_t>(skyLevel, 0, static_cast<int32_t>(kCameraPresets.size()) - 1));
    const CameraPreset& preset = kCameraPresets[row];
    const Vec3i& p = UsesSecondPosition(backgroundIndex) ? preset.position10To13 : preset.position;
    x = p.x * kPresetScale;
    y = p.y * kPresetScale;
    z = p.z * kPresetScale;
    firstAngle = preset.angles.first;
    secondAngle = preset.angles.second;
    thirdAngle = preset.angles.third;
}

Vec3i Camera::WorldToCamera(const Vec3i& p) const {
    // The difference may leave 32 bits for far-apart points: formed in 64 bits.
    const int64_t dx = int64_t{p.x} - x;
    const int64_t dy = int64_t{p.y} - y;
    const int64_t dz = int64_t{p.z} - z;
    const int64_t sa = Sin(firstAngle), ca = Cos(firstAngle);
    const int64_t sb = Sin(secondAngle), cb = Cos(secondAngle);
    const double rx = static_cast<double>(dx);

    // Mixed expressions: the double terms as written, the idiv terms in integers (64 bits,
    // where the 32-bit products z × sin could overflow), then the sum truncated.
    const double outX = rx * cb / 1024 - static_cast<double>(Idiv1024(dz * sb));
    const double outY = rx * sa / 1024 * sb / 1024 + static_cast<double>(Idiv1024(dy * ca)) +
                        static_cast<double>(Idiv1024(Idiv1024(dz * sa) * cb));
    const double outZ = rx * ca / 1024 * sb / 1024 - static_cast<double>(Idiv1024(dy * sa)) +
                        static_cast<double>(Idiv1024(Idiv1024(dz * ca) * cb));
    return {TruncToInt32(outX), TruncToInt32(outY), TruncToInt32(outZ)};
}

Vec3i Camera::RotateToCamera(const Vec3i& v) const {
    const double sa = Sin(firstAngle), ca = Cos(firstAngle);
    const double sb = Sin(secondAngle), cb = Cos(secondAngle);
    const double x = v.x, y = v.y, z = v.z;

    // Each expression in double, truncated, then idiv. The truncated value is kept in 64 bits
    // (it exceeds 32 bits for vectors longer than about 2^21).
    const double outX = x * cb - z * sb;
    const double outY = x * sa / 1024 * sb + y * ca + z * sa / 1024 * cb;
    const double outZ = x * ca / 1024 * sb - y * sa + z * ca / 1024 * cb;
    return {SaturateToInt32(Idiv1024(TruncToInt64(outX))),
            SaturateToInt32(Idiv1024(TruncToInt64(outY))),
            SaturateToInt32(Idiv1024(TruncToInt64(outZ)))};
}

}  // namespace engine
