#include <algorithm>

#include "engine/core/EngineGlobals.hpp"
#include "engine/core/SceneId.hpp"
#include "platform/media/Messages.hpp"

namespace engine {

namespace {

// Palette entries 16-126, which the panel and the event scenes use for their own pictures.
void BlackenSceneEntries(Engine& e) {
    std::fill(e.paletteEntries.begin() + 16, e.paletteEntries.begin() + 127,
              platform::display::Rgb{});
}

void ExitScene(Engine& e, int32_t oldScene) {
    switch (oldScene) {
        case scene::kShow:
            // The music of the entry that was playing stops here.
            break;
        case scene::kControlPanel:
        case scene::kEnding:
        case scene::kDemo:
            BlackenSceneEntries(e);
            break;
        case scene::kStoryMessage:
            Engine::FillSurface(e.backBuffer(), 255);
            e.Present();
            break;
        default:
            break;
    }
}

void EnterScene(Engine& e, int32_t newScene) {
    EngineValues& v = Values();
    settings::EngineSettings& s = Settings();
    switch (newScene) {
        case scene::kShow:
            Globals().cursorSprite.Hide();
            e.framesInShow = 0;
            Engine::FillSurface(e.backBuffer(), kClearIndex);
            Engine::FillSurface(e.workSurface.get(), 0);
            s.SetInt("bProgram", 1);
            e.showEnded = 0;
            break;
        case scene::kControlPanel:
            Globals().cursorSprite.Show();
            s.SetInt("bProgram", 0);
            v.PaletteAnimationEnabled = 0;
            break;
        case scene::kStoryMessage:
            e.framesInScene = 0;
            Globals().cursorSprite.Hide();
            Engine::FillSurface(e.backBuffer(), kClearIndex);
            v.SkyLevel = 1;
            e.camera.ApplyBackgroundPreset(v.SkyLevel, v.BackgroundIndex);
            v.BackgroundIndex = 24;
            s.SetInt("bProgram", 1);
            break;
        case scene::kEnding:
            e.framesInScene = 0;
            Globals().cursorSprite.Hide();
            break;
        case scene::kDemo:
            e.framesInScene = 0;
            v.RunMode = 1;
            v.ShowKind = 8;
            v.PaletteAnimationEnabled = 0;
            Globals().cursorSprite.Hide();
            s.SetInt("bPosRandom", 1);
            v.SkyLevel = 1;
            e.camera.ApplyBackgroundPreset(v.SkyLevel, v.BackgroundIndex);
            v.BackgroundIndex = 9;
            s.SetInt("bProgram", 1);
            break;
        case scene::kStaffRoll:
            e.framesInScene = 0;
            v.RunMode = 0;
            v.PaletteAnimationEnabled = 0;
            Globals().cursorSprite.Hide();
            s.SetInt("bPosRandom", 0);
            v.BackgroundIndex = 6;
            s.SetInt("bProgram", 1);
            break;
        case scene::kQuit:
            platform::input::PostMessage(v.mainWindow, platform::input::WM_CLOSE);
            break;
        default:
            break;
    }
}

}  // namespace

// The scenes' own parts (star pool, sound manager, launcher, control panel, event scenes,
// palette effects, sky flash, cursor sprite, music player) add their exit and entry actions to
// these tables as they join the engine.
void Engine::ChangeScene(int32_t newScene) {
    previousScene = scene;
    ExitScene(*this, scene);
    scene = newScene;
    Values().PaletteAnimationEnabled = 1;
    EnterScene(*this, newScene);
    sceneStartTime = EngineElapsed();
}

// The show-end rule and the music replays need the star pool, the palette lamps, the launcher,
// the sound manager and the music player; they run here once those exist.
void Engine::UpdateSceneTiming() {}

}  // namespace engine
