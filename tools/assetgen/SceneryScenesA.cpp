// Night scenes by the river, at the castle, in the amusement park and at the festival, and the
// pieces the painters share.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/SceneryScenes.hpp"

namespace assetgen::scenery {
namespace {

// Each painter builds its scene from back to front, because a later shape overwrites an earlier
// one, and returns its canvases in the order in which they are numbered and saved. The river and
// castle scenes begin with an opaque back picture followed by a front picture, while the park and
// festival scenes have a front picture alone. The near river and both park levels then append
// animation frames. Frames and front pictures repeat the same columns and centres as plain
// numbers, so moving a lamp, wheel or roof means changing both. The number of canvases for a level
// has to match the engine's scenery case, or the set is reported incomplete.
constexpr int32_t kW = 640;
constexpr int32_t kH = 480;
constexpr double kPi = 3.14159265358979;

// An opaque full-screen picture: dark land everywhere the sky and water do not reach.
Canvas Backdrop(const Palette& p) {
    Canvas c(kW, kH, p);
    // Filling every pixel first means that rows no later shape reaches stay dark land instead of
    // letting the flash colour through. Sky then opens the transparent part again, so it has to
    // come after this fill.
    c.Rect(0, 0, kW, kH, ix::kSilhouette + 1);
    return c;
}

// The double remainder keeps negative numbers inside the eight bulb colours: -1 % 8 is -1, plus 8
// gives 7, hence entry 167. Likewise 9 wraps to entry 161.
uint8_t Neon(int i) { return static_cast<uint8_t>(ix::kNeon + ((i % 8) + 8) % 8); }

}  // namespace

// Buildings are laid from left to right until x reaches x1, and the last one may run past it. One
// generator supplies widths, heights, shades and windows in turn, so adding or removing a single
// draw changes everything painted after it. Row `base` itself is not painted, which lets water or
// ground start there.
void PaintCity(Canvas& c, int32_t x0, int32_t x1, int32_t base, int32_t minH, int32_t maxH,
               uint32_t seed, std::vector<int32_t>* lightXs) {
    Dice dice(seed);
    for (int32_t x = x0; x < x1;) {
        // Taller skylines also get wider buildings: with maxH 120 the width is 10 to 53 columns,
        // with maxH 55 it is 10 to 42.
        const int32_t w = 10 + dice.Next(24 + maxH / 6);
        const int32_t h = minH + dice.Next(std::max(1, maxH - minH));
        const uint8_t shade = static_cast<uint8_t>(ix::kSilhouette + 1 + dice.Next(4));
        c.Rect(x, base - h, x + w, base, shade);
        // Windows on a grid; about a third of them lit.
        const int32_t cell = maxH > 90 ? 4 : 3;
        for (int32_t wy = base - h + 3; wy < base - 2; wy += cell) {
            for (int32_t wx = x + 2; wx < x + w - 2; wx += cell) {
                if (dice.Next(3) != 0) continue;
                const auto lit = static_cast<uint8_t>(ix::kWindow + dice.Next(4));
                c.Set(wx, wy, lit);
                if (cell == 4) c.Set(wx + 1, wy, lit);
                // Only the two brighter window shades qualify, and one in six of those is
                // reported, so the reflections stay sparse. The last draw happens only when a list
                // is passed, so the same seed gives a different city with and without `lightXs`.
                if (lightXs && lit >= ix::kWindow + 2 && dice.Next(6) == 0) lightXs->push_back(wx);
            }
        }
        if (dice.Next(5) == 0) c.Set(x + w / 2, base - h - 1, ix::kNeon);  // red roof light
        x += w + dice.Next(3);
    }
}

// Four triangles widen downwards and overlap, each starting a fifth of the height lower but being
// a third of the height tall. For height 250 the half-width grows from 41 to 124, so the tree ends
// up about as wide as it is high.
void PaintPine(Canvas& c, int32_t x, int32_t ground, int32_t height) {
    // The trunk is painted first so that the branches cover its upper part. The lowest triangle
    // ends about a fifteenth of the height above the ground, and the trunk fills that gap. The
    // minimum widths keep it visible on small trees.
    c.Rect(x - std::max(1, height / 30), ground - height / 4, x + std::max(2, height / 30) + 1,
           ground, ix::kSilhouette);
    for (int tier = 0; tier < 4; ++tier) {
        const int32_t top = ground - height + tier * height / 5;
        const int32_t w = height / 6 + tier * height / 9;
        c.Polygon({{x, top}, {x + w, top + height / 3}, {x - w, top + height / 3}},
                  static_cast<uint8_t>(ix::kTree + (tier & 1)));
    }
}

// Six overlapping discs form the crown. Their centres lie between half the size and the full size
// above the ground, so with the radius added the crown can rise above `size`: at size 60 the
// radius is 20 to 35 and the top can reach 95 rows.
void PaintRoundTree(Canvas& c, int32_t x, int32_t ground, int32_t size, uint32_t seed) {
    Dice dice(seed);
    c.Rect(x - size / 10, ground - size / 2, x + size / 10 + 1, ground, ix::kSilhouette);
    for (int i = 0; i < 6; ++i) {
        c.Disc(x + dice.Next(size) - size / 2, ground - size / 2 - dice.Next(size / 2 + 1),
               size / 3 + dice.Next(size / 4 + 1), static_cast<uint8_t>(ix::kTree + dice.Next(2)));
    }
}

// Needs x0 to the left of x1, since otherwise neither loop paints anything, and a spacing above
// zero, since otherwise the lantern loop never advances.
void PaintLanternString(Canvas& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t sag,
                        int32_t spacing, int32_t radius) {
    auto yAt = [&](int32_t x) {
        // The divisor is held at 1 or more so that two ends in the same column do not divide by
        // zero. The term 4t(1 - t) is 0 at both ends and 1 in the middle, so a sag of 14 lowers
        // the middle by 14 rows and the quarter points by about 10.
        const double t = static_cast<double>(x - x0) / std::max(1, x1 - x0);
        return static_cast<int32_t>(y0 + (y1 - y0) * t + sag * 4 * t * (1 - t));
    };
    for (int32_t x = x0; x <= x1; ++x) c.Set(x, yAt(x), ix::kSilhouette + 3);
    int i = 0;
    // Starting half a spacing in keeps lanterns off the poles and leaves an even gap where one
    // string meets the next.
    for (int32_t x = x0 + spacing / 2; x < x1; x += spacing, ++i) {
        // The centre lies one row more than the radius below the cord, so the lantern hangs from
        // it instead of covering it.
        const int32_t y = yAt(x) + radius + 1;
        c.Disc(x, y, radius, static_cast<uint8_t>(ix::kLantern + (i % 2)));
        c.Disc(x, y - radius / 3, std::max(1, radius / 2), static_cast<uint8_t>(ix::kLantern + 3));
        c.Rect(x - radius / 2, y + radius, x + radius / 2 + 1, y + radius + 2, ix::kSilhouette);
    }
}

// ---- background 6: the river through the city, a bridge and river barges ----

std::vector<Canvas> PaintRiver(int level, const Palette& p) {
    // The far view gives two layers, the near view seven, because the five surface frames exist
    // only there.
    const bool near = level == 1;
    const int32_t horizon = near ? 380 : 405;
    const int32_t waterTop = near ? 420 : 414;
    std::vector<Canvas> out;

    Canvas back = Backdrop(p);
    back.Sky(horizon, near ? 61 : 60);
    // The ridge starts slightly below the horizon and is filled down to the water, so the city
    // painted next stands in front of it with no open strip between them.
    back.Land(Ridge(kW, horizon + 4, near ? 30 : 16, 6), waterTop, ix::kFarHill);
    std::vector<int32_t> lights;
    PaintCity(back, 0, kW, waterTop, near ? 30 : 12, near ? 120 : 55, near ? 611 : 610, &lights);
    back.Water(waterTop);
    // The streaks must follow Water, which would otherwise paint over them. Using the index as the
    // seed gives each light its own broken pattern.
    for (size_t i = 0; i < lights.size(); ++i)
        back.Reflection(lights[i], waterTop + 1, near ? 40 : 30, ix::kShimmerGold,
                        static_cast<uint32_t>(i));
    out.push_back(std::move(back));

    // Front: the broadcasting tower (in front of the fireworks: a tapering lattice with a lit
    // deck and red lamps), the embankments with their trees, and the bridge with its lamps.
    Canvas front(kW, kH, p);
    const int32_t tx = near ? 470 : 505;
    const int32_t top = near ? 90 : 250;
    const int32_t foot = near ? 34 : 16;
    front.Polygon({{tx - 1, top}, {tx + 1, top}, {tx + foot, waterTop}, {tx - foot, waterTop}},
                  ix::kSilhouette + 2);
    for (int32_t y = top + 20; y < waterTop - 6; y += near ? 14 : 8) {
        // The brace's half-width follows the tower's taper; multiplying before dividing keeps the
        // integer result from collapsing to zero. Near, at row 110, it is 1 + 20 * 34 / 330 = 3,
        // and it approaches the foot width of 34 near the water.
        const int32_t half = 1 + (y - top) * foot / (waterTop - top);
        front.Line(tx - half, y, tx + half, y + (near ? 10 : 6), ix::kSilhouette + 5);
    }
    const int32_t deck = top + (waterTop - top) / 3;
    front.Rect(tx - (near ? 12 : 6), deck, tx + (near ? 13 : 7), deck + (near ? 8 : 4),
               ix::kWindow + 2);
    front.Set(tx, top - 1, ix::kNeon);
    front.Set(tx, deck - 20, ix::kNeon);
    const int32_t deckY = near ? 402 : 428;
    const int32_t rise = near ? 12 : 6;
    // Rows count downwards, so `rise` is how far the ends drop below the middle. Near, the deck is
    // at row 402 at column 320, 405 at column 160 and 414 at column 0. Railing, piers and lamps
    // all take their row from here and so follow the same curve.
    auto deckAt = [&](int32_t x) {
        const double t = (x - 320.0) / 320.0;
        return deckY + static_cast<int32_t>(rise * t * t);
    };
    for (int32_t x = 0; x < kW; ++x) {
        const int32_t y = deckAt(x);
        front.Rect(x, y, x + 1, y + (near ? 9 : 5), ix::kSilhouette + 2);
        front.Set(x, y - (near ? 6 : 3), ix::kStone + 1);  // railing
    }
    for (int32_t x = 30; x < kW; x += near ? 150 : 110) {
        front.Rect(x - (near ? 7 : 4), deckAt(x), x + (near ? 7 : 4), kH, ix::kSilhouette + 1);
    }
    for (int32_t x = 12; x < kW; x += near ? 32 : 22) {
        const int32_t y = deckAt(x);
        front.Line(x, y, x, y - (near ? 14 : 8), ix::kSilhouette + 3);
        front.Disc(x, y - (near ? 15 : 9), near ? 2 : 1, 170);
        // The streak begins well below the deck so that it falls on the water and not on the
        // bridge. The lamp's column serves as the seed.
        front.Reflection(x, y + (near ? 30 : 16), near ? 26 : 12, ix::kShimmerGold,
                         static_cast<uint32_t>(x));
    }
    const int32_t bank = near ? 452 : 462;
    // The banks come after the bridge so that they hide the feet of piers and lamp reflections at
    // the sides, and the trees follow so that they stand on the banks.
    front.Polygon({{0, bank - 10}, {140, bank}, {175, kH}, {0, kH}}, ix::kSilhouette);
    front.Polygon({{kW, bank - 14}, {500, bank}, {470, kH}, {kW, kH}}, ix::kSilhouette);
    PaintRoundTree(front, 40, bank - 6, near ? 60 : 34, 1);
    PaintRoundTree(front, 600, bank - 8, near ? 70 : 40, 2);
    // Two barges on the water with lanterns.
    for (int32_t bx : {near ? 150 : 200, near ? 400 : 380}) {
        const int32_t by = near ? 458 : 452;
        front.Polygon({{bx - 40, by}, {bx + 40, by}, {bx + 32, by + 8}, {bx - 32, by + 8}},
                      ix::kSilhouette + 1);
        for (int32_t lx = bx - 30; lx <= bx + 30; lx += 12)
            front.Disc(lx, by - 3, 2, ix::kLantern + 2);
    }
    out.push_back(std::move(front));

    if (near) {
        // Five frames of the river surface under the bridge: the lamps' reflections ripple.
        for (int f = 0; f < 5; ++f) {
            Canvas strip(kW, 45, p);
            Dice dice(static_cast<uint32_t>(900 + f));
            // The start and step are those of the near bridge lamps, so each rippling streak lies
            // under a lamp. Changing the lamp spacing means changing it here too.
            for (int32_t x = 12; x < kW; x += 32) {
                for (int32_t y = 2; y < 45; y += 3) {
                    const int32_t sway =
                        static_cast<int32_t>(3 * std::sin((y * 0.35) + f * 2 * kPi / 5 + x));
                    // Streaks widen and dim towards the viewer: the half-width is 1 or 2 at the
                    // top and 4 or 5 at the bottom, while the shade falls from entry 227 to 224.
                    // The min keeps the shade from leaving the gold range.
                    const int32_t half = 1 + y / 14 + dice.Next(2);
                    const auto shade =
                        static_cast<uint8_t>(ix::kShimmerGold + 3 - std::min(3, y / 12));
                    for (int32_t k = -half; k <= half; ++k) strip.Set(x + sway + k, y, shade);
                }
            }
            for (int i = 0; i < 40; ++i) {
                const int32_t x = dice.Next(kW), y = dice.Next(45);
                strip.Rect(x, y, x + 3 + dice.Next(6), y + 1, ix::kShimmerWhite);
            }
            out.push_back(std::move(strip));
        }
    }
    return out;
}

// ---- background 7: the castle on its hill ----

namespace {

// A keep of `tiers` storeys centred on x with its stone base standing on `ground`; unit is the
// height of one storey.
void PaintKeep(Canvas& c, int32_t x, int32_t ground, int32_t unit) {
    const int32_t baseH = unit * 3 / 2;
    c.Polygon({{x - unit * 3, ground},
               {x + unit * 3, ground},
               {x + unit * 5 / 2, ground - baseH},
               {x - unit * 5 / 2, ground - baseH}},
              ix::kStone + 1);
    int32_t y = ground - baseH;
    int32_t half = unit * 5 / 2 - unit / 4;
    for (int tier = 0; tier < 4; ++tier) {
        const int32_t wallTop = y - unit;
        // Both wall halves use lit-face entries, which belong to the flash ranges, so the keep
        // brightens with the bursts while its windows and roofs stay dark.
        c.Rect(x - half, wallTop, x, y, ix::kLitFace + 4);  // the side facing the fireworks
        c.Rect(x, wallTop, x + half, y, ix::kLitFace + 2);
        for (int32_t wx = x - half + unit / 3; wx < x + half - unit / 4;
             wx += std::max(3, unit / 2))
            c.Rect(wx, wallTop + unit / 3, wx + std::max(1, unit / 6), wallTop + unit * 2 / 3,
                   ix::kSilhouette);
        // Roof: wider than the wall, with turned-up eaves.
        const int32_t roofTop = wallTop - unit / 2;
        // The roof reaches one row into the wall, so no gap can show between them.
        c.Polygon({{x - half - unit / 2, wallTop + 1},
                   {x - half - unit * 3 / 4, wallTop - unit / 4},
                   {x - half / 2, roofTop},
                   {x + half / 2, roofTop},
                   {x + half + unit * 3 / 4, wallTop - unit / 4},
                   {x + half + unit / 2, wallTop + 1}},
                  ix::kSilhouette + 4);
        y = roofTop;
        // Each storey is three quarters as wide as the one below: for unit 32 the half-widths are
        // 72, 54, 40 and 30.
        half = half * 3 / 4;
    }
    // Golden fish at the ridge ends.
    c.Disc(x - half, y - 1, std::max(1, unit / 6), 170);
    c.Disc(x + half, y - 1, std::max(1, unit / 6), 170);
}

}  // namespace

std::vector<Canvas> PaintCastle(int level, const Palette& p) {
    const bool near = level == 1;
    const int32_t horizon = near ? 430 : 420;
    std::vector<Canvas> out;

    Canvas back = Backdrop(p);
    back.Sky(horizon, near ? 71 : 70);
    back.Land(Ridge(kW, horizon + 2, near ? 50 : 40, 7), kH, ix::kFarHill + 1);
    // The castle hill with its woods; seen from near, the castle stands to the right, out of the
    // sky where the shells burst.
    const int32_t hillTop = near ? 400 : 372;
    // The hill in the back picture and the keep in the front picture share this centre and
    // `hillTop`, which is what keeps the castle standing on its hill although the two are separate
    // layers.
    const int32_t cx = near ? 535 : 400;
    back.Polygon({{cx - (near ? 330 : 170), kH},
                  {cx - (near ? 120 : 60), hillTop},
                  {cx + (near ? 130 : 70), hillTop},
                  {cx + (near ? 340 : 190), kH}},
                 ix::kHill);
    for (int i = 0; i < 14; ++i)
        PaintRoundTree(back, cx - (near ? 300 : 160) + i * (near ? 46 : 24),
                       hillTop + (near ? 50 : 30) + (i % 3) * 6, near ? 30 : 16,
                       static_cast<uint32_t>(i));
    back.Water(near ? 462 : 446);
    back.Reflection(cx, near ? 463 : 447, near ? 17 : 33, ix::kShimmerWhite, 5);
    out.push_back(std::move(back));

    // The keep stands in front of the fireworks, on the hill of the back picture.
    Canvas front(kW, kH, p);
    // Two rows below the hilltop, so the stone base sinks slightly into the hill rather than
    // floating on its edge.
    PaintKeep(front, cx, hillTop + 2, near ? 32 : 16);
    const int32_t wall = near ? 448 : 458;
    front.Rect(0, wall, kW, kH, ix::kStone);
    for (int32_t x = 0; x < kW; x += near ? 28 : 18) {
        // Courses whose y / 7 is odd are shifted by 9 columns to break up the joints. In the far
        // view the rows 461, 468 and 475 give 65, 66 and 67, so the shift alternates.
        for (int32_t y = wall + 3; y < kH; y += near ? 10 : 7)
            front.Line(x + ((y / 7) & 1) * 9, y, x + ((y / 7) & 1) * 9 + (near ? 24 : 15), y,
                       ix::kStone + 1);
    }
    front.Rect(0, wall - 3, kW, wall, ix::kPlaster + 1);
    for (int32_t x = 20; x < kW; x += near ? 120 : 90) {
        front.Rect(x - 1, wall - (near ? 24 : 14), x + 2, wall - 3, ix::kSilhouette);
        front.Disc(x, wall - (near ? 28 : 17), near ? 5 : 3, ix::kLantern + 2);
    }
    PaintPine(front, 40, wall + 10, near ? 250 : 140);
    PaintPine(front, 95, wall + 10, near ? 160 : 90);
    // Seen from near, a low pine before the castle's foot; from far, a tall one beside it.
    PaintPine(front, near ? 630 : 600, wall + 10, near ? 120 : 130);
    out.push_back(std::move(front));
    return out;
}

// ---- background 8: the amusement park, its big wheel and carousel ----

namespace {

// The wheel's frame: rim, spokes and legs; bulbs are the animated layers.
void PaintWheelFrame(Canvas& c, int32_t cx, int32_t cy, int32_t r, int32_t ground) {
    // Half-degree steps put neighbouring rim points under half a pixel apart at radius 52 and
    // about 1.6 pixels apart at radius 185, so a larger wheel would show a more dotted rim.
    for (int a = 0; a < 720; ++a) {
        const double t = a * kPi / 360;
        c.Set(cx + static_cast<int32_t>(r * std::cos(t)),
              cy + static_cast<int32_t>(r * std::sin(t)), ix::kSilhouette + 5);
        c.Set(cx + static_cast<int32_t>((r - 2) * std::cos(t)),
              cy + static_cast<int32_t>((r - 2) * std::sin(t)), ix::kSilhouette + 5);
    }
    for (int s = 0; s < 12; ++s) {
        const double t = s * kPi / 6;
        c.Line(cx, cy, cx + static_cast<int32_t>(r * std::cos(t)),
               cy + static_cast<int32_t>(r * std::sin(t)), ix::kSilhouette + 4);
        // Gondolas hang below the rim.
        const int32_t gx = cx + static_cast<int32_t>(r * std::cos(t));
        const int32_t gy = cy + static_cast<int32_t>(r * std::sin(t));
        // The cabin is always drawn downwards from its rim point, whatever the spoke's angle, so
        // it hangs upright all round the wheel.
        c.Rect(gx - r / 25 - 1, gy + 1, gx + r / 25 + 2, gy + r / 14 + 3, ix::kSilhouette + 3);
    }
    c.Line(cx, cy, cx - r / 3, ground, ix::kSilhouette + 3, std::max(2, r / 30));
    c.Line(cx, cy, cx + r / 3, ground, ix::kSilhouette + 3, std::max(2, r / 30));
    c.Disc(cx, cy, std::max(2, r / 20), ix::kSilhouette + 5);
}

// Bulbs of the wheel for frame f of n: the rim's colours run round, a pulse runs out the spokes.
void PaintWheelBulbs(Canvas& c, int32_t cx, int32_t cy, int32_t r, int f, int n) {
    const int rimBulbs = r > 100 ? 48 : 24;
    for (int i = 0; i < rimBulbs; ++i) {
        const double t = i * 2 * kPi / rimBulbs;
        const int32_t x = cx + static_cast<int32_t>((r + 3) * std::cos(t));
        const int32_t y = cy + static_cast<int32_t>((r + 3) * std::sin(t));
        // Two bulbs in three are lit, and the dark one moves back by one bulb with each frame.
        // Colours are shared by groups of four bulbs and move by a whole group per frame.
        const bool on = (i + f) % 3 != 0;
        c.Disc(x, y, r > 100 ? 2 : 1, on ? Neon(i / 4 + f) : static_cast<uint8_t>(169));
    }
    const int along = r > 100 ? 8 : 4;
    for (int s = 0; s < 12; ++s) {
        // The extra 15 degrees place these rows of bulbs midway between the frame's spokes.
        // Dividing by along + 1 below keeps the outermost bulb inside the rim.
        const double t = s * kPi / 6 + kPi / 12;
        for (int j = 1; j <= along; ++j) {
            const int32_t x = cx + static_cast<int32_t>(r * j / (along + 1) * std::cos(t));
            const int32_t y = cy + static_cast<int32_t>(r * j / (along + 1) * std::sin(t));
            // Maps the bulb's place on the spoke to the frame in which the pulse reaches it, and
            // lights it one frame either side. With n = 10 and along = 8, bulbs 3 and 4 map to 3
            // and 5, so both are lit in frame 4.
            const bool on = std::abs(j * n / along - f) <= 1;
            c.Set(x, y, on ? ix::kNeon + 7 : static_cast<uint8_t>(168));
            if (r > 100) c.Set(x + 1, y, on ? Neon(s) : static_cast<uint8_t>(168));
        }
    }
}

}  // namespace

std::vector<Canvas> PaintPark(int level, const Palette& p) {
    std::vector<Canvas> out;
    Canvas front(kW, kH, p);
    if (level == 0) {
        const int32_t ground = 452;
        // The coaster: a track on trestles.
        for (int32_t x = 0; x < 230; ++x) {
            // One wave is about 140 columns long and swings between rows 370 and 414, with a
            // trestle every 14 columns.
            const int32_t y = 392 + static_cast<int32_t>(22 * std::sin(x * 0.045));
            front.Rect(x, y, x + 1, y + 3, ix::kSilhouette + 4);
            if (x % 14 == 0) front.Line(x, y + 3, x, ground, ix::kSilhouette + 3);
        }
        PaintWheelFrame(front, 320, 410, 52, ground + 8);
        // Tents and booths with lit fronts.
        Dice dice(8);
        for (int32_t x = 380; x < kW; x += 36) {
            const int32_t h = 14 + dice.Next(12);
            front.Polygon({{x, ground - h}, {x + 16, ground - h - 12}, {x + 32, ground - h}},
                          static_cast<uint8_t>(ix::kLacquer + dice.Next(2)));
            front.Rect(x + 2, ground - h, x + 30, ground, ix::kSilhouette + 2);
            front.Rect(x + 6, ground - h + 4, x + 26, ground - 3,
                       static_cast<uint8_t>(ix::kWindow + 1 + dice.Next(3)));
        }
        // Painted after the wheel and booths so that it covers the feet of the wheel's legs, which
        // run 8 rows below the ground line.
        front.Rect(0, ground, kW, kH, ix::kSilhouette);
        for (int32_t x = 6; x < kW; x += 26) front.Disc(x, ground + 3, 1, 170);
        PaintRoundTree(front, 250, ground, 24, 3);
        PaintRoundTree(front, 400, ground, 20, 4);
        out.push_back(std::move(front));
        for (int f = 0; f < 5; ++f) {
            Canvas bulbs(160, 120, p);
            // The wheel's centre is (80, 60) here and (320, 410) in the front picture, so the
            // bulbs meet the rim only when this canvas is placed at (240, 350). Radius, bulb
            // offset and bulb size reach 56, which fits the half-height of 60.
            PaintWheelBulbs(bulbs, 80, 60, 52, f, 5);
            out.push_back(std::move(bulbs));
        }
        return out;
    }

    const int32_t ground = 444;
    PaintWheelFrame(front, 200, 250, 185, ground + 20);
    // The carousel: a striped tent on a lit drum.
    front.Polygon({{370, 362}, {490, 296}, {610, 362}}, ix::kLacquer + 2);
    // Eight pale triangles, 15 columns wide at the foot and 30 apart, share the tent's peak; the
    // red between them is the tent painted underneath.
    for (int k = 0; k < 8; ++k)
        front.Polygon({{490, 296}, {370 + k * 30, 362}, {385 + k * 30, 362}}, ix::kPlaster + 2);
    front.Rect(380, 362, 600, 372, ix::kLacquer + 1);
    front.Rect(385, 372, 595, 430, ix::kWindow);
    for (int32_t x = 395; x < 590; x += 22) {
        front.Line(x, 372, x, 430, ix::kStone + 2, 2);
        front.Polygon({{x - 8, 405}, {x + 8, 405}, {x + 6, 414}, {x - 6, 414}}, ix::kPlaster + 3);
    }
    front.Rect(375, 430, 605, 440, ix::kStone + 2);
    front.Rect(0, ground, kW, kH, ix::kSilhouette);
    for (int32_t x = 10; x < kW; x += 40) {
        front.Line(x, ground, x, ground - 30, ix::kSilhouette + 3);
        front.Disc(x, ground - 32, 2, 171);
    }
    out.push_back(std::move(front));
    for (int f = 0; f < 10; ++f) {
        Canvas bulbs(400, 480, p);
        // Same centre and radius as the near wheel frame, so this canvas lines up when placed at
        // the picture's top left corner.
        PaintWheelBulbs(bulbs, 200, 250, 185, f, 10);
        out.push_back(std::move(bulbs));
    }
    for (int f = 0; f < 5; ++f) {
        Canvas lights(300, 199, p);  // placed at (340, 281)
        for (int k = 0; k < 24; ++k) {
            // With the placement above, the row starts at column 372 and row 362, on the lower
            // edge of the tent roof. The dark bulb, one in five, moves one place to the left with
            // each frame.
            const int32_t x = 32 + k * 10;
            const int32_t y = 81 + (k % 2) * 3;
            lights.Disc(x, y, 2, (k + f) % 5 == 0 ? static_cast<uint8_t>(169) : Neon(k + f));
        }
        for (int k = 0; k < 12; ++k) {  // along the roof edges
            // The two edges run in opposite phase, and both start at (150, 15), just at the tent's
            // peak. There the second write decides the colour.
            lights.Set(150 - k * 10, 15 + k * 5, (k + f) % 2 ? ix::kNeon + 2 : ix::kNeon + 7);
            lights.Set(150 + k * 10, 15 + k * 5, (k + f) % 2 ? ix::kNeon + 7 : ix::kNeon + 2);
        }
        lights.Disc(150, 13, 3, Neon(f * 2));
        out.push_back(std::move(lights));
    }
    return out;
}

// ---- background 9: the summer festival, stalls and lanterns ----

std::vector<Canvas> PaintFestival(int level, const Palette& p) {
    const bool near = level == 1;
    Canvas front(kW, kH, p);
    const int32_t ground = near ? 470 : 466;
    // Scales the gate's widths and beam thicknesses for the near view; its height, the stalls and
    // the figures have their own near and far sizes.
    const int32_t unit = near ? 2 : 1;
    // The shrine gate on the left.
    const int32_t gx = near ? 90 : 80;
    const int32_t gh = near ? 200 : 100;
    front.Rect(gx - 40 * unit, ground - gh, gx - 34 * unit, ground, ix::kLacquer + 1);
    front.Rect(gx + 34 * unit, ground - gh, gx + 40 * unit, ground, ix::kLacquer + 1);
    front.Polygon({{gx - 58 * unit, ground - gh - 6 * unit},
                   {gx + 58 * unit, ground - gh - 6 * unit},
                   {gx + 52 * unit, ground - gh + 2 * unit},
                   {gx - 52 * unit, ground - gh + 2 * unit}},
                  ix::kSilhouette + 2);
    front.Rect(gx - 46 * unit, ground - gh + 14 * unit, gx + 46 * unit, ground - gh + 19 * unit,
               ix::kLacquer + 1);
    // A row of stalls with striped awnings and lit counters.
    Dice dice(near ? 91 : 90);
    const int32_t stallW = near ? 96 : 52;
    const int32_t stallH = near ? 70 : 36;
    for (int32_t x = gx + 50 * unit; x < kW; x += stallW + 4) {
        front.Rect(x, ground - stallH, x + stallW, ground, ix::kSilhouette + 2);
        front.Rect(x + 4, ground - stallH + stallH / 3, x + stallW - 4, ground - stallH / 4,
                   static_cast<uint8_t>(ix::kWindow + 2 + dice.Next(2)));
        // The stripe width is both the loop step and the divisor in the colour test, so
        // neighbouring stripes always alternate: near, columns 187 and 199 give 15 and 16, red
        // then white. The two have to be changed together.
        for (int32_t ax = x - 3; ax < x + stallW + 3; ax += near ? 12 : 8)
            front.Polygon({{ax, ground - stallH - (near ? 14 : 8)},
                           {ax + (near ? 12 : 8), ground - stallH - (near ? 14 : 8)},
                           {ax + (near ? 12 : 8), ground - stallH + 3},
                           {ax, ground - stallH + 3}},
                          ((ax / (near ? 12 : 8)) & 1) ? ix::kLacquer + 2 : ix::kPlaster + 2);
        // Figures in front of the counter.
        for (int k = 0; k < 2; ++k) {
            // The margins keep a whole figure within its stall: near, the offset is 10 to 85 and
            // the body reaches 6 columns to either side, inside a width of 96.
            const int32_t px = x + 10 + dice.Next(stallW - 20);
            front.Disc(px, ground - (near ? 34 : 18), near ? 5 : 3, ix::kSilhouette);
            front.Rect(px - (near ? 6 : 3), ground - (near ? 28 : 15), px + (near ? 7 : 4), ground,
                       ix::kSilhouette);
        }
    }
    front.Rect(0, ground, kW, kH, ix::kSilhouette);
    // Lantern strings between poles above the stalls; seen from near they hang just over the
    // awnings, below the sky where the shells burst.
    const int32_t poleTop = ground - stallH - 50;
    // Each string ends at the next pole, so pole distance and string length must stay equal. Near,
    // the cord sags from row 350 to at most 364 and its lanterns end by row 378, clear of the
    // awnings that begin at row 386.
    for (int32_t x = 0; x < kW; x += near ? 160 : 110) {
        front.Rect(x - 1, poleTop, x + 2, ground, ix::kSilhouette + 3);
        PaintLanternString(front, x, poleTop, x + (near ? 160 : 110), poleTop, 14, near ? 22 : 14,
                           near ? 6 : 3);
    }
    PaintRoundTree(front, kW - 20, ground, near ? 90 : 50, 9);
    // Either level gives exactly one layer, with no back picture and no animation frames.
    return {std::move(front)};
}

}  // namespace assetgen::scenery
