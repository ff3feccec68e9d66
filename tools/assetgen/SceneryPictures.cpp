// Generates every night-scene picture the scenery loads: for each background list its layers
// (full-screen back pictures of land and water under a transparent sky with a few stars, so the
// sky-flash colour shows; front pictures transparent where the sky shows, holding what stands in
// front of the fireworks; animated lights and water), each carrying the scene's colours in entries
// 127-255, and the lit and dark flash palettes of every scene.
#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "engine/scenery/SceneryCases.hpp"
#include "tools/assetgen/AssetFiles.hpp"
#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/EngineAssetNames.hpp"
#include "tools/assetgen/SceneryNames.hpp"
#include "tools/assetgen/SceneryScenes.hpp"

namespace assetgen::scenery {
namespace {

using Painter = std::vector<Canvas> (*)(int level, const Palette& p);

// A scene's painter and colours; which lists it fills, how many pictures each holds and its flash
// palettes are the engine's own scenery cases for that background.
struct SceneRecipe {
    int32_t background;
    Painter paint;
    Tone tone;
};

engine::SceneryCase CaseOf(const SceneRecipe& scene, int level) {
    return *engine::FindSceneryCase(scene.background, level);
}

std::string Family(const SceneRecipe& scene, int level) {
    return std::string(CaseOf(scene, level).list);
}

size_t Layers(const SceneRecipe& scene, int level) {
    const engine::SceneryCase c = CaseOf(scene, level);
    return static_cast<size_t>(c.backLayers + c.animatedLayers);
}

// Colours by scene: zenith, horizon, far and near water, distant land, the mountain, lit faces.
const std::array<SceneRecipe, 10> kScenes{{
    {6,
     PaintRiver,
     {{4, 6, 22},
      {46, 40, 74},
      {34, 34, 64},
      {8, 10, 26},
      {30, 32, 50},
      {40, 44, 62},
      {80, 70, 80}}},
    {7,
     PaintCastle,
     {{3, 5, 18},
      {30, 38, 64},
      {24, 32, 54},
      {6, 10, 22},
      {22, 32, 38},
      {40, 44, 60},
      {150, 150, 162}}},
    {8,
     PaintPark,
     {{6, 4, 18},
      {60, 36, 70},
      {30, 30, 50},
      {8, 8, 20},
      {30, 26, 40},
      {40, 40, 50},
      {90, 80, 90}}},
    {9,
     PaintFestival,
     {{5, 4, 14},
      {70, 40, 40},
      {30, 30, 50},
      {8, 8, 20},
      {30, 26, 30},
      {40, 40, 50},
      {90, 70, 60}}},
    {10,
     PaintFuji,
     {{2, 6, 24},
      {36, 50, 86},
      {32, 46, 82},
      {6, 12, 30},
      {22, 30, 46},
      {44, 56, 88},
      {96, 110, 150}}},
    {11,
     PaintVolcano,
     {{4, 5, 18},
      {54, 40, 62},
      {38, 34, 62},
      {8, 8, 22},
      {30, 28, 36},
      {50, 42, 48},
      {120, 84, 72}}},
    {12,
     PaintArchBridge,
     {{3, 6, 16},
      {28, 44, 60},
      {26, 44, 58},
      {6, 14, 18},
      {20, 36, 30},
      {40, 44, 50},
      {150, 70, 50}}},
    {13,
     PaintIsland,
     {{2, 6, 22},
      {30, 50, 82},
      {28, 46, 78},
      {6, 12, 28},
      {20, 36, 44},
      {40, 50, 60},
      {90, 100, 120}}},
    {14,
     PaintBigBridge,
     {{3, 4, 20},
      {40, 42, 82},
      {30, 34, 72},
      {6, 8, 26},
      {24, 26, 44},
      {40, 44, 60},
      {130, 134, 150}}},
    {15,
     PaintStadium,
     {{6, 8, 26},
      {56, 64, 96},
      {30, 34, 60},
      {8, 10, 24},
      {30, 34, 44},
      {40, 44, 60},
      {120, 120, 130}}},
}};

std::string Hex(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%x", n);
    return text;
}

// File names under the picture prefix: "haikei\bg31_15.bmp", "haikei\flash07.bmp".
std::string LayerFile(const std::string& family, size_t entry) {
    char text[48];
    std::snprintf(text, sizeof text, "haikei\\bg%s_%02zu.bmp", family.c_str() + 9, entry);
    return text;
}
std::string FlashFile(int entry) {
    char text[32];
    std::snprintf(text, sizeof text, "haikei\\flash%02d.bmp", entry);
    return text;
}

std::filesystem::path OnDisk(const std::filesystem::path& programFolder, const std::string& name) {
    std::string unix = name;
    for (char& ch : unix)
        if (ch == '\\') ch = '/';
    return engine_assets::EnginePicturePath(programFolder, unix);
}

bool Save(const std::filesystem::path& path, const platform::gdi::Bitmap8& b) {
    return SaveBitmap8(path, b,
                       {platform::gdi::BmpCompression::Rle8, platform::gdi::BmpRowOrder::BottomUp});
}

// A small swatch carrying a flash palette as its colour table.
platform::gdi::Bitmap8 Swatch(const Palette& colours) {
    platform::gdi::Bitmap8 b;
    b.width = 16;
    b.height = 16;
    b.palette = colours;
    b.pixels.resize(256);
    for (size_t i = 0; i < 256; ++i) b.pixels[i] = static_cast<uint8_t>(i);
    return b;
}

}  // namespace

SceneSet PaintScenes() {
    SceneSet set;
    for (const SceneRecipe& scene : kScenes) {
        const Palette dark = ScenePalette(scene.tone);
        for (int level = 0; level < 2; ++level) {
            const engine::SceneryCase c = CaseOf(scene, level);
            set.lists.push_back({Family(scene, level), scene.paint(level, dark)});
            if (set.lists.back().layers.size() != Layers(scene, level)) {
                std::fprintf(stderr, "assetgen: %s has %zu pictures, not %zu\n",
                             Family(scene, level).c_str(), set.lists.back().layers.size(),
                             Layers(scene, level));
                set.complete = false;
            }
            set.flashPalettes[c.litPalette] = LitPalette(dark);
            set.flashPalettes[c.darkPalette] = dark;
        }
    }
    return set;
}

std::vector<std::string> SceneryParameterLines() {
    std::vector<std::string> lines;
    for (const SceneRecipe& scene : kScenes) {
        for (int level = 0; level < 2; ++level) {
            const std::string family = Family(scene, level);
            const size_t count = Layers(scene, level);
            // Lists of the "fil" section up to newhaikei41, "bgf" after.
            const char* section = family < "newhaikei50" ? "fil " : "bgf ";
            for (size_t e = 0; e < count; ++e)
                lines.push_back(section + family + Hex(static_cast<int>(e)) + "=" +
                                LayerFile(family, e));
        }
        for (int level = 0; level < 2; ++level) {
            const engine::SceneryCase c = CaseOf(scene, level);
            for (int32_t entry : {c.litPalette, c.darkPalette})
                lines.push_back("fil palette_newhaikei" + Hex(entry) + "=" + FlashFile(entry));
        }
    }
    return lines;
}

}  // namespace assetgen::scenery

ASSETGEN_GENERATOR(scenery_pictures) {
    using namespace assetgen::scenery;
    const SceneSet set = PaintScenes();
    bool ok = set.complete;
    for (const SceneList& list : set.lists) {
        for (size_t e = 0; e < list.layers.size(); ++e)
            ok = Save(OnDisk(programFolder, LayerFile(list.family, e)), list.layers[e].bitmap()) &&
                 ok;
    }
    for (const auto& [entry, colours] : set.flashPalettes)
        ok = Save(OnDisk(programFolder, FlashFile(entry)), Swatch(colours)) && ok;
    return ok;
}
