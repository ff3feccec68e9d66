// The pictures of the star workshop and the gunpowder box in "DATA\BMP\Star\": the layer pictures
// of every star kind the workshop makes, in every gunpowder colour (the blue ones are also the hit
// masks, colour "k" shows an empty layer), 先割's tip "saki", the droppers "spo_" + letter that
// follow the mouse while a powder is carried, and the 50 x 30 colour swatches "kbox_" + letter of
// the box. Every picture is 8-bit in the Real.pal colours on a white background, which the program
// treats as transparent; a layer picture has exactly the size of its part's box in the workshop.
#include <cmath>
#include <string>

#include "model/stars/StarType.hpp"
#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/ModelArt.hpp"

namespace {

using namespace assetgen::modelart;
namespace fs = std::filesystem;

constexpr int kNone = 10;  // the colour of an empty layer

std::string Letter(int colour) { return std::string(1, kLetters[colour]); }

// Fill and rim of a layer in a colour; an empty layer is pale grey.
uint8_t FillOf(int colour) { return colour == kNone ? kLight : PowderIndex(colour); }
uint8_t RimOf(int colour) { return colour == kNone ? kOutline : Shade(colour, 0.55); }
bool IsSpark(int colour) { return colour >= 6 && colour <= 9; }

// An elliptic layer filling a w x h picture, with sparkles for the spark colours and a hatch for
// an empty layer.
Canvas EllipseLayer(int w, int h, int colour, uint32_t seed) {
    Canvas c(w, h);
    const double cx = w / 2.0, cy = h / 2.0, rx = w / 2.0 - 0.5, ry = h / 2.0 - 0.5;
    c.Ellipse(cx, cy, rx, ry, FillOf(colour), RimOf(colour));
    if (IsSpark(colour)) {
        c.Sparkles(cx, cy, 0, std::min(rx, ry) - 3, static_cast<int>(rx * ry / 60),
                   Shade(colour, 1.6), seed);
    }
    if (colour == kNone) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if ((x + y) % 9 == 0 && c.At(x, y) == kLight) c.Set(x, y, kOutline);
    }
    return c;
}

// 掛星 and 先割, figure 240 x 240: layer 1 is the whole ball with its cut face; layers 2-5 are the
// ellipses of the cut face, each inside the one before.
Canvas KakeLayer(int n, int colour) {
    static constexpr int kSizes[6][2] = {{0, 0},    {240, 240}, {185, 119},
                                         {140, 89}, {103, 65},  {61, 39}};
    const uint32_t seed = static_cast<uint32_t>(n * 37 + colour);
    if (n >= 2) return EllipseLayer(kSizes[n][0], kSizes[n][1], colour, seed);
    Canvas c(240, 240);
    c.Disc(120, 120, 118, FillOf(colour), RimOf(colour));
    // The lower half of the ball in shade, the cut face a lighter ellipse above.
    for (int y = 150; y < 240; ++y)
        for (int x = 0; x < 240; ++x)
            if (c.At(x, y) == FillOf(colour) && (x + y) % 3 == 0)
                c.Set(x, y, colour == kNone ? kOutline : Shade(colour, 0.8));
    c.Ellipse(120, 76, 110, 68, colour == kNone ? kLight : Shade(colour, 1.25), RimOf(colour));
    if (IsSpark(colour)) c.Sparkles(120, 150, 40, 100, 220, Shade(colour, 1.6), seed);
    return c;
}

// 先割's tip, 33 x 27: the splitting charge in the core, drawn over the fifth layer.
Canvas Saki() {
    Canvas c(33, 27);
    c.Ellipse(16.5, 13.5, 16, 13, kDark, kBlack);
    c.Ellipse(16.5, 13.5, 6, 5, PowderIndex(9), PowderIndex(9));
    return c;
}

// 小割, figure 240 x 214: the casing (layer 1) and the heap of small stars above it (layer 2,
// 201 x 131, standing 11 pixels above the figure).
Canvas KowariLayer(int n, int colour) {
    const uint32_t seed = static_cast<uint32_t>(400 + n * 37 + colour);
    if (n == 1) {
        Canvas c(240, 214);
        c.Ellipse(120, 107, 119, 106, FillOf(colour), RimOf(colour), 6);
        c.Ellipse(120, 107, 104, 92, colour == kNone ? kLight : Shade(colour, 1.3), RimOf(colour));
        return c;
    }
    Canvas c(201, 131);
    c.Ellipse(100.5, 65.5, 100, 65, RimOf(colour), kDark);
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 5 - row; ++i) {
            const double x = 36 + row * 16 + i * 32;
            const double y = 98 - row * 30;
            c.Disc(x, y, 15, FillOf(colour), RimOf(colour));
            if (IsSpark(colour)) c.Sparkles(x, y, 0, 11, 8, Shade(colour, 1.6), seed + i + row * 7);
        }
    }
    return c;
}

// 分砲, figure 300 x 177: the casing (layer 1) and its left and right charges (92 x 50, 91 x 50).
Canvas BunpoLayer(int n, int colour) {
    const uint32_t seed = static_cast<uint32_t>(800 + n * 37 + colour);
    if (n == 2) return EllipseLayer(92, 50, colour, seed);
    if (n == 3) return EllipseLayer(91, 50, colour, seed);
    Canvas c(300, 177);
    c.RoundRect(0, 0, 300, 177, 70, FillOf(colour), RimOf(colour));
    c.RoundRect(10, 10, 290, 167, 60, colour == kNone ? kLight : Shade(colour, 1.3), RimOf(colour));
    return c;
}

// 蜂, 竜 and 葉落: one layer, a core with the marks of its kind, 220 x 220.
Canvas CoreLayer(int kind, int colour) {
    Canvas c(220, 220);
    const uint32_t seed = static_cast<uint32_t>(1200 + kind * 37 + colour);
    c.Disc(110, 110, 108, FillOf(colour), RimOf(colour));
    if (IsSpark(colour)) c.Sparkles(110, 110, 0, 100, 300, Shade(colour, 1.6), seed);
    const uint8_t mark = colour == kNone ? kOutline : Shade(colour, 0.55);
    using enum model::TStarType;
    const model::TStarType type = model::StarTypeOf(kind);
    const int marks = type == STAR_HACHI ? 3 : type == STAR_RYU ? 6 : 4;
    for (int i = 0; i < marks; ++i) {
        const double a = i * 6.283185307 / marks;
        if (type == STAR_YORAKU) {
            c.Ellipse(110 + 50 * std::cos(a), 110 + 50 * std::sin(a), 24, 12,
                      colour == kNone ? kLight : Shade(colour, 1.4), mark);
        } else if (type == STAR_RYU) {
            c.Disc(110 + 62 * std::cos(a), 110 + 62 * std::sin(a), 12, mark, mark);
        } else {
            c.Ellipse(110 + 52 * std::cos(a), 110 + 52 * std::sin(a), 20, 10, mark, mark);
        }
    }
    return c;
}

// ランス and 滝ランス, 100 x 320: a tube of composition burning from the top. Layer n holds the
// tube from its n-th third down, so each layer covers the ones after it only where they are not.
Canvas LanceLayer(int kind, int n, int colour) {
    Canvas c(100, 320);
    const int top = kind == static_cast<int>(model::TStarType::STAR_LANCE) ? (n - 1) * 106 : 0;
    c.RoundRect(14, top, 86, 320, 8, FillOf(colour), RimOf(colour));
    if (IsSpark(colour)) {
        c.Sparkles(50, top + (320 - top) / 2.0, 0, 30, (320 - top) / 4, Shade(colour, 1.6),
                   static_cast<uint32_t>(1600 + n * 37 + colour));
    }
    if (kind == static_cast<int>(model::TStarType::STAR_TAKI)) {
        for (int x = 28; x < 80; x += 12)
            for (int y = 8; y < 312; ++y)
                if (y % 10 < 6) c.Set(x, y, RimOf(colour));
    }
    return c;
}

// The dropper: a glass pipette full of the powder, rubber bulb at the top right, its tip 15
// pixels left of and 15 below the centre of the 40 x 40 picture.
Canvas Dropper(int colour) {
    Canvas c(40, 40);
    const double tipX = 5, tipY = 35, endX = 29, endY = 11;
    for (double t = 0; t <= 1.0; t += 0.01) {
        const double x = tipX + (endX - tipX) * t, y = tipY + (endY - tipY) * t;
        const double half = 1.0 + 2.5 * std::min(t * 4, 1.0);
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx) {
                const double d = std::abs(dx - dy) / std::sqrt(2.0);
                if (d > half) continue;
                const bool rim = d > half - 1.0;
                c.Set(static_cast<int>(x) + dx, static_cast<int>(y) + dy,
                      rim ? kDark : (t < 0.7 ? FillOf(colour) : kLight));
            }
    }
    c.Disc(31, 9, 7, Nearest(200, 48, 40), kDark);
    c.Set(static_cast<int>(tipX), static_cast<int>(tipY), kDark);
    return c;
}

// The box's swatch: a dish heaped with the powder.
Canvas Swatch(int colour) {
    Canvas c(50, 30);
    c.Ellipse(25, 21, 24, 8, kLight, kOutline);
    c.Ellipse(25, 15, 20, 11, FillOf(colour), RimOf(colour));
    if (IsSpark(colour)) c.Sparkles(25, 15, 0, 9, 14, Shade(colour, 1.6), 2000u + colour);
    return c;
}

bool SaveIn(const fs::path& folder, const std::string& name, const Canvas& canvas) {
    return Save(folder / (name + ".bmp"), canvas);
}

}  // namespace

ASSETGEN_GENERATOR(star_workshop_pictures) {
    const fs::path folder = programFolder / "data" / "BMP" / "Star";
    bool ok = true;
    for (int colour = 0; colour <= kNone; ++colour) {
        const std::string c = Letter(colour);
        for (int n = 1; n <= 5; ++n) {
            ok = SaveIn(folder, "ka_" + std::to_string(n) + c, KakeLayer(n, colour)) && ok;
        }
        ok = SaveIn(folder, "ko_o" + c, KowariLayer(1, colour)) && ok;
        ok = SaveIn(folder, "ko_i" + c, KowariLayer(2, colour)) && ok;
        ok = SaveIn(folder, "ha_" + c, CoreLayer(5, colour)) && ok;
        ok = SaveIn(folder, "ry_" + c, CoreLayer(6, colour)) && ok;
        ok = SaveIn(folder, "yo_" + c, CoreLayer(8, colour)) && ok;
        ok = SaveIn(folder, "bu_o" + c, BunpoLayer(1, colour)) && ok;
        ok = SaveIn(folder, "bu_l" + c, BunpoLayer(2, colour)) && ok;
        ok = SaveIn(folder, "bu_r" + c, BunpoLayer(3, colour)) && ok;
        for (int n = 1; n <= 3; ++n) {
            ok = SaveIn(folder, "ra_" + std::to_string(n) + c, LanceLayer(11, n, colour)) && ok;
        }
        ok = SaveIn(folder, "ta_1" + c, LanceLayer(12, 1, colour)) && ok;
        ok = SaveIn(folder, "spo_" + c, Dropper(colour)) && ok;
        ok = SaveIn(folder, "kbox_" + c, Swatch(colour)) && ok;
    }
    ok = SaveIn(folder, "saki", Saki()) && ok;
    return ok;
}
