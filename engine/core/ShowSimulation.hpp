// What the engine's run, the frame step and the scene changes ask of the firework simulation (the
// show scoring, the built-in fireworks, the star pool, the launcher, the sky flash, the burst
// glows, the burst sounds' schedule and the set pieces). The simulation is built above the engine
// core, so it is reached through this interface: the code that builds the simulation's global
// objects hands the engine an implementation that forwards to them (Engine::simulation). Without
// one nothing is scored or launched, and the frame has no stars, no sky flash and no glows: the
// pool counts as empty, the sky as black, and no launch or sound is pending.
#pragma once

#include <cstdint>

#include "platform/media/Surface.hpp"

struct Hoshibako;
struct Kayaku;
struct ShowEntry;
struct ShowRequest;
struct tagSorbel;

namespace engine {

class ShowSimulation {
  public:
    virtual ~ShowSimulation() = default;

    // The engine's run
    // Scores the entries of the request kept by SetProgram (run mode 0 with a request).
    virtual void ScoreShow() = 0;
    // The partial scores of the entry scored last (fields 0-7 of the score panel) and the total
    // of rating mode 0-3; 0 without scoring.
    [[nodiscard]] virtual int32_t ScoreField(int32_t /*field*/) const { return 0; }
    [[nodiscard]] virtual int32_t ScoreTotal(int32_t /*mode*/) const { return 0; }
    // The built-in fireworks, once the settings are read and before the generator is seeded.
    virtual void BuildBuiltinFireworks() = 0;
    // The sky flash's colours, at the end of the window set-up.
    virtual void InitSkyFlash() = 0;

    // ShowLauncher and LetterCursor
    virtual void StartLauncher(ShowEntry* entry) = 0;  // null: nothing
    // Plays `entry` as if `t` 1/100 s of it had passed (ShowLauncher::StartAt); null: nothing.
    virtual void StartLauncherAt(ShowEntry* /*entry*/, int32_t /*t*/) {}
    virtual void StopLauncher() = 0;
    virtual void UpdateLauncher() = 0;
    // ShowLauncher::IsRunning: launches are left or set pieces burn, and also while the launcher
    // has no list at all (a show without a request keeps running).
    [[nodiscard]] virtual bool LaunchesRunning() const = 0;
    // The loop flag: a looping list starts again once it has run out (RestartIfFinished).
    virtual void SetLauncherLooping(bool /*looping*/) {}
    [[nodiscard]] virtual bool LauncherLooping() const { return false; }
    virtual void RestartLauncherIfFinished() {}
    virtual void TickLetterCursor() = 0;
    // A key of the key-launch show (show kind 12): letters, the keypad and Enter launch, other
    // keys go on to the engine's free-mode keys.
    virtual void KeyLaunch(uint32_t /*virtualKey*/, intptr_t /*keyData*/) {}
    // The key launchers' shells: one rises from its mortar like a programme's launch, or bursts
    // at once where it stands in the sky.
    virtual void LaunchKeyShell(const tagSorbel& /*item*/) {}
    virtual void BurstKeyShell(const tagSorbel& /*item*/) {}
    // Whether a star of the pool still points at a record in [begin, end).
    [[nodiscard]] virtual bool StarsUseRecords(const void* /*begin*/, const void* /*end*/) const {
        return false;
    }
    // The built-in records the key shells borrow: the body's stage and the default tail star.
    [[nodiscard]] virtual Kayaku* KeyShellBodyStage() { return nullptr; }
    [[nodiscard]] virtual Hoshibako* KeyShellTailStar() { return nullptr; }
    // The letter cursor of the built-in letter shells: launch letter 0-25 (A-Z) at the cursor,
    // start a new line, leave a gap, go back to the first position.
    virtual void LaunchLetter(int32_t /*letter*/) {}
    virtual void LetterNewLine() {}
    virtual void LetterSkip() {}
    virtual void LetterReset() {}
    // The built-in launch lists of the story message and the demo scene.
    [[nodiscard]] virtual ShowEntry* StoryList() = 0;
    [[nodiscard]] virtual ShowEntry* DemoList() = 0;

    // The burst sounds' schedule (the sound manager's, SoundManager::Tick, ClearScheduled,
    // IsQuiet)
    virtual void TickSounds() = 0;
    virtual void ClearScheduledSounds() = 0;
    [[nodiscard]] virtual bool SoundsQuiet() const = 0;

    // StarPool
    virtual void ResetProbeBudget() = 0;
    virtual void UpdateStars() = 0;
    virtual void DrawStars() = 0;
    virtual void KillAllStars() = 0;
    // The pool-empty flag of the last update.
    [[nodiscard]] virtual bool StarsEmpty() const = 0;

    // SkyFlash
    virtual void UpdateSkyFlash() = 0;
    virtual void ApplySkyFlashPalette(platform::display::Palette& display, bool animationEnabled,
                                      int32_t backgroundIndex) = 0;
    virtual void ResetSkyFlash(platform::display::Palette& display) = 0;
    virtual void DisableSkyFlash() = 0;
    // Flashes allowed again (a background with flash palettes was loaded).
    virtual void EnableSkyFlash() = 0;
    // The sky flash's current colour, which the palette lamps rise from and fade to while the
    // flash lights the sky (`SkyFlashLit`).
    [[nodiscard]] virtual platform::display::Rgb SkyColour() const = 0;
    // Whether the sky flash writes the sky colour (entry 127): it is enabled by the loaded
    // background.
    [[nodiscard]] virtual bool SkyFlashLit() const = 0;

    // BurstGlow
    virtual void DrawBurstGlows(platform::display::Surface& backBuffer) = 0;

    // SetPieceShow. Created at the end of the window set-up when any launch of the request has a
    // set-piece number; without one (and by default) the set-piece steps do nothing.
    virtual void CreateSetPieceShow(const ShowRequest* /*request*/) {}
    [[nodiscard]] virtual bool HasSetPieceShow() const { return false; }
    virtual void UpdateSetPieces() {}
    virtual void DrawSetPieces() {}
    // The set pieces pause while the control panel is open.
    virtual void EnableSetPieces() {}
    virtual void DisableSetPieces() {}
    virtual void ReleaseSetPieceImages() {}
};

}  // namespace engine
