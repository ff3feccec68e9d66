// Every global object and process-wide value of the engine, in one place. The engine library
// builds it when it is loaded and destroys it when it is unloaded, so every show starts from
// load-time state. Members are built in declaration order and destroyed in reverse, which is the
// engine's fixed order of its global objects.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/clock/EngineClock.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/EngineRandom.hpp"
#include "engine/palette/PaletteEffects.hpp"
#include "engine/pictures/SurfaceLoadReporter.hpp"
#include "engine/settings/EngineSettings.hpp"
#include "engine/surfaces/BlitQueue.hpp"
#include "engine/surfaces/CursorSprite.hpp"
#include "platform/core/Library.hpp"
#include "platform/media/Messages.hpp"

struct ShowRequest;

namespace engine {

// Deferred errors: found during a show, shown after the display is released.
enum class LoadError : int32_t { None = 0, File = 1, SetPieceVersion = 2 };

// Plain process-wide values; all zero at load unless stated.
struct EngineValues {
    ShowRequest* showRequest = nullptr;  // g_showRequest: the request the next show plays
    int32_t RunMode = 0;
    int32_t ShowKind = 0;
    int32_t discKind = 0;  // CD track numbering of the music player: 1 game disc, 32 otherwise
    int32_t SkyLevel = 0;
    int32_t BackgroundIndex = 0;
    int32_t SpriteLoadFlag = 0;
    int32_t PaletteAnimationEnabled = 0;
    LoadError LoadErrorCode = LoadError::None;
    std::string loadErrorFile;  // Shift-JIS, the file that failed
    platform::input::Hwnd mainWindow = platform::input::Hwnd::None;
    bool paletteAttached = false;  // the palette was handed to the display once this load
    bool shutdownDone = false;     // EngineShutdown runs at most once per load
    int32_t keyLock = 0;           // Pause toggles it; while 1 the show keys use their other set
    int32_t showKeysTrack = 6;     // the music track N and B step through
    EngineRandom random;
    settings::EngineSettings settings;   // what "sys\dudidar.hsn" sets
    platform::library::Library crateon;  // kept loaded while the engine window exists
};

// A picture that did not load ends the run with the deferred file error (CheckSurfaceLoaded).
class EngineLoadReporter final : public SurfaceLoadReporter {
  public:
    void ReportPictureNotLoaded(std::string_view fileNameCp932) override;
};

// Global objects in their order. The parts that join the engine later take their places in this
// order: the 15 sound banks before the engine; the sound manager,
// sky flash, launcher, scenery, sprite drawer, CD audio and music player and control panel after
// the blit queues; the saver rotation after the cursor sprite.
struct EngineGlobals {
    EngineValues values;
    Engine engine;  // g_engine
    PaletteEffects paletteEffects;
    BlitQueue blitQueue;
    FrontBlitQueue frontBlitQueue;
    CursorSprite cursorSprite;
    EngineClock clock;  // counts from the load
    EngineLoadReporter loadReporter;
};

// Builds the globals (load) and destroys them (unload). Create replaces what exists.
void CreateEngineGlobals();
void DestroyEngineGlobals();
[[nodiscard]] bool EngineGlobalsExist();

// The globals of this load; built on first use when the load did not build them.
[[nodiscard]] EngineGlobals& Globals();
[[nodiscard]] inline Engine& TheEngine() { return Globals().engine; }
[[nodiscard]] inline PaletteEffects& Palettes() { return Globals().paletteEffects; }
[[nodiscard]] inline EngineValues& Values() { return Globals().values; }
[[nodiscard]] inline settings::EngineSettings& Settings() { return Globals().values.settings; }
[[nodiscard]] inline SurfaceLoadReporter& LoadReporter() { return Globals().loadReporter; }

// Milliseconds since the engine library was loaded.
[[nodiscard]] uint32_t EngineElapsed();

}  // namespace engine
