// The shell workshops' casing pictures in "DATA\BMP\Buhin\": the round casing "tama" + n for the
// round, pokamono and shaped shells, the tube "tutu" + n of the throw-out shell, and the overlays
// drawn over a casing: the hemisphere seams "wari" + n, the opening "poka" + n and the pattern
// grid "kata" + n (n the shell size, at most 10). Sizes follow the shells' drawing rects; the
// white background joined to the corners is what the program leaves transparent, so every mark of
// an overlay is dashed or dotted and never closes off a white area.
#include <cmath>
#include <string>

#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/ModelArt.hpp"

namespace {

using namespace assetgen::modelart;
namespace fs = std::filesystem;

constexpr double kTau = 6.283185307179586;

// A round shell of a size: the half edge of its picture and the radius stars may reach.
struct RoundSize {
    int n;
    int half;    // half the picture's edge (pixels)
    int inside;  // radius inside the casing (pixels)
};
constexpr RoundSize kRound[] = {{3, 58, 54}, {5, 97, 91}, {8, 156, 145}, {10, 195, 181}};

// The opening of a ポカ物 by size: half-axes across and down, and the centre's height.
struct Opening {
    int n;
    double across, down, centreY;
};
constexpr Opening kOpenings[] = {
    {3, 30, 18, -36}, {5, 50, 30, -60}, {8, 80, 48, -97}, {10, 100, 60, -120}};

// A throw-out tube: picture size and the placement rect's half width.
struct Tube {
    int n, width, height, inner;
};
constexpr Tube kTubes[] = {{5, 140, 350, 62}, {8, 226, 355, 99}, {10, 282, 358, 124}};

const uint8_t kPaper = Nearest(214, 178, 120);    // kraft paper of the casing
const uint8_t kPaperDark = Nearest(132, 96, 52);  // its rim
const uint8_t kInside = Nearest(250, 238, 214);   // the casing seen from inside
const uint8_t kMark = Nearest(176, 40, 40);       // seam and opening marks
const uint8_t kFuse = Nearest(60, 48, 40);

// A dashed ellipse outline: dashes of `dash` pixels and gaps as long, `width` pixels thick.
void DashedEllipse(Canvas& c, double cx, double cy, double rx, double ry, uint8_t colour,
                   double dash = 6, double width = 2) {
    const double length = kTau * std::sqrt((rx * rx + ry * ry) / 2);
    const int steps = static_cast<int>(length * 2);
    for (int i = 0; i < steps; ++i) {
        const double along = length * i / steps;
        if (std::fmod(along, 2 * dash) >= dash) continue;
        const double a = kTau * i / steps;
        for (double w = -width / 2; w < width / 2; w += 0.5) {
            c.Set(static_cast<int>(cx + (rx + w) * std::cos(a)),
                  static_cast<int>(cy + (ry + w) * std::sin(a)), colour);
        }
    }
}

Canvas Casing(const RoundSize& s) {
    const int edge = 2 * s.half;
    Canvas c(edge, edge);
    const double centre = s.half;
    c.Disc(centre, centre, s.half - 1, kPaper, kPaperDark);
    c.Disc(centre, centre, s.inside, kInside, kInside);
    // The fuse at the top of the casing.
    for (int y = 0; y < s.half - s.inside + 2; ++y)
        for (int x = -2; x <= 2; ++x) c.Set(s.half + x, y + 1, kFuse);
    return c;
}

Canvas Seams(const RoundSize& s) {
    Canvas c(2 * s.half, 2 * s.half);
    // The seam where the two hemispheres meet, and the paper strips pasted across it.
    DashedEllipse(c, s.half, s.half, s.inside - 3, s.inside - 3, kMark, 5, 2);
    for (int k = 0; k < 8; ++k) {
        const double a = kTau * k / 8;
        for (int r = s.inside - 8; r < s.half - 3; ++r) {
            c.Set(static_cast<int>(s.half + r * std::cos(a)),
                  static_cast<int>(s.half + r * std::sin(a)), kPaperDark);
        }
    }
    return c;
}

Canvas PokaOpening(const RoundSize& s, const Opening& o) {
    Canvas c(2 * s.half, 2 * s.half);
    DashedEllipse(c, s.half, s.half + o.centreY, o.across, o.down, kMark, 4, 2);
    return c;
}

Canvas KataGrid(const RoundSize& s) {
    Canvas c(2 * s.half, 2 * s.half);
    const int step = s.inside / 6 > 6 ? s.inside / 6 : 6;
    for (int y = -s.inside; y <= s.inside; y += step)
        for (int x = -s.inside; x <= s.inside; x += step)
            if (x * x + y * y < (s.inside - 4) * (s.inside - 4)) {
                c.Set(s.half + x, s.half + y, kOutline);
                c.Set(s.half + x + 1, s.half + y, kOutline);
            }
    return c;
}

Canvas TubePicture(const Tube& t) {
    Canvas c(t.width, t.height);
    const int cx = t.width / 2;
    c.RoundRect(cx - t.inner - 8, 4, cx + t.inner + 8, t.height - 2, 10, kPaper, kPaperDark);
    c.RoundRect(cx - t.inner, 14, cx + t.inner, t.height - 12, 6, kInside, kInside);
    // The mouth of the tube at the top.
    c.Ellipse(cx, 12, t.inner + 8, 8, kPaperDark, kPaperDark);
    c.Ellipse(cx, 12, t.inner, 5, kInside, kInside);
    return c;
}

bool SaveIn(const fs::path& folder, const std::string& name, const Canvas& canvas) {
    return Save(folder / (name + ".bmp"), canvas);
}

}  // namespace

ASSETGEN_GENERATOR(model_shell_parts) {
    const fs::path folder = programFolder / "data" / "BMP" / "Buhin";
    bool ok = true;
    for (const RoundSize& s : kRound) {
        const std::string n = std::to_string(s.n);
        ok = SaveIn(folder, "tama" + n, Casing(s)) && ok;
        ok = SaveIn(folder, "wari" + n, Seams(s)) && ok;
        ok = SaveIn(folder, "kata" + n, KataGrid(s)) && ok;
        for (const Opening& o : kOpenings) {
            if (o.n == s.n) ok = SaveIn(folder, "poka" + n, PokaOpening(s, o)) && ok;
        }
    }
    for (const Tube& t : kTubes)
        ok = SaveIn(folder, "tutu" + std::to_string(t.n), TubePicture(t)) && ok;
    return ok;
}
