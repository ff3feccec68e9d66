// The launch timeline of one ShowEntry: fires each launch item when its time has come, or one
// every 4 s (show kind 6), or picks items at random (random and key-launch shows), and answers
// the keys of the key-launch show. Firing an item puts a rising shell into the star pool, which
// bursts at the end of its rise. Times in 1/100 s; `now` is the engine clock in ms / 10.
#pragma once

#include <cstdint>

#include "engine/base/RandomSource.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/camera/Projection.hpp"
#include "engine/math/Vec3.hpp"
#include "engine/sound/BurstSoundSink.hpp"
#include "model/records/ShowRecords.hpp"
#include "simulation/launch/LaunchInterfaces.hpp"
#include "simulation/launch/LetterCursor.hpp"

namespace settings {
class EngineSettings;
}

namespace simulation {

class StarPool;

namespace builtin {
class BuiltinFireworks;
}

// What the launcher works with; the engine keeps showKind and runMode current. Only the pool,
// camera, lens, settings and random source are required.
struct LauncherContext {
    StarPool* pool = nullptr;
    const engine::Camera* camera = nullptr;
    const engine::Projection* projection = nullptr;
    const settings::EngineSettings* settings = nullptr;
    engine::RandomSource* random = nullptr;
    ShellBurster* burster = nullptr;
    engine::BurstSoundSink* sounds = nullptr;  // the launch sound
    SetPieceStage* setPieces = nullptr;        // the SetPieceShow, or none
    FreeModeKeySink* freeModeKeys = nullptr;
    builtin::BuiltinFireworks* builtin = nullptr;  // letter shells, demo shell
    int32_t showKind = 0;
    int32_t runMode = 0;
};

enum class RandomState : int32_t { Normal = 0, Pause = 1, Pairs = 2, RapidFire = 3 };

class ShowLauncher {
  public:
    // Items due in one frame beyond this many are passed over.
    static constexpr int32_t kMaxLaunchesPerFrame = 8;
    static constexpr int32_t kOneByOneInterval = 400;  // 1/100 s, show kind 6
    static constexpr int32_t kFirstRandomInterval = 300;
    static constexpr int32_t kKeyLaunchIdleFrames = 450;  // key launch: random after this

    explicit ShowLauncher(const LauncherContext& context) : context_(context) {}
    ShowLauncher(const ShowLauncher&) = delete;
    ShowLauncher& operator=(const ShowLauncher&) = delete;

    [[nodiscard]] LauncherContext& context() { return context_; }

    // Plays `entry` from its start (none: nothing).
    void Start(ShowEntry* entry, int32_t now);
    // Plays `entry` as if `t` 1/100 s had passed: items before t are skipped.
    void StartAt(ShowEntry* entry, int32_t t, int32_t now);
    void Stop();
    // 1 without an entry; else items are left, or set pieces still burn.
    [[nodiscard]] bool IsRunning() const;
    void RestartIfFinished(int32_t now);
    void SetLooping(bool looping) { looping_ = looping; }
    [[nodiscard]] bool IsLooping() const { return looping_; }

    // Once per frame. `framesInShow` is the engine's frames-in-show counter.
    void Update(int32_t now, int32_t framesInShow);

    // Launches one item with a shell: position, speed, then a rising or tube shell.
    void LaunchItem(const tagSorbel& item);
    // The pool index of the shell record, or -1.
    int32_t SpawnRisingShell(const tagSorbel& item, const engine::Vec3i& position,
                             const engine::Vec3i& velocity, const engine::Vec3i& acceleration);
    int32_t SpawnTubeShell(const tagSorbel& item, const engine::Vec3i& position,
                           const engine::Vec3i& velocity, const engine::Vec3i& acceleration);
    // A key of the key-launch show; sets `framesInShow` to 0 unless the pool is full.
    void KeyLaunch(uint32_t virtualKey, intptr_t keyData, int32_t& framesInShow);
    // A key shell fired by "|": it bursts at once above its mortar, a pokamono shell a little
    // lower and already moving up. The pool index of its record, or -1.
    int32_t BurstKeyShell(const tagSorbel& item);
    // Spawns a shell's body where it stands (camera coordinates) with life 0 and bursts it at
    // once; the record index, or StarPool::kNoRecord.
    int32_t BurstShellAt(const Sorbeldama& shell, Hoshibako* body, const engine::Vec3i& p,
                         const engine::Vec3i& v, const engine::Vec3i& a);

    [[nodiscard]] LetterCursor& letters() { return letters_; }

    [[nodiscard]] const ShowEntry* entry() const { return entry_; }
    [[nodiscard]] int32_t itemCount() const { return itemCount_; }
    [[nodiscard]] int32_t nextItem() const { return nextItem_; }
    [[nodiscard]] int32_t startTime() const { return startTime_; }
    [[nodiscard]] int32_t randomInterval() const { return randomInterval_; }
    [[nodiscard]] RandomState randomState() const { return randomState_; }
    [[nodiscard]] int32_t runLength() const { return runLength_; }
    [[nodiscard]] int32_t demoRow() const { return demoRow_; }
    // The gravity setting as an acceleration (0, gravity, 0).
    [[nodiscard]] engine::Vec3i Gravity() const;

  private:
    void UpdateTimeline(int32_t now);
    void UpdateOneByOne(int32_t now);
    void UpdateRandom(int32_t now);
    // Fires one item of the list (set pieces are the set-piece show's own).
    void Fire(const tagSorbel& item);
    [[nodiscard]] bool IsDemoShell(const Sorbeldama& shell) const;
    [[nodiscard]] int32_t Setting(const char* name) const;
    [[nodiscard]] int32_t Rand() { return context_.random->Rand(); }
    // rand() % R − R / 2 for a spread R ≥ 1, else 0 (no draw).
    [[nodiscard]] int32_t Spread(const char* name);

    LauncherContext context_;
    LetterCursor letters_;
    ShowEntry* entry_ = nullptr;
    int32_t itemCount_ = 0;
    int32_t startTime_ = 0;
    int32_t nextItem_ = 0;
    int32_t randomInterval_ = 0;
    RandomState randomState_ = RandomState::Normal;
    int32_t runLength_ = 0;
    bool looping_ = false;
    int32_t demoRow_ = 0;      // kept for the tail stars and the built-in shows
    int32_t launchCycle_ = 0;  // built-in shows: index into the launch cycles
};

}  // namespace simulation
