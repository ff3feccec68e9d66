// What stars shed: bee trails, embers and the embers of waterfall sparks.
#include <algorithm>

#include "engine/math/Truncate.hpp"
#include "model/records/RecordCodes.hpp"
#include "simulation/kinds/KindQuality.hpp"
#include "simulation/kinds/KindSteps.hpp"
#include "simulation/pool/StarPool.hpp"
#include "simulation/pool/StarProperties.hpp"
#include "simulation/pool/StarSpawnBuilder.hpp"

namespace simulation::kinds {

namespace {

int32_t Rand(StarPool& pool) { return pool.context().random->Rand(); }

void SpawnHidden(StarPool& pool, const StarSpawn& s) {
    const int32_t got = pool.SpawnStar(s);
    // A spawn can fail with kNoRecord, which is not an index and must not reach ClearFlags.
    if (got != StarPool::kNoRecord) pool.ClearFlags(got, star_flag::kVisible);
}

// Life of a bee-trail record and the range of an ember's extra life, by quality 0-2.
constexpr std::array<int32_t, 3> kBeeTrailLife{6, 5, 4};
constexpr std::array<int32_t, 3> kEmberLifeRange{128, 112, 96};
// Embers shed per step by quality 0-3 (quality 1 draws one more at random).
constexpr std::array<int32_t, 4> kEmberCount{2, 1, 1, 2};

// The vector about which a bee's trail turns: the velocity crossed with (1, 1, 1), / 4.
engine::Vec3i TrailAxis(const engine::Vec3i& v) {
    // The result is perpendicular to the velocity: (400, 0, 0) gives (0, 100, -100). A velocity
    // with three equal components gives a zero vector.
    return {engine::SaturateToInt32((int64_t{v.z} - v.y) / 4),
            engine::SaturateToInt32((int64_t{v.x} - v.z) / 4),
            engine::SaturateToInt32((int64_t{v.y} - v.x) / 4)};
}

}  // namespace

// Spawns two trail records per call, one at the bee and one half a step ahead, turned to different
// sides. Both come from one prepared spawn whose position, velocity and lamps are overwritten in
// between.
void EmitBeeTrail(StarPool& pool, int32_t index, const KindWorld& world) {
    const StarParticle& b = pool.record(index);
    const SceneValues& scene = pool.context().scene;
    // Unsigned, so the sum wraps instead of overflowing and the angles made from it stay in 0-255.
    // The random word makes bees of equal remaining life start at different angles.
    const uint32_t turn = static_cast<uint32_t>(b.lifeLeft) + b.randomWord;

    // The empty position and velocity are placeholders, filled in before each spawn.
    StarSpawn s =
        StarSpawnBuilder()
            .Look(b.colour, b.sizeClass)
            .At(b.screenPos, {})
            .Moving({},
                    world.gravityBySkyLevel[static_cast<size_t>(std::clamp(scene.skyLevel, 0, 3))])
            .Life(kBeeTrailLife[QualityRow(scene.fireworksQuality)], records::kStarKindHachiTrail,
                  world.values.samplingTime)
            .Box(world.beeTrailBox,
                 world.beeTrailBox != nullptr ? world.beeTrailBox->kayaku : nullptr)
            .ChildOf(b, index)
            .Build();

    // Half a step ahead of the bee.
    const int64_t dt = b.dt;
    // With v 1000, a 200, drag 100 and dt 100 this adds 100 for the acceleration, takes off 50 for
    // the drag and gives 1050.
    auto ahead = [&](int32_t v, int32_t a) {
        return engine::SaturateToInt32(v + dt * (a / 2 - int64_t{b.drag} * v / 2 / 1000) / 100);
    };
    const engine::Vec3i v2{ahead(b.vel.x, b.acc.x), ahead(b.vel.y, b.acc.y),
                           ahead(b.vel.z, b.acc.z)};
    // Uses half the velocity: 1050 with dt 100 moves the position by 525.
    auto at = [&](int32_t p, int32_t v) {
        return engine::SaturateToInt32(p + int64_t{v / 2} * dt / 100);
    };
    const engine::Vec3i p2{at(b.pos.x, v2.x), at(b.pos.y, v2.y), at(b.pos.z, v2.z)};
    // Each unit of turn is a quarter turn, and the second angle lies an eighth of a turn further
    // on: turn 1 gives 64 and 96, and turn 5 gives the same pair again.
    const int32_t firstAngle = static_cast<int32_t>((turn * 64u) % 256u);
    const int32_t secondAngle = static_cast<int32_t>(((1u + 2u * turn) * 32u) % 256u);
    const int32_t lamp = b.lampChoices[0];
    // The last values needed from the bee's record are taken here, before the first spawn; the
    // second uses only these copies.
    const engine::Vec3i firstVel = RotateAboutAxis(TrailAxis(b.vel), firstAngle);
    const engine::Vec3i firstPos = b.pos;

    s.pos = firstPos;
    s.vel = firstVel;
    s.lampChoices = {lamp, 5, kNoLampSlot};
    SpawnHidden(pool, s);

    s.pos = p2;
    s.vel = RotateAboutAxis(TrailAxis(v2), secondAngle);
    s.lampChoices = {lamp, 2, kNoLampSlot};
    SpawnHidden(pool, s);
}

void EmitEmbers(StarPool& pool, int32_t index, const KindWorld& world) {
    const SceneValues& scene = pool.context().scene;
    // Kept up to 3 because the count table has four entries, while the life range folds 3 into row
    // 2. Quality 3 thus sheds two embers with a range of 96.
    const int32_t quality = std::clamp(scene.fireworksQuality, 0, 3);
    int32_t n = kEmberCount[static_cast<size_t>(quality)];
    if (quality == 1) n += Rand(pool) % 2;
    const int32_t range = kEmberLifeRange[QualityRow(quality)];

    for (int32_t i = 0; i < n; ++i) {
        const StarParticle& r = pool.record(index);
        // At quality 0 with displayLeft 40 the life is 40 to 167, or 20 to 83 for a
        // kStarKindRyuTail record.
        int32_t life = Rand(pool) % range + r.displayLeft;
        if (r.kind == records::kStarKindRyuTail) life /= 2;
        auto offset = [&](int32_t p, int32_t v) {
            // Spaces the embers back along the path: with velocity 900 and n 2, the second lies
            // 450 behind. The jitter adds -2000 to 1999 on each axis.
            const int64_t back = int64_t{v} * i / n + Rand(pool) % 4000 - 2000;
            return engine::SaturateToInt32(p - back);
        };
        engine::Vec3i pos;
        // Separate statements fix the draw order as x, y, z. One more draw follows whose value is
        // dropped, but it still moves the sequence on.
        pos.x = offset(r.pos.x, r.vel.x);
        pos.y = offset(r.pos.y, r.vel.y);
        pos.z = offset(r.pos.z, r.vel.z);
        (void)Rand(pool);

        SpawnHidden(pool, StarSpawnBuilder()
                              .Look(r.colour, r.sizeClass)
                              .At(r.screenPos, pos)
                              .Moving({r.vel.x / 3, r.vel.y / 3, r.vel.z / 3}, r.acc)
                              .Life(life, records::kStarKindEmber, world.values.samplingTime)
                              .Box(world.emberBox, r.stages)
                              .ChildOf(r, index)
                              .Build());
    }
}

void EmitWaterfallEmbers(StarPool& pool, int32_t index, const KindWorld& world) {
    const StarParticle& r = pool.record(index);
    // Nothing is shed in the last eighth of the life: with lifeAtSpawn 80, shedding stops once
    // displayLeft is below 10.
    if (r.displayLeft < r.lifeAtSpawn / 8) return;
    const int32_t brightness = r.stages != nullptr ? r.stages[0].akarusa : 0;
    // Brightness 0 passes 50 draws in 300, or one in six. From 25 up every draw passes, and at -5
    // or below none does.
    if (Rand(pool) % 300 >= (brightness + 5) * 10) return;
    // A frame base below −1 would leave no range; the ember then lives 0 frames.
    const int32_t range = std::max((r.frameBase + 2) * 32, 1);
    // A frame base of 2 gives a range of 128, so a life of 0 to 127.
    const int32_t life = Rand(pool) % range;
    auto scatter = [&](int32_t p) {
        return engine::SaturateToInt32(int64_t{p} + (2000 - Rand(pool) % 4000));
    };
    engine::Vec3i pos;
    pos.x = scatter(r.pos.x);
    pos.y = scatter(r.pos.y);
    pos.z = scatter(r.pos.z);
    (void)Rand(pool);

    // Unlike in EmitEmbers, the ember keeps the full velocity of its parent and takes a fresh
    // acceleration along y instead of the parent's.
    SpawnHidden(pool, StarSpawnBuilder()
                          .Lamps({0, 0, 0})
                          .Look(r.colour, r.sizeClass)
                          .At(r.screenPos, pos)
                          .Moving(r.vel, {0, 4 * world.values.gravity, 0})
                          .Life(life, records::kStarKindEmber, world.values.samplingTime)
                          .Box(world.emberBox, r.stages)
                          .ChildOf(r, index)
                          .Build());
}

}  // namespace simulation::kinds
