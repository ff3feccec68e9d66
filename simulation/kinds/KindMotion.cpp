// Steering and kicks: bees, falling leaves and dragons.
#include <algorithm>

#include "engine/math/SineTable.hpp"
#include "engine/math/Truncate.hpp"
#include "simulation/kinds/KindSteps.hpp"
#include "simulation/pool/StarPool.hpp"

namespace simulation::kinds {

namespace {

// The draws here come from the generator in the pool's context, so adding, dropping or reordering
// one shifts the values that later draws get.
int32_t Rand(StarPool& pool) { return pool.context().random->Rand(); }

const engine::Vec3i& Gravity(const StarPool& pool, const KindWorld& world) {
    return world
        .gravityBySkyLevel[static_cast<size_t>(std::clamp(pool.context().scene.skyLevel, 0, 3))];
}

}  // namespace

// Two angles pick a direction: t1 tilts it away from the z axis and t2 turns it about that axis.
// With strength 300 and a table sine of 512, across is 300 * 512 / 1024 = 150. The products are
// 64-bit, and only the final sums are cut to 32 bits.
engine::Vec3i RandomPush(StarPool& pool, int32_t strength, const KindWorld& world) {
    const int32_t t1 = Rand(pool) % 256;
    const int32_t t2 = Rand(pool) % 256;
    const int64_t a = strength;
    const int64_t across = a * engine::Sin(t1) / 1024;
    const engine::Vec3i& g = Gravity(pool, world);
    return {engine::SaturateToInt32(across * engine::Cos(t2) / 1024 + g.x),
            engine::SaturateToInt32(across * engine::Sin(t2) / 1024 + g.y),
            engine::SaturateToInt32(a * engine::Cos(t1) / 1024 + g.z)};
}

void SteerBee(StarPool& pool, int32_t index, const KindWorld& world) {
    // A record with this flag gets neither the push nor the dash, and uses up no random draw.
    if (pool.TestFlags(index, star_flag::kExplicitDrag)) return;
    // A chance of one in rnd_hachi; a settings file without the value (0) steers every frame
    // rather than dividing by it.
    const int32_t chance = std::max(world.values.rndHachi, 1);
    if (Rand(pool) % chance == 0) {
        // The push replaces the old acceleration outright, which is why RandomPush adds gravity
        // itself.
        pool.record(index).acc = RandomPush(pool, world.values.accHachi, world);
    }
    StarParticle& r = pool.record(index);
    // Tested for equality so that the speed triples at one point of the life; testing for a range
    // would triple it again on each step.
    if (r.displayLeft == world.values.dashHachi) {
        r.vel = {engine::SaturateToInt32(int64_t{r.vel.x} * 3),
                 engine::SaturateToInt32(int64_t{r.vel.y} * 3),
                 engine::SaturateToInt32(int64_t{r.vel.z} * 3)};
    }
}

// One angle gives both x and z, so the sway has the same strength in every horizontal direction.
// The y acceleration is left as it was.
void SwayLeaf(StarPool& pool, int32_t index, const KindWorld& world) {
    StarParticle& r = pool.record(index);
    if (r.displayLeft >= world.values.dashYoraku) return;
    const int32_t t = Rand(pool) % 256;
    r.acc.x = engine::SaturateToInt32(int64_t{world.values.accYoraku} * engine::Sin(t) / 1024);
    r.acc.z = engine::SaturateToInt32(int64_t{world.values.accYoraku} * engine::Cos(t) / 1024);
}

void KickDragon(StarPool& pool, int32_t index, const KindWorld& world) {
    if (pool.record(index).displayLeft != 10) return;
    const engine::Vec3i push = RandomPush(pool, world.values.accRyu, world);
    StarParticle& r = pool.record(index);
    r.acc = push;
    // Multiplying before dividing keeps the half: a speed of 5 becomes 15 / 2 = 7, where 3 / 2
    // taken first would leave it at 5.
    r.vel = {engine::SaturateToInt32(int64_t{r.vel.x} * 3 / 2),
             engine::SaturateToInt32(int64_t{r.vel.y} * 3 / 2),
             engine::SaturateToInt32(int64_t{r.vel.z} * 3 / 2)};
}

}  // namespace simulation::kinds
