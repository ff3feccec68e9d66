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
    void BuildBuiltinFireworks() override;
    void InitSkyFlash() override;

    void StartLauncher(ShowEntry* entry) override;
    void StopLauncher() override;
    void UpdateLauncher() override;
    [[nodiscard]] bool LaunchesRunning() const override;
    void TickLetterCursor() override;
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

    SimulationGlobals& g_;
};

}  // namespace simulation::glue
