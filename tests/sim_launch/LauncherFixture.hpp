// A launcher over a real star pool: default settings with a time step of one frame, a camera
// that looks straight down the depth axis from the origin, scripted random draws, and recorders
// for what a launch asks of the burst code, the sound manager and the set-piece show.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "ScriptedRandom.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/camera/Projection.hpp"
#include "engine/settings/EngineSettings.hpp"
#include "simulation/builtin/BuiltinFireworks.hpp"
#include "simulation/launch/ShowLauncher.hpp"
#include "simulation/pool/StarPool.hpp"

// Provides a show launcher on a working star pool, with recorders where a launch calls into other
// code. A test fills the entry with MakeEntry from a TestShell, starts the launcher and calls
// Frame for successive moments of the show; the recorders then hold what was asked for, in call
// order. The pool and the launcher get pointers to the same random source, so their draws come
// from one script and a change in the order of calls changes who gets which value.
struct PoolBursts : simulation::StarPoolHooks {
    void Burst(simulation::StarPool& /*pool*/, int32_t index) override { bursts.push_back(index); }
    std::vector<int32_t> bursts;
};

// Bursting is noted but adds nothing to the pool, so no stars follow from it. Of a tail call, the
// projected position and the acceleration are not kept.
struct RecordingBurster : simulation::ShellBurster {
    struct Tail {
        const Hoshibako* box;
        engine::Vec3i pos, vel;
        int32_t drag, maxLife, demoRow;
    };
    void Burst(simulation::StarPool& /*pool*/, int32_t index) override { bursts.push_back(index); }
    void SpawnTailStars(simulation::StarPool& /*pool*/, const Hoshibako& tail,
                        const engine::Vec3i& /*projected*/, const engine::Vec3i& pos,
                        const engine::Vec3i& vel, const engine::Vec3i& /*acc*/, int32_t drag,
                        int32_t maxLife, int32_t demoRow) override {
        // Keeps the address of the tail box, not a copy, so the shell must outlive the recorded
        // call if the box is read later.
        tails.push_back({&tail, pos, vel, drag, maxLife, demoRow});
    }
    std::vector<int32_t> bursts;
    std::vector<Tail> tails;
};

struct RecordingSounds : engine::BurstSoundSink {
    struct Sound {
        int32_t kind;
        engine::Vec3i pos;
    };
    bool ScheduleSound(int32_t kind, const engine::Vec3i* pos, int32_t /*extraDelay*/,
                       int32_t /*volumeChange*/) override {
        // A null position is recorded as the origin and cannot be told from a real sound at {0, 0,
        // 0}.
        sounds.push_back({kind, pos != nullptr ? *pos : engine::Vec3i{}});
        // Reports success for every sound, so a launch never sees one refused here.
        return true;
    }
    std::vector<Sound> sounds;
};

struct RecordingSetPieces : simulation::SetPieceStage {
    void Clear() override { ++clears; }
    void Build(const ShowEntry& entry, int32_t startTime) override {
        // Keeps a pointer so that a test can check which entry was built; the entry stays with the
        // caller.
        built = &entry;
        builtAt = startTime;
    }
    [[nodiscard]] bool IsFinished() const override { return finished; }
    void Trigger() override { ++triggers; }
    int clears = 0, triggers = 0;
    const ShowEntry* built = nullptr;
    int32_t builtAt = 0;
    // Starts as finished; a test that needs a set piece still running must clear it.
    bool finished = true;
};

// One round shell: body, root, five-stage star and a handful of placements.
struct TestShell {
    // Wires the chain from dama through root, body, placements and star to the five stages, with
    // each link a pointer to a member of this same object.
    explicit TestShell(int32_t size = 2, int32_t doukasen = 0, int32_t syurui = 32) {
        stages.fill(Kayaku{0, 1, 5, 0, 5});
        star.syurui = 9;
        star.kayaku = stages.data();
        // The placements are identical and share one star; distance repeats the length of
        // position, so the two must change together.
        for (Sorbelhoshi& p : placements) {
            p.position = {0, -1000, 0};
            p.distance = 1000;
            p.sou = 1;
            p.pHoshibako = &star;
        }
        body.size = size;
        body.doukasen = doukasen;
        body.syurui = syurui;
        // Taken from the array itself, so that the count and the pointer below cannot disagree.
        body.numberHoshi = static_cast<int32_t>(placements.size());
        body.pSorbelhoshi = placements.data();
        body.wariyaku = 5;
        body.tamakawa = 5;
        root.pHoshibako = &body;
        root.sou = 1;
        dama.pSorbeldama = &root;
        dama.ageyaku = 5;
        dama.angle = 2;
        dama.pMainHoshi = &star;
    }
    // A copy would still point into the original's members and dangle once that was gone, so
    // copying is ruled out.
    TestShell(const TestShell&) = delete;
    TestShell& operator=(const TestShell&) = delete;

    std::array<Kayaku, 5> stages{};
    Hoshibako star;
    std::array<Sorbelhoshi, 4> placements{};
    Hoshibako body;
    Sorbelhoshi root;
    Sorbeldama dama;
};

class LauncherTest : public ::testing::Test {
  protected:
    // Settings and camera angles are written before the pool and the launcher are built, so values
    // read during construction are already in place.
    LauncherTest() {
        settings.SetInt("sampling_time_kiku", 100);
        settings.SetInt("position_z_uchiage", 1000);  // in front of the lens
        camera.firstAngle = 0;
        camera.secondAngle = 0;

        simulation::StarPoolContext poolContext;
        poolContext.settings = &settings;
        poolContext.projection = &projection;
        poolContext.random = &random;
        // Bursts in the pool go to this recorder, while the launcher below gets burster, so the
        // two lists stay separate.
        poolContext.hooks = &poolBursts;
        pool = std::make_unique<simulation::StarPool>(poolContext);

        simulation::LauncherContext c;
        c.pool = pool.get();
        c.camera = &camera;
        c.projection = &projection;
        c.settings = &settings;
        c.random = &random;
        c.burster = &burster;
        c.sounds = &sounds;
        c.showKind = 8;  // a programme
        c.runMode = 0;
        launcher = std::make_unique<simulation::ShowLauncher>(c);
    }

    // Launch items of `times` (1/100 s), all of `shell`.
    void MakeEntry(std::initializer_list<int32_t> times, Sorbeldama* tama) {
        items.clear();
        for (const int32_t t : times) {
            tagSorbel item;
            item.time = t;
            // The items share one shell, which the test must keep alive while the entry is in use.
            item.pTama = tama;
            items.push_back(item);
        }
        entry.numberLaunch = static_cast<int32_t>(items.size());
        // Taken after the last push_back, because growing the vector can move its items and leave
        // an earlier pointer dangling.
        entry.pLaunch = items.data();
    }

    // One frame of the show at `now`: budget, launcher, stars.
    void Frame(int32_t now, int32_t framesInShow = 0) {
        // The budget is renewed before the launcher can spawn anything, and the launcher runs
        // before the pool, so a shell started now is already there when the stars are updated and
        // drawn.
        pool->ResetProbeBudget();
        launcher->Update(now, framesInShow);
        pool->Update();
        pool->Draw();
    }

    [[nodiscard]] size_t Launches() const {
        size_t n = 0;
        // Sounds of kind 6 stand for launches. The list is not cleared between frames, so the
        // result is a running total: after two launches it stays 2 through later frames without
        // one.
        for (const auto& s : sounds.sounds) n += s.kind == 6 ? 1 : 0;
        return n;
    }

    settings::EngineSettings settings;
    engine::Camera camera;
    engine::Projection projection;
    ScriptedRandom random;
    PoolBursts poolBursts;
    RecordingBurster burster;
    RecordingSounds sounds;
    // Declared after the settings, lens, random source and recorders it has pointers to, so it is
    // destroyed before them; the launcher follows for the same reason and goes before the pool.
    std::unique_ptr<simulation::StarPool> pool;
    std::unique_ptr<simulation::ShowLauncher> launcher;
    // Backs entry.pLaunch, so changing it outside MakeEntry can leave the entry with a stale
    // pointer or count.
    std::vector<tagSorbel> items;
    ShowEntry entry;
};
