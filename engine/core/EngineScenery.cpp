/*
 * Joins the background loader to the engine's globals in both directions. The free functions
 * gather the settings, picture library, load reporter and palette copy into a context and pass it
 * to the scenery with the current sky level. Through the host in that context the scenery can call
 * back to blank the screen, switch the sky flash, set the camera or change displayed colours.
 */
#include "engine/core/EngineScenery.hpp"

#include <algorithm>

#include "engine/core/EngineGlobals.hpp"
#include "engine/core/ShowPalette.hpp"
#include "engine/core/ShowSimulation.hpp"
#include "engine/pictures/CrateonApi.hpp"

namespace engine {

void EngineSceneryHost::BlankScreen() {
    Engine& e = TheEngine();
    Engine::FillSurface(e.backBuffer(), 0);
    e.Present();
}

void EngineSceneryHost::DisableSkyFlash() {
    if (ShowSimulation* sim = TheEngine().simulation) sim->DisableSkyFlash();
}

void EngineSceneryHost::EnableSkyFlash() {
    if (ShowSimulation* sim = TheEngine().simulation) sim->EnableSkyFlash();
}

void EngineSceneryHost::ResetCamera(int32_t skyLevel, int32_t backgroundIndex) {
    TheEngine().camera.ApplyBackgroundPreset(skyLevel, backgroundIndex);
}

void EngineSceneryHost::SetDisplayEntries(int32_t first,
                                          std::span<const platform::display::Rgb> colours) {
    // A start outside the palette is ignored, and a run that is too long is cut at the last entry:
    // 10 colours starting 6 entries before the end copy only 6.
    if (first < 0 || first >= static_cast<int32_t>(Palette{}.size())) return;
    EditShownPalette(TheEngine(), [&](Palette& shown) {
        const size_t room = shown.size() - static_cast<size_t>(first);
        std::copy_n(colours.begin(), std::min(colours.size(), room), shown.begin() + first);
    });
}

namespace {

// Runs `load` with the scenery's context over the engine's current state.
template <typename Load>
void WithSceneryContext(Load&& load) {
    EngineGlobals& g = Globals();
    // Looked up on every call, because the library is held only while the window exists.
    const CrateonApi crateon = ResolveCrateon(g.values.crateon);
    const SceneryContext context{g.values.settings, crateon, g.loadReporter,
                                 g.engine.paletteEntries, g.sceneryHost};
    load(g.scenery, g.values, context);
}

}  // namespace

// BackgroundIndex is not passed on, so the caller stores it itself, as EnterScene does beside its
// calls.
void SetSceneryBackground(int32_t number) {
    WithSceneryContext([&](Scenery& s, EngineValues& v, const SceneryContext& c) {
        s.SetBackground(number, v.SkyLevel, c);
    });
}

void ReloadSceneryBackground(int32_t number) {
    WithSceneryContext([&](Scenery& s, EngineValues& v, const SceneryContext& c) {
        s.ReloadBackground(number, v.SkyLevel, c);
    });
}

void SetSceneryBackgroundForKind(int32_t showKind) {
    WithSceneryContext([&](Scenery& s, EngineValues& v, const SceneryContext& c) {
        (void)s.SetBackgroundForKind(showKind, v.SkyLevel, v.BackgroundIndex, c);
    });
}

}  // namespace engine
