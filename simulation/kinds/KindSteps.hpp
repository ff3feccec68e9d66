// The per-frame steps of the star kinds: sprite cells, steering and kicks, and the sparks,
// trails and embers that stars shed. Each step takes the pool and a record index; arithmetic is
// 32-bit integer with truncating division, random draws in the order given at each step.
#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Vec3.hpp"
#include "model/records/ShowRecords.hpp"

namespace settings {
class EngineSettings;
}

namespace simulation {

class StarPool;
class SetPieceSparks;

// The settings values the steps read, taken once per show.
struct KindSettings {
    int32_t samplingTime = 0;  // sampling_time_kiku 0: time step of spawned stars
    int32_t gravity = 0;
    int32_t rndHachi = 0;  // a bee steers one frame in rnd_hachi (on average)
    int32_t accHachi = 0;
    int32_t dashHachi = 0;  // displayLeft at which a bee speeds up
    int32_t accRyu = 0;
    int32_t accYoraku = 0;
    int32_t dashYoraku = 0;  // a leaf sways while displayLeft is below it

    [[nodiscard]] static KindSettings From(const settings::EngineSettings& settings);
};

// What the steps spawn from and read besides the pool.
struct KindWorld {
    KindSettings values;
    Hoshibako* emberBox = nullptr;
    Hoshibako* beeTrailBox = nullptr;
    std::array<engine::Vec3i, 4> gravityBySkyLevel{};
    SetPieceSparks* setPieces = nullptr;
};

namespace kinds {

// The step of record `index` by its kind.
void StepKind(StarPool& pool, int32_t index, const KindWorld& world);

void UpdateTrailStar(StarPool& pool, int32_t index, const KindWorld& world);
void UpdateFlameStar(StarPool& pool, int32_t index);
void UpdateFlameRowZero(StarPool& pool, int32_t index);
void UpdateBee(StarPool& pool, int32_t index);
void SteerBee(StarPool& pool, int32_t index, const KindWorld& world);
void EmitBeeTrail(StarPool& pool, int32_t index, const KindWorld& world);
void EmitEmbers(StarPool& pool, int32_t index, const KindWorld& world);
void UpdateEmber(StarPool& pool, int32_t index);
void SwayLeaf(StarPool& pool, int32_t index, const KindWorld& world);
void KickDragon(StarPool& pool, int32_t index, const KindWorld& world);
void UpdateSpark(StarPool& pool, int32_t index);
void UpdateBeeTrail(StarPool& pool, int32_t index);
void EmitWaterfallEmbers(StarPool& pool, int32_t index, const KindWorld& world);

// (a × sin t1 / 1024 × cos t2 / 1024, a × sin t1 / 1024 × sin t2 / 1024, a × cos t1 / 1024)
// plus the gravity of the sky level: the random push of bees and dragons (draws t1, t2).
[[nodiscard]] engine::Vec3i RandomPush(StarPool& pool, int32_t strength, const KindWorld& world);

}  // namespace kinds

}  // namespace simulation
