// The perspective projection of camera-space points onto the screen.
#pragma once

#include <cstdint>

#include "engine/math/Vec3.hpp"

namespace engine {

// Projects a camera-space point with focal length f: (f·x/z, f·y/z, z − f), the divisions in
// double and truncated toward zero; a point at z = 0 keeps its x and y with depth −f. Results
// beyond 32 bits (points very close to z = 0) saturate.
[[nodiscard]] Vec3i ProjectPerspective(const Vec3i& p, int32_t focalLength);

// The engine's lens, owned by the engine and rebuilt on every load; the show keys change the
// focal length in steps of 2000.
struct Projection {
    static constexpr int32_t kFocalLengthAtLoad = 87900;

    int32_t FocalLength = kFocalLengthAtLoad;

    [[nodiscard]] Vec3i ProjectPerspective(const Vec3i& p) const {
        return engine::ProjectPerspective(p, FocalLength);
    }
};

}  // namespace engine
