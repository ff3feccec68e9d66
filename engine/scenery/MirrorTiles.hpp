// The kaleidoscope backgrounds: the finished frame is divided into n × n cells and one cell is
// copied, mirrored, over the others (index 0 of the source leaves the destination unchanged).
#pragma once

#include <cstdint>

#include "engine/base/EngineRandom.hpp"
#include "platform/media/Surface.hpp"

namespace engine {

enum class MirrorKind : uint8_t { Symmetric, Random };

// Mirror flags of one cell copy.
inline constexpr uint32_t kMirrorLeftRight = 0x1;
inline constexpr uint32_t kMirrorUpDown = 0x2;

// Copies the w × h cell at (sx, sy) of `surface` to (dx, dy) of the same surface, mirrored by
// `mirror`, skipping source pixels of index 0. The source is read before anything is written, so
// a cell may be copied onto itself. Cells must lie inside the surface.
void BlitCellMirroredKeyed(platform::display::SurfaceView surface, int32_t sx, int32_t sy,
                           int32_t dx, int32_t dy, int32_t w, int32_t h, uint32_t mirror);

// n cells a side (2-5; others are held to that range), visited column by column.
// Symmetric (background 16): source cell (k, k), k = (n − 1) / 2; every other cell gets it
// mirrored left-right when its column and k differ in parity, up-down when its row and k do.
// Random (background 17): source cell (k, k), k = n / 2; every cell, the source included, gets
// it with a mirror drawn from `random` (none, left-right, up-down, both).
void DrawMirrorTiles(platform::display::Surface& back, int32_t n, MirrorKind kind,
                     EngineRandom& random);

}  // namespace engine
