#include "simulation/launch/BurstInView.hpp"

#include "engine/math/Truncate.hpp"
#include "simulation/pool/StarPool.hpp"

namespace simulation {
namespace {

// The highest a mortar is raised: beyond it the search gives up.
constexpr int64_t kHighestRaise = int64_t{1} << 30;

// The mortar raised by `raise` (screen y grows downward, so up is negative).
engine::Vec3i Raised(const engine::Vec3i& position, int64_t raise) {
    return {position.x, engine::SaturateToInt32(int64_t{position.y} - raise), position.z};
}

// True when the burst seen from a mortar raised by `raise` lies where the star pool shows it
// (depth at least the focal length) and no lower than the lowest line.
bool SeenHighEnough(const engine::Vec3i& position, const engine::Vec3i& rise,
                    const engine::Camera& camera, const engine::Projection& projection,
                    int64_t raise) {
    const engine::Vec3i mortar = Raised(position, raise);
    const engine::Vec3i burst{engine::SaturateToInt32(int64_t{mortar.x} + rise.x),
                              engine::SaturateToInt32(int64_t{mortar.y} + rise.y),
                              engine::SaturateToInt32(int64_t{mortar.z} + rise.z)};
    const engine::Vec3i seen = projection.ProjectPerspective(camera.WorldToCamera(burst));
    return seen.z >= projection.FocalLength && seen.y <= kLowestBurstY;
}

}  // namespace

engine::Vec3i RiseDisplacement(const engine::Vec3i& velocity, const engine::Vec3i& acceleration,
                               int32_t drag, int32_t dt, int32_t steps) {
    // The pool's own step, on a record that starts at the mortar with the velocity stored as a
    // spawn stores it.
    StarParticle r;
    r.vel = {engine::SaturateToInt32(int64_t{velocity.x} * 2),
             engine::SaturateToInt32(int64_t{velocity.y} * 2),
             engine::SaturateToInt32(int64_t{velocity.z} * 2)};
    r.acc = acceleration;
    r.drag = drag;
    r.dt = static_cast<int16_t>(dt);
    for (int32_t i = 0; i < steps; ++i) StarPool::Integrate(r);
    return r.pos;
}

engine::Vec3i MortarSeeingTheBurst(const engine::Vec3i& position, const engine::Vec3i& rise,
                                   const engine::Camera& camera,
                                   const engine::Projection& projection) {
    if (SeenHighEnough(position, rise, camera, projection, 0)) return position;
    // The first raise that is enough, doubling from a scene unit; then the least one between.
    int64_t tooLow = 0;
    int64_t enough = 100;
    while (!SeenHighEnough(position, rise, camera, projection, enough)) {
        tooLow = enough;
        enough *= 2;
        if (enough > kHighestRaise) return position;
    }
    while (enough - tooLow > 1) {
        const int64_t middle = tooLow + (enough - tooLow) / 2;
        if (SeenHighEnough(position, rise, camera, projection, middle)) {
            enough = middle;
        } else {
            tooLow = middle;
        }
    }
    return Raised(position, enough);
}

}  // namespace simulation
