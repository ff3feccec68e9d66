// The ending's pictures: a river bank at dawn under two bamboo poles, the sun rising behind the
// hills, eight cheering craftsmen, the rival who walks away, and the kusudama that opens over
// them with its banner.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/assetgen/EventScenePictures.hpp"

namespace assetgen::show_screens::event_art {

namespace {

constexpr float kPi = 3.14159265f;
// Top screen row of the sunrise pictures. Sunrise subtracts it to place the sun (292 - 85 = 207)
// and adds it back before comparing a row with FarRidge, so the sun and its cut-off edge move
// together.
constexpr int kSunriseY = 85;  // where the sunrise pictures are drawn
constexpr float kSunX = 478, kSunY = 292, kSunR = 38;
constexpr int kGround = 400;  // where everybody stands

// The far and the near ridge of hills (screen y at x).
float FarRidge(float x) {
    // The two waves add at most 25 either way, so this ridge stays between 237 and 287; the near
    // one stays between 273 and 303. Both remain above the 310 that Background passes as the
    // polygons' bottom.
    return 262 + 16 * std::sin(x * 0.011f + 0.6f) + 9 * std::sin(x * 0.031f);
}
float NearRidge(float x) {
    return 288 + 10 * std::sin(x * 0.017f + 2.0f) + 5 * std::sin(x * 0.05f);
}

// Samples the ridge every 8 pixels from 0 to 640 inclusive, then adds the two bottom corners,
// right before left, so the outline runs round without crossing itself. `bottom` must lie below
// the ridge's lowest point.
std::vector<Point> Ridge(float (*ridge)(float), float bottom) {
    std::vector<Point> points;
    for (float x = 0; x <= 640; x += 8) points.push_back({x, ridge(x)});
    points.push_back({640, bottom});
    points.push_back({0, bottom});
    return points;
}

CoveredPicture Background() {
    SpriteCanvas c(640, 480);
    // The two sky gradients share the colour at row 150, so no seam shows where they meet.
    c.Gradient(0, 0, 640, 150, Colour{36, 38, 104}, Colour{118, 86, 150});
    c.Gradient(0, 150, 640, 300, Colour{118, 86, 150}, Colour{255, 178, 120});
    // Multiples of fixed steps wrapped by fmod scatter the stars the same way on every run. Star 5
    // lands at 672 mod 640 = 32 across and 244 mod 110 = 24 down, with opacity 0.8 - 24/200 =
    // 0.68.
    for (int i = 0; i < 30; ++i) {
        const float x = std::fmod(i * 131.0f + 17, 640.0f);
        const float y = std::fmod(i * 47.0f + 9, 110.0f);
        c.Disc(x, y, i % 5 == 0 ? 1.0f : 0.6f, Colour{240, 240, 255}, 0.8f - y / 200);
    }
    // Clouds lit from below.
    for (int i = 0; i < 5; ++i) {
        const float x = 60.0f + i * 130;
        const float y = 150.0f + (i % 2) * 40;
        c.Ellipse(x, y, 70, 7, Colour{250, 170, 170}, 0.45f);
        c.Ellipse(x + 20, y - 4, 40, 5, Colour{255, 210, 190}, 0.4f);
    }
    c.Glow(kSunX, kSunY, 180, Colour{255, 190, 120}, 0.35f);
    c.Polygon(Ridge(FarRidge, 310), Colour{120, 80, 130});
    c.Polygon(Ridge(NearRidge, 310), Colour{70, 46, 88});
    // The river with the dawn in it.
    c.Gradient(0, 304, 640, 362, Colour{255, 170, 130}, Colour{60, 60, 120});
    // Painted after the river, whose gradient starts at 304, so this dark strip covers its top
    // edge and the sky's end at 300.
    c.Rect(0, 300, 640, 305, Colour{64, 44, 80});
    for (int i = 0; i < 40; ++i) {
        const float x = std::fmod(i * 97.0f + 31, 640.0f);
        const float y = 310.0f + std::fmod(i * 13.0f, 48.0f);
        // Runs from about 0.08 at the far shore to 0.88 at the near one, making ripples longer and
        // fainter towards the viewer. At y 344 it is 0.65, giving a length of 12.5 and an opacity
        // of about 0.4.
        const float near = (y - 305) / 60;
        c.Line(x, y, x + 6 + 10 * near, y, 1, Colour{255, 230, 180}, 0.6f - near * 0.3f);
    }
    c.Line(kSunX - 30, 312, kSunX + 30, 312, 2, Colour{255, 240, 190}, 0.8f);
    c.Line(kSunX - 20, 322, kSunX + 20, 322, 2, Colour{255, 230, 170}, 0.6f);
    // The bank and the grass.
    c.Polygon({{0, 362}, {640, 356}, {640, 480}, {0, 480}}, Colour{70, 92, 54});
    c.Gradient(0, 380, 640, 480, Colour{74, 96, 56}, Colour{34, 50, 30});
    for (int i = 0; i < 120; ++i) {
        const float x = std::fmod(i * 53.0f + 7, 640.0f);
        // Blades start at row 372 or lower and rise 5, so their tips stay on the bank, whose edge
        // is no lower than 362.
        const float y = 372.0f + std::fmod(i * 29.0f, 104.0f);
        c.Line(x, y, x + 1.5f, y - 5, 1, Colour{110, 140, 70}, 0.7f);
    }
    // The bamboo poles and the beam the kusudama hangs from; paper lanterns along ropes.
    for (const float x : {252.0f, 408.0f}) {
        c.Rect(x - 3, 70, x + 3, kGround + 6, Colour{120, 140, 60});
        for (float y = 100; y < kGround; y += 60)
            c.Rect(x - 3.5f, y, x + 3.5f, y + 2, Colour{80, 96, 40});
    }
    c.Rect(244, 76, 416, 82, Colour{110, 80, 40});
    // Each rope is a straight slope between row 150 at the picture's edge and row 90 at its pole,
    // plus a sine sag that is zero at both ends and 18 in the middle, where the rope hangs at 120
    // + 18 = 138.
    for (int side = 0; side < 2; ++side) {
        const float x0 = side == 0 ? 0.0f : 408.0f;
        const float x1 = side == 0 ? 252.0f : 640.0f;
        for (int i = 0; i <= 16; ++i) {
            const float t = i / 16.0f;
            const float x = x0 + (x1 - x0) * t;
            const float y = (side == 0 ? 150 - 60 * t : 90 + 60 * t) + 18 * std::sin(t * kPi);
            // Seventeen points make sixteen segments, so the last point starts none. Lanterns hang
            // from the odd points, eight to a rope, which keeps them off the poles and the
            // picture's edges.
            if (i < 16) {
                const float tn = (i + 1) / 16.0f;
                const float xn = x0 + (x1 - x0) * tn;
                const float yn =
                    (side == 0 ? 150 - 60 * tn : 90 + 60 * tn) + 18 * std::sin(tn * kPi);
                c.Line(x, y, xn, yn, 1, Colour{40, 30, 30});
            }
            if (i % 2 == 1) {
                c.Ellipse(x, y + 9, 5, 7, Colour{230, 70, 50});
                c.Ellipse(x - 1, y + 7, 2, 3, Colour{255, 200, 140}, 0.6f);
            }
        }
    }
    return c.Resolve();
}

// The sun behind the hills, its rays turned a little in each frame.
CoveredPicture Sunrise(int frame) {
    SpriteCanvas c(640, 220);
    const float sy = kSunY - kSunriseY;
    for (int i = 0; i < 16; ++i) {
        // Sixteen rays stand 22.5 degrees apart, and each frame turns them a third of that, 7.5
        // degrees. Their feet at radius 44 leave a small gap round the disc, whose rim ends at 42;
        // their tips alternate between 68 and 92.
        const float a = (i + frame / 3.0f) * 2 * kPi / 16;
        const float r0 = kSunR + 6, r1 = kSunR + 30 + (i % 2) * 24;
        c.Polygon({{kSunX + r0 * std::cos(a - 0.05f), sy + r0 * std::sin(a - 0.05f)},
                   {kSunX + r1 * std::cos(a), sy + r1 * std::sin(a)},
                   {kSunX + r0 * std::cos(a + 0.05f), sy + r0 * std::sin(a + 0.05f)}},
                  Colour{255, 220, 150});
    }
    c.Disc(kSunX, sy, kSunR + 4, Colour{255, 200, 120});
    c.Disc(kSunX, sy, kSunR, Colour{255, 236, 170});
    c.Glow(kSunX, sy, kSunR, Colour{255, 255, 255}, 0.4f);
    CoveredPicture p = c.Resolve();
    // Nothing shows over the hills.
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            // Taking off 0.5 amounts to testing the pixel's centre against the ridge. At x 0 the
            // ridge is at about 271.03, so picture row 185 (screen 270) stays and row 186 is
            // cleared. The last row is screen 304, below the ridge's lowest point, so the ridge
            // and not the picture's edge cuts the sun.
            if (static_cast<float>(y + kSunriseY) >= FarRidge(static_cast<float>(x)) - 0.5f) {
                p.cover[static_cast<size_t>(y) * p.width + x] = 0;
            }
        }
    }
    return p;
}

// `coat` also colours the sleeves, `trim` the front edge and collar, and `band` both the sash and
// the headband.
struct Clothes {
    Colour coat, trim, band;
};

// One craftsman in a cell of width w, height h, feet at the bottom; arms up when cheering.
void Craftsman(SpriteCanvas& c, float ox, float w, float h, const Clothes& look, bool armsUp) {
    // The figure is designed 113 high and everything scales with `s`. Since h equals 113 * s,
    // parts measured down from the top and parts measured up from the feet keep their distances at
    // any height.
    const float s = h / 113;
    const float cx = ox + w / 2;
    const float top = 0;
    const Colour skin{230, 184, 146};
    const Colour dark{40, 30, 34};
    // Legs and sandals.
    c.Rect(cx - 8 * s, h - 30 * s, cx - 2 * s, h - 3 * s, Colour{40, 40, 60});
    c.Rect(cx + 2 * s, h - 30 * s, cx + 8 * s, h - 3 * s, Colour{40, 40, 60});
    c.Rect(cx - 10 * s, h - 4 * s, cx - 1 * s, h, dark);
    c.Rect(cx + 1 * s, h - 4 * s, cx + 10 * s, h, dark);
    // The happi coat.
    c.Polygon({{cx - 13 * s, top + 36 * s},
               {cx + 13 * s, top + 36 * s},
               {cx + 15 * s, h - 26 * s},
               {cx - 15 * s, h - 26 * s}},
              look.coat);
    c.Line(cx, top + 36 * s, cx, h - 26 * s, 1.5f * s, look.trim);
    c.Line(cx - 13 * s, top + 36 * s, cx - 5 * s, h - 40 * s, 3 * s, look.trim);
    c.Line(cx + 13 * s, top + 36 * s, cx + 5 * s, h - 40 * s, 3 * s, look.trim);
    c.Rect(cx - 14 * s, h - 46 * s, cx + 14 * s, h - 42 * s, look.band);
    // Arms.
    for (const float side : {-1.0f, 1.0f}) {
        const float shoulderX = cx + side * 12 * s, shoulderY = top + 40 * s;
        const float handX = armsUp ? cx + side * 17 * s : cx + side * 19 * s;
        // A raised hand is centred 4 * s down with a radius of 3.2 * s, so it just clears the top
        // of the cell. The arms come before the head, which is painted over them.
        const float handY = armsUp ? top + 4 * s : top + 62 * s;
        c.Line(shoulderX, shoulderY, handX, handY, 6 * s, look.coat);
        c.Disc(handX, handY, 3.2f * s, skin);
    }
    // Head with a headband.
    c.Rect(cx - 3 * s, top + 30 * s, cx + 3 * s, top + 37 * s, skin);
    c.Ellipse(cx, top + 21 * s, 9 * s, 11 * s, skin);
    c.Ellipse(cx, top + 13 * s, 9.5f * s, 6 * s, dark);
    c.Rect(cx - 9.5f * s, top + 14 * s, cx + 9.5f * s, top + 18 * s, look.band);
    c.Disc(cx - 3.5f * s, top + 22 * s, 1.1f * s, dark);
    c.Disc(cx + 3.5f * s, top + 22 * s, 1.1f * s, dark);
    if (armsUp) {
        c.Ellipse(cx, top + 28 * s, 3 * s, 2.5f * s, Colour{140, 40, 40});
    } else {
        c.Line(cx - 3 * s, top + 28 * s, cx + 3 * s, top + 28 * s, 1.2f * s, Colour{140, 60, 50});
    }
}

constexpr std::array<Clothes, 8> kCrew{{
    {{40, 60, 140}, {240, 240, 240}, {220, 40, 40}},
    {{200, 50, 40}, {250, 240, 220}, {250, 250, 250}},
    {{40, 110, 70}, {240, 240, 220}, {250, 210, 80}},
    {{80, 50, 120}, {250, 230, 200}, {250, 250, 250}},
    {{30, 40, 60}, {220, 180, 80}, {220, 40, 40}},
    {{180, 120, 40}, {60, 40, 30}, {250, 250, 250}},
    {{50, 90, 160}, {250, 250, 250}, {250, 210, 80}},
    {{150, 30, 50}, {250, 220, 120}, {250, 250, 250}},
}};
// Screen row of each craftsman's top, in the same order as kCrew. With the feet on kGround it sets
// his height: 287 gives 113, the design size, while 310 gives 90 and 276 gives 124.
constexpr std::array<int, 8> kCrewY{287, 287, 296, 300, 296, 287, 310, 276};
constexpr int kCellWidth = 44;

CoveredPicture CrewMember(int n) {
    const float h = static_cast<float>(kGround - kCrewY[static_cast<size_t>(n)]);
    // `n` indexes both crew tables unchecked, so it must be 0-7. Craftsman 0 gets a single cell,
    // 44 wide; the others get two, arms down first and raised second.
    const int cells = n == 0 ? 1 : 2;
    SpriteCanvas c(kCellWidth * cells, static_cast<int>(h));
    for (int cell = 0; cell < cells; ++cell) {
        // Craftsman 0 stands proudly with his arms down; the others cheer.
        Craftsman(c, static_cast<float>(cell * kCellWidth), kCellWidth, h,
                  kCrew[static_cast<size_t>(n)], n != 0 && cell == 1);
    }
    return c.Resolve();
}

// The rival, in cells of 52 × 120: 0 facing the crew, 1 turning away, 2-5 walking off.
CoveredPicture Rival() {
    constexpr float kW = 52, kH = 120;
    SpriteCanvas c(static_cast<int>(kW * 6), static_cast<int>(kH));
    const Colour suit{90, 30, 120}, shirt{230, 230, 240}, hair{250, 220, 80}, skin{240, 206, 176};
    const Colour dark{20, 16, 24};
    for (int cell = 0; cell < 6; ++cell) {
        const float cx = cell * kW + kW / 2;
        // The sign flips from cell to cell to make the walk: at 6 the feet are 20 apart, at -6 the
        // legs cross and the feet are 4 apart the other way. The arms swing by half as much.
        const float stride = cell >= 2 ? ((cell % 2 == 0) ? 6.0f : -6.0f) : 0.0f;
        c.Line(cx - 4, 84, cx - 4 - stride, 116, 7, dark);
        c.Line(cx + 4, 84, cx + 4 + stride, 116, 7, dark);
        c.Polygon({{cx - 14, 38}, {cx + 14, 38}, {cx + 12, 88}, {cx - 12, 88}}, suit);
        if (cell <= 1) c.Polygon({{cx - 4, 38}, {cx + 4, 38}, {cx, 60}}, shirt);
        c.Line(cx - 13, 42, cx - 15 - stride / 2, 78, 6, suit);
        c.Line(cx + 13, 42, cx + 15 + stride / 2, 78, 6, suit);
        c.Rect(cx - 3, 30, cx + 3, 39, skin);
        c.Ellipse(cx, 22, 10, 12, skin);
        for (int i = 0; i < 5; ++i) {
            const float x = cx - 10 + i * 5;
            c.Polygon({{x - 3, 20}, {x + 1, 2.0f + (i % 2) * 4.0f}, {x + 4, 20}}, hair);
        }
        if (cell == 0) {
            c.Rect(cx - 9, 19, cx + 1, 24, dark);  // sunglasses, looking left
            c.Line(cx - 6, 30, cx - 1, 29, 1.2f, Colour{140, 60, 60});
        } else if (cell == 1) {
            c.Rect(cx - 8, 19, cx + 8, 24, dark);
        } else {
            // Has to follow the skin ellipse, since it covers the upper face to turn the front
            // view into a back view.
            c.Ellipse(cx, 16, 10, 7, hair);  // seen from behind
        }
    }
    return c.Resolve();
}

// The kusudama ball's halves, opened by `open` (0 shut, 1 wide), with the banner out to
// `banner` (0-1) and confetti in frame `confetti` (-1 none).
void Kusudama(SpriteCanvas& c, Lettering& letters, float ox, float open, float banner,
              int confetti) {
    constexpr float kR = 40;
    const float cx = ox + 70, hingeY = 24;
    const Colour gold{236, 196, 80}, red{220, 50, 50}, white{250, 250, 245};
    c.Line(cx, 0, cx, hingeY, 2.5f, Colour{200, 40, 40});
    if (banner > 0) {
        // The banner starts inside the shut ball, which spans rows 24 to 104, and is painted
        // before the halves so that they hide its upper part.
        const float top = hingeY + kR * 0.8f, length = 196 * banner;
        c.Rect(cx - 19, top, cx + 19, top + length, red);
        c.Rect(cx - 16, top, cx + 16, top + length - 3, white);
        static constexpr std::array<std::string_view, 4> kChars{"祝", "日", "本", "一"};
        for (size_t i = 0; i < kChars.size(); ++i) {
            const float y = top + 12 + static_cast<float>(i) * 44;
            // A character appears only once the banner is long enough to hold it whole. At
            // `banner` 0.5 the cloth ends at 56 + 98 = 154: the second character ends at 142 and
            // is drawn, the third would end at 186 and stops the loop.
            if (y + 30 > top + length) break;
            const Mask m = letters.Text(kChars[i], 30, kMincho, 700);
            c.Stamp(m, cx - Width(m) / 2, y, i == 0 ? red : Colour{20, 16, 24});
        }
    }
    for (const float side : {-1.0f, 1.0f}) {
        // Each half swings out around the hinge at the top.
        const float th = -side * open * 1.35f;
        const float ct = std::cos(th), st = std::sin(th);
        // Takes a point relative to the hinge, turns it and moves it into the picture. Both the
        // outline and the red spot go through it, so the spot stays fixed to its half.
        const auto turned = [&](float x, float y) {
            return Point{cx + x * ct - y * st, hingeY + x * st + y * ct};
        };
        std::vector<Point> half;
        // Nineteen points trace a half circle from the hinge to the ball's bottom; the polygon's
        // closing edge is the straight seam, where the two halves meet when `open` is 0.
        for (int i = 0; i <= 18; ++i) {
            const float t = -kPi / 2 + i * kPi / 18;
            half.push_back(turned(side * kR * std::cos(t), kR + kR * std::sin(t)));
        }
        c.Polygon(half, side < 0 ? gold : Colour{226, 180, 70});
        const Point band = turned(side * kR * 0.55f, kR);
        c.Disc(band.x, band.y, 6, red);
    }
    if (confetti >= 0) {
        const Colour colours[4] = {{250, 80, 80}, {250, 220, 80}, {100, 200, 250}, {250, 250, 250}};
        for (int i = 0; i < 26; ++i) {
            // Each frame moves a piece 5 right and 23 down, wrapping at the cell's width and after
            // 300 rows. Piece 10 goes from (105, 195) in frame 3 to (110, 218) in frame 4,
            // relative to the cell, and keeps its colour because that depends on `i` alone.
            const float x = ox + std::fmod(i * 37.0f + confetti * 5.0f, 140.0f);
            const float y = std::fmod(i * 71.0f + confetti * 23.0f, 300.0f) + 16;
            const float tilt = (i + confetti) % 3 - 1.0f;
            c.Polygon({{x - 2, y - 1 + tilt},
                       {x + 2, y - 1 - tilt},
                       {x + 2, y + 2 - tilt},
                       {x - 2, y + 2 + tilt}},
                      colours[i % 4]);
        }
    }
}

CoveredPicture KusudamaOpening(Lettering& letters) {
    SpriteCanvas c(140 * 9, 320);
    for (int k = 0; k < 9; ++k) {
        const float t = k / 8.0f;
        // One value drives both the halves and the banner, from shut at cell 0 to fully open at
        // cell 8. Confetti starts at cell 3 with the cell number as its frame.
        Kusudama(c, letters, k * 140.0f, t, t, k >= 3 ? k : -1);
    }
    return c.Resolve();
}

CoveredPicture KusudamaOpen(Lettering& letters) {
    SpriteCanvas c(140 * 7, 320);
    // Confetti frames 9-15 carry on from the opening's last frame, 8, with the ball and banner
    // left as that cell has them, so the fall continues without a jump.
    for (int k = 0; k < 7; ++k) Kusudama(c, letters, k * 140.0f, 1, 1, 9 + k);
    return c.Resolve();
}

}  // namespace

// The generator saves these as one group sharing a single set of colours, so a new picture here
// competes for entries with the rest. Only the background and the sunrises, with their gradients
// and glows, are dithered; the flat figures are not. A key for which FileOf finds no file makes
// the save fail.
std::vector<Painted> PaintEnding(Lettering& letters) {
    std::vector<Painted> out;
    out.push_back({"ending", Background(), true});
    for (int i = 0; i < 3; ++i) out.push_back({"sunrise" + std::to_string(i), Sunrise(i), true});
    for (int i = 0; i < 8; ++i)
        out.push_back({"sorbelshi" + std::to_string(i), CrewMember(i), false});
    out.push_back({"zelka", Rival(), false});
    out.push_back({"kusudama0", KusudamaOpening(letters), false});
    out.push_back({"kusudama1", KusudamaOpen(letters), false});
    return out;
}

}  // namespace assetgen::show_screens::event_art
