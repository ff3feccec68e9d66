/*
 * Turns one finished star or shell record into the stars it bursts into. Burst copies the record
 * into a BurstPlan and picks a colour variant. It then sends out sound, glow and flash, allots
 * lamps, and calls BurstStar for each placement of the body until one asks to stop. BurstStar
 * picks stages, lamps, velocity, lifetime and colour, then spawns into the StarPool. A star that
 * is itself split gets its sub-star placements written into its box here, so its own later burst
 * takes the same path. Random draws come from the pool's shared source, so moving or skipping a
 * draw changes what follows.
 */
#include "simulation/burst/ShellBurst.hpp"

#include <algorithm>

#include "engine/base/RunModes.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/math/EngineMath.hpp"
#include "engine/math/Truncate.hpp"
#include "engine/sound/BurstSoundSink.hpp"
#include "model/records/RecordCodes.hpp"
#include "simulation/pool/StarPool.hpp"
#include "simulation/pool/StarProperties.hpp"
#include "simulation/pool/StarSpawnBuilder.hpp"
#include "simulation/skyflash/BurstGlow.hpp"
#include "simulation/skyflash/SkyFlash.hpp"

namespace simulation {

namespace {

// Burst power of a shell in per mille by casing and charge (outside 0-9 clamped to the table).
int32_t BurstSpeedPermille(int32_t tamakawa, int32_t wariyaku) {
    // The result runs from 850 to 1570. Casing 5 with charge 5 gives 850 + 150 + 250 = 1250, the
    // same power as a sub-star burst.
    return 850 + 30 * std::clamp(tamakawa, 0, 9) + 50 * std::clamp(wariyaku, 0, 9);
}

int32_t Scale(int32_t v, int32_t num, int32_t den) {
    // The product is formed in 64 bits, so only the final quotient can leave the 32-bit range, and
    // that is saturated. Division truncates toward zero: Scale(-7, 5, 10) gives -3.
    return engine::SaturateToInt32(int64_t{v} * num / den);
}

// Adds per axis in 64 bits and saturates, so extreme speeds stop at the limit instead of wrapping
// to the opposite direction.
engine::Vec3i Add(const engine::Vec3i& a, const engine::Vec3i& b) {
    return {engine::SaturateToInt32(int64_t{a.x} + b.x),
            engine::SaturateToInt32(int64_t{a.y} + b.y),
            engine::SaturateToInt32(int64_t{a.z} + b.z)};
}

// One axis of the shape noise outside the built-in shows.
int32_t ShapeNoise(int32_t v, int32_t w, int32_t q, int32_t g, int32_t m) {
    // Scales the axis by (q - 16) * g / 512. With v 1000 and g 16, q 0 gives -500 and q 31 gives
    // +468, so the noise reaches slightly further down than up.
    const int64_t noise = int64_t{q - 16} * v * g / 16 / 32;
    // Adds m sixty-fourths of w, the same axis of the twice-turned vector: w 1000 and m 4 add 62.
    return engine::SaturateToInt32(v + noise + int64_t{w} * m / 16 / 4);
}

// The same in the built-in shows.
int32_t BuiltinNoise(int32_t v, int32_t w, int32_t q) {
    // Equals ShapeNoise with g 1 and m 4, so the built-in shows need no quality lookup for their
    // noise.
    return engine::SaturateToInt32(v + int64_t{q - 16} * v / 512 + w / 16);
}

// The burst speed of the stars of a split star or split tip, per mille.
constexpr int32_t kSubBurstPermille = 1250;
// Shape noise draws 0-31 per axis; 16 is no change.
constexpr int32_t kNoiseSteps = 32;

// The spread of a burst's placements, in tenths of their distance: split stars and split tips
// burst small, pokamono a little wider than a round shell, throw-outs widest.
int32_t SpreadTenths(int32_t bodyKind, bool sakiwari) {
    // Tenths, so a placement at distance 100 goes to 50 for split stars and tips, 100 for
    // pokamono, 400 for other shells and 1800 for throw-outs.
    constexpr int32_t kSplitSpread = 5;
    constexpr int32_t kPokamonoSpread = 10;
    constexpr int32_t kThrowOutSpread = 180;
    constexpr int32_t kShellSpread = 40;
    // The split-tip flag is tested first and so overrides whatever kind the body has.
    if (sakiwari || bodyKind == records::kStarCodeKowari || bodyKind == records::kStarCodeBunpo ||
        bodyKind == records::kStarKindSakiwariFlash) {
        return kSplitSpread;
    }
    if (bodyKind == records::kShellPokamono) return kPokamonoSpread;
    return bodyKind == records::kShellThrowOut ? kThrowOutSpread : kShellSpread;
}

// Sub-stars and split-tip flashes burn by their parent's size class, not by their box's size.
// The whole kind is compared: a box of these kinds carries no style bits.
bool BurnsByParentSize(int32_t syurui) {
    // Takes the unmasked syurui, unlike the StarKindOf comparisons elsewhere, so a value with
    // style bits set would not match.
    return syurui == records::kStarKindKowariSub || syurui == records::kStarKindBunpoSub ||
           syurui == records::kStarKindSakiwariFlash || syurui == records::kStarKindSakiwariSpark;
}

}  // namespace

// Keeps the style in the upper 16 bits and replaces the kind below it. A star counts as across
// when its depth speed is within half its placement distance either way. For distance 100 that is
// -50 to 50, so 50 is across and 51 is not. At distance 0 only a depth speed of 0 qualifies.
int32_t PlainStarSpawnKind(int32_t syurui, int32_t depthSpeed, int32_t distance) {
    const int32_t style = syurui >> 16;
    const bool across = -(2 * distance) / 4 <= depthSpeed && depthSpeed <= 2 * distance / 4;
    return style * 65536 +
           (across ? records::kStarKindPlainFlameAcross : records::kStarKindPlainFlame);
}

// Shifts a stage colour by the burst's variant and wraps it inside the palette group of the star's
// kind. The two groups have their own sizes, so the kind passed must be the one without style
// bits.
int32_t VariantColour(int32_t stageColour, int32_t variant, int32_t kind) {
    const bool lampStar = kind == records::kStarCodeUchiboshi || kind == records::kStarCodeRyu;
    return (stageColour + variant) % (lampStar ? kSparkColours : kFlameColours);
}

ShellBurst::ShellBurst(const BurstServices& services, const BurstBoxes& boxes, int32_t samplingTime)
    : services_(services), samplingTime_(samplingTime), boxes_(boxes) {}

// Without a camera the vector comes back unturned, so callers need no null check of their own.
engine::Vec3i ShellBurst::ToCamera(const engine::Vec3i& v) const {
    return services_.camera != nullptr ? services_.camera->RotateToCamera(v) : v;
}

// Picks the turn of a whole burst outside the built-in shows. The three branches each make three
// draws, so the random sequence advances equally whatever the body. Bunpo turns freely on all
// axes, ordinary bodies only tilt by -24 to 23, and kowari or split-tip bursts tilt but spin
// freely on the second axis.
ShellBurst::Angles ShellBurst::DrawAngles(StarPool& pool, const Hoshibako& body) {
    engine::RandomSource& random = *pool.context().random;
    const int32_t kind = records::StarKindOf(body.syurui);
    Angles an;
    if (kind == records::kStarCodeBunpo) {
        an.a = random.Rand() % kTurnSteps;
        an.b = random.Rand() % kTurnSteps;
        an.c = random.Rand() % kTurnSteps;
        return an;
    }
    const Hoshibako* first = body.numberHoshi > 0 && body.pSorbelhoshi != nullptr
                                 ? body.pSorbelhoshi[0].pHoshibako
                                 : nullptr;
    // A first placement without a star gives -1, which matches no split-tip kind, so such a body
    // takes the small tilt.
    const int32_t firstKind = first != nullptr ? records::StarKindOf(first->syurui) : -1;
    if (kind != records::kStarCodeKowari && body.numberHoshi > 0 &&
        firstKind != records::kStarKindSakiwariFlash &&
        firstKind != records::kStarKindSakiwariSpark) {
        an.a = random.Rand() % 48 - 24;
        an.b = random.Rand() % 48 - 24;
        an.c = random.Rand() % 48 - 24;
    } else {
        an.a = random.Rand() % 48 - 24;
        an.b = random.Rand() % kTurnSteps;
        an.c = random.Rand() % 48 - 24;
    }
    return an;
}

// Built-in counterpart of SoundAndAngles: the body's style selects both sound and turn. The number
// of draws depends on the style, as style 10 and unlisted ones draw nothing, while styles 4 and 5
// draw angles but stay silent.
ShellBurst::Angles ShellBurst::BuiltinStyle(StarPool& pool, const StarParticle& r,
                                            const Hoshibako& body) {
    engine::RandomSource& random = *pool.context().random;
    // A body with a split tip is treated as style 3 whatever its own style bits say.
    const int32_t style = body.bSakiwari == 1 ? 3 : body.syurui / 65536;
    auto sound = [&](int32_t kind) {
        if (services_.sounds != nullptr) services_.sounds->AddBurstSound(kind, r.pos);
    };
    Angles an;
    switch (style) {
        case 0:
            sound(engine::burst_sound::kOver);
            an.a = random.Rand() % 48 - 24;
            an.b = random.Rand() % 48 - 24;
            an.c = random.Rand() % kTurnSteps;
            break;
        case 1:
        case 2:
        case 3:
            sound(style == 1   ? engine::burst_sound::kDon
                  : style == 2 ? engine::burst_sound::kOver
                               : engine::burst_sound::kPan);
            an.a = random.Rand() % 48 - 24;
            an.b = random.Rand() % kTurnSteps;
            an.c = random.Rand() % 48 - 24;
            break;
        case 4:
            an.a = random.Rand() % kTurnSteps;
            an.b = random.Rand() % kTurnSteps;
            an.c = random.Rand() % kTurnSteps;
            break;
        case 5:
            an.a = random.Rand() % 4 - 2;
            an.b = random.Rand() % kTurnSteps;
            an.c = random.Rand() % 4 - 2;
            break;
        case 6:
        case 7: {
            sound(engine::burst_sound::kOver);
            // Centres the draw on zero: style 6 tilts by -12 to 11, style 7 by -32 to 31.
            const int32_t range = style == 6 ? 24 : 64;
            an.a = random.Rand() % range - range / 2;
            an.b = random.Rand() % range - range / 2;
            an.c = random.Rand() % range - range / 2;
            break;
        }
        case 10:
            sound(engine::burst_sound::kOver);
            break;
        default:
            break;  // no built-in record has another style: no sound, and the angles stay 0
    }
    return an;
}

// Needs at least one placement, since the first is read without a check; Burst calls it only when
// n is above 0. That first star supplies the flash colour for the whole burst, or colour 0 if it
// has no star or no stages.
void ShellBurst::GlowAndFlash(StarPool& pool, const StarParticle& r, const Hoshibako& body) {
    const SceneValues& scene = pool.context().scene;
    if (services_.glow != nullptr) {
        services_.glow->Add(r.screenPos, body.size, r.generation, scene.skyLevel);
    }
    if (services_.skyFlash == nullptr) return;
    Hoshibako* first = body.pSorbelhoshi[0].pHoshibako;
    const int32_t colour =
        first != nullptr && first->kayaku != nullptr ? first->kayaku[0].color : 0;
    const FlashScene flashScene{scene.skyLevel, scene.runMode, &StarPool::StarBurnFrames};
    // The built-in shows register the first star's box with the variant applied, so the flash
    // follows the shifted colours. Other modes register the record's source box and the unshifted
    // colour.
    if (scene.runMode == engine::run_mode::kBuiltinShows) {
        const int32_t variant = static_cast<int32_t>(pool.colourVariant());
        services_.skyFlash->Register(first, &body, (colour + variant) % kFlameColours, r.generation,
                                     flashScene);
    } else {
        services_.skyFlash->Register(r.sourceBox, &body, colour, r.generation, flashScene);
    }
}

// Handles stars that are heard and not seen. Returns true for them even without a sound service,
// so BurstStar skips the spawn either way.
bool ShellBurst::SoundOnly(StarPool& pool, const Hoshibako& star, const engine::Vec3i& pos) {
    const int32_t kind = records::StarKindOf(star.syurui);
    if (kind != records::kStarCodeRai && kind != records::kStarCodeFue) return false;
    const int32_t size = std::clamp(star.size, 0, 12);
    // The delay grows with the unclamped size while the volume index is held to 0-12. A thunder
    // star of size 3 jitters 28 frames; one of size 20 jitters 96 and uses volume entry 12. The
    // jitter is taken before the sound service is checked, so a silent show makes the same pool
    // calls.
    const int32_t delay = kind == records::kStarCodeRai ? pool.JitterDuration(16 + 4 * star.size)
                                                        : pool.JitterDuration(8);
    if (services_.sounds != nullptr) {
        services_.sounds->ScheduleSound(kind == records::kStarCodeRai
                                            ? engine::burst_sound::kThunder
                                            : engine::burst_sound::kWhistle,
                                        &pos, delay, SizeVolume[static_cast<size_t>(size)]);
    }
    return true;
}

// Gives a split star its placements and reports whether it bursts when its life ends. The star box
// is shared by the stars that use it, so this overwrites it again for each of them. Other stars
// keep their own placements and burst only if they have some.
bool ShellBurst::WriteSubStars(StarPool& pool, Hoshibako& star, int32_t kind) {
    SubStarSet set;
    // The split tip wins over the kind, so a kowari star with the flag set gets the split-tip set.
    if (star.bSakiwari == 1) {
        set = boxes_.Sakiwari();
    } else if (kind == records::kStarCodeKowari) {
        set = boxes_.Kowari(pool.context().scene.fireworksQuality);
    } else if (kind == records::kStarCodeBunpo) {
        set = boxes_.Bunpo();
    } else {
        return star.numberHoshi > 0;
    }
    star.numberHoshi = set.count;
    star.pSorbelhoshi = set.placements;
    // With no patterns counted, AllocateBurstLamps lights nothing when this star bursts. Its
    // sub-stars use the lamps their parent carries instead, as StarLamps arranges.
    star.numberHiki = 0;
    star.HikiNo = set.patterns;
    return true;
}

// Looks up the lamps that AllocateBurstLamps put in the slots of star j's pattern. Stars with the
// same pattern number share lamps. Choices not set here keep the value the caller gave them.
void ShellBurst::PatternLamps(const Hoshibako& body, int32_t j, const Hoshibako& star, int32_t kind,
                              const Kayaku* stages, const BurstLamps& lamps,
                              const BurstLamps& tipLamps, std::array<int32_t, 3>& choices) const {
    if (body.numberHiki < 1 || body.HikiNo == nullptr) return;
    const int32_t h = body.HikiNo[j];
    if (h < 0) return;
    // A slot past the 19 lamps of a burst has no lamp.
    auto lamp = [&](const BurstLamps& from, int32_t slot) {
        return slot < kBurstLampCount ? from[static_cast<size_t>(slot)] : int32_t{kNoLampSlot};
    };
    if (kind == records::kStarCodeKowari || kind == records::kStarCodeBunpo) {
        if (stages == nullptr) return;
        // Must cover the same stages as LampAllotter::SplitStar, which fills slots for stages 0-1
        // of kowari and 0-2 of bunpo.
        const int32_t count = kind == records::kStarCodeKowari ? 2 : 3;
        int32_t i = 0;
        for (int32_t s = 0; s < count; ++s) {
            if (stages[s].syurui != kStageSpark) continue;
            // Slots are packed while choices are indexed by stage, so only spark stages advance i.
            // With sparks in stages 0 and 2, choices[0] gets slot h and choices[2] gets slot h +
            // 1.
            choices[static_cast<size_t>(s)] = lamp(lamps, h + i);
            ++i;
        }
        return;
    }
    choices[0] = lamp(lamps, h);
    // PatternStar gives the second slot to a spark colour differing from the first; only this kind
    // reads it.
    if (kind == records::kStarCodeKakeboshi) choices[1] = lamp(lamps, h + 1);
    if (star.bSakiwari == 1) choices[2] = lamp(tipLamps, h);
}

// What every star of one burst shares: the bursting record (a copy: the stars of the burst may
// take the bursting record itself when it is already free, as a tube shell bursts with life 0, and
// its fields must not change under the stars), its lamps, the turn of the whole burst and the
// shape noise of its size and make.
struct ShellBurst::BurstPlan {
    // Dereferences the box, so the caller must have checked it for null.
    BurstPlan(const StarParticle& bursting, int32_t at)
        : r(bursting), index(at), body(*bursting.box) {}

    StarParticle r;
    int32_t index = 0;
    // A reference to the shared box, unlike the copied record: changes to the box show through
    // during the burst.
    Hoshibako& body;
    int32_t bodyKind = 0;
    bool shell = false;  // a rising shell's burst (generation 1), not a split star's
    int32_t runMode = 0;
    int32_t variant = 0;
    BurstLamps lamps{};
    BurstLamps tipLamps{};
    Angles angles;
    int32_t turnD = 0, turnE = 0;  // the second, random turn of every star, 1/256 turn
    int32_t spread = 0;            // tenths of a placement's distance
    int32_t gaps = 0;              // placements left out of every group of kGapGroup
    // Passed to ShapeNoise as m, and speedNoise as g. The built-in shows use fixed noise and do
    // not read either.
    int32_t skew = 0;
    int32_t speedNoise = 0;
};

// Runs a whole burst for the record at index. A full pool or a record without a box returns before
// any draw or sound.
void ShellBurst::Burst(StarPool& pool, int32_t index) {
    if (pool.IsFull()) return;
    const StarParticle& bursting = pool.record(index);
    if (bursting.box == nullptr) return;
    BurstPlan plan(bursting, index);
    const StarParticle& r = plan.r;
    Hoshibako& body = plan.body;
    engine::RandomSource& random = *pool.context().random;
    plan.runMode = pool.context().scene.runMode;
    plan.bodyKind = records::StarKindOf(body.syurui);
    plan.shell = r.generation == 1;
    const int32_t n = body.pSorbelhoshi != nullptr ? body.numberHoshi : 0;

    plan.lamps.fill(-1);
    plan.tipLamps.fill(-1);
    // Stored in the pool before anything else because the flash and the lamps read the variant
    // back from there. It is drawn for duds too.
    pool.SetColourVariant(static_cast<uint32_t>(random.Rand() % kFlameColours));
    plan.variant = static_cast<int32_t>(pool.colourVariant());

    // Comes before sound, glow and lamps, so a dud gives none of them. Throw-outs and the bursts
    // of split stars are exempt.
    if (plan.shell && r.kind != records::kShellThrowOut &&
        NibbleTableLookup(quality_field::kDud, r.sizeClass, body.tamakawa, body.wariyaku,
                          plan.runMode) > 0) {
        return;  // a dud
    }

    // Runs before the check for an empty body, so a shell without stars can still be heard.
    plan.angles = plan.runMode != engine::run_mode::kBuiltinShows ? SoundAndAngles(pool, r, body)
                                                                  : BuiltinStyle(pool, r, body);

    // Split stars of the bunpo kinds and split tips burst without glow or flash.
    if (n > 0 && r.kind != records::kStarCodeBunpo && r.kind != records::kStarKindBunpoEmpty &&
        body.bSakiwari != 1) {
        GlowAndFlash(pool, r, body);
    }

    if (n <= 0) return;
    // A split star whose second stage is empty has nothing to burst into. (Only star boxes have
    // five stages; a shell body's single shared stage is not read past.)
    if ((body.bSakiwari == 1 || plan.bodyKind == records::kStarCodeKowari) &&
        body.kayaku != nullptr && body.kayaku[1].syurui == kNoStage) {
        return;
    }

    // Must precede the star loop, since each star copies its lamp slots when it spawns.
    AllocateBurstLamps(pool, plan.lamps, plan.tipLamps, body, r.kind);
    plan.turnD = random.Rand() % kTurnSteps;
    plan.turnE = random.Rand() % kTurnSteps;
    // Sets up the thinner for this body before BurstStar asks it to keep or drop glow.
    thinner_.Classify(body);
    PlanShape(plan, n);

    for (int32_t j = 0; j < n; ++j) {
        if (BurstStar(pool, plan, j) == StarStep::kStop) break;
    }
}

// Draws the angles, then plays one sound by body kind: round and shaped shells, pokamono, and a
// default for the rest. Bunpo and throw-outs stay silent, but their angles are still drawn.
ShellBurst::Angles ShellBurst::SoundAndAngles(StarPool& pool, const StarParticle& r,
                                              const Hoshibako& body) {
    const Angles an = DrawAngles(pool, body);
    const int32_t bodyKind = records::StarKindOf(body.syurui);
    int32_t sound = engine::burst_sound::kPan;
    if (bodyKind == records::kShellRound || bodyKind == records::kShellShaped)
        sound = engine::burst_sound::kOver;
    if (bodyKind == records::kShellPokamono) sound = engine::burst_sound::kDon;
    if (bodyKind != records::kStarCodeBunpo && bodyKind != records::kShellThrowOut &&
        services_.sounds != nullptr) {
        services_.sounds->AddBurstSound(sound, r.pos);
    }
    return an;
}

void ShellBurst::PlanShape(BurstPlan& plan, int32_t n) const {
    const StarParticle& r = plan.r;
    const Hoshibako& body = plan.body;
    plan.spread = SpreadTenths(plan.bodyKind, body.bSakiwari == 1);
    // Gaps apply only to shells with more than kGapGroup placements, so small bursts and sub-star
    // bursts keep all their stars.
    plan.gaps = plan.shell && n > kGapGroup && r.kind != records::kShellThrowOut
                    ? NibbleTableLookup(quality_field::kGaps, r.sizeClass, body.tamakawa,
                                        body.wariyaku, plan.runMode)
                    : 0;
    // A shell is looked up by its own casing and charge. Throw-outs and split stars take a row and
    // column derived from their size class instead.
    const bool ownRow = plan.shell && r.kind != records::kShellThrowOut;
    const int32_t noiseRow = ownRow ? body.tamakawa : DemoSizeRow(r.sizeClass);
    const int32_t noiseColumn = ownRow ? body.wariyaku : DemoSizeColumn(r.sizeClass);
    plan.skew = NibbleTableLookup(quality_field::kShapeSkew, r.sizeClass, noiseRow, noiseColumn,
                                  plan.runMode);
    plan.speedNoise = NibbleTableLookup(quality_field::kSpeedNoise, r.sizeClass, noiseRow,
                                        noiseColumn, plan.runMode);
}

// Spawns star j, or skips it. kStop is returned only when no later star could spawn either.
ShellBurst::StarStep ShellBurst::BurstStar(StarPool& pool, const BurstPlan& plan, int32_t j) {
    const Sorbelhoshi& place = plan.body.pSorbelhoshi[j];
    if (place.pHoshibako == nullptr) return StarStep::kNext;  // a placement without a star
    Hoshibako& star = *place.pHoshibako;
    const StarParticle& r = plan.r;
    const int32_t k = records::StarKindOf(star.syurui);

    // Leaves out the first placements of each group: with gaps 2, those where j % kGapGroup is 0
    // or 1. This comes before the star's random draws, so a gap uses none.
    if (j % kGapGroup < plan.gaps) return StarStep::kNext;
    if (SoundOnly(pool, star, r.pos)) return StarStep::kNext;

    const StarStages stages = StagesOf(plan, j, star, k);
    if (stages.step != StarStep::kSpawn) return stages.step;
    const std::array<int32_t, 3> choices = StarLamps(plan, j, star, k, stages.stages);
    const engine::Vec3i v = StarVelocity(pool, plan, place);

    // Uses the final velocity, after noise, power and the parent's speed, so the choice reflects
    // how the star really moves in depth.
    const int32_t spawnKind = k == records::kStarCodeKakeboshi
                                  ? PlainStarSpawnKind(star.syurui, v.z, place.distance)
                                  : star.syurui;
    const bool burstAtEnd = WriteSubStars(pool, star, k);
    const int32_t burnSize = BurnsByParentSize(star.syurui) ? r.sizeClass : star.size;
    const int32_t life =
        pool.JitterDuration(StarPool::StarBurnFrames(star, stages.stages, burnSize, plan.runMode));
    const uint32_t glow = thinner_.Keep(*pool.context().random);
    const int32_t colour = StarColour(pool, plan, star, stages.stages);

    // Stars of a shell are drawn at their own size, sub-stars at the size class of the record that
    // burst. Position and acceleration are taken over from that record.
    const int32_t got = pool.SpawnStar(
        StarSpawnBuilder()
            .Lamps(choices)
            .Look(colour, plan.shell ? star.size : r.sizeClass)
            .At(r.screenPos, r.pos)
            .Moving(v, r.acc)
            .Life(life, star.syurui, samplingTime_)
            .Box(&star, stages.stages, &star)
            .BurstAtEnd(burstAtEnd)
            .Stages(k == records::kStarCodeKakeboshi ? kPlainStageMode : kNoStageMode, spawnKind)
            .Glow(glow)
            .ChildOf(r, plan.index)
            .Build());
    // The spawn may yield no record, and then there are no flags to clear. The loop still goes on
    // to the next placement.
    if (got != StarPool::kNoRecord) pool.ClearFlags(got, star_flag::kVisible);
    return StarStep::kNext;
}

// Picks the stage table a new star burns through and whether it spawns. Sub-stars continue their
// parent's table instead of using their box's own.
ShellBurst::StarStages ShellBurst::StagesOf(const BurstPlan& plan, int32_t j, const Hoshibako& star,
                                            int32_t k) {
    const StarParticle& r = plan.r;
    // Tip stars carry on from the stage the parent is in, and spawn even when there is no table.
    if (plan.body.bSakiwari == 1) {
        return {r.stages != nullptr ? r.stages + r.stage : nullptr, StarStep::kSpawn};
    }
    if (k == records::kStarKindKowariSub) {
        Kayaku* stages = r.stages != nullptr ? r.stages + 1 : nullptr;
        // All kowari sub-stars share the parent's second stage, so if it is empty the rest of the
        // burst is pointless and stops.
        if (stages == nullptr || stages[0].syurui == kNoStage) return {nullptr, StarStep::kStop};
        return {stages, StarStep::kSpawn};
    }
    if (k == records::kStarKindBunpoSub) {
        // Sub-star j takes the parent's stage j + 1 (of its five).
        Kayaku* stages = r.stages != nullptr && j + 1 < kStagesPerStar ? r.stages + j + 1 : nullptr;
        // Here the stage depends on j, so an empty one skips only this sub-star. Sub-star 1 takes
        // stage 2; from j 4 on there is no stage left.
        if (stages == nullptr || stages[0].syurui == kNoStage) return {nullptr, StarStep::kNext};
        return {stages, StarStep::kSpawn};
    }
    return {star.kayaku, StarStep::kSpawn};
}

// Sub-stars inherit a lamp that the parent received for its later stages, moved to choice 0
// because it is now their first stage. Other stars look theirs up by pattern.
std::array<int32_t, 3> ShellBurst::StarLamps(const BurstPlan& plan, int32_t j,
                                             const Hoshibako& star, int32_t k,
                                             const Kayaku* stages) const {
    const StarParticle& r = plan.r;
    std::array<int32_t, 3> choices{kNoLampSlot, kNoLampSlot, kNoLampSlot};
    if (r.kind == records::kStarCodeKowari || r.kind == records::kStarKindKowariEmpty) {
        choices[0] = r.lampChoices[1];
    } else if (r.kind == records::kStarCodeBunpo || r.kind == records::kStarKindBunpoEmpty) {
        // Matches StagesOf: sub-star 0 burns the parent's stage 1 and so takes that stage's lamp.
        choices[0] = j == 0 ? r.lampChoices[1] : r.lampChoices[2];
    } else if (plan.body.bSakiwari == 1) {
        choices[0] = r.lampChoices[2];
    } else {
        PatternLamps(plan.body, j, star, k, stages, plan.lamps, plan.tipLamps, choices);
    }
    return choices;
}

// Turns a placement into a velocity: spread, turn of the whole burst, noise, power, then the
// parent's speed. With zero angles, no noise and no skew, x 100 in a round shell spreads to 400,
// and casing 5 with charge 5 makes it 500.
engine::Vec3i ShellBurst::StarVelocity(StarPool& pool, const BurstPlan& plan,
                                       const Sorbelhoshi& place) const {
    const bool builtin = plan.runMode == engine::run_mode::kBuiltinShows;
    engine::Vec3i dir;
    // Built-in shows and the letter star use the placement as it stands, with no camera turn and
    // no spread.
    if (builtin || place.pHoshibako == pool.context().letterStarBox) {
        dir = {place.position.x, place.position.y, place.position.z};
        if (plan.bodyKind == records::kShellPokamono) {
            dir.x += place.distance;
            dir.y -= place.distance;
        }
    } else {
        const engine::Vec3i turned =
            ToCamera({place.position.x, place.position.y, place.position.z});
        dir = {Scale(turned.x, plan.spread, 10), Scale(turned.y, plan.spread, 10),
               Scale(turned.z, plan.spread, 10)};
    }
    const Angles& an = plan.angles;
    engine::Vec3i v = engine::RotateByAngles(dir, {an.a, an.b, an.c});
    // A second turn of the already turned vector; a fraction of it is mixed in below, which skews
    // the whole shape in one direction.
    const engine::Vec3i w = engine::RotateByAngles(v, {plan.turnD, plan.turnE, 0});

    engine::RandomSource& random = *pool.context().random;
    int32_t* axes[3] = {&v.x, &v.y, &v.z};
    const int32_t waxes[3] = {w.x, w.y, w.z};
    for (int axis = 0; axis < 3; ++axis) {
        // One draw per axis in the order x, y, z, made in both modes even when the noise strength
        // is 0.
        const int32_t q = random.Rand() % kNoiseSteps;
        *axes[axis] = builtin ? BuiltinNoise(*axes[axis], waxes[axis], q)
                              : ShapeNoise(*axes[axis], waxes[axis], q, plan.speedNoise, plan.skew);
    }

    const int32_t power =
        plan.shell ? BurstSpeedPermille(plan.body.tamakawa, plan.body.wariyaku) : kSubBurstPermille;
    v = {Scale(v.x, power, 1000), Scale(v.y, power, 1000), Scale(v.z, power, 1000)};
    // The stars keep the motion of the record that burst, so the whole burst drifts with it.
    return Add(v, plan.r.vel);
}

// Split-tip stars copy the parent's colour, which already includes any variant. Shifting it again
// would change the colour between star and tip.
int32_t ShellBurst::StarColour(const StarPool& pool, const BurstPlan& plan, const Hoshibako& star,
                               const Kayaku* stages) {
    const int32_t k = records::StarKindOf(star.syurui);
    if (k == records::kStarKindSakiwariFlash || k == records::kStarKindSakiwariSpark) {
        return plan.r.colour;
    }
    const int32_t stageColour = stages != nullptr ? stages[0].color : 0;
    // Modes that play their own shells show the colours as stored. The letter star is the
    // exception and still follows the variant.
    if (engine::PlaysOwnShells(plan.runMode) && &star != pool.context().letterStarBox) {
        return stageColour;
    }
    return VariantColour(stageColour, plan.variant, k);
}

}  // namespace simulation
