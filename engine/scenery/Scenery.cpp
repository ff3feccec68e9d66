/*
 * Loads and frees the pictures and palettes of one background and keeps the state that the drawing
 * passes read. The other ways of changing the background end in SetBackground, which clears the
 * old one and lets LoadCase fill in the new. The engine's palette copy travels in the context:
 * LoadCase changes its upper part, and SetBackground sends it whole to the display at the end. The
 * layer counts bound the valid part of the layer arrays, so they are checked before indexing.
 */
#include "engine/scenery/Scenery.hpp"

#include <algorithm>
#include <string>

#include "engine/base/RunModes.hpp"
#include "engine/pictures/PictureLoading.hpp"
#include "engine/scenery/SceneryCases.hpp"
#include "engine/settings/DataPaths.hpp"
#include "engine/surfaces/KeyedSurface.hpp"

namespace engine {
namespace {

using platform::display::Palette;
using platform::display::Rgb;

// Display entries blackened while a background loads: the stars' and lamps' entries 10-126 and
// the sky-flash entry 127.
constexpr int32_t kFirstBlackEntry = 10;
constexpr int32_t kBlackEntries = 118;

constexpr int32_t kTileCycleFrames = 300;  // the tile count steps every 300 frames

constexpr const char* kFlashPaletteKey = "palette_newhaikei";

}  // namespace

void Scenery::SetBackground(int32_t number, int32_t skyLevel, const SceneryContext& context) {
    context.host.BlankScreen();
    Release();
    // The flash stays off unless LoadCase reaches its EnableSkyFlash call.
    context.host.DisableSkyFlash();

    background_ = number;
    // Black goes to the display only. The engine's copy keeps its colours, from which the last
    // step restores these entries.
    const std::array<Rgb, kBlackEntries> black{};
    context.host.SetDisplayEntries(kFirstBlackEntry, black);
    context.host.ResetCamera(skyLevel, number);

    LoadCase(skyLevel, context);

    // Needed even when LoadCase returns early, or entries 10-127 would stay black.
    context.host.SetDisplayEntries(0, context.paletteEntries);
}

void Scenery::LoadCase(int32_t skyLevel, const SceneryContext& context) {
    const std::optional<SceneryCase> found = FindSceneryCase(background_, skyLevel);
    if (!found) return;
    const SceneryCase& c = *found;
    const settings::EngineSettings& names = context.settings;

    // The picture's colours 127-255; a picture that does not load leaves the previous ones.
    Palette picture = context.paletteEntries;
    if (LoadPaletteFromBmp(context.crateon, picture, names.File(c.list, c.paletteEntry)) > 0) {
        // The load fills entries from 0 on, so it goes into a copy first; moving only 127-255
        // across keeps the engine's entries 0-126.
        std::copy_n(picture.begin() + kFirstSceneryEntry, kSceneryEntries,
                    context.paletteEntries.begin() + kFirstSceneryEntry);
        context.host.SetDisplayEntries(
            kFirstSceneryEntry,
            std::span<const Rgb>(context.paletteEntries).subspan(kFirstSceneryEntry));
    }
    if (c.litPalette == kNoFlashPalette) return;

    // Every picture of the case is asked for, also after one has failed.
    backLayerCount_ = std::min(c.backLayers, kMaxBackLayers);
    animatedLayerCount_ = std::min(c.animatedLayers, kMaxAnimatedLayers);
    // Counts are set before loading, so a failed picture keeps its index and leaves a null surface
    // there.
    for (int32_t i = 0; i < backLayerCount_; ++i) {
        Layer& layer = back_[static_cast<size_t>(i)];
        layer.surface = LoadKeyedSurface(context.crateon, context.reporter, names.File(c.list, i),
                                         layer.source);
    }
    for (int32_t i = 0; i < animatedLayerCount_; ++i) {
        Layer& layer = animated_[static_cast<size_t>(i)];
        // Animated pictures follow the back layers in the list: with 2 back layers, animated layer
        // 0 is entry 2.
        layer.surface = LoadKeyedSurface(context.crateon, context.reporter,
                                         names.File(c.list, c.backLayers + i), layer.source);
    }

    context.host.EnableSkyFlash();
    (void)LoadPaletteFromBmp(context.crateon, lit_, names.File(kFlashPaletteKey, c.litPalette));
    (void)LoadPaletteFromBmp(context.crateon, dark_, names.File(kFlashPaletteKey, c.darkPalette));

    if (IsMirrorBackground(background_)) {
        // Counter 650 gives 650 / 300 = 2, so 4 cells a side, held until the next load. The
        // unsigned cast keeps a wrapped, negative counter from producing a negative remainder.
        const uint32_t frames = static_cast<uint32_t>(frameCounter_);
        tileCount_ = 2 + static_cast<int32_t>(frames / kTileCycleFrames % 4);
    }
}

void Scenery::ReloadBackground(int32_t number, int32_t skyLevel, const SceneryContext& context) {
    // The Release inside SetBackground then finds both counts at 0 and does nothing.
    Release();
    SetBackground(number, skyLevel, context);
}

int32_t Scenery::SetBackgroundForKind(int32_t showKind, int32_t& skyLevel, int32_t& backgroundIndex,
                                      const SceneryContext& context) {
    int32_t number = kNoBackground;
    if (showKind >= show_kind::kPanelFirst && showKind <= show_kind::kPlayerAgainstRival) {
        number = 6 + showKind;
    } else if (showKind >= show_kind::kWorkshopTest && showKind <= show_kind::kKeyLaunch) {
        // The player's choice, kept from the control panel (out-of-range values read as 6, 1).
        const settings::DefaultBackground chosen = settings::ReadDefaultBackground();
        // Only this branch writes skyLevel; for other kinds the caller's value is used.
        skyLevel = chosen.skyLevel;
        number = chosen.backgroundIndex;
        context.host.ResetCamera(skyLevel, number);
    }
    // A kind without a background still goes through SetBackground with -1: the old pictures are
    // freed and no case is found.
    backgroundIndex = number;
    SetBackground(number, skyLevel, context);
    return number;
}

// Assigning an empty Layer destroys the owned surface. The loops depend on the counts, so these
// are zeroed last. Flash palettes, tile count and frame counter are kept.
void Scenery::Release() {
    for (int32_t i = 0; i < backLayerCount_; ++i) back_[static_cast<size_t>(i)] = Layer{};
    for (int32_t i = 0; i < animatedLayerCount_; ++i) animated_[static_cast<size_t>(i)] = Layer{};
    backLayerCount_ = 0;
    animatedLayerCount_ = 0;
}

// The sum is taken unsigned because signed overflow is undefined: 2147483647 becomes -2147483648.
void Scenery::CountFrame() {
    frameCounter_ = static_cast<int32_t>(static_cast<uint32_t>(frameCounter_) + 1u);
}

// The surface remains owned by the scenery, so the pointer must not be kept past the next Release
// or background change.
const platform::display::Surface* Scenery::BackLayer(int32_t i) const {
    if (i < 0 || i >= backLayerCount_) return nullptr;
    return back_[static_cast<size_t>(i)].surface.get();
}

const platform::display::Surface* Scenery::AnimatedLayer(int32_t i) const {
    if (i < 0 || i >= animatedLayerCount_) return nullptr;
    return animated_[static_cast<size_t>(i)].surface.get();
}

std::string_view Scenery::BackgroundName(int32_t scene) {
    const NightScene* found = FindNightScene(scene);
    return (found != nullptr ? *found : kNightScenes.front()).name;
}

}  // namespace engine
