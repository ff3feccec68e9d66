// The set-piece workshop's small pictures in "DATA\BMP\Buhin\": the fuse-tool cursors "pen0.bmp"
// (slow), "pen1.bmp" (medium), "pen2.bmp" (fast), the ignition-point mark "cu_Fire.bmp" (also the
// ignition-point tool's cursor and the mark drawn on every ignition point of the work plane) and
// the overview's backdrop "image.bmp". Cursors and the mark have white corners, which the drag
// sprite and the work plane let show through. 8-bit in the colours of "sys\Real.pal".
#include <cmath>
#include <string>

#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/ModelArt.hpp"

namespace {

namespace fs = std::filesystem;
using namespace assetgen::modelart;

constexpr int kPenEdge = 32;
constexpr int kFireEdge = 24;
// The overview's backdrop: the 640 × 480 plane at a tenth, its 40-pixel grid every 4 pixels.
constexpr int kOverviewW = 64, kOverviewH = 48;

// A line of width `width` from (x0, y0) to (x1, y1).
void Line(Canvas& c, double x0, double y0, double x1, double y1, double width, uint8_t colour) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double length2 = dx * dx + dy * dy;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            const double px = x + 0.5 - x0, py = y + 0.5 - y0;
            const double t = std::clamp((px * dx + py * dy) / length2, 0.0, 1.0);
            const double ex = px - t * dx, ey = py - t * dy;
            if (ex * ex + ey * ey <= width * width / 4) c.Set(x, y, colour);
        }
}

// A fuse cord from the lower left to the upper right, thicker the slower it burns, with a spark
// at its upper end (the cursor's centre lies on the cord) and one to three speed ticks.
Canvas MakePen(int speed) {
    Canvas c(kPenEdge, kPenEdge);
    const double width = 7.0 - speed * 1.5;  // slow 5.5, medium 4, fast 2.5
    Line(c, 4, 28, 26, 6, width + 2, kOutline);
    Line(c, 4, 28, 26, 6, width, Nearest(150, 96, 48));
    // Twists of the cord.
    for (int i = 1; i < 6; ++i) {
        const double t = i / 6.0;
        const double x = 4 + 22 * t, y = 28 - 22 * t;
        Line(c, x - width / 2, y - width / 2, x + width / 2, y + width / 2, 1, Nearest(96, 60, 30));
    }
    c.Disc(26.5, 5.5, 3.5, PowderIndex(2), PowderIndex(9));
    c.Sparkles(26.5, 5.5, 4, 6, 6, PowderIndex(8), 91u + static_cast<uint32_t>(speed));
    for (int k = 0; k <= speed; ++k) {
        const int x = 3 + k * 5;
        c.RoundRect(x, 3, x + 4, 8, 1, Nearest(250, 250, 250), kOutline);
    }
    return c;
}

// A flame over a little mound of powder.
Canvas MakeFire() {
    Canvas c(kFireEdge, kFireEdge);
    c.Ellipse(12, 19, 8, 3.5, kDark, kOutline, 1.0);
    for (int y = 0; y < kFireEdge; ++y)
        for (int x = 0; x < kFireEdge; ++x) {
            // A drop shape: round below, pointed above.
            const double dx = (x + 0.5 - 12) / 6.5;
            const double dy = (y + 0.5 - 13) / 9.5;
            const double r = dy < 0 ? std::abs(dx) / (1 + dy) + dy * dy : dx * dx + dy * dy * 2.2;
            if (dy < -1 || r > 1) continue;
            const uint8_t colour = r > 0.75   ? PowderIndex(1)
                                   : r > 0.45 ? PowderIndex(9)
                                   : r > 0.2  ? PowderIndex(2)
                                              : Nearest(255, 250, 200);
            c.Set(x, y, colour);
        }
    return c;
}

Canvas MakeOverview() {
    Canvas c(kOverviewW, kOverviewH, kBlack);
    const uint8_t grid = Nearest(0, 96, 0);
    for (int y = 0; y < kOverviewH; ++y)
        for (int x = 0; x < kOverviewW; ++x)
            if ((x % 4 == 0 || y % 4 == 0) && (x + y) % 2 == 0) c.Set(x, y, grid);
    return c;
}

}  // namespace

ASSETGEN_GENERATOR(setpiece_workshop) {
    const fs::path folder = programFolder / "data" / "BMP" / "Buhin";
    bool ok = true;
    for (int speed = 0; speed < 3; ++speed) {
        ok = Save(folder / ("pen" + std::to_string(speed) + ".bmp"), MakePen(speed)) && ok;
    }
    ok = Save(folder / "cu_Fire.bmp", MakeFire()) && ok;
    ok = Save(folder / "image.bmp", MakeOverview()) && ok;
    return ok;
}
