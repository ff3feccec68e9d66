// The one engine object: scene state, frame counters, the quality words, the display with its
// surfaces and palette, the camera and the data paths.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/camera/Camera.hpp"
#include "engine/camera/Projection.hpp"
#include "engine/core/FrameLog.hpp"
#include "engine/core/FrameTrace.hpp"
#include "engine/settings/DataPaths.hpp"
#include "engine/sprites/StarSpriteSets.hpp"
#include "platform/media/Display.hpp"
#include "platform/media/Surface.hpp"

namespace engine {

using platform::display::Palette;
using platform::display::Surface;

using platform::display::kScreenHeight;
using platform::display::kScreenWidth;
// The palette index every frame clears to; the first entry of the background's colours.
inline constexpr uint8_t kClearIndex = 127;
// The window class of the engine window; a window of this class refuses a second engine.
inline constexpr const char* kWindowClass = "Dudidar Ver 1.0";
inline constexpr const char* kWindowTitle = "Zentora Series\u3000Lumivar";
inline constexpr int kStarPaletteCount = 8;  // palette_kiku 0-3, then palette_saki 0-3

class ShowSimulation;
class ShowScreens;

class Engine {
  public:
    Engine() = default;
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Reads "sys\dudidar.hsn" into the engine's settings and takes FrameNum from it. False when
    // the file cannot be opened.
    [[nodiscard]] bool LoadParameterFile();

    // Opens the engine window with its display, surfaces and palettes. False on failure, which is
    // then already reported and cleaned up (also when a second engine window is refused).
    [[nodiscard]] bool InitWindowAndDirectDraw();
    // Releases the display and every surface; nothing happens when no display exists.
    void ReleaseDirectDraw();

    // Marks which star sprite sets the show needs (from the request, run mode and show kind).
    void MarkNeededSprites();
    // Loads the marked star sprite sets through the engine's picture loader; a picture that does
    // not load ends the run with the file message.
    void LoadSpriteSets();

    // An off-screen surface of that size (all off-screen surfaces live in memory here).
    [[nodiscard]] static std::unique_ptr<Surface> CreateSurface(int32_t width, int32_t height);

    // One frame: scene timing, the updates and the drawing of the scene, the frame limiter, the
    // cursor and the present.
    void FrameStep();
    // Leaves the current scene (its exit action) and enters newScene (its entry action); -1 asks
    // the engine window to close.
    void ChangeScene(int32_t newScene);
    void ReturnToPreviousScene() { ChangeScene(previousScene); }
    [[nodiscard]] int32_t CurrentScene() const { return scene; }
    // The show-end rule and the scenes' timers; nothing in run mode 8.
    void UpdateSceneTiming();
    // Waits until 1000 / FrameNum ms (FrameNum below 1 counts as 1) have passed since the last
    // frame, in one sleep, then erases one lamp strip per millisecond waited; measures the frame
    // rate.
    void LimitFrameRate();
    void Present();
    void PresentWindowed();
    // The staff roll: back-buffer columns 91-547 to the left 457 columns of the screen and, when
    // given, the staff strip stretched over the 183 columns right of them, in one present.
    void PresentStrip(const Surface* staffStrip = nullptr);

    // Text on `target` with its top-left corner at (x, y): drawn on the 320 × 24 text surface in
    // the face (one of the four fonts the engine names) at `height` pixels, bold, and copied with
    // colour key 0, so only what fits the text surface shows. The colour is drawn in the entry of
    // the engine's palette copy nearest to it (entry 0, the colour key, excluded).
    void DrawText(Surface& target, std::string_view utf8, int32_t x, int32_t y, int32_t height,
                  std::string_view face, platform::display::Rgb colour);
    // The same in a given palette entry and weight (400 regular, 700 bold). Returns the width and
    // height the text measured (before the cut to the text surface).
    platform::display::Rect DrawTextInEntry(Surface& target, std::string_view utf8, int32_t x,
                                            int32_t y, int32_t height, std::string_view face,
                                            uint8_t entry, int32_t weight);
    // The score panel of bPalam: the partial scores and the four contest totals, top right.
    void DrawScorePanel();

    // Digit font on the back buffer: 16 × 16 cells, digit d at source x 16 × d, minus at x 160.
    void DrawDigits(int32_t x, int32_t y, std::string_view digits);
    // Tens and units (DrawNumber2) or thousands to units (DrawNumber4) of |n|; a negative n also
    // gets the minus cell 16 pixels left of x.
    void DrawNumber2(int32_t x, int32_t y, int32_t n);
    void DrawNumber4(int32_t x, int32_t y, int32_t n);
    void DrawMinus(int32_t x, int32_t y);

    // Marks a step in the attached frame log (tests); nothing when none is attached.
    void MarkStep(FrameStepId id) const {
        if (frameLog != nullptr) frameLog->Mark(id);
    }

    // Fills the whole surface with one palette index; nothing for a null surface.
    static void FillSurface(Surface* surface, uint8_t index);
    // Writes all 256 paletteEntries to the display's palette.
    void ApplyPaletteEntries();

    // The back buffer every scene draws into; null while no display exists.
    [[nodiscard]] Surface* backBuffer() const;

    int32_t scene = 0;
    int32_t previousScene = 0;
    std::array<uint32_t, 4> neededSprites{};  // which star sprite sets to load
    int32_t showEnded = 0;
    uint16_t framesInScene = 0;
    int32_t framesInShow = 0;
    int32_t drawSuspended = 0;
    int32_t FrameNum = 0;
    uint32_t sceneStartTime = 0;  // EngineElapsed() ms of the last scene change
    uint16_t FireworksQuality = 0;
    uint16_t SoundQuality = 1;
    uint16_t RivalWon = 0;
    int32_t soundSetLoaded = 0;
    int32_t saverMouseCount = 0;
    int32_t saverFirstMouseX = 0;
    int32_t saverFirstMouseY = 0;
    int32_t framesCounted = 0;
    uint32_t lastFrameTime = 0;
    uint32_t accumulatedMs = 0;
    int32_t measuredFps = -1;  // -1 until the first measurement
    int32_t active = 0;
    int32_t ClearMode = 0;

    // The display stands for the DirectDraw object, the primary surface with its back buffer, the
    // clipper and the palette.
    std::unique_ptr<platform::display::Display> display;
    std::unique_ptr<Surface> workSurface;   // 640 × 480: lamp sprites and panel work area
    std::unique_ptr<Surface> stripSurface;  // 640 × 120: palette-lamp erasing
    std::unique_ptr<Surface> textSurface;   // 320 × 24: text drawing
    std::unique_ptr<Surface> digitSurface;  // 16 × 16 digit cells
    Palette paletteEntries{};               // entries 127-255 belong to the background
    std::array<Palette, kStarPaletteCount> starPalettes{};
    StarSpriteSets spriteSets;  // the star sprite sets' surfaces

    Camera camera;
    Projection projection;          // FocalLength, 87900 at load
    settings::DataPaths dataPaths;  // reads the settings store when the engine is built

    // The firework simulation, handed over by whoever builds it; null: no stars, flash or glows.
    ShowSimulation* simulation = nullptr;
    // The engine's own screens (control panel, event scenes, screen saver), handed over the same
    // way; null: those scenes draw nothing.
    ShowScreens* screens = nullptr;
    // Where the frame's steps are recorded; null in a show.
    FrameLog* frameLog = nullptr;
    // The per-frame trace of LUMIVAR_TRACE, open while a run lasts; null without the variable.
    std::unique_ptr<FrameTrace> trace;
    // The trace fields of the simulation and the engine's own screens, which the engine library
    // that builds them hands over; null: the trace has the engine's fields only.
    TraceFieldsFn traceFields = nullptr;
};

}  // namespace engine
