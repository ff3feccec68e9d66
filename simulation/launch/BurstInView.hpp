// Where a rising shell is launched from so that the camera sees it burst: the rise it makes
// (integrated as the star pool does) and, when the burst would fall below the view, a mortar
// raised until the view takes in the burst.
#pragma once

#include <cstdint>

#include "engine/camera/Camera.hpp"
#include "engine/camera/Projection.hpp"
#include "engine/math/Vec3.hpp"

namespace simulation {

// The lowest a burst centre may be projected, in 1/100 pixel below the view centre: 48 pixels
// above the bottom edge of the 480-line view, so that its stars are seen.
inline constexpr int32_t kLowestBurstY = (240 - 48) * 100;

// The world displacement of a rising shell from its mortar to its burst: the velocity doubled as
// the pool stores it, then `steps` integration steps of `dt` hundredths of a frame with the
// acceleration and the drag (per mille of the velocity per step).
[[nodiscard]] engine::Vec3i RiseDisplacement(const engine::Vec3i& velocity,
                                             const engine::Vec3i& acceleration, int32_t drag,
                                             int32_t dt, int32_t steps);

// The mortar position (world units × 100) from which a shell that rises by `rise` bursts in
// front of the lens (at a projected depth of at least the focal length, where the star pool
// shows it) and no lower in the view than kLowestBurstY. A burst seen so already keeps
// `position`. Otherwise the mortar is raised, keeping its place on the ground plan, by the least
// height that lifts the burst to that line: only a camera looking up (the highest sky levels)
// needs that, and it does not see the ground the mortars stand on. A camera that no raise helps
// (one looking level or down) keeps `position`.
[[nodiscard]] engine::Vec3i MortarSeeingTheBurst(const engine::Vec3i& position,
                                                 const engine::Vec3i& rise,
                                                 const engine::Camera& camera,
                                                 const engine::Projection& projection);

}  // namespace simulation
