// The pictures of every night scene, painted in memory: for each background list its layers in
// entry order (back layers, then animated layers), and the flash palettes by palette_newhaikei
// entry.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/assetgen/SceneryCanvas.hpp"

namespace assetgen::scenery {

struct SceneList {
    std::string family;  // settings key family, e.g. "newhaikei31"
    std::vector<Canvas> layers;
};

struct SceneSet {
    std::vector<SceneList> lists;
    std::map<int, Palette> flashPalettes;  // palette_newhaikei entry → colours
    bool complete = true;                  // every list has the pictures its cases load
};

[[nodiscard]] SceneSet PaintScenes();

// Scene painters, one per background, by sky level (0 far, 1 near). Each returns the layers of
// its list in entry order.
[[nodiscard]] std::vector<Canvas> PaintRiver(int level, const Palette& p);
[[nodiscard]] std::vector<Canvas> PaintCastle(int level, const Palette& p);
[[nodiscard]] std::vector<Canvas> PaintPark(int level, const Palette& p);
[[nodiscard]] std::vector<Canvas> PaintFestival(int level, const Palette& p);
[[nodiscard]] std::vector<Canvas> PaintFuji(int level, const Palette& p);
[[nodiscard]] std::vector<Canvas> PaintVolcano(int level, const Palette& p);
[[nodiscard]] std::vector<Canvas> PaintArchBridge(int level, const Palette& p);
[[nodiscard]] std::vector<Canvas> PaintIsland(int level, const Palette& p);
[[nodiscard]] std::vector<Canvas> PaintBigBridge(int level, const Palette& p);
[[nodiscard]] std::vector<Canvas> PaintStadium(int level, const Palette& p);

// Shared pieces of the painters.
void PaintCity(Canvas& c, int32_t x0, int32_t x1, int32_t base, int32_t minH, int32_t maxH,
               uint32_t seed, std::vector<int32_t>* lightXs = nullptr);
void PaintPine(Canvas& c, int32_t x, int32_t ground, int32_t height);
void PaintRoundTree(Canvas& c, int32_t x, int32_t ground, int32_t size, uint32_t seed);
// A string of lanterns hanging between two points (sagging by `sag` rows).
void PaintLanternString(Canvas& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t sag,
                        int32_t spacing, int32_t radius);

}  // namespace assetgen::scenery
