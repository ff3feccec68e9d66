// Things a fireworks yard has lying about: barrels of powder and a handcart of shells between
// the two rows of buildings; fire buckets, a no-fire sign, a crate of shells and a rack of
// mortars in the foreground.
#include <array>
#include <cmath>

#include "tools/assetgen/HubScene.hpp"

namespace assetgen::hub {
namespace {

using namespace tone;

// A wooden powder barrel standing on the ground at (cx, base).
void Barrel(Canvas& c, float cx, float base, float w, float h) {
    // How far each side swells at half height. For w = 20 it is 1.6, so the barrel is 23.2 pixels
    // wide there.
    const float bulge = w * 0.08f;
    c.Ellipse(cx, base, w * 0.6f, 2.5f, kInk, 0.5f);
    c.Polygon({{cx - w / 2, base - h},
               {cx - w / 2 - bulge, base - h / 2},
               {cx - w / 2, base},
               {cx + w / 2, base},
               {cx + w / 2 + bulge, base - h / 2},
               {cx + w / 2, base - h}},
              kWood);
    for (const float t : {0.18f, 0.5f, 0.82f}) {
        const float y = base - h * t;
        // All hoops have the same length. For w = 20 they reach 11.3 from the middle: just inside
        // the belly at 11.6, but past the sides at the upper and lower hoops, about 10.6.
        c.Line(cx - w / 2 - bulge * 0.8f, y, cx + w / 2 + bulge * 0.8f, y, 1.6f, Rgb(40, 38, 44));
    }
    c.Line(cx - w / 4, base - h + 1, cx - w / 4, base - 1, 1, kWoodLight, 0.6f);
    // The lid hides the polygon's straight top edge, and the smaller dark ellipse leaves a light
    // rim.
    c.Ellipse(cx, base - h, w / 2, 2.5f, kWoodLight);
    c.Ellipse(cx, base - h, w / 2 - 2, 1.5f, kWoodDark);
}

// A handcart loaded with shells, its shafts on the ground to the right.
void Handcart(Canvas& c, float x, float base) {
    c.Ellipse(x + 55, base, 60, 3, kInk, 0.5f);
    c.Line(x + 90, base - 20, x + 128, base - 3, 2.5f, kWood);
    c.Line(x + 86, base - 15, x + 124, base + 1, 2.5f, kWood);
    // The centre is one radius above the ground, so the wheel stands on `base`.
    const float wheelX = x + 50, wheelY = base - 13, r = 13;
    for (int k = 0; k < 5; ++k) {
        // Steps of 36 degrees; each line is a full diameter, so five of them make ten spokes.
        const float a = k * 0.6283185f;
        c.Line(wheelX - r * std::cos(a), wheelY - r * std::sin(a), wheelX + r * std::cos(a),
               wheelY + r * std::sin(a), 1.2f, kWoodLight);
    }
    c.Disc(wheelX, wheelY, 2.5f, kWoodDark);
    const int steps = 36;
    // Builds the tyre from 36 short chords of 10 degrees each, covering the ends of the spokes.
    for (int k = 0; k < steps; ++k) {
        const float a0 = k * 6.2831853f / steps, a1 = (k + 1) * 6.2831853f / steps;
        c.Line(wheelX + r * std::cos(a0), wheelY + r * std::sin(a0), wheelX + r * std::cos(a1),
               wheelY + r * std::sin(a1), 2.2f, kWoodDark);
    }
    // The bed comes after the wheel and hides its top 6 pixels.
    c.Rect(x, base - 26, x + 96, base - 20, kWood);
    c.Line(x, base - 25.5f, x + 96, base - 25.5f, 1, kWoodLight);
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 6 - row; ++i) {
            // The upper row has one shell fewer and shifts by half a step, so each shell rests
            // between two below. Centres 7 across and 11 up are 13.04 apart, just over the shells'
            // diameter of 13.
            const float sx = x + 10 + row * 7 + i * 14, sy = base - 32 - row * 11;
            c.Disc(sx, sy, 6.5f, kKraftDark);
            c.Disc(sx - 0.5f, sy - 0.5f, 5.5f, kKraft);
            c.Disc(sx - 2, sy - 2.5f, 1.8f, Rgb(255, 204, 153), 0.8f);
        }
    }
}

}  // namespace

// Places everything at fixed pixel positions in the base picture. PaintYard calls it after the
// paving and before the buildings, which therefore cover whatever they overlap.
void PaintYardThings(Canvas& c, Lettering& letters) {
    Barrel(c, 58, 196, 20, 26);
    Barrel(c, 82, 198, 20, 26);
    // Stands on the other two, midway between them, so it has to be painted after them.
    Barrel(c, 70, 174, 18, 20);
    Handcart(c, 470, 197);

    const Colour bucket = Rgb(153, 0, 0);
    // Centres of a 3-2-1 pyramid. The buckets are 12 pixels high and the rows 12 apart, so they
    // touch.
    const std::array<Point, 6> buckets = {
        {{32, 378}, {46, 378}, {60, 378}, {39, 366}, {53, 366}, {46, 354}}};
    for (const Point& p : buckets) {
        c.Polygon({{p.x - 6, p.y - 6}, {p.x + 6, p.y - 6}, {p.x + 5, p.y + 6}, {p.x - 5, p.y + 6}},
                  bucket);
        c.Rect(p.x - 6, p.y - 6, p.x + 6, p.y - 4, Rgb(204, 51, 51));
    }
    const Box sign{76, 344, 112, 384};
    c.Rect(sign.x0 + 15, sign.y1, sign.x0 + 21, 398, kWood);
    c.Rect(sign.x0, sign.y0, sign.x1, sign.y1, Rgb(188, 188, 188));
    c.Rect(sign.x0 + 2, sign.y0 + 2, sign.x1 - 2, sign.y1 - 2, Rgb(238, 238, 238));
    // The warning is split in two at the board's middle: 火気 above and 厳禁 below, together "open
    // flame strictly forbidden".
    PaintCaption(c, letters, "火気", {sign.x0, sign.y0 + 2, sign.x1, sign.cy()}, 13,
                 Rgb(204, 0, 0));
    PaintCaption(c, letters, "厳禁", {sign.x0, sign.cy(), sign.x1, sign.y1 - 2}, 13,
                 Rgb(204, 0, 0));

    // A crate of wrapped shells in the middle of the yard.
    const Box crate{470, 344, 540, 384};
    // The crate's dark inside goes behind the shells; the front is painted after them and hides
    // their lowest 2.5 pixels, so they seem to lie in it.
    c.Rect(crate.x0, crate.y0 - 10, crate.x1, crate.y0, kWoodDark);
    for (int i = 0; i < 5; ++i) {
        const float x = crate.x0 + 8 + i * 13.5f;
        c.Disc(x, crate.y0 - 4, 6.5f, kKraftDark);
        c.Disc(x - 0.5f, crate.y0 - 4.5f, 5.5f, kKraft);
        c.Disc(x - 2, crate.y0 - 6.5f, 1.8f, Rgb(255, 204, 153), 0.8f);
    }
    c.Rect(crate.x0, crate.y0, crate.x1, crate.y1, kWood);
    for (float y = crate.y0 + 10; y < crate.y1; y += 10)
        c.Line(crate.x0, y, crate.x1, y, 1, kWoodDark);
    c.Rect(crate.x0, crate.y0, crate.x1, crate.y0 + 2, kWoodLight);
    PaintCaption(c, letters, "花火玉", {crate.x0 + 6, crate.y0 + 11, crate.x1 - 6, crate.y1 - 11},
                 16, kCream);

    // Mortars in a rack on the right.
    c.Rect(556, 370, 628, 390, kWoodDark);
    for (int i = 0; i < 5; ++i) {
        const float x = 564 + i * 14;
        // Odd tubes start 4 pixels lower, but all end at 378, so only their lengths differ.
        c.Rect(x - 5, 340 + (i % 2) * 4, x + 5, 378, Rgb(70, 70, 80));
        c.Line(x - 4, 342 + (i % 2) * 4, x - 4, 377, 1, Rgb(110, 110, 122));
        c.Ellipse(x, 340 + (i % 2) * 4, 5, 2, Rgb(20, 20, 24));
    }
    // Painted last so that this bar runs across the front of the tubes, while the base plank stays
    // behind them.
    c.Rect(556, 360, 628, 364, kWood);
}

}  // namespace assetgen::hub
