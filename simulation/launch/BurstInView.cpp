#include "simulation/launch/BurstInView.hpp"

#include "engine/math/Truncate.hpp"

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
    engine::Vec3i moved{};
    auto axis = [&](int32_t v, int32_t a, int32_t& p) {
        int64_t vel = int64_t{v} * 2;
        int64_t pos = 0;
        for (int32_t i = 0; i < steps; ++i) {
            vel += int64_t{dt} * (a - int64_t{drag} * vel / 1000) / 100;
            pos += int64_t{dt} * vel / 100;
        }
        p = engine::SaturateToInt32(pos);
    };
    axis(velocity.x, acceleration.x, moved.x);
    axis(velocity.y, acceleration.y, moved.y);
    axis(velocity.z, acceleration.z, moved.z);
    return moved;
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
