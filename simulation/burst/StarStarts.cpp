// Stars that start without a burst: the tail stars of a rising shell and the stars of a set
// piece.
#include <algorithm>

#include "engine/base/RunModes.hpp"
#include "engine/math/Truncate.hpp"
#include "model/records/RecordCodes.hpp"
#include "simulation/burst/ShellBurst.hpp"
#include "simulation/pool/StarPool.hpp"
#include "simulation/pool/StarProperties.hpp"
#include "simulation/pool/StarSpawnBuilder.hpp"

namespace simulation {

namespace {

// Flame colour of a spark colour 0-3.
constexpr std::array<int32_t, 4> kSparkToFlame{0, 1, 1, 5};

// Moves a start point by a random offset of radius 0 to 2047 in a random direction, both angles in
// 1/256 turn. The three draws are separate statements because their order decides which number
// becomes radius and which angle; as call arguments their order would be unspecified. The sums are
// made in 64 bits, so a position near the int32 limit is clamped instead of overflowing.
engine::Vec3i Scatter(const engine::Vec3i& pos, engine::RandomSource& random) {
    const int32_t r = random.Rand() % 2048;
    const int32_t a = random.Rand() % 256;
    const int32_t b = random.Rand() % 256;
    const engine::Vec3i off = SphericalToCartesian(r, a, b);
    return {engine::SaturateToInt32(int64_t{pos.x} + off.x),
            engine::SaturateToInt32(int64_t{pos.y} + off.y),
            engine::SaturateToInt32(int64_t{pos.z} + off.z)};
}

}  // namespace

// Spawns one star per usable placement of the tail, all with the shell's speed and acceleration,
// so only the scatter of their start points spreads them.
void ShellBurst::SpawnTailStars(StarPool& pool, const Hoshibako& tail,
                                const engine::Vec3i& projected, const engine::Vec3i& pos,
                                const engine::Vec3i& vel, const engine::Vec3i& acc, int32_t drag,
                                int32_t maxLife, int32_t demoRow) {
    const StarPoolContext& ctx = pool.context();
    engine::RandomSource& random = *ctx.random;
    const int32_t runMode = ctx.scene.runMode;
    pool.SetColourVariant(static_cast<uint32_t>(random.Rand() % kFlameColours));
    const int32_t variant = static_cast<int32_t>(pool.colourVariant());
    // By now the new variant has been drawn and stored in the pool, so even an empty tail uses up
    // a random number and changes the variant that SpawnSetPieceStar reads later.
    if (tail.numberHoshi <= 0 || tail.pSorbelhoshi == nullptr) return;

    // Both arrays start out indeterminate; the -1 gives a defined value to slots that
    // AllocateBurstLamps leaves alone.
    BurstLamps lamps;
    BurstLamps tipLamps;
    lamps.fill(-1);
    tipLamps.fill(-1);
    AllocateBurstLamps(pool, lamps, tipLamps, tail, 0);

    for (int32_t j = 0; j < tail.numberHoshi; ++j) {
        Hoshibako* star = tail.pSorbelhoshi[j].pHoshibako;
        if (star == nullptr) continue;
        const int32_t k = records::StarKindOf(star->syurui);
        // A star that only sounds ends here, before the life, scatter and glow draws. The index j
        // still counts it, so the lamp pattern of later placements does not shift.
        if (SoundOnly(pool, *star, pos)) continue;

        Kayaku* stages = star->kayaku;
        std::array<int32_t, 3> choices{kNoLampSlot, kNoLampSlot, kNoLampSlot};
        PatternLamps(tail, j, *star, k, stages, lamps, tipLamps, choices);

        // For a plain star the depth speed is weighed against this distance: with distance 1000, a
        // vel.z of 400 lies within half of it and gives kind 4, while 600 gives kind 1.
        const int32_t distance = tail.pSorbelhoshi[j].distance;
        const int32_t spawnKind = k == records::kStarCodeKakeboshi
                                      ? PlainStarSpawnKind(star->syurui, vel.z, distance)
                                      : star->syurui;
        // This changes the star box of the show tree itself, not a copy.
        const bool burstAtEnd = WriteSubStars(pool, *star, k);
        // The limit is applied after the jitter, so a star can't outlive maxLife: a burn time
        // jittered to 126 frames with maxLife 100 gives 100.
        const int32_t life = std::min(
            pool.JitterDuration(StarPool::StarBurnFrames(*star, stages, star->size, runMode)),
            maxLife);

        const int32_t stageColour = stages != nullptr ? stages[0].color : 0;
        const int32_t colour =
            engine::PlaysOwnShells(runMode) ? stageColour : VariantColour(stageColour, variant, k);
        // Only the record's kind changes for a dragon; spawnKind above keeps the value from the
        // star box.
        const int32_t kind = k == records::kStarCodeRyu ? records::kStarKindRyuTail : star->syurui;
        const engine::Vec3i at = Scatter(pos, random);

        // The spawned record is given pointers to the star box and its stages, so the show tree
        // must outlive the star.
        const int32_t got = pool.SpawnStar(
            StarSpawnBuilder()
                .Lamps(choices)
                .Look(colour, star->size)
                .At(projected, at)
                .Moving(vel, acc, drag)
                .Life(life, kind, samplingTime_)
                .Box(star, stages, star)
                .BurstAtEnd(burstAtEnd)
                .Stages(k == records::kStarCodeKakeboshi ? kPlainStageMode : kNoStageMode,
                        spawnKind)
                .Glow(thinner_.Keep(random))
                .ExplicitDrag()
                .Generation(1, demoRow)
                .Build());
        // kNoRecord is not an index, so flags may only be touched after a successful spawn. The
        // new star starts with its visible flag cleared.
        if (got != StarPool::kNoRecord) pool.ClearFlags(got, star_flag::kVisible);
    }
}

// Unlike the tail stars, a set-piece star gets no palette lamps, which is why its spark stages are
// turned into flame stages first. The changes are made in the caller's star box and remain there
// for its next use.
void ShellBurst::SpawnSetPieceStar(StarPool& pool, Hoshibako& star, const engine::Vec3i& projected,
                                   const engine::Vec3i& pos, const engine::Vec3i& vel,
                                   const engine::Vec3i& acc, int32_t demoRow) {
    const StarPoolContext& ctx = pool.context();
    engine::RandomSource& random = *ctx.random;
    const int32_t runMode = ctx.scene.runMode;
    const int32_t k = records::StarKindOf(star.syurui);
    if (SoundOnly(pool, star, pos)) return;

    int32_t kind = star.syurui;
    int32_t stageMode = k == records::kStarCodeKakeboshi ? kPlainStageMode : kNoStageMode;
    // A dragon is spawned as another kind here. The change comes before spawnKind is worked out,
    // so both values carry the new kind.
    if (k == records::kStarCodeRyu) {
        kind = records::kStarCodeTaki;
        stageMode = kNoStageMode;
    }
    // Number of leading stages to convert; the star's stage array must hold at least that many.
    // Other kinds get 0 and skip the loop.
    const int32_t rewritten = k == records::kStarCodeKakeboshi ? 5
                              : k == records::kStarCodeBunpo   ? 3
                              : k == records::kStarCodeKowari  ? 2
                                                               : 0;
    if (star.kayaku != nullptr) {
        for (int32_t st = 0; st < rewritten; ++st) {
            Kayaku& stage = star.kayaku[st];
            // Testing the stage kind keeps the colour table away from flame stages, whose colour 2
            // would otherwise become 1. A spark stage of colour 3 becomes a flame stage of colour
            // 5. All this must precede the reading of burn time and stage colour below.
            if (stage.syurui != kStageSpark) continue;
            stage.syurui = kStageFlame;
            // Spark colours are 0-3; any other value is left as it is.
            if (stage.color >= 0 && stage.color < 4) stage.color = kSparkToFlame[stage.color];
        }
    }
    if (k == records::kStarCodeKakeboshi) star.bSakiwari = 0;
    // Keeps the style in the upper 16 bits and sets the low part to 4, without the depth-speed
    // test of the tail stars: 131081 (2 * 65536 + 9) becomes 131076.
    const int32_t spawnKind =
        k == records::kStarCodeKakeboshi ? (star.syurui >> 16) * 65536 + 4 : kind;
    const bool burstAtEnd = WriteSubStars(pool, star, k);
    const int32_t life =
        pool.JitterDuration(StarPool::StarBurnFrames(star, star.kayaku, star.size, runMode));
    // Drawn before the scatter, the reverse of the tail stars. Keep may take a random number, so
    // swapping the two would change the start points that follow.
    const uint32_t glow = thinner_.Keep(random);

    const int32_t stageColour = star.kayaku != nullptr ? star.kayaku[0].color : 0;
    // No new variant is drawn; the star takes the one last stored in the pool. With variant 3,
    // flame colour 4 becomes (4 + 3) % 6 = 1. Dragons also wrap at 6 here, whereas VariantColour
    // keeps them among the spark colours.
    const int32_t variant = static_cast<int32_t>(pool.colourVariant());
    const int32_t colour =
        engine::PlaysOwnShells(runMode)
            ? stageColour
            : (stageColour + variant) %
                  (k == records::kStarCodeUchiboshi ? kSparkColours : kFlameColours);
    const engine::Vec3i at = Scatter(pos, random);

    const int32_t got = pool.SpawnStar(StarSpawnBuilder()
                                           .Look(colour, star.size)
                                           .At(projected, at)
                                           .Moving(vel, acc)
                                           .Life(life, kind, samplingTime_)
                                           .Box(&star, star.kayaku, &star)
                                           .BurstAtEnd(burstAtEnd)
                                           .Stages(stageMode, spawnKind)
                                           .Glow(glow)
                                           .ExplicitDrag()
                                           .Generation(1, demoRow)
                                           .Build());
    if (got != StarPool::kNoRecord) pool.ClearFlags(got, star_flag::kVisible);
}

}  // namespace simulation
