// The engine's display palette and its eight star palettes, as the generators colour them.
#pragma once

#include "platform/media/Surface.hpp"

namespace assetgen::engine_assets {

// 0 black (the transparent key); 1-9 interface colours; 10-123 the palette-lamp slots (six
// entries each, a warm ramp until a lamp sets them); 124-126 spare greys; 127 the night sky's
// clear colour; 128-255 the night sky from the zenith to the glow above the horizon.
[[nodiscard]] platform::display::Palette EngineDisplayPalette();

// Star palette n (0-3 palette_kiku, 4-7 palette_saki) for spark colour n mod 4 (orange, gold,
// nishiki, silver): 16 colour patterns of 16 entries whose first six are a lamp's entries, every
// one a non-black shade of the spark colour, faint (0) to core (5); the patterns shimmer between
// two tones of the colour, and the split-tip palettes (4-7) burn hotter.
[[nodiscard]] platform::display::Palette EngineStarPalette(int n);

}  // namespace assetgen::engine_assets
