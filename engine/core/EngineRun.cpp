#include "engine/core/EngineRun.hpp"

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/base/EngineMessages.hpp"
#include "engine/base/RunModes.hpp"
#include "engine/core/EngineGlobals.hpp"
#include "engine/core/EngineScenery.hpp"
#include "engine/core/SceneId.hpp"
#include "engine/core/ShowScreens.hpp"
#include "engine/core/ShowSimulation.hpp"
#include "model/records/ShowRecords.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Library.hpp"
#include "platform/media/Input.hpp"
#include "platform/media/Messages.hpp"
#include "platform/media/Window.hpp"

namespace engine {

namespace input = platform::input;

int32_t SetConfiguration(int32_t fireworksQuality, int32_t soundQuality, int32_t gameDisc) {
    Engine& e = TheEngine();
    e.FireworksQuality = static_cast<uint16_t>(fireworksQuality & 0xFFFF);
    e.SoundQuality = static_cast<uint16_t>(soundQuality & 0xFFFF);
    Music().SetDiscKind(gameDisc);
    return 0;
}

int32_t SetProgram(ShowRequest* request) {
    Values().showRequest = request;
    return 0;
}

int32_t SorbelMain(int32_t runMode) {
    EngineValues& v = Values();
    v.RunMode = runMode;
    v.ShowKind = ShowKindForRunMode(runMode, v.showRequest);
    // With a request, run mode 0 scores every entry here, before anything is shown.
    if (runMode == run_mode::kShow && v.showRequest != nullptr && TheEngine().simulation) {
        TheEngine().simulation->ScoreShow();
    }
    if (runMode == run_mode::kKeyGames && TheEngine().FireworksQuality == 0) {
        TheEngine().FireworksQuality = 1;
    }
    if (runMode == run_mode::kBuiltinShows) {
        PlayOpening();
    } else {
        EngineMain();
    }
    return Values().RunMode;
}

void PlayOpening() {
    platform::library::Library opening = platform::library::Library::Load("Opening.dll");
    if (!opening.loaded()) return;
    if (void* symbol = opening.Ordinal(1)) {
        using OpeningDemo = int32_t (*)();
        (void)reinterpret_cast<OpeningDemo>(symbol)();
    }
    opening.Unload();
}

namespace {

std::string CurrentDirectoryText() {
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    return error ? std::string() : current.string();
}

// The music track of the request's first entry; 0 without a request or entry.
int32_t FirstEntryTrack(const EngineValues& v) {
    const ShowRequest* request = v.showRequest;
    if (request == nullptr || request->numberEntry < 1 || request->pEntry == nullptr) return 0;
    return request->pEntry->music;
}

// The track a show of this kind starts with: kinds 8 and 10 the first entry's, 11 and 12 track 2,
// every other kind none.
int32_t StartTrackForKind(const EngineValues& v) {
    switch (v.ShowKind) {
        case show_kind::kProgramme:
        case show_kind::kProgrammeWarehouse:
            return FirstEntryTrack(v);
        case show_kind::kRandomLaunch:
        case show_kind::kKeyLaunch:
            return 2;
        default:
            return 0;
    }
}

// The first scene by the run mode the caller gave.
void EnterFirstScene(int32_t givenRunMode) {
    Engine& e = TheEngine();
    EngineValues& v = Values();
    settings::EngineSettings& s = Settings();
    BgmPlayer& music = Music();
    switch (givenRunMode) {
        case run_mode::kShow:
            if (IsPanelShowKind(v.ShowKind)) {
                e.ChangeScene(scene::kControlPanel);
            } else {
                music.SelectTrack(StartTrackForKind(v));
                e.ChangeScene(scene::kShow);
            }
            s.SetInt("bPosRandom", 0);
            SetSceneryBackgroundForKind(v.ShowKind);
            break;
        case run_mode::kStoryMessage:
            e.ChangeScene(scene::kStoryMessage);
            break;
        case run_mode::kFreeShow:
            music.SelectTrack(0);
            e.ChangeScene(scene::kShow);
            s.SetInt("bPosRandom", 0);
            SetSceneryBackgroundForKind(v.ShowKind);
            break;
        case run_mode::kKeyGames:
            s.SetInt("bPosRandom", 0);
            // The key-mode manager enters the key-launch menus (scene 1024).
            if (e.screens != nullptr) e.screens->CreateKeyModeManager();
            break;
        case run_mode::kKeyGamesOverShow:
        case run_mode::kKeyGamesOverShowToo:
            SetSceneryBackgroundForKind(v.ShowKind);
            e.ChangeScene(scene::kShow);
            if (e.screens != nullptr) e.screens->CreateKeyModeManager();
            break;
        case run_mode::kKeyGamesOverShowMusic:
        case run_mode::kKeyGamesOverShowMusicToo:
            music.SelectTrack(FirstEntryTrack(v));
            music.QueueSelectedTrack();
            SetSceneryBackgroundForKind(v.ShowKind);
            e.ChangeScene(scene::kShow);
            if (e.screens != nullptr) e.screens->CreateKeyModeManager();
            break;
        case run_mode::kSaverProgramme:
        case run_mode::kSaverRandom:
        case run_mode::kSaverProgrammeMessage:
        case run_mode::kSaverRandomMessage:
            music.SelectTrack(FirstEntryTrack(v));
            music.QueueSelectedTrack();
            e.ChangeScene(scene::kShow);
            if (e.simulation != nullptr) e.simulation->SetLauncherLooping(true);
            s.SetInt("bPosRandom", givenRunMode & run_mode::kSaverRandomBit);
            if (e.screens != nullptr) {
                e.screens->StartSaverRotation(0);
                // Run modes 18 and 19 spell the message; 18 also starts its clock now (19 counts
                // from the engine's load).
                if ((givenRunMode & run_mode::kSaverMessageBit) != 0)
                    e.screens->CreateSaverMessage();
                if (givenRunMode == run_mode::kSaverProgrammeMessage) {
                    e.screens->StartSaverMessage();
                }
            }
            break;
        default:
            break;
    }
}

}  // namespace

int32_t EngineMain() {
    EngineValues& v = Values();
    Engine& e = TheEngine();
    const int32_t given = v.RunMode;
    if (given == run_mode::kBuiltinShows) return 0;

    v.RunMode = StoredRunMode(given);
    if (IsKeyGamesOverShow(given)) v.SpriteLoadFlag = 1;
    e.MarkNeededSprites();

    if (!e.LoadParameterFile()) {
        std::string text = messages::kParameterFileFailed;
        text += "\n";
        text += messages::kCurrentPathPrefix;
        text += CurrentDirectoryText();
        platform::dialog::MessageBox(text, messages::kErrorCaption, platform::dialog::Buttons::Ok,
                                     platform::dialog::Icon::Error);
        return 0;
    }
    if (LoadsSpritesAtStart(given)) v.SpriteLoadFlag = 1;

    // The built-in fireworks are built before the window seeds the random generator, so their
    // random layouts are the same in every run.
    if (e.simulation != nullptr) e.simulation->BuildBuiltinFireworks();
    v.SkyLevel = 1;
    e.camera.ApplyBackgroundPreset(v.SkyLevel, v.BackgroundIndex);

    // A host may run another show in the same load: this window has its own palette hand-over
    // and its own shutdown.
    v.paletteAttached = false;
    v.shutdownDone = false;
    if (!e.InitWindowAndDirectDraw()) return 0;
    e.trace = FrameTrace::FromEnvironment();

    // The input that is already there (and the scripted input of frame 0) is taken in before the
    // first scene is chosen, so a key held at the start counts.
    input::PumpEvents();
    EnterFirstScene(given);
    if (input::IsKeyDown(input::VK_CONTROL)) e.ChangeScene(scene::kEnding);

    if (!v.paletteAttached) {
        e.ApplyPaletteEntries();
        v.paletteAttached = true;
    }
    if (e.display && e.display->mode() == platform::display::WindowMode::FullScreen) e.active = 1;

    const int32_t exitCode = RunMessageLoop();
    e.trace.reset();
    return exitCode;
}

int32_t RunMessageLoop() {
    input::Message msg;
    for (;;) {
        if (input::PeekMessage(msg, input::PeekMode::NoRemove)) {
            if (!input::GetMessage(msg)) return static_cast<int32_t>(msg.wParam);
            input::TranslateMessage(msg);
            input::DispatchMessage(msg);
        } else if (TheEngine().active != 0) {
            TheEngine().FrameStep();
        } else {
            // Inactive: no frame; wait for the next message instead of looking again at once.
            if (!input::GetMessage(msg)) return static_cast<int32_t>(msg.wParam);
            input::TranslateMessage(msg);
            input::DispatchMessage(msg);
        }
    }
}

}  // namespace engine
