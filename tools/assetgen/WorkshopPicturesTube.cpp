// The throw-out-shell workshop's pictures in "DATA\BMP\Buhin\": the tube at each of its five
// angles, "tutu_l45.bmp", "tutu_l30.bmp", "tutu_up.bmp", "tutu_r30.bmp", "tutu_r45.bmp"
// (106 x 110: a mortar tube on the ground throwing a fan of stars into the night sky, with the
// angle marked from the upright), and the volume gauge's scale "Youseki.bmp" (16 x 204: ticks every
// 10 per cent over a strip that runs from green to red). The tube pictures are framed in black,
// the colour their window floods with its own face colour. All 8-bit in the colours of
// "sys\Real.pal".
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/WorkshopPicturesArt.hpp"

namespace {

using namespace assetgen::workshop;
using assetgen::hub::Mix;
using assetgen::hub::Point;
namespace tone = assetgen::hub::tone;
namespace fs = std::filesystem;

constexpr float kPi = 3.14159265f;
constexpr int kTubeWidth = 106, kTubeHeight = 110;
// The tube's foot on the ground (for the upright tube; a leaning tube stands further over to
// the other side, so that its fan of stars fits), its length and half width, pixels.
constexpr float kMiddleX = 53, kFootY = 94, kTubeLength = 34, kTubeHalf = 7;
constexpr float kLeanShift = 22;

struct TubeAngle {
    const char* file;
    float degrees;  // from the upright, to the right positive
};
constexpr std::array<TubeAngle, 5> kAngles = {{
    {"tutu_l45.bmp", -45},
    {"tutu_l30.bmp", -30},
    {"tutu_up.bmp", 0},
    {"tutu_r30.bmp", 30},
    {"tutu_r45.bmp", 45},
}};

// A tube leaning by `angle` (radians from the upright) with its foot at (footX, kFootY).
struct Lean {
    float angle;
    float footX;
};

// A point `along` the tube's axis and `across` it from the foot.
Point OnTube(Lean lean, float along, float across) {
    const float angle = lean.angle;
    const float ux = std::sin(angle), uy = -std::cos(angle);  // up the tube
    const float vx = -uy, vy = ux;                            // across it
    return {lean.footX + ux * along + vx * across, kFootY + uy * along + vy * across};
}

void Quad(Canvas& c, Lean lean, float a0, float a1, float half, Colour colour) {
    c.Polygon({OnTube(lean, a0, -half), OnTube(lean, a0, half), OnTube(lean, a1, half),
               OnTube(lean, a1, -half)},
              colour);
}

Picture PaintTube(const TubeAngle& t) {
    Canvas c(kTubeWidth, kTubeHeight);
    SkyPanel(c, 1200 + static_cast<unsigned>(t.degrees + 45), Rgb(0, 0, 0));
    // The ground.
    c.Gradient(1, kFootY + 2, kTubeWidth - 1, kTubeHeight - 1, Rgb(52, 44, 36), Rgb(26, 22, 20));
    const float angle = t.degrees * kPi / 180;
    const Lean lean{angle, kMiddleX - std::sin(angle) * kLeanShift};
    const float footX = lean.footX;
    // The upright for reference.
    if (t.degrees != 0) {
        for (float y = kFootY - 8; y > 14; y -= 6) {
            c.Line(footX, y, footX, y - 3, 1, Rgb(170, 170, 200), 0.7f);
        }
    }
    // The fan of stars thrown out of the mouth, falling a little as they fly.
    const std::array<Colour, 6> colours = {Rgb(232, 40, 48),  Rgb(250, 224, 48),
                                           Rgb(48, 200, 88),  Rgb(56, 104, 240),
                                           Rgb(248, 132, 32), Rgb(236, 236, 244)};
    const Point mouth = OnTube(lean, kTubeLength + 2, 0);
    for (int k = 0; k < 6; ++k) {
        const float spread = (static_cast<float>(k) - 2.5f) * 0.13f;
        const float a = angle + spread;
        const float speed = 38.0f + 5.0f * static_cast<float>(k % 3);
        Point last = mouth;
        for (int i = 1; i <= 12; ++i) {
            const float s = static_cast<float>(i) / 12;
            const Point p{mouth.x + std::sin(a) * speed * s,
                          mouth.y - std::cos(a) * speed * s + 10 * s * s};
            if (p.y < 3 || p.x < 3 || p.x > kTubeWidth - 3) break;
            c.Line(last.x, last.y, p.x, p.y, 1.0f,
                   Mix(kGoldLight, colours[static_cast<size_t>(k)], s), 0.25f + 0.5f * s);
            last = p;
        }
        c.Glow(last.x, last.y, 5, colours[static_cast<size_t>(k)], 0.7f);
        c.Disc(last.x, last.y, 1.6f, colours[static_cast<size_t>(k)]);
    }
    // The tube: dark wood with iron hoops, the mouth open at the top, on a little mound.
    c.Ellipse(footX, kFootY + 2, 15, 4, Rgb(70, 58, 44));
    Quad(c, lean, -2, kTubeLength, kTubeHalf + 1, tone::kInk);
    Quad(c, lean, -1, kTubeLength - 1, kTubeHalf, tone::kWood);
    Quad(c, lean, -1, kTubeLength - 1, kTubeHalf * 0.35f, tone::kWoodLight);
    for (const float hoop : {6.0f, kTubeLength - 8}) {
        Quad(c, lean, hoop, hoop + 3, kTubeHalf + 1, Rgb(96, 96, 112));
    }
    const Point top = OnTube(lean, kTubeLength, 0);
    c.Polygon({OnTube(lean, kTubeLength - 1.5f, -kTubeHalf - 1),
               OnTube(lean, kTubeLength - 1.5f, kTubeHalf + 1),
               OnTube(lean, kTubeLength + 1.5f, kTubeHalf + 1),
               OnTube(lean, kTubeLength + 1.5f, -kTubeHalf - 1)},
              tone::kInk);
    c.Disc(top.x, top.y, 2.5f, Rgb(255, 200, 90), 0.8f);
    // The angle between the upright and the tube, over the tube like a protractor's arc.
    if (t.degrees != 0) {
        const float from = -kPi / 2, to = -kPi / 2 + angle, radius = 26;
        constexpr int kPieces = 16;
        for (int i = 0; i < kPieces; ++i) {
            const float a0 = from + (to - from) * static_cast<float>(i) / kPieces;
            const float a1 = from + (to - from) * static_cast<float>(i + 1) / kPieces;
            c.Line(footX + radius * std::cos(a0), kFootY + radius * std::sin(a0),
                   footX + radius * std::cos(a1), kFootY + radius * std::sin(a1), 1.4f, kGoldLight);
        }
    }
    Frame(c, Rgb(0, 0, 0));
    return c.Resolve();
}

// ---------------------------------------------------------------------------------------------
// The gauge's scale.

constexpr int kScaleWidth = 16, kScaleHeight = 204;

Picture PaintScale() {
    Canvas c(kScaleWidth, kScaleHeight);
    c.Rect(0, 0, kScaleWidth, kScaleHeight, tone::kCream);
    // The strip beside the ticks: green when there is room, red when the shell is full.
    for (int y = 1; y < kScaleHeight - 1; ++y) {
        const float full = 1 - static_cast<float>(y - 1) / (kScaleHeight - 3);
        const Colour colour = full < 0.5f ? Mix(Rgb(48, 190, 80), Rgb(250, 214, 48), full * 2)
                                          : Mix(Rgb(250, 214, 48), Rgb(226, 44, 40), full * 2 - 1);
        c.Rect(12, static_cast<float>(y), 15, static_cast<float>(y + 1), colour);
    }
    // A tick every 10 per cent of the gauge's 202 inner rows, longer at 0, 50 and 100.
    for (int p = 0; p <= 100; p += 10) {
        const float y =
            1 + std::round(202.0f * static_cast<float>(100 - p) / 100) - (p == 0 ? 1 : 0);
        const float length = p % 50 == 0 ? 11 : 6;
        c.Rect(0, y, length, y + 1, tone::kInk);
    }
    for (const int p : {25, 75}) {
        const float y = 1 + std::round(202.0f * static_cast<float>(100 - p) / 100);
        c.Rect(0, y, 4, y + 1, Rgb(96, 92, 100));
    }
    return c.Resolve();
}

}  // namespace

ASSETGEN_GENERATOR(workshop_tube_pictures) {
    const fs::path folder = programFolder / "data" / "BMP" / "Buhin";
    bool ok = SavePicture(folder / "Youseki.bmp", PaintScale());
    for (const TubeAngle& t : kAngles) ok = SavePicture(folder / t.file, PaintTube(t)) && ok;
    return ok;
}
