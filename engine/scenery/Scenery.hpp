// The night scene behind and in front of the fireworks: the pictures of a background (5-17) at a
// sky level, loaded into keyed off-screen surfaces; the background's colours in palette entries
// 127-255; the lit and dark palettes the sky flash blends between; and the two drawing passes of
// every frame (back layer before the stars, front layers after the set pieces), some of them
// animated by the scenery's own frame counter. Backgrounds 16 and 17 draw no picture: they fold
// the finished frame into mirrored tiles.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/base/EngineRandom.hpp"
#include "engine/base/NightScenes.hpp"
#include "engine/pictures/CrateonApi.hpp"
#include "engine/pictures/SurfaceLoadReporter.hpp"
#include "engine/pictures/SurfaceTypes.hpp"
#include "engine/settings/EngineSettings.hpp"
#include "platform/media/Surface.hpp"

namespace engine {

inline constexpr int32_t kNoBackground = -1;
inline constexpr int32_t kStoryBackground = 24;  // the story message: nothing loaded
inline constexpr int32_t kMaxBackLayers = 2;
inline constexpr int32_t kMaxAnimatedLayers = 15;
// Display palette entries 127-255 (129 entries) are the background picture's.
inline constexpr int32_t kFirstSceneryEntry = 127;
inline constexpr int32_t kSceneryEntries = 129;

// What loading a background asks of the rest of the engine.
class SceneryHost {
  public:
    virtual ~SceneryHost() = default;
    // Fills the back buffer with index 0 and presents it, so the screen is black while loading.
    virtual void BlankScreen() = 0;
    // SkyFlash::Disable (no flashes, sky dim) and SkyFlash::Enable.
    virtual void DisableSkyFlash() = 0;
    virtual void EnableSkyFlash() = 0;
    // Camera::ApplyBackgroundPreset for this sky level and background, then auto-rotation off.
    virtual void ResetCamera(int32_t skyLevel, int32_t backgroundIndex) = 0;
    // Writes colours into the display palette from entry `first` on.
    virtual void SetDisplayEntries(int32_t first,
                                   std::span<const platform::display::Rgb> colours) = 0;
};

// Everything a background load reads and writes besides the scenery itself.
struct SceneryContext {
    const settings::EngineSettings& settings;  // the newhaikei lists and palette_newhaikei
    const CrateonApi& crateon;
    SurfaceLoadReporter& reporter;               // a missing layer picture ends the run
    platform::display::Palette& paletteEntries;  // the engine's palette copy
    SceneryHost& host;
};

class Scenery {
  public:
    Scenery() = default;
    Scenery(const Scenery&) = delete;
    Scenery& operator=(const Scenery&) = delete;

    // Loads background `number` for `skyLevel`: blank screen, release, sky flash off, display
    // entries 10-127 black, camera preset; then the case of the number (nothing for numbers
    // outside 5-17); last all 256 entries of the engine's palette copy go to the display.
    void SetBackground(int32_t number, int32_t skyLevel, const SceneryContext& context);
    // Release, then SetBackground.
    void ReloadBackground(int32_t number, int32_t skyLevel, const SceneryContext& context);
    // Show kinds 0-3 give backgrounds 6-9; kinds 7-12 take background and sky level from
    // "DefaultBG" (defaults 6 and 1) and apply their camera preset; any other kind gives -1.
    // The result goes to backgroundIndex and is loaded. Returns it.
    int32_t SetBackgroundForKind(int32_t showKind, int32_t& skyLevel, int32_t& backgroundIndex,
                                 const SceneryContext& context);
    // Frees every back and animated layer; the counts become 0.
    void Release();

    // Frame counter + 1 (runs on across background changes; wraps instead of overflowing).
    void CountFrame();
    // The back pass, right after the back buffer is cleared.
    void DrawBackLayer(platform::display::Surface& back, int32_t skyLevel) const;
    // The front pass, after the set pieces; `random` picks the mirrors of background 17.
    void DrawFrontLayers(platform::display::Surface& back, int32_t skyLevel,
                         EngineRandom& random) const;

    // Display name of a night scene (UTF-8, with its leading blanks); scenes outside 5-17 give
    // the name of 5.
    [[nodiscard]] static std::string_view BackgroundName(int32_t scene);

    // The sky flash blends the background's flash ranges between these two.
    [[nodiscard]] const platform::display::Palette& LitPalette() const { return lit_; }
    [[nodiscard]] const platform::display::Palette& DarkPalette() const { return dark_; }

    [[nodiscard]] int32_t frameCounter() const { return frameCounter_; }
    void setFrameCounter(int32_t value) { frameCounter_ = value; }
    [[nodiscard]] int32_t background() const { return background_; }
    [[nodiscard]] int32_t backLayerCount() const { return backLayerCount_; }
    [[nodiscard]] int32_t animatedLayerCount() const { return animatedLayerCount_; }
    [[nodiscard]] int32_t tileCount() const { return tileCount_; }
    // A layer, or null when it is not loaded (index outside the count, or a failed picture).
    [[nodiscard]] const platform::display::Surface* BackLayer(int32_t i) const;
    [[nodiscard]] const platform::display::Surface* AnimatedLayer(int32_t i) const;

  private:
    struct Layer {
        SurfacePtr surface;
        platform::display::Rect source;
    };

    void LoadCase(int32_t skyLevel, const SceneryContext& context);
    static void DrawLayer(platform::display::Surface& back, const Layer& layer, int32_t x,
                          int32_t y);
    void DrawBack(platform::display::Surface& back, int32_t i, int32_t x, int32_t y) const;
    void DrawAnimated(platform::display::Surface& back, int32_t i, int32_t x, int32_t y) const;

    int32_t frameCounter_ = 0;
    int32_t background_ = 0;
    int32_t backLayerCount_ = 0;
    int32_t animatedLayerCount_ = 0;
    std::array<Layer, kMaxAnimatedLayers> animated_{};
    std::array<Layer, kMaxBackLayers> back_{};
    int32_t tileCount_ = 2;  // mirror backgrounds: 2-5 cells a side
    platform::display::Palette lit_{};
    platform::display::Palette dark_{};
};

}  // namespace engine
