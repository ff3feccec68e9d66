// Every global object and process-wide value of the engine, in one place. The engine library
// builds it when it is loaded and destroys it when it is unloaded, so every show starts from
// load-time state. Members are built in declaration order and destroyed in reverse, which is the
// engine's fixed order of its global objects.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/EngineRandom.hpp"
#include "engine/base/RandomSource.hpp"
#include "engine/clock/EngineClock.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/EngineScenery.hpp"
#include "engine/music/BgmPlayer.hpp"
#include "engine/music/CdAudio.hpp"
#include "engine/palette/PaletteEffects.hpp"
#include "engine/pictures/SurfaceLoadReporter.hpp"
#include "engine/scenery/Scenery.hpp"
#include "engine/settings/EngineSettings.hpp"
#include "engine/sound/SoundBanks.hpp"
#include "engine/sound/SoundManager.hpp"
#include "engine/sound/SoundScheduleContext.hpp"
#include "engine/surfaces/BlitQueue.hpp"
#include "engine/surfaces/CursorSprite.hpp"
#include "platform/core/Library.hpp"
#include "platform/media/Font.hpp"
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
    int32_t SkyLevel = 0;
    int32_t BackgroundIndex = 0;
    int32_t SpriteLoadFlag = 0;
    int32_t PaletteAnimationEnabled = 0;
    LoadError LoadErrorCode = LoadError::None;
    std::string loadErrorFile;  // Shift-JIS, the file that failed
    platform::input::Hwnd mainWindow = platform::input::Hwnd::None;
    bool paletteAttached = false;  // the palette was handed to this window's display
    bool shutdownDone = false;     // EngineShutdown runs at most once per engine window
    int32_t keyLock = 0;           // Pause toggles it; while 1 the show keys use their other set
    int32_t showKeysTrack = 6;     // the music track N and B step through
    EngineRandom random;
    settings::EngineSettings settings;   // what "sys\dudidar.hsn" sets
    platform::library::Library crateon;  // kept loaded while the engine window exists
    // The fonts of Engine::DrawText, opened on first use.
    std::unique_ptr<platform::gdi::TextRenderer> fonts;
};

// A picture that did not load ends the run with the deferred file error (CheckSurfaceLoaded).
class EngineLoadReporter final : public SurfaceLoadReporter {
  public:
    void ReportPictureNotLoaded(std::string_view fileNameCp932) override;
};

// Global objects in their order. The sky flash, the launcher and the sprite drawer are the
// simulation's, built right after these; the engine's own screens (control panel, event scenes,
// saver rotation and message) are built after the simulation's, since they sit above both.
struct EngineGlobals {
    EngineValues values;
    SoundBanks soundBanks;  // g_soundBanks, with the sound device they share
    Engine engine;          // g_engine
    PaletteEffects paletteEffects;
    BlitQueue blitQueue;
    FrontBlitQueue frontBlitQueue;
    // The sound manager draws its volumes and pitches from the engine's one generator and reads
    // the sky level and run mode as they are when each sound is scheduled.
    EngineRandomSource soundRandom{values.random};
    ValueSoundContext soundContext{values.SkyLevel, values.RunMode, soundRandom};
    SoundManager soundManager{soundBanks, &soundContext};  // g_soundManager
    Scenery scenery;                                       // g_scenery
    EngineSceneryHost sceneryHost;
    CdAudio cdAudio;                                       // g_cdAudio
    BgmPlayer bgmPlayer{cdAudio, values.settings, clock};  // g_bgmPlayer; the clock is only kept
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
[[nodiscard]] inline SoundManager& Sounds() { return Globals().soundManager; }
[[nodiscard]] inline BgmPlayer& Music() { return Globals().bgmPlayer; }
[[nodiscard]] inline Scenery& TheScenery() { return Globals().scenery; }
[[nodiscard]] platform::gdi::TextRenderer& Fonts();

// Milliseconds since the engine library was loaded.
[[nodiscard]] uint32_t EngineElapsed();

}  // namespace engine
