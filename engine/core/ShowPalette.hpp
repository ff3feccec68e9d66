// The palette the screen shows, as the palette effects and the sky flash change it: they write
// into a copy that then goes to the display. Without a display they work on a scratch copy, so
// their timing runs on all the same.
#pragma once

#include "engine/core/Engine.hpp"
#include "engine/core/ShowSimulation.hpp"

namespace engine {

template <typename Edit>
void EditShownPalette(Engine& e, Edit&& edit) {
    if (!e.display) {
        Palette scratch{};
        edit(scratch);
        return;
    }
    Palette shown = e.display->palette();
    edit(shown);
    e.display->SetPalette(shown);
}

// The colour the sky shows, which the palette lamps rise from and fade back to: the sky flash's
// while it lights the sky, otherwise entry 127 on the display, the scene's own sky (the key-launch
// screens and the story clear with it), so that fading stars never turn darker than the sky
// around them. Black without a display.
[[nodiscard]] inline platform::display::Rgb SkyColour(const Engine& e) {
    if (e.simulation != nullptr && e.simulation->SkyFlashLit()) return e.simulation->SkyColour();
    return e.display ? e.display->palette()[kClearIndex] : platform::display::Rgb{};
}

}  // namespace engine
