// The engine's view of the simulation's global objects: what its run, frame step and scene
// changes ask of the star pool, the launcher, the sky flash, the glows, the burst sounds and the
// show scoring, forwarded with the engine's current values.
#pragma once

#include "engine/core/ShowSimulation.hpp"

namespace simulation::glue {

struct SimulationGlobals;

class EngineShowSimulation final : public engine::ShowSimulation {
  public:
    explicit EngineShowSimulation(SimulationGlobals& globals) : g_(globals) {}

    void ScoreShow() override;
    [[nodiscard]] int32_t ScoreField(int32_t field) const override;
    [[nodiscard]] int32_t ScoreTotal(int32_t mode) const override;
    void BuildBuiltinFireworks() override;
    void InitSkyFlash() override;

    void StartLauncher(ShowEntry* entry) override;
    void StartLauncherAt(ShowEntry* entry, int32_t t) override;
    void StopLauncher() override;
    void UpdateLauncher() override;
    [[nodiscard]] bool LaunchesRunning() const override;
    void SetLauncherLooping(bool looping) override;
    [[nodiscard]] bool LauncherLooping() const override;
    void RestartLauncherIfFinished() override;
    void TickLetterCursor() override;
    // Key launches (EngineKeyLaunches.cpp).
    void KeyLaunch(uint32_t virtualKey, intptr_t keyData) override;
    void LaunchKeyShell(const tagSorbel& item) override;
    void BurstKeyShell(const tagSorbel& item) override;
    [[nodiscard]] bool StarsUseRecords(const void* begin, const void* end) const override;
    [[nodiscard]] Kayaku* KeyShellBodyStage() override;
    [[nodiscard]] Hoshibako* KeyShellTailStar() override;
    void LaunchLetter(int32_t letter) override;
    void LetterNewLine() override;
    void LetterSkip() override;
    void LetterReset() override;
    [[nodiscard]] ShowEntry* StoryList() override;
    [[nodiscard]] ShowEntry* DemoList() override;

    void TickSounds() override;
    void ClearScheduledSounds() override;
    [[nodiscard]] bool SoundsQuiet() const override;

    void ResetProbeBudget() override;
    void UpdateStars() override;
    void DrawStars() override;
    void KillAllStars() override;
    [[nodiscard]] bool StarsEmpty() const override;

    void UpdateSkyFlash() override;
    void ApplySkyFlashPalette(platform::display::Palette& display, bool animationEnabled,
                              int32_t backgroundIndex) override;
    void ResetSkyFlash(platform::display::Palette& display) override;
    void DisableSkyFlash() override;
    void EnableSkyFlash() override;
    [[nodiscard]] platform::display::Rgb SkyColour() const override;
    [[nodiscard]] bool SkyFlashLit() const override;

    void DrawBurstGlows(platform::display::Surface& backBuffer) override;

    void CreateSetPieceShow(const ShowRequest* request) override;
    [[nodiscard]] bool HasSetPieceShow() const override;
    void UpdateSetPieces() override;
    void DrawSetPieces() override;
    void EnableSetPieces() override;
    void DisableSetPieces() override;
    void ReleaseSetPieceImages() override;

  private:
    // The engine's current scene values into the pool's and the launcher's contexts.
    void RefreshScene();
    // The back buffer, blit queues, frame counter and sky level for the set pieces' sparks.
    void RefreshSetPieceTargets();
    // A new list for the launch-time record of the engine's test probe.
    void ResetLaunchTimes(const ShowEntry* entry);

    SimulationGlobals& g_;
};

}  // namespace simulation::glue
