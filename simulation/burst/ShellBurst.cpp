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
    return 850 + 30 * std::clamp(tamakawa, 0, 9) + 50 * std::clamp(wariyaku, 0, 9);
}

int32_t Scale(int32_t v, int32_t num, int32_t den) {
    return engine::SaturateToInt32(int64_t{v} * num / den);
}

engine::Vec3i Add(const engine::Vec3i& a, const engine::Vec3i& b) {
    return {engine::SaturateToInt32(int64_t{a.x} + b.x),
            engine::SaturateToInt32(int64_t{a.y} + b.y),
            engine::SaturateToInt32(int64_t{a.z} + b.z)};
}

// One axis of the shape noise outside the built-in shows.
int32_t ShapeNoise(int32_t v, int32_t w, int32_t q, int32_t g, int32_t m) {
    const int64_t noise = int64_t{q - 16} * v * g / 16 / 32;
    return engine::SaturateToInt32(v + noise + int64_t{w} * m / 16 / 4);
}

// The same in the built-in shows.
int32_t BuiltinNoise(int32_t v, int32_t w, int32_t q) {
    return engine::SaturateToInt32(v + int64_t{q - 16} * v / 512 + w / 16);
}

// Kind 9 flies across the view (4) when its depth speed lies within half the placement's
// distance either way, else it is a plain flame star (1); the style stays in the upper bits but
// only the low 16 bits are kept.
int32_t PlainStarSpawnKind(int32_t syurui, int32_t depthSpeed, int32_t distance) {
    const int32_t style = syurui >> 16;
    const bool across = -(2 * distance) / 4 <= depthSpeed && depthSpeed <= 2 * distance / 4;
    return style * 65536 + (across ? 4 : 1);
}

}  // namespace

ShellBurst::ShellBurst(const BurstServices& services, const BurstBoxes& boxes, int32_t samplingTime)
    : services_(services), samplingTime_(samplingTime), boxes_(boxes) {}

engine::Vec3i ShellBurst::ToCamera(const engine::Vec3i& v) const {
    return services_.camera != nullptr ? services_.camera->RotateToCamera(v) : v;
}

ShellBurst::Angles ShellBurst::DrawAngles(StarPool& pool, const Hoshibako& body) {
    engine::RandomSource& random = *pool.context().random;
    const int32_t kind = records::StarKindOf(body.syurui);
    Angles an;
    if (kind == records::kStarCodeBunpo) {
        an.a = random.Rand() % 256;
        an.b = random.Rand() % 256;
        an.c = random.Rand() % 256;
        return an;
    }
    const Hoshibako* first = body.numberHoshi > 0 && body.pSorbelhoshi != nullptr
                                 ? body.pSorbelhoshi[0].pHoshibako
                                 : nullptr;
    const int32_t firstKind = first != nullptr ? records::StarKindOf(first->syurui) : -1;
    if (kind != records::kStarCodeKowari && body.numberHoshi > 0 &&
        firstKind != records::kStarKindSakiwariFlash &&
        firstKind != records::kStarKindSakiwariSpark) {
        an.a = random.Rand() % 48 - 24;
        an.b = random.Rand() % 48 - 24;
        an.c = random.Rand() % 48 - 24;
    } else {
        an.a = random.Rand() % 48 - 24;
        an.b = random.Rand() % 256;
        an.c = random.Rand() % 48 - 24;
    }
    return an;
}

ShellBurst::Angles ShellBurst::BuiltinStyle(StarPool& pool, const StarParticle& r,
                                            const Hoshibako& body) {
    engine::RandomSource& random = *pool.context().random;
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
            an.c = random.Rand() % 256;
            break;
        case 1:
        case 2:
        case 3:
            sound(style == 1   ? engine::burst_sound::kDon
                  : style == 2 ? engine::burst_sound::kOver
                               : engine::burst_sound::kPan);
            an.a = random.Rand() % 48 - 24;
            an.b = random.Rand() % 256;
            an.c = random.Rand() % 48 - 24;
            break;
        case 4:
            an.a = random.Rand() % 256;
            an.b = random.Rand() % 256;
            an.c = random.Rand() % 256;
            break;
        case 5:
            an.a = random.Rand() % 4 - 2;
            an.b = random.Rand() % 256;
            an.c = random.Rand() % 4 - 2;
            break;
        case 6:
        case 7: {
            sound(engine::burst_sound::kOver);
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
    if (scene.runMode == engine::run_mode::kBuiltinShows) {
        const int32_t variant = static_cast<int32_t>(pool.colourVariant());
        services_.skyFlash->Register(first, &body, (colour + variant) % 6, r.generation,
                                     flashScene);
    } else {
        services_.skyFlash->Register(r.sourceBox, &body, colour, r.generation, flashScene);
    }
}

bool ShellBurst::SoundOnly(StarPool& pool, const Hoshibako& star, const engine::Vec3i& pos) {
    const int32_t kind = records::StarKindOf(star.syurui);
    if (kind != records::kStarCodeRai && kind != records::kStarCodeFue) return false;
    const int32_t size = std::clamp(star.size, 0, 12);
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

bool ShellBurst::WriteSubStars(StarPool& pool, Hoshibako& star, int32_t kind) {
    SubStarSet set;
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
    star.numberHiki = 0;
    star.HikiNo = set.patterns;
    return true;
}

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
        const int32_t count = kind == records::kStarCodeKowari ? 2 : 3;
        int32_t i = 0;
        for (int32_t s = 0; s < count; ++s) {
            if (stages[s].syurui != kStageSpark) continue;
            choices[static_cast<size_t>(s)] = lamp(lamps, h + i);
            ++i;
        }
        return;
    }
    choices[0] = lamp(lamps, h);
    if (kind == records::kStarCodeKakeboshi) choices[1] = lamp(lamps, h + 1);
    if (star.bSakiwari == 1) choices[2] = lamp(tipLamps, h);
}

void ShellBurst::Burst(StarPool& pool, int32_t index) {
    if (pool.IsFull()) return;
    // A copy: the stars of the burst may take the bursting record itself when it is already
    // free (a tube shell bursts with life 0), and its fields must not change under the loop.
    const StarParticle r = pool.record(index);
    if (r.box == nullptr) return;
    Hoshibako& body = *r.box;
    const StarPoolContext& ctx = pool.context();
    engine::RandomSource& random = *ctx.random;
    const SceneValues& scene = ctx.scene;
    const int32_t runMode = scene.runMode;
    const int32_t bodyKind = records::StarKindOf(body.syurui);
    const bool shell = r.generation == 1;
    const int32_t n = body.pSorbelhoshi != nullptr ? body.numberHoshi : 0;

    BurstLamps lamps;
    BurstLamps tipLamps;
    lamps.fill(-1);
    tipLamps.fill(-1);
    pool.SetColourVariant(static_cast<uint32_t>(random.Rand() % 6));
    const int32_t variant = static_cast<int32_t>(pool.colourVariant());

    if (shell && r.kind != records::kShellThrowOut &&
        NibbleTableLookup(quality_field::kDud, r.sizeClass, body.tamakawa, body.wariyaku, runMode) >
            0) {
        return;  // a dud
    }

    Angles an;
    if (runMode != engine::run_mode::kBuiltinShows) {
        an = DrawAngles(pool, body);
        int32_t sound = engine::burst_sound::kPan;
        if (bodyKind == records::kShellRound || bodyKind == records::kShellShaped)
            sound = engine::burst_sound::kOver;
        if (bodyKind == records::kShellPokamono) sound = engine::burst_sound::kDon;
        if (bodyKind != records::kStarCodeBunpo && bodyKind != records::kShellThrowOut &&
            services_.sounds != nullptr) {
            services_.sounds->AddBurstSound(sound, r.pos);
        }
    } else {
        an = BuiltinStyle(pool, r, body);
    }

    if (n > 0 && r.kind != records::kStarCodeBunpo && r.kind != records::kStarKindBunpoEmpty &&
        body.bSakiwari != 1) {
        GlowAndFlash(pool, r, body);
    }

    if (n <= 0) return;
    // A split star whose second stage is empty has nothing to burst into. (Only star boxes have
    // five stages; a shell body's single shared stage is not read past.)
    if ((body.bSakiwari == 1 || bodyKind == records::kStarCodeKowari) && body.kayaku != nullptr &&
        body.kayaku[1].syurui == kNoStage) {
        return;
    }

    AllocateBurstLamps(pool, lamps, tipLamps, body, r.kind);
    const int32_t d = random.Rand() % 256;
    const int32_t e = random.Rand() % 256;
    thinner_.Classify(body);

    int32_t factor = 40;
    if (bodyKind == records::kStarCodeKowari || bodyKind == records::kStarCodeBunpo ||
        bodyKind == records::kStarKindSakiwariFlash)
        factor = 5;
    if (bodyKind == records::kShellPokamono) factor = 10;
    if (bodyKind == records::kShellThrowOut) factor = 180;
    if (body.bSakiwari == 1) factor = 5;

    const int32_t gaps = shell && n > 16 && r.kind != records::kShellThrowOut
                             ? NibbleTableLookup(quality_field::kGaps, r.sizeClass, body.tamakawa,
                                                 body.wariyaku, runMode)
                             : 0;
    const bool ownRow = shell && r.kind != records::kShellThrowOut;
    const int32_t noiseRow = ownRow ? body.tamakawa : DemoSizeRow(r.sizeClass);
    const int32_t noiseColumn = ownRow ? body.wariyaku : DemoSizeColumn(r.sizeClass);
    const int32_t skew =
        NibbleTableLookup(quality_field::kShapeSkew, r.sizeClass, noiseRow, noiseColumn, runMode);
    const int32_t speedNoise =
        NibbleTableLookup(quality_field::kSpeedNoise, r.sizeClass, noiseRow, noiseColumn, runMode);

    for (int32_t j = 0; j < n; ++j) {
        const Sorbelhoshi& place = body.pSorbelhoshi[j];
        if (place.pHoshibako == nullptr) continue;  // a placement without a star
        Hoshibako& star = *place.pHoshibako;
        const int32_t k = records::StarKindOf(star.syurui);

        if (j % 16 < gaps) continue;
        if (SoundOnly(pool, star, r.pos)) continue;

        Kayaku* stages = star.kayaku;
        if (body.bSakiwari == 1) {
            stages = r.stages != nullptr ? r.stages + r.stage : nullptr;
        } else if (k == records::kStarKindKowariSub) {
            stages = r.stages != nullptr ? r.stages + 1 : nullptr;
            if (stages == nullptr || stages[0].syurui == kNoStage) break;
        } else if (k == records::kStarKindBunpoSub) {
            // Sub-star j takes the parent's stage j + 1 (of its five).
            stages = r.stages != nullptr && j + 1 < kStagesPerStar ? r.stages + j + 1 : nullptr;
            if (stages == nullptr || stages[0].syurui == kNoStage) continue;
        }
        const int32_t stageMode = k == records::kStarCodeKakeboshi ? 1 : 0;

        std::array<int32_t, 3> choices{kNoLampSlot, kNoLampSlot, kNoLampSlot};
        if (r.kind == records::kStarCodeKowari || r.kind == records::kStarKindKowariEmpty) {
            choices[0] = r.lampChoices[1];
        } else if (r.kind == records::kStarCodeBunpo || r.kind == records::kStarKindBunpoEmpty) {
            choices[0] = j == 0 ? r.lampChoices[1] : r.lampChoices[2];
        } else if (body.bSakiwari == 1) {
            choices[0] = r.lampChoices[2];
        } else {
            PatternLamps(body, j, star, k, stages, lamps, tipLamps, choices);
        }

        engine::Vec3i dir;
        if (runMode == engine::run_mode::kBuiltinShows || &star == ctx.letterStarBox) {
            dir = {place.position.x, place.position.y, place.position.z};
            if (bodyKind == records::kShellPokamono) {
                dir.x += place.distance;
                dir.y -= place.distance;
            }
        } else {
            const engine::Vec3i turned =
                ToCamera({place.position.x, place.position.y, place.position.z});
            dir = {Scale(turned.x, factor, 10), Scale(turned.y, factor, 10),
                   Scale(turned.z, factor, 10)};
        }
        engine::Vec3i v = engine::RotateByAngles(dir, {an.a, an.b, an.c});
        const engine::Vec3i w = engine::RotateByAngles(v, {d, e, 0});

        int32_t* axes[3] = {&v.x, &v.y, &v.z};
        const int32_t waxes[3] = {w.x, w.y, w.z};
        for (int axis = 0; axis < 3; ++axis) {
            const int32_t q = random.Rand() % 32;
            *axes[axis] = runMode == engine::run_mode::kBuiltinShows
                              ? BuiltinNoise(*axes[axis], waxes[axis], q)
                              : ShapeNoise(*axes[axis], waxes[axis], q, speedNoise, skew);
        }

        const int32_t power = shell ? BurstSpeedPermille(body.tamakawa, body.wariyaku) : 1250;
        v = {Scale(v.x, power, 1000), Scale(v.y, power, 1000), Scale(v.z, power, 1000)};
        v = Add(v, r.vel);

        const int32_t spawnKind = k == records::kStarCodeKakeboshi
                                      ? PlainStarSpawnKind(star.syurui, v.z, place.distance)
                                      : star.syurui;

        const bool burstAtEnd = WriteSubStars(pool, star, k);

        const int32_t whole = star.syurui;
        const int32_t burnSize =
            (whole == 20 || whole == 5 || whole == 22 || whole == 25) ? r.sizeClass : star.size;
        const int32_t life =
            pool.JitterDuration(StarPool::StarBurnFrames(star, stages, burnSize, runMode));
        const uint32_t glow = thinner_.Keep(random);

        int32_t colour = 0;
        const int32_t stageColour = stages != nullptr ? stages[0].color : 0;
        if (k == records::kStarKindSakiwariFlash || k == records::kStarKindSakiwariSpark) {
            colour = r.colour;
        } else if (engine::PlaysOwnShells(runMode) && &star != ctx.letterStarBox) {
            colour = stageColour;
        } else {
            colour = (stageColour + variant) %
                     ((k == records::kStarCodeUchiboshi || k == records::kStarCodeRyu) ? 4 : 6);
        }

        const int32_t got = pool.SpawnStar(StarSpawnBuilder()
                                               .Lamps(choices)
                                               .Look(colour, shell ? star.size : r.sizeClass)
                                               .At(r.screenPos, r.pos)
                                               .Moving(v, r.acc)
                                               .Life(life, star.syurui, samplingTime_)
                                               .Box(&star, stages, &star)
                                               .BurstAtEnd(burstAtEnd)
                                               .Stages(stageMode, spawnKind)
                                               .Glow(glow)
                                               .ChildOf(r, index)
                                               .Build());
        if (got != StarPool::kNoRecord) pool.ClearFlags(got, star_flag::kVisible);
    }
}

}  // namespace simulation
