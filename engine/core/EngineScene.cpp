#include <algorithm>

#include "engine/base/RunModes.hpp"
#include "engine/core/EngineGlobals.hpp"
#include "engine/core/EngineScenery.hpp"
#include "engine/core/SceneId.hpp"
#include "engine/core/ShowPalette.hpp"
#include "engine/core/ShowScreens.hpp"
#include "engine/core/ShowSimulation.hpp"
#include "model/records/ShowRecords.hpp"
#include "platform/media/Messages.hpp"

namespace engine {

namespace {

// Lamp slots of the story message and the demo, whose pictures use the entries above them.
constexpr int32_t kStoryLampSlots = 17;
constexpr int32_t kDemoLampSlots = 11;
constexpr int32_t kStaffRollLampSlots = 18;

// Palette entries 16-126, which the panel and the event scenes use for their own pictures.
void BlackenSceneEntries(Engine& e) {
    std::fill(e.paletteEntries.begin() + 16, e.paletteEntries.begin() + 127,
              platform::display::Rgb{});
}

void KillAllStars(Engine& e) {
    if (e.simulation == nullptr) return;
    e.MarkStep(FrameStepId::KillAllStars);
    e.simulation->KillAllStars();
}

// SoundManager::ClearScheduled: no burst sound waits any more.
void ClearScheduledSounds(Engine& e) {
    if (e.simulation == nullptr) return;
    e.MarkStep(FrameStepId::ClearScheduledSounds);
    e.simulation->ClearScheduledSounds();
}

void StopLauncher(Engine& e) {
    if (e.simulation == nullptr) return;
    e.MarkStep(FrameStepId::StopLauncher);
    e.simulation->StopLauncher();
}

void StartLauncher(Engine& e, ShowEntry* entry) {
    if (e.simulation == nullptr) return;
    e.MarkStep(FrameStepId::StartLauncher);
    e.simulation->StartLauncher(entry);
}

// The entry a show plays: for the scored show kinds 0-4 the one the result screen shows, for
// every other kind the first; none without a request or when the request holds no such entry.
ShowEntry* PlayedEntry(const Engine& e, const EngineValues& v) {
    const ShowRequest* request = v.showRequest;
    if (request == nullptr || request->numberEntry < 1 || request->pEntry == nullptr) {
        return nullptr;
    }
    int32_t index = 0;
    if (IsPanelShowKind(v.ShowKind) && e.screens != nullptr) {
        index = e.screens->SelectedEntry();
    }
    if (index < 0 || index >= request->numberEntry) return nullptr;
    return &request->pEntry[index];
}

// The music of the show scene's entry: show kinds 0-2 select track 0 and queue it, kinds 3-4
// select and queue the entry's track when it has one, every other kind queues the track selected
// at the start.
void QueueShowMusic(const Engine& e, const EngineValues& v) {
    BgmPlayer& music = Music();
    if (v.ShowKind >= show_kind::kPanelFirst && v.ShowKind < show_kind::kPlayerAgainstRival) {
        music.SelectTrack(0);
        music.QueueSelectedTrack();
    } else if (v.ShowKind >= show_kind::kPlayerAgainstRival &&
               v.ShowKind <= show_kind::kPanelLast) {
        const ShowEntry* entry = PlayedEntry(e, v);
        if (entry != nullptr && entry->music != 0) {
            music.SelectTrack(entry->music);
            music.QueueSelectedTrack();
        }
    } else {
        music.QueueSelectedTrack();
    }
}

// PaletteEffects::Reset: every lamp free, their entries black, work and strip surfaces cleared.
void ResetLamps(Engine& e) {
    e.MarkStep(FrameStepId::ResetLamps);
    EditShownPalette(e, [&](Palette& shown) {
        Palettes().Reset(shown, e.workSurface.get(), e.stripSurface.get());
    });
}

void ResetSkyFlash(Engine& e) {
    if (e.simulation == nullptr) return;
    e.MarkStep(FrameStepId::ResetSkyFlash);
    EditShownPalette(e, [&](Palette& shown) { e.simulation->ResetSkyFlash(shown); });
}

// Fill the back buffer with 127, present it, fill it again.
void ClearAndPresent(Engine& e) {
    Engine::FillSurface(e.backBuffer(), kClearIndex);
    e.Present();
    Engine::FillSurface(e.backBuffer(), kClearIndex);
}

void ExitScene(Engine& e, int32_t oldScene) {
    e.MarkStep(FrameStepId::ExitScene);
    switch (oldScene) {
        case scene::kShow:
            // The playing entry's music stops when it has a track.
            if (const ShowEntry* entry = PlayedEntry(e, Values());
                entry != nullptr && entry->music != 0) {
                Music().Stop();
            }
            break;
        case scene::kControlPanel:
            if (e.simulation != nullptr && e.simulation->HasSetPieceShow()) {
                e.simulation->EnableSetPieces();
            }
            BlackenSceneEntries(e);
            break;
        case scene::kStoryMessage:
            Engine::FillSurface(e.backBuffer(), 255);
            e.Present();
            if (e.screens != nullptr) e.screens->EndEventScene(oldScene);
            Music().Stop();
            break;
        case scene::kEnding:
        case scene::kDemo:
            BlackenSceneEntries(e);
            if (e.screens != nullptr) e.screens->EndEventScene(oldScene);
            break;
        case scene::kStaffRoll:
            if (e.screens != nullptr) e.screens->EndEventScene(oldScene);
            break;
        default:
            break;
    }
}

// Each scene's entry actions in their order; the event scenes start here as they join the engine.
void EnterScene(Engine& e, int32_t newScene) {
    EngineValues& v = Values();
    settings::EngineSettings& s = Settings();
    e.MarkStep(FrameStepId::EnterScene);
    switch (newScene) {
        case scene::kShow:
            Globals().cursorSprite.Hide();
            e.framesInShow = 0;
            KillAllStars(e);
            ClearScheduledSounds(e);
            if (v.showRequest != nullptr) StartLauncher(e, PlayedEntry(e, v));
            Engine::FillSurface(e.backBuffer(), kClearIndex);
            Engine::FillSurface(e.workSurface.get(), 0);
            s.SetInt("bProgram", 1);
            e.showEnded = 0;
            QueueShowMusic(e, v);
            break;
        case scene::kControlPanel:
            Globals().cursorSprite.Show();
            KillAllStars(e);
            ClearScheduledSounds(e);
            ResetLamps(e);
            ResetSkyFlash(e);
            if (e.simulation != nullptr && e.simulation->HasSetPieceShow()) {
                e.simulation->DisableSetPieces();
            }
            if (e.screens != nullptr) e.screens->OpenControlPanel(v.ShowKind);
            s.SetInt("bProgram", 0);
            v.PaletteAnimationEnabled = 0;
            break;
        case scene::kStoryMessage:
            e.framesInScene = 0;
            Globals().cursorSprite.Hide();
            Engine::FillSurface(e.backBuffer(), kClearIndex);
            KillAllStars(e);
            ClearScheduledSounds(e);
            StopLauncher(e);
            if (e.simulation != nullptr) StartLauncher(e, e.simulation->StoryList());
            // The message panels take entries 112-126, so the lamps keep to slots 0-16.
            Palettes().SetSlotCount(kStoryLampSlots);
            v.SkyLevel = 1;
            e.camera.ApplyBackgroundPreset(v.SkyLevel, v.BackgroundIndex);
            v.BackgroundIndex = kStoryBackground;
            SetSceneryBackground(kStoryBackground);
            if (e.screens != nullptr) e.screens->StartEventScene(newScene);
            s.SetInt("bProgram", 1);
            Music().Play(scene::kStoryMessageTrack);
            break;
        case scene::kEnding:
            e.framesInScene = 0;
            Globals().cursorSprite.Hide();
            if (e.screens != nullptr) e.screens->StartEventScene(newScene);
            Music().Play(scene::kEndingTrack);
            break;
        case scene::kDemo:
            e.framesInScene = 0;
            v.RunMode = run_mode::kBuiltinShows;
            v.ShowKind = show_kind::kProgramme;
            v.PaletteAnimationEnabled = 0;
            Globals().cursorSprite.Hide();
            s.SetInt("bPosRandom", 1);
            ClearAndPresent(e);
            if (v.SpriteLoadFlag != 0) {
                Sounds().LoadSoundSet(e.SoundQuality);
                e.soundSetLoaded = 1;
                e.LoadSpriteSets();
                v.SpriteLoadFlag = 0;
            }
            v.SkyLevel = 1;
            e.camera.ApplyBackgroundPreset(v.SkyLevel, v.BackgroundIndex);
            v.BackgroundIndex = scene::kDemoBackground;
            SetSceneryBackground(scene::kDemoBackground);
            if (e.screens != nullptr) e.screens->StartEventScene(newScene);
            KillAllStars(e);
            ResetLamps(e);
            // The master, his balloon and the airship take entries 80-126, so the lamps keep to
            // slots 0-10 (entries 10-75).
            Palettes().SetSlotCount(kDemoLampSlots);
            ResetSkyFlash(e);
            ClearScheduledSounds(e);
            StopLauncher(e);
            if (e.simulation != nullptr) StartLauncher(e, e.simulation->DemoList());
            s.SetInt("bProgram", 1);
            break;
        case scene::kStaffRoll: {
            e.framesInScene = 0;
            v.RunMode = run_mode::kShow;
            v.PaletteAnimationEnabled = 0;
            Globals().cursorSprite.Hide();
            s.SetInt("bPosRandom", 0);
            ClearAndPresent(e);
            v.BackgroundIndex = scene::kStaffRollBackgrounds[0];
            SetSceneryBackground(scene::kStaffRollBackgrounds[0]);
            if (e.screens != nullptr) e.screens->StartEventScene(newScene);
            // Every entry but the staff roll's text colours 118-126 goes black.
            PaletteMask mask{};
            std::fill(mask.begin(), mask.end(), uint8_t{1});
            std::fill(mask.begin() + scene::kStaffRollFirstEntry,
                      mask.begin() + scene::kStaffRollEntryEnd, uint8_t{0});
            EditShownPalette(e,
                             [&](Palette& shown) { PaletteEffects::BlackenEntries(mask, shown); });
            KillAllStars(e);
            ClearScheduledSounds(e);
            StopLauncher(e);
            ResetLamps(e);
            ResetSkyFlash(e);
            Palettes().SetSlotCount(kStaffRollLampSlots);
            s.SetInt("bProgram", 1);
            Music().Play(scene::kStaffRollTrack);
            break;
        }
        case scene::kKeyMenus:
            KillAllStars(e);
            ResetLamps(e);
            ResetSkyFlash(e);
            if (e.simulation != nullptr) {
                e.MarkStep(FrameStepId::DisableSkyFlash);
                e.simulation->DisableSkyFlash();
            }
            ClearScheduledSounds(e);
            StopLauncher(e);
            break;
        case scene::kQuit:
            platform::input::PostMessage(v.mainWindow, platform::input::WM_CLOSE);
            break;
        default:
            break;
    }
}

// The show-end rule's condition: nothing alive, no lamp running or waiting, no launch left or set
// piece burning, no burst sound pending, and the music's length + 2 s passed since the scene
// began. Without the simulation there is no star, no launch and no pending sound.
bool ShowIsOver(const Engine& e) {
    const ShowSimulation* sim = e.simulation;
    const bool starsEmpty = sim == nullptr || sim->StarsEmpty();
    const bool lampsIdle = Palettes().HasActiveLamps() == 0;
    const bool launchesDone = sim == nullptr || !sim->LaunchesRunning();
    const bool soundsQuiet = sim == nullptr || sim->SoundsQuiet();
    const auto trackSeconds = static_cast<uint32_t>(Music().TrackLength());
    const uint32_t minimumMs = (trackSeconds + 2) * 1000u;
    return starsEmpty && lampsIdle && launchesDone && soundsQuiet &&
           EngineElapsed() - e.sceneStartTime > minimumMs;
}

// Frames the show-end rule waits after it first held.
constexpr uint16_t kEndWaitFrames = 15;

}  // namespace

void Engine::ChangeScene(int32_t newScene) {
    previousScene = scene;
    ExitScene(*this, scene);
    scene = newScene;
    Values().PaletteAnimationEnabled = 1;
    EnterScene(*this, newScene);
    Music().Tick();
    sceneStartTime = EngineElapsed();
}

void Engine::UpdateSceneTiming() {
    const EngineValues& v = Values();
    if (v.RunMode == run_mode::kKeyGames) return;
    switch (scene) {
        case scene::kShow:
            // A looping launcher (the screen-saver shows, a programme the panel set to repeat)
            // starts its list again once it has run out and replays its music; such shows never
            // end by themselves.
            if (simulation != nullptr && simulation->LauncherLooping()) {
                simulation->RestartLauncherIfFinished();
                Music().CheckReplay(sceneStartTime);
                return;
            }
            if (v.ShowKind == show_kind::kRandomLaunch || v.ShowKind == show_kind::kKeyLaunch) {
                // Random and key launches only replay their music; they never end by themselves.
                Music().CheckReplay(sceneStartTime);
                return;
            }
            if (!ShowIsOver(*this)) return;
            if (showEnded == 0) {
                showEnded = 1;
                framesInScene = 0;
            } else if (framesInScene > kEndWaitFrames) {
                ChangeScene(scene::kControlPanel);
            }
            return;
        case scene::kControlPanel:
            Music().CheckReplay(sceneStartTime);
            return;
        case scene::kStoryMessage:
            if (screens != nullptr) screens->StoryMessageTimer(sceneStartTime);
            return;
        default:
            return;
    }
}

}  // namespace engine
