// Which pictures each background loads at each sky level: the settings list their names come
// from, the list entry of the palette picture, how many back layers (from entry 0) and animated
// layers (the entries after them) it holds, and the palette_newhaikei entries of its lit and dark
// flash palettes.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

inline constexpr int32_t kAnySkyLevel = -1;
inline constexpr int32_t kNoFlashPalette = -1;

struct SceneryCase {
    int32_t background;
    int32_t skyLevel;        // kAnySkyLevel: every level
    std::string_view list;   // settings key family, e.g. "newhaikei31"
    int32_t paletteEntry;    // list entry of the palette picture
    int32_t backLayers;      // entries 0 .. backLayers - 1
    int32_t animatedLayers;  // the entries after the back layers
    int32_t litPalette;      // palette_newhaikei entry, kNoFlashPalette: none (flash stays off)
    int32_t darkPalette;
};

// The case of a background at a sky level; nullopt when it loads nothing (numbers outside 5-17,
// backgrounds 6-15 at sky levels 2 and 3).
[[nodiscard]] std::optional<SceneryCase> FindSceneryCase(int32_t background, int32_t skyLevel);

}  // namespace engine
