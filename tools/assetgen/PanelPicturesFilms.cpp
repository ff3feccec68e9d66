// The sky-level preview films of the control panel: a small night view at each sky level with a
// shell bursting (films 2-4 for sky levels 2, 1 and 0), and the camera moving between the levels
// (film 0 from the near view up to the sky, film 1 from the far view to the near one).
#include <algorithm>
#include <cmath>

#include "showscreens/panel/PanelLayout.hpp"
#include "tools/assetgen/PanelPictures.hpp"

namespace assetgen::show_screens::panel_art {

namespace {

namespace layout = showscreens::panel;

constexpr float kCellW = layout::kPreviewWidth;
constexpr float kCellH = layout::kPreviewHeight;
constexpr int kMoveFrames = 9;  // frames 0-8 of the moving films

// The view: z 0 far, 1 near; tilt 0 level, 1 looking up at the sky; burst frame, or -1.
void MiniScene(SpriteCanvas& c, float ox, float z, float tilt, int burst) {
    c.Clip(ox, 0, ox + kCellW, kCellH);
    const float horizon = 36 - 3 * z + tilt * 48;
    c.Gradient(ox, 0, ox + kCellW, kCellH, Mix(Colour{16, 22, 62}, Colour{4, 6, 22}, tilt),
               Mix(Colour{70, 54, 104}, Colour{20, 26, 70}, tilt));
    // Fixed stars, drifting down as the view tilts up.
    for (int i = 0; i < 14; ++i) {
        const float x = ox + std::fmod(i * 37.0f + 11, kCellW);
        const float y = std::fmod(i * 23.0f + 5, 30.0f) + tilt * 12;
        c.Disc(x, y, i % 4 == 0 ? 0.7f : 0.45f, Colour{230, 230, 255}, 0.9f);
    }
    // Burst.
    if (burst >= 0) {
        const float cx = ox + kCellW / 2 + 6;
        const float cy = 17 + tilt * 6;
        const float scale = 1 + tilt * 0.35f;
        if (burst < 3) {
            const float y = horizon - 2 - burst * (horizon - cy) / 3;
            c.Line(cx, y, cx, y + 6, 1.2f, Colour{255, 220, 150}, 0.8f);
            c.Disc(cx, y, 1.1f, Colour{255, 250, 220});
        } else {
            const float t = static_cast<float>(burst - 3) / 11;
            const float radius = (5 + 16 * std::sqrt(t)) * scale;
            const Colour hot{255, 246, 200};
            const Colour warm{255, 170, 60};
            const Colour red{230, 60, 60};
            const Colour colour = t < 0.5f ? Mix(hot, warm, t * 2) : Mix(warm, red, (t - 0.5f) * 2);
            const float fade = std::clamp(1.2f - t, 0.0f, 1.0f);
            if (burst == 3) c.Disc(cx, cy, 4 * scale, hot);
            for (int i = 0; i < 18; ++i) {
                const float a = i * 6.2831853f / 18;
                const float drop = t * t * 6;
                const float x = cx + radius * std::cos(a);
                const float y = cy + radius * std::sin(a) + drop;
                c.Line(cx + radius * 0.7f * std::cos(a),
                       cy + radius * 0.7f * std::sin(a) + drop * 0.6f, x, y, 0.9f, colour,
                       fade * 0.7f);
                c.Disc(x, y, 1.0f, colour, fade);
            }
        }
    }
    // Far hills, the near hill with its tower, water and the town's lights.
    const float s = 0.6f + 0.7f * z;
    const Colour hill{26, 24, 44};
    const Colour near{12, 12, 24};
    c.Polygon({{ox, horizon},
               {ox + 12, horizon - 7 * s},
               {ox + 26, horizon - 4 * s},
               {ox + 44, horizon - 10 * s},
               {ox + 60, horizon - 5 * s},
               {ox + kCellW, horizon - 8 * s},
               {ox + kCellW, horizon + 1},
               {ox, horizon + 1}},
              hill);
    c.Rect(ox, horizon, ox + kCellW, kCellH + 40, Colour{16, 20, 44});
    for (int i = 0; i < 9; ++i) {
        const float x = ox + 4 + i * 9.0f;
        c.Line(x, horizon + 3 + (i % 3), x + 4 * s, horizon + 3 + (i % 3), 0.7f,
               Colour{255, 200, 110}, 0.5f);
    }
    const float baseX = ox + 14 - z * 6;
    c.Polygon({{baseX - 14, horizon + 2},
               {baseX, horizon - 6 * s},
               {baseX + 10 * s, horizon - 9 * s},
               {baseX + 22 * s, horizon - 4 * s},
               {baseX + 30 * s, horizon + 2}},
              near);
    c.Rect(baseX + 8 * s, horizon - 19 * s, baseX + 12 * s, horizon - 8 * s, near);
    c.Polygon({{baseX + 6 * s, horizon - 19 * s},
               {baseX + 10 * s, horizon - 24 * s},
               {baseX + 14 * s, horizon - 19 * s}},
              near);
    for (int i = 0; i < 5; ++i) {
        c.Disc(ox + 30 + i * 11.0f + (i % 2) * 3, horizon - 1, 0.8f, Colour{255, 220, 140}, 0.9f);
    }
    c.Unclip();
}

}  // namespace

CoveredPicture PaintPreviewFilm(int n) {
    SpriteCanvas c(layout::kPreviewWidth * layout::kPreviewCells, layout::kPreviewHeight);
    for (int f = 0; f < layout::kPreviewCells; ++f) {
        const float ox = static_cast<float>(f * layout::kPreviewWidth);
        const float step = static_cast<float>(std::min(f, kMoveFrames - 1)) / (kMoveFrames - 1);
        switch (n) {
            case 0:
                MiniScene(c, ox, 1, step, -1);
                break;
            case 1:
                MiniScene(c, ox, step, 0, -1);
                break;
            case 2:
                MiniScene(c, ox, 1, 1, f);
                break;
            case 3:
                MiniScene(c, ox, 1, 0, f);
                break;
            default:
                MiniScene(c, ox, 0, 0, f);
                break;
        }
    }
    return c.Resolve();
}

}  // namespace assetgen::show_screens::panel_art
