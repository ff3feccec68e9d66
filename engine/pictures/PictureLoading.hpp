// The engine's picture loader: 8-bit bitmap files (plain or BI_RLE8-packed, read through
// Crateon) into off-screen surfaces and palettes. Paths are Shift-JIS, Windows style, relative to
// the current directory. Pixel indices arrive unchanged; colours are never matched.
#pragma once

#include <string_view>

#include "engine/pictures/CrateonApi.hpp"
#include "engine/pictures/SurfaceTypes.hpp"
#include "platform/media/Surface.hpp"

namespace engine {

// A new surface holding the picture, without colour key, and rectOut = (0, 0, width, height);
// null when the picture does not load (the caller reports it through CheckSurfaceLoaded).
[[nodiscard]] SurfacePtr LoadSurfaceFromBmp(const CrateonApi& crateon, std::string_view pathCp932,
                                            platform::display::Rect& rectOut);

// Replaces the first n entries with the picture's colour table (n its colour count, at most 256);
// the others keep their values. On any failure nothing changes. Returns n (0 on failure).
int32_t LoadPaletteFromBmp(const CrateonApi& crateon, platform::display::Palette& entries,
                           std::string_view pathCp932);

// The display palette at window set-up: the 3-3-2 colour cube, its first entries replaced by the
// colour table of the bitmap file `nameCp932` when one can be read (an empty name, or a file that
// cannot be read or is no bitmap, leaves the cube).
[[nodiscard]] platform::display::Palette CreatePaletteFromBitmap(std::string_view nameCp932);

// The 3-3-2 cube alone: red (i >> 5 & 7) × 255 / 7, green (i >> 2 & 7) × 255 / 7,
// blue (i & 3) × 255 / 3.
[[nodiscard]] platform::display::Palette ColourCubePalette();

}  // namespace engine
