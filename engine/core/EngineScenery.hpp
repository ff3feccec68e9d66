// The scenery as the engine drives it: the host that a background load calls back into (blank
// screen, sky flash, camera, display palette), and the engine's calls that load a background with
// the engine's current sky level, settings, picture library and palette copy.
#pragma once

#include <cstdint>
#include <span>

#include "engine/scenery/Scenery.hpp"

namespace engine {

class EngineSceneryHost final : public SceneryHost {
  public:
    void BlankScreen() override;
    void DisableSkyFlash() override;
    void EnableSkyFlash() override;
    // The camera preset of the sky level; the engine has no camera auto-rotation to stop.
    void ResetCamera(int32_t skyLevel, int32_t backgroundIndex) override;
    void SetDisplayEntries(int32_t first, std::span<const platform::display::Rgb> colours) override;
};

// Scenery::SetBackground / ReloadBackground with the current SkyLevel.
void SetSceneryBackground(int32_t number);
void ReloadSceneryBackground(int32_t number);
// Scenery::SetBackgroundForKind: sets BackgroundIndex (and, for kinds 7-12, SkyLevel).
void SetSceneryBackgroundForKind(int32_t showKind);

}  // namespace engine
