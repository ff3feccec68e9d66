/*
 * Fills a grid on the back buffer from one of its own cells. DrawMirrorTiles picks the flips and
 * calls the blit cell by cell, and each blit reads the source cell afresh from the surface. In the
 * Random kind the source cell is itself redrawn, so cells visited after it copy the changed
 * picture.
 */
#include "engine/scenery/MirrorTiles.hpp"

#include <algorithm>
#include <vector>

namespace engine {

void BlitCellMirroredKeyed(platform::display::SurfaceView surface, int32_t sx, int32_t sy,
                           int32_t dx, int32_t dy, int32_t w, int32_t h, uint32_t mirror) {
    if (w <= 0 || h <= 0) return;
    std::vector<uint8_t> cell(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int32_t y = 0; y < h; ++y) {
        const uint8_t* row = surface.row(sy + y) + sx;
        std::copy(row, row + w, cell.begin() + static_cast<ptrdiff_t>(y) * w);
    }
    const bool flipX = (mirror & kMirrorLeftRight) != 0;
    const bool flipY = (mirror & kMirrorUpDown) != 0;
    for (int32_t y = 0; y < h; ++y) {
        const int32_t from = flipY ? h - 1 - y : y;
        const uint8_t* src = cell.data() + static_cast<ptrdiff_t>(from) * w;
        uint8_t* dst = surface.row(dy + y) + dx;
        for (int32_t x = 0; x < w; ++x) {
            // Only the read side is reversed: with w = 4 and flipX, x = 0 reads column 3.
            const uint8_t p = src[flipX ? w - 1 - x : x];
            if (p != 0) dst[x] = p;
        }
    }
}

void DrawMirrorTiles(platform::display::Surface& back, int32_t n, MirrorKind kind,
                     EngineRandom& random) {
    n = std::clamp<int32_t>(n, 2, 5);
    // Division rounds down: 640 pixels in 3 cells give w = 213, and column 639 stays as it was.
    const int32_t w = back.width() / n;
    const int32_t h = back.height() / n;
    const int32_t k = kind == MirrorKind::Symmetric ? (n - 1) / 2 : n / 2;
    const platform::display::SurfaceView view = back.view();
    for (int32_t cx = 0; cx < n; ++cx) {
        for (int32_t cy = 0; cy < n; ++cy) {
            uint32_t mirror = 0;
            if (kind == MirrorKind::Symmetric) {
                if (cx == k && cy == k) continue;
                // With n = 5, k = 2 and columns 1 and 3 are flipped. The test is != 0 because -1 %
                // 2 is -1.
                if ((cx - k) % 2 != 0) mirror |= kMirrorLeftRight;
                if ((cy - k) % 2 != 0) mirror |= kMirrorUpDown;
            } else {
                mirror = static_cast<uint32_t>(random.Next() % 4);
            }
            BlitCellMirroredKeyed(view, k * w, k * h, cx * w, cy * h, w, h, mirror);
        }
    }
}

}  // namespace engine
