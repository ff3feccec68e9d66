// Launching one item: its mortar position and launch speed, and the rising or tube shell it puts
// into the star pool.
#include <algorithm>

#include "engine/base/RunModes.hpp"
#include "engine/math/EngineMath.hpp"
#include "engine/settings/EngineSettings.hpp"
#include "gradex/RiseTables.hpp"
#include "model/records/RecordCodes.hpp"
#include "simulation/launch/BurstInView.hpp"
#include "simulation/launch/LaunchTables.hpp"
#include "simulation/launch/ShowLauncher.hpp"
#include "simulation/pool/StarPool.hpp"
#include "simulation/pool/StarSpawnBuilder.hpp"

namespace simulation {

namespace {

constexpr int32_t kDemoShellRow = 8;
constexpr int32_t kBuiltinFuse = 5;  // fuse charge of every shell in the built-in shows
constexpr int32_t kLaunchSound = 6;
constexpr int32_t kStraightUp = 2;
// The shell record itself generates the burst below it: generation 1 (its parent counts 0).
constexpr int32_t kShellParentGeneration = 0;

// The body of a shell, or none.
Hoshibako* BodyOf(const Sorbeldama* shell) {
    // A shell keeps its body one record further in, so both links are checked; callers take null
    // to mean there is nothing to launch.
    if (shell == nullptr || shell->pSorbeldama == nullptr) return nullptr;
    return shell->pSorbeldama->pHoshibako;
}

// A body's kind without its style bits.
int32_t BodyKind(const Hoshibako& body) { return records::StarKindOf(body.syurui); }

int32_t SizeIndex(int32_t size) { return std::clamp(size, 0, 12); }

}  // namespace

// The offset lies around 0, with one value more below than above when r is even: r = 4 gives -2 to
// 1, r = 5 gives -2 to 2.
int32_t ShowLauncher::Spread(const char* name) {
    const int32_t r = Setting(name);
    return r >= 1 ? Rand() % r - r / 2 : 0;
}

// Works in world coordinates; the spawn methods turn the result into camera space. The settings
// give a first position, and with bPosRandom 0 the run mode then replaces parts of it and the
// speed.
void ShowLauncher::LaunchItem(const tagSorbel& item) {
    Hoshibako* body = BodyOf(item.pTama);
    if (body == nullptr) return;
    const Sorbeldama& shell = *item.pTama;
    const bool demoShell = IsDemoShell(shell);

    // Drawn before the spawn because SpawnRisingShell reads it, as the size of built-in shells and
    // for the tail stars. The draw of 1-9 stands unless a demo shell replaces it below.
    demoRow_ = Rand() % 9 + 1;
    engine::Vec3i position;
    position.x = (Setting("position_x_uchiage") + Spread("rndposition_x_uchiage")) * 100;
    position.y = (Setting("position_y_uchiage") + Spread("rndposition_y_uchiage")) * 100;
    position.z = (Setting("position_z_uchiage") + Spread("rndposition_z_uchiage")) * 100;
    // Up is negative y, so this is a climb of 5001 to 11000. It is kept only when bPosRandom is
    // not 0; each branch below sets its own speed.
    int32_t v = Rand() % 6000 - 11000;

    if (Setting("bPosRandom") == 0) {
        if (demoShell) demoRow_ = kDemoShellRow;
        const int32_t ageyaku = (shell.ageyaku < 0 || shell.ageyaku > 9) ? 5 : shell.ageyaku;
        const int32_t launchSpeed = gradex::LaunchSpeed(gradex::kLaunchSpeedRow, ageyaku);
        const int32_t runMode = context_.runMode;
        if (runMode == engine::run_mode::kShow) {
            if (context_.showKind == engine::show_kind::kRandomLaunch ||
                context_.showKind == engine::show_kind::kKeyLaunch) {
                // Around the mortars' depth of the settings, where programme shells stand too:
                // that is where every camera of the sky levels is set to look.
                position.x = (Rand() % 2800 - 1400) * 100;
                position.z = (Setting("position_z_uchiage") + Rand() % 200 - 100) * 100;
                position.y = 0;
            } else {
                position.x = item.x * 280;
            }
            // The speed drops by up to 299 at random and is then scaled by the size's percentage:
            // with launchSpeed 9000, a draw of 200 and 50 percent, v is -8800 * 50 / 100 = -4400.
            v = (-launchSpeed + Rand() % 300) * gradex::SizeSpeed(body->size) / 100;
        } else if (runMode == engine::run_mode::kKeyGames) {
            position.x = item.x * 100;
            v = (-launchSpeed + Rand() % 1000) *
                launch_tables::KeyModeSpeedPercent[static_cast<size_t>(SizeIndex(body->size))] /
                100;
        } else {
            // Both tables are read with one index, and launchCycle_ wraps at the length of
            // LaunchXCycle, so LaunchSpeedCycle needs at least as many entries.
            const auto c = static_cast<size_t>(launchCycle_);
            position.x = launch_tables::LaunchXCycle[c] * 100;
            v = -launch_tables::LaunchSpeedCycle[c] + Rand() % 300;
        }
        // The cycle moves on in every run mode here, not just in the branch that reads it.
        launchCycle_ =
            (launchCycle_ + 1) % static_cast<int32_t>(launch_tables::LaunchXCycle.size());
    }
    // Comes last, so that a demo shell stands at the set depth without spread, whatever depth was
    // picked above.
    if (demoShell) position.z = Setting("position_z_uchiage") * 100;

    const engine::Vec3i velocity{0, v, 0};
    if (BodyKind(*body) == records::kShellThrowOut) {
        SpawnTubeShell(item, position, velocity, Gravity());
    } else {
        SpawnRisingShell(item, position, velocity, Gravity());
    }
}

// Works out how long the shell climbs, predicts how far that takes it, picks the mortar from that,
// and only then changes to camera space for the pool. Without a body or a pool nothing is spawned.
int32_t ShowLauncher::SpawnRisingShell(const tagSorbel& item, const engine::Vec3i& position,
                                       const engine::Vec3i& velocity,
                                       const engine::Vec3i& acceleration) {
    Hoshibako* body = BodyOf(item.pTama);
    if (body == nullptr || context_.pool == nullptr) return StarPool::kNoRecord;
    const Sorbeldama& shell = *item.pTama;
    const bool builtinShow = context_.runMode == engine::run_mode::kBuiltinShows;
    // In the built-in shows demoRow_ stands in for the size when the rise time is looked up, while
    // the record still gets the body's own size for its look.
    const int32_t size = builtinShow ? demoRow_ : body->size;
    const int32_t fuse = builtinShow ? kBuiltinFuse : body->doukasen;

    int32_t riseLife = gradex::RiseFrames(size, fuse);
    if (BodyKind(*body) == records::kShellPokamono) riseLife = std::max(riseLife, 2);
    if (BodyKind(*body) == records::kShellThrowOut) riseLife = 1;
    const int32_t dt = context_.settings->Int("sampling_time_kiku", 0);

    // A steep camera (the highest sky levels) sees only the upper part of the climb: a shell
    // that would burst below its view goes up from a raised mortar, so that the view takes in
    // its burst. Rising shells carry the plain drag (fMyu) and burst after riseLife steps.
    const engine::Vec3i rise =
        RiseDisplacement(velocity, acceleration, Setting("fMyu"), dt, riseLife);
    const engine::Vec3i mortar =
        MortarSeeingTheBurst(position, rise, *context_.camera, *context_.projection);

    // The mortar is a point and takes the full camera transform; velocity and acceleration are
    // directions and are only turned, as the camera's position has no bearing on them.
    const engine::Vec3i p = context_.camera->WorldToCamera(mortar);
    const engine::Vec3i v = context_.camera->RotateToCamera(velocity);
    const engine::Vec3i a = context_.camera->RotateToCamera(acceleration);
    const engine::Vec3i screen = context_.projection->ProjectPerspective(p);

    const int32_t index = context_.pool->SpawnStar(StarSpawnBuilder()
                                                       .Look((Rand() & 1) + 2, body->size)
                                                       .At(screen, p)
                                                       .Moving(v, a)
                                                       .Life(riseLife, body->syurui, dt)
                                                       .Box(body, body->kayaku, shell.pMainHoshi)
                                                       .BurstAtEnd()
                                                       .Stages(0, body->syurui)
                                                       .Glow(1)
                                                       .Generation(kShellParentGeneration, size)
                                                       .Build());

    if (context_.sounds != nullptr) (void)context_.sounds->AddBurstSound(kLaunchSound, p);
    // The tail gets the shell's own start, motion and rise time. Its drag is read back from the
    // record because SpawnStar works it out while spawning, hence the check for a valid index
    // first.
    if (index != StarPool::kNoRecord && shell.pKyokudou != nullptr && context_.burster != nullptr) {
        context_.burster->SpawnTailStars(*context_.pool, *shell.pKyokudou, screen, p, v, a,
                                         context_.pool->record(index).drag, riseLife, demoRow_);
    }
    return index;
}

int32_t ShowLauncher::SpawnTubeShell(const tagSorbel& item, const engine::Vec3i& position,
                                     const engine::Vec3i& velocity,
                                     const engine::Vec3i& acceleration) {
    Hoshibako* body = BodyOf(item.pTama);
    if (body == nullptr || context_.pool == nullptr) return StarPool::kNoRecord;
    const Sorbeldama& shell = *item.pTama;

    // A mortar angle outside 0-4 stands straight up.
    const int32_t angle = (shell.angle < 0 || shell.angle > 4) ? kStraightUp : shell.angle;
    // Only a third of the upward speed is kept, so -9000 becomes -3000, and the tilt then turns
    // this slowed velocity. Both happen in world space, before the camera turn.
    const engine::Vec3i slow{velocity.x, velocity.y / 3, velocity.z};
    const engine::Vec3i tilted =
        engine::RotateByAngles(slow, {0, 0, launch_tables::TubeTilt[static_cast<size_t>(angle)]});

    const engine::Vec3i p = context_.camera->WorldToCamera(position);
    const engine::Vec3i v = context_.camera->RotateToCamera(tilted);
    const engine::Vec3i a = context_.camera->RotateToCamera(acceleration);
    const int32_t index = BurstShellAt(shell, body, p, v, a);
    if (index != StarPool::kNoRecord && context_.sounds != nullptr) {
        (void)context_.sounds->AddBurstSound(kLaunchSound, p);
    }
    return index;
}

// The caller must see to it that the pool and body are not null and that p, v and a are in camera
// space, as SpawnTubeShell does.
int32_t ShowLauncher::BurstShellAt(const Sorbeldama& shell, Hoshibako* body, const engine::Vec3i& p,
                                   const engine::Vec3i& v, const engine::Vec3i& a) {
    const int32_t index = context_.pool->SpawnStar(
        StarSpawnBuilder()
            .Look(0, body->size)
            .At(context_.projection->ProjectPerspective(p), p)
            .Moving(v, a)
            .Life(0, body->syurui, context_.settings->Int("sampling_time_kiku", 0))
            .Box(body, body->kayaku, shell.pMainHoshi)
            .Stages(1, records::kStarKindPlainFlame)
            .Glow(1)
            .Generation(kShellParentGeneration)
            .Build());
    // With life 0 the record is free again at once; only the stars of its burst remain.
    if (index != StarPool::kNoRecord && context_.burster != nullptr) {
        // Burst is called directly because StarPool::Update skips records with lifeLeft 0 and
        // would never reach this one. SpawnStar has moved its search on to the next index, so
        // stars spawned by the burst try the records after this one first.
        context_.burster->Burst(*context_.pool, index);
    }
    // The index tells callers that the spawn worked; the record behind it may already hold another
    // star.
    return index;
}

}  // namespace simulation
