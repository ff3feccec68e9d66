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

// The sky flash's colour; black while there is no simulation.
[[nodiscard]] inline platform::display::Rgb SkyColour(const Engine& e) {
    return e.simulation != nullptr ? e.simulation->SkyColour() : platform::display::Rgb{};
}

}  // namespace engine
