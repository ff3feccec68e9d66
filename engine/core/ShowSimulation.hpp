// What the frame step and the scene changes ask of the firework simulation (the star pool, the
// sky flash and the burst glows). The simulation is built above the engine core, so it is reached
// through this interface: the code that builds the simulation's global objects hands the engine an
// implementation that forwards to them (Engine::simulation). Without one the frame has no stars,
// no sky flash and no glows: the pool counts as empty and the sky as black.
#pragma once

#include <cstdint>

#include "platform/media/Surface.hpp"

namespace engine {

class ShowSimulation {
  public:
    virtual ~ShowSimulation() = default;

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
    // The sky's current colour, which the palette lamps rise from and fade to.
    [[nodiscard]] virtual platform::display::Rgb SkyColour() const = 0;

    // BurstGlow
    virtual void DrawBurstGlows(platform::display::Surface& backBuffer) = 0;
};

}  // namespace engine
