// The burst of a star-pool record into the stars of its star box: palette lamps for the spark
// patterns, glow, sky flash and sound, the stars of every placement with their direction, speed
// and kind, and the sub-star sets written into split stars so that they burst again. Also the
// start of a rising shell's tail stars and of a set-piece star.
//
// The sub-star sets written into the show tree lead into the built-in fireworks' records (see
// BurstBoxes): they stay valid for the whole engine run, and whoever owns the tree frees only
// what it allocated, never what these fields point to.
#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Vec3.hpp"
#include "model/records/ShowRecords.hpp"
#include "simulation/burst/BurstBoxes.hpp"
#include "simulation/burst/BurstServices.hpp"
#include "simulation/burst/StarThinner.hpp"

namespace simulation {

class StarPool;
struct StarParticle;

inline constexpr int32_t kBurstLampCount = 19;
using BurstLamps = std::array<int32_t, kBurstLampCount>;

// Volume change of thunder and whistle stars by size class 0-12, hundredths of a decibel.
inline constexpr std::array<int32_t, 13> SizeVolume{-1000, -1000, -800, -800, -800, -550, -550,
                                                    -300,  -300,  -300, 0,    0,    0};

// Flame colours 0-5. A burst draws a colour variant among them, which moves its stars' stage
// colours on outside the player's own shows.
inline constexpr int32_t kFlameColours = 6;
// Spark colours 0-3: embers' shedders and dragons take their colour among these.
inline constexpr int32_t kSparkColours = 4;
// Angles are drawn in 1/256 turn.
inline constexpr int32_t kTurnSteps = 256;
// A shell with gaps leaves out the first `gaps` placements of every group of this many.
inline constexpr int32_t kGapGroup = 16;

// The kind a plain star (kind 9) is spawned with: flying across the view (4) when its depth
// speed lies within half the placement's distance either way, else a plain flame star (1); the
// style stays in the upper bits, though the pool keeps only the low 16 bits.
[[nodiscard]] int32_t PlainStarSpawnKind(int32_t syurui, int32_t depthSpeed, int32_t distance);

// The colour of a star of kind `kind` outside the player's own shows: its stage colour moved on by
// the burst's colour variant, among the spark colours for embers' shedders and dragons.
[[nodiscard]] int32_t VariantColour(int32_t stageColour, int32_t variant, int32_t kind);

class ShellBurst {
  public:
    // `boxes` are the engine's star boxes and sub-star sets (the built-in fireworks');
    // `samplingTime` is the settings value sampling_time_kiku 0.
    ShellBurst(const BurstServices& services, const BurstBoxes& boxes, int32_t samplingTime);
    ShellBurst(const ShellBurst&) = delete;
    ShellBurst& operator=(const ShellBurst&) = delete;

    // Bursts record `index` (at the end of its life, or at once for a tube shell).
    void Burst(StarPool& pool, int32_t index);

    // Starts the palette lamps of a burst of `body` by a record of kind `burstingKind`: one run
    // of lamps per spark pattern, in lamps[pattern slot], and a delayed lamp per split tip in
    // tipLamps[the pattern's first slot].
    void AllocateBurstLamps(StarPool& pool, BurstLamps& lamps, BurstLamps& tipLamps,
                            const Hoshibako& body, int32_t burstingKind);

    // The tail stars of a rising shell.
    void SpawnTailStars(StarPool& pool, const Hoshibako& tail, const engine::Vec3i& projected,
                        const engine::Vec3i& pos, const engine::Vec3i& vel,
                        const engine::Vec3i& acc, int32_t drag, int32_t maxLife, int32_t demoRow);

    // One star of a set piece; rewrites the star box's spark stages into flame stages.
    void SpawnSetPieceStar(StarPool& pool, Hoshibako& star, const engine::Vec3i& projected,
                           const engine::Vec3i& pos, const engine::Vec3i& vel,
                           const engine::Vec3i& acc, int32_t demoRow);

    [[nodiscard]] const BurstBoxes& boxes() const { return boxes_; }
    [[nodiscard]] BurstServices& services() { return services_; }
    [[nodiscard]] const BurstServices& services() const { return services_; }

  private:
    struct Angles {
        int32_t a = 0, b = 0, c = 0;
    };
    struct BurstPlan;
    // What comes of one placement of a burst: its star spawned, nothing, or the burst ends.
    enum class StarStep { kSpawn, kNext, kStop };
    struct StarStages {
        Kayaku* stages = nullptr;
        StarStep step = StarStep::kSpawn;
    };

    // The burst sound by the body's kind and the burst's random turn, outside the built-in shows.
    [[nodiscard]] Angles SoundAndAngles(StarPool& pool, const StarParticle& r,
                                        const Hoshibako& body);
    // Spread, gaps and shape noise of a burst of `n` placements.
    void PlanShape(BurstPlan& plan, int32_t n) const;
    // The star of placement `j`.
    StarStep BurstStar(StarPool& pool, const BurstPlan& plan, int32_t j);
    // The colour stages the star of placement `j` burns: its own, or its parent's for sub-stars.
    [[nodiscard]] static StarStages StagesOf(const BurstPlan& plan, int32_t j,
                                             const Hoshibako& star, int32_t k);
    [[nodiscard]] std::array<int32_t, 3> StarLamps(const BurstPlan& plan, int32_t j,
                                                   const Hoshibako& star, int32_t k,
                                                   const Kayaku* stages) const;
    // Direction, turn, shape noise and burst speed of a placement, plus the bursting record's
    // velocity.
    [[nodiscard]] engine::Vec3i StarVelocity(StarPool& pool, const BurstPlan& plan,
                                             const Sorbelhoshi& place) const;
    [[nodiscard]] static int32_t StarColour(const StarPool& pool, const BurstPlan& plan,
                                            const Hoshibako& star, const Kayaku* stages);

    [[nodiscard]] Angles DrawAngles(StarPool& pool, const Hoshibako& body);
    [[nodiscard]] Angles BuiltinStyle(StarPool& pool, const StarParticle& r, const Hoshibako& body);
    void GlowAndFlash(StarPool& pool, const StarParticle& r, const Hoshibako& body);
    // Thunder and whistle stars only sound; true when `star` was one.
    bool SoundOnly(StarPool& pool, const Hoshibako& star, const engine::Vec3i& pos);
    // Writes a split star's sub-star set into it; the burst-at-end flag of its star.
    bool WriteSubStars(StarPool& pool, Hoshibako& star, int32_t kind);
    // Lamp choices of a placement by the spark-pattern rules.
    void PatternLamps(const Hoshibako& body, int32_t j, const Hoshibako& star, int32_t kind,
                      const Kayaku* stages, const BurstLamps& lamps, const BurstLamps& tipLamps,
                      std::array<int32_t, 3>& choices) const;
    [[nodiscard]] engine::Vec3i ToCamera(const engine::Vec3i& v) const;

    BurstServices services_;
    int32_t samplingTime_ = 0;
    BurstBoxes boxes_;
    StarThinner thinner_;
};

}  // namespace simulation
