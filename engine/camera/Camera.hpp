// The show camera: a position and viewing angles that turn world points into camera space.
#pragma once

#include <cstdint>

#include "engine/math/Vec3.hpp"

namespace engine {

// Part of the engine object; the engine builds a fresh one on every load.
struct Camera {
    static constexpr int32_t kFirstAngleAtLoad = 8;

    int32_t x = 0, y = 0, z = 0;             // world units × 100
    int32_t firstAngle = kFirstAngleAtLoad;  // pitch, 256ths of a turn
    int32_t secondAngle = 0;                 // yaw, 256ths of a turn
    int32_t thirdAngle = 0;                  // kept with the preset; the projection ignores it

    // Position and angles of the preset for the sky level; backgrounds 10-13 use their own
    // positions. Sky levels outside 0-3 are clamped to the table (below 0 → row 0, above 3 →
    // row 3).
    void ApplyBackgroundPreset(int32_t skyLevel, int32_t backgroundIndex);

    // The point relative to the camera, rotated by the first two angles.
    [[nodiscard]] Vec3i WorldToCamera(const Vec3i& p) const;
    // A direction rotated by the first two angles, without translation.
    [[nodiscard]] Vec3i RotateToCamera(const Vec3i& v) const;

    [[nodiscard]] Vec3i position() const { return {x, y, z}; }
};

}  // namespace engine
