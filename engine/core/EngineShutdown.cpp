/*
 * Holds the picture library from window creation to teardown and carries a load failure to the
 * user. A failed picture is only recorded and turned into the quit scene, which posts WM_CLOSE;
 * the message box waits for the teardown. There sound and display go first, then the box is shown,
 * the library is unloaded, and WM_QUIT ends the message loop.
 */
#include <cstdio>
#include <string>

#include "engine/base/EngineMessages.hpp"
#include "engine/core/EngineGlobals.hpp"
#include "engine/core/EngineRun.hpp"
#include "engine/core/SceneId.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Text.hpp"
#include "platform/media/Messages.hpp"

namespace engine {

void LoadCrateon() { Values().crateon = platform::library::Library::Load("Crateon.dll"); }

bool CheckSurfaceLoaded(const void* loaded, std::string_view fileNameCp932) {
    if (loaded != nullptr) return true;
    EngineValues& v = Values();
    v.LoadErrorCode = LoadError::File;
    // Cut to 255 bytes, not characters; the name stays in code page 932 until the box converts it.
    v.loadErrorFile = std::string(fileNameCp932.substr(0, 255));
    TheEngine().ChangeScene(scene::kQuit);
    return false;
}

namespace {

// Shown only after the display is gone, so the box is never hidden behind the engine's picture.
void ShowDeferredError() {
    const EngineValues& v = Values();
    std::string text;
    switch (v.LoadErrorCode) {
        case LoadError::None:
            return;
        case LoadError::File: {
            const std::string name = platform::text::ToUtf8(v.loadErrorFile);
            const std::string format = messages::kFileUnreadableFormat;
            const size_t at = format.find("%s");
            text = format.substr(0, at) + name + format.substr(at + 2);
            break;
        }
        case LoadError::SetPieceVersion:
            text = messages::kSetPieceVersion;
            break;
    }
    platform::dialog::MessageBox(text, messages::kErrorCaption, platform::dialog::Buttons::Ok,
                                 platform::dialog::Icon::Error);
}

}  // namespace

void EngineShutdown() {
    EngineValues& v = Values();
    if (v.shutdownDone) return;
    // Set before the work starts, so a second call returns at once even if it arrives while the
    // error box is open.
    v.shutdownDone = true;
    if (Settings().Int("bBGM") != 0) {
        Music().Stop();
        Music().CloseDevice();
    }
    Sounds().Shutdown();
    TheEngine().ReleaseDirectDraw();
    ShowDeferredError();
    v.crateon.Unload();
    platform::input::PostQuitMessage(0);
}

}  // namespace engine
