// Night scenes at the mountain lake, across the bay from the volcano, at the wooden arch bridge,
// at the island, at the big suspension bridge and at the ballpark.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/SceneryScenes.hpp"

namespace assetgen::scenery {
namespace {

// Paints whole night backdrops in code, as lists of palette-indexed canvases. Each painter picks a
// near or a wide layout from the level number, draws a filled back picture from the sky forwards,
// then adds unfilled front pictures or shimmer strips and returns them all in a fixed order. Later
// shapes overwrite earlier ones, so the sequence of drawing calls is what puts one thing in front
// of another. Scatter comes from fixed seeds or plain arithmetic on the column.
constexpr int32_t kW = 640;
constexpr int32_t kH = 480;

// Covers the whole canvas with a dark shade first, so a gap left between later shapes shows that
// shade. Front canvases are built without this step and stay as constructed wherever nothing is
// drawn.
Canvas Backdrop(const Palette& p) {
    Canvas c(kW, kH, p);
    c.Rect(0, 0, kW, kH, ix::kSilhouette + 1);
    return c;
}

// Lights strung along a shore line.
void ShoreLights(Canvas& c, int32_t x0, int32_t x1, int32_t y, uint32_t seed, bool reflect) {
    Dice dice(seed);
    // The fixed 3 keeps the loop advancing even when the draw is zero.
    for (int32_t x = x0; x < x1; x += 3 + dice.Next(9)) {
        const auto shade = static_cast<uint8_t>(ix::kWindow + 1 + dice.Next(3));
        c.Set(x, y - dice.Next(3), shade);
        // The draw happens only when reflect is true, so the same seed places its lights
        // differently with and without reflections.
        if (reflect && dice.Next(3) == 0)
            c.Reflection(x, y + 4, 14, ix::kShimmerGold, static_cast<uint32_t>(x));
    }
}

// Water shimmer frames: streaks that shift with the frame.
Canvas ShimmerStrip(const Palette& p, int32_t height, int f, uint32_t seed, uint8_t shade) {
    // The frame number is mixed into the seed, so each frame has its own repeatable set of 90
    // streaks. The height must be more than 2, because height - 2 is the range of the row draw.
    Canvas strip(kW, height, p);
    Dice dice(seed + static_cast<uint32_t>(f) * 7919u);
    for (int i = 0; i < 90; ++i) {
        const int32_t x = dice.Next(kW), y = 2 + dice.Next(height - 2);
        // Streaks may grow longer towards the bottom: the draw's range is 8 at y = 2 and 22 at y =
        // 59. Those in the top third sit two palette steps higher.
        strip.Rect(x, y, x + 2 + dice.Next(8 + y / 4), y + 1,
                   static_cast<uint8_t>(shade + dice.Next(2) + (y < height / 3 ? 2 : 0)));
    }
    return strip;
}

}  // namespace

// ---- background 10: the great mountain over the lake ----

std::vector<Canvas> PaintFuji(int level, const Palette& p) {
    // Level 1 returns the back picture followed by five shimmer frames; any other level returns
    // the back picture and one foreground. Callers have to index the list accordingly.
    const bool near = level == 1;
    const int32_t shore = near ? 420 : 440;
    const int32_t peakY = near ? 150 : 236;
    // In the near view the foot of the mountain spans x = -200 to 840, so its slopes leave the
    // canvas on both sides.
    const int32_t baseHalf = near ? 520 : 280;
    const int32_t cap = near ? 130 : 60;
    std::vector<Canvas> out;
    Canvas back = Backdrop(p);
    back.Sky(shore, near ? 101 : 100);
    back.Land(Ridge(kW, shore, 18, 10), shore, ix::kFarHill);
    const int32_t top = near ? 26 : 14;  // half width of the flat summit
    back.Polygon({{320 - baseHalf, shore}, {320 - top, peakY}, {320, peakY}, {320, shore}},
                 ix::kLitFace + 1);
    back.Polygon({{320, peakY}, {320 + top, peakY}, {320 + baseHalf, shore}, {320, shore}},
                 ix::kMountain + 1);
    // Snow on the upper slopes, with ragged gullies.
    std::vector<std::pair<int32_t, int32_t>> snow{{320 - top, peakY}, {320 + top, peakY}};
    const int32_t capY = peakY + cap;
    // Half width of the slope at the snow line, by similar triangles between summit and shore. The
    // wide view gives 14 + 266 * 60 / 204 = 92. Multiplying before dividing keeps the integer
    // result precise.
    const int32_t capHalf = top + (baseHalf - top) * cap / (shore - peakY);
    for (int k = 0; k <= 12; ++k) {
        // Walks from right to left, because the outline already ends at the right of the summit
        // and must close at the left. With capHalf 92, k = 0, 6 and 12 give x = 412, 320 and 228.
        const int32_t x = 320 + capHalf - k * 2 * capHalf / 12;
        // Odd points hang a third of the cap lower to form the ragged tongues, while the last term
        // lifts the edge towards both sides. With cap 60, k = 1 lies 20 - 10 = 10 rows below capY
        // and k = 0 lies 12 above it.
        snow.emplace_back(x, capY + ((k & 1) ? cap / 3 : 0) - std::abs(6 - k) * cap / 30);
    }
    back.Polygon(snow, ix::kSnow + 2);
    // Goes over the left half of the snow just painted, so it has to follow it.
    back.Polygon({{320 - top, peakY}, {320, peakY}, {320, capY + cap / 4}, {320 - capHalf, capY}},
                 ix::kLitFace + 5);
    // The water comes before the reflection streaks and the shore lights, which would otherwise be
    // painted over.
    back.Water(shore);
    for (int32_t x = 320 - capHalf; x < 320 + capHalf; x += 6)
        back.Reflection(x, shore + 6 + (near ? 10 : 4), near ? 30 : 20, ix::kShimmerWhite - 2,
                        static_cast<uint32_t>(x));
    ShoreLights(back, 0, kW, shore - 1, 10, true);
    out.push_back(std::move(back));

    if (!near) {
        Canvas front(kW, kH, p);
        front.Polygon({{0, 458}, {120, 466}, {200, kH}, {0, kH}}, ix::kSilhouette);
        front.Polygon({{kW, 452}, {520, 468}, {480, kH}, {kW, kH}}, ix::kSilhouette);
        // Blades vary by arithmetic on x instead of dice: the lean runs from -3 to 3 and the tip
        // from row 452 up to 440. For x = 9 the tip is at (8, 441).
        for (int32_t x = 0; x < 190; x += 3)
            front.Line(x, 470, x + (x % 7) - 3, 452 - (x * 7) % 13, ix::kTree + 1);
        PaintPine(front, 560, 470, 70);
        PaintPine(front, 610, 470, 90);
        out.push_back(std::move(front));
        return out;
    }
    // The strip height of 60 equals the rows from the near shore at 420 to the canvas bottom at
    // 480, so the two must change together.
    for (int f = 0; f < 5; ++f) out.push_back(ShimmerStrip(p, 60, f, 1000, ix::kShimmerWhite - 2));
    return out;
}

// ---- background 11: the smoking volcano across the bay ----

std::vector<Canvas> PaintVolcano(int level, const Palette& p) {
    const bool near = level == 1;
    const int32_t shore = near ? 418 : 430;
    const double s = near ? 1.7 : 1.0;
    // Scales wide-view coordinates about the middle column, while Y scales about the waterline:
    // Y(430) is the shore at either scale, so the foot stays on the water. In the near view X(370)
    // is 405, and Y(312) is 418 - 200 = 218, the fraction being cut off.
    auto X = [&](int32_t x) { return 320 + static_cast<int32_t>((x - 320) * s); };
    auto Y = [&](int32_t y) { return shore - static_cast<int32_t>((430 - y) * s); };
    std::vector<Canvas> out;
    Canvas back = Backdrop(p);
    back.Sky(shore, near ? 111 : 110);
    back.Polygon({{X(130), shore},
                  {X(250), Y(330)},
                  {X(290), Y(300)},
                  {X(330), Y(312)},
                  {X(370), Y(290)},
                  {X(420), Y(318)},
                  {X(620), shore}},
                 ix::kMountain + 1);
    // Reuses the first three points of the full outline, so the lit face shares its left edge
    // exactly.
    back.Polygon({{X(130), shore}, {X(250), Y(330)}, {X(290), Y(300)}, {X(300), shore}},
                 ix::kLitFace + 2);
    // The plume drifts up and to the right, lit from below.
    Dice dice(11);
    for (int i = 0; i < 26; ++i) {
        const int32_t x = X(370) + i * static_cast<int32_t>(7 * s) + dice.Next(8);
        const int32_t y = Y(286) - i * static_cast<int32_t>(6 * s) - dice.Next(6);
        // Puffs swell as they climb, from radius 6 to 36 in the wide view. The step between
        // centres is truncated to whole pixels before it is multiplied by i, so the near view
        // moves 11 across and 10 up per puff.
        const int32_t r = static_cast<int32_t>((6 + i * 1.2) * s);
        back.Disc(x, y, r, i % 3 == 0 ? ix::kSmoke + 1 : ix::kSmoke);
        // Only the four puffs nearest the crater get a lit patch, set down and to the left of
        // their centre.
        if (i < 4) back.Disc(x - r / 3, y + r / 3, r / 2, ix::kLitFace + 4);
    }
    // Painted after the plume, whose first puffs overlap the crater and would hide it.
    back.Disc(X(370), Y(290), static_cast<int32_t>(3 * s), ix::kLantern + 1);  // the crater's glow
    back.Water(shore);
    ShoreLights(back, X(140), X(600), shore, 111, true);
    out.push_back(std::move(back));

    Canvas front(kW, kH, p);
    const int32_t prom = near ? 448 : 462;
    front.Rect(0, prom, kW, kH, ix::kStone);
    front.Line(0, prom - (near ? 12 : 7), kW, prom - (near ? 12 : 7), ix::kStone + 2);
    for (int32_t x = 0; x < kW; x += near ? 16 : 10)
        front.Line(x, prom, x, prom - (near ? 12 : 7), ix::kStone + 2);
    for (int32_t x = 60; x < kW; x += near ? 180 : 130) {
        front.Line(x, prom, x, prom - (near ? 50 : 30), ix::kSilhouette + 3, 2);
        front.Disc(x, prom - (near ? 52 : 32), near ? 4 : 2, 171);
    }
    // Palms at the edges.
    for (int32_t px : {30, 610}) {
        const int32_t h = near ? 190 : 110;
        front.Line(px, prom, px + (px < 320 ? 12 : -12), prom - h, ix::kSilhouette, near ? 6 : 4);
        // Repeats the trunk's upper end, which leans 12 pixels inwards from either edge, so the
        // fronds start where the trunk stops.
        const int32_t tx = px + (px < 320 ? 12 : -12);
        for (int k = 0; k < 7; ++k) {
            // The angles run from -2.8 to 2.3 radians. The cosine spreads the fronds to both
            // sides, and the absolute sine makes every tip droop below the crown. With h = 110 the
            // first tip lies 34 pixels left and 6 + 9 = 15 down.
            const double a = -2.8 + k * 0.85;
            front.Line(tx, prom - h, tx + static_cast<int32_t>(std::cos(a) * h / 3),
                       prom - h + static_cast<int32_t>(std::abs(std::sin(a)) * h / 6) + h / 12,
                       ix::kTree, near ? 4 : 3);
        }
    }
    out.push_back(std::move(front));
    return out;
}

// ---- background 12: the five-arched wooden bridge ----

std::vector<Canvas> PaintArchBridge(int level, const Palette& p) {
    const bool near = level == 1;
    const int32_t horizon = near ? 380 : 400;
    const int32_t water = near ? 430 : 420;
    std::vector<Canvas> out;
    Canvas back = Backdrop(p);
    back.Sky(horizon, near ? 121 : 120);
    back.Land(Ridge(kW, horizon + 10, near ? 110 : 70, 12, 4), water, ix::kHill + 1);
    back.Land(Ridge(kW, horizon + 16, near ? 50 : 30, 13), water, ix::kHill);
    back.Water(water);
    // Three near spans cover x = -70 to 710, so the bridge runs out of the picture at both ends;
    // five wide spans cover 10 to 630 and show it whole.
    const int32_t spans = near ? 3 : 5;
    const int32_t spanW = near ? 260 : 124;
    const int32_t x0 = near ? -70 : 10;
    const int32_t pierTop = near ? 392 : 398;
    const int32_t rise = near ? 90 : 34;
    for (int k = 0; k < spans; ++k) {
        const int32_t a = x0 + k * spanW;
        for (int32_t x = a; x < a + spanW; ++x) {
            const double t = static_cast<double>(x - a) / spanW;
            // The factor 4t(1 - t) is 0 at both joints and 1 at mid-span. In the wide view the
            // deck climbs from row 398 to 373 at a quarter of the span and 364 at its middle.
            const int32_t y = pierTop - static_cast<int32_t>(rise * 4 * t * (1 - t));
            back.Rect(x, y, x + 1, y + (near ? 12 : 6), ix::kLitFace + 1 + ((x / 8) & 1));
            back.Rect(x, y - (near ? 10 : 5), x + 1, y - (near ? 9 : 4), ix::kLacquer + 1);
            if (x % (near ? 10 : 6) == 0) back.Line(x, y, x, y - (near ? 9 : 4), ix::kLacquer);
            // Mirrors the deck at half its height above the water: row 364 over water at 420
            // appears at 420 + 28 + 4 = 452. This needs the water to be painted already.
            back.Set(x, water + (water - y) / 2 + 4, ix::kWaterDark + 1);  // its reflection
        }
        // The stone pier under each joint.
        const int32_t pw = near ? 28 : 12;
        // Follows the decks on both sides of the joint, so the pier stands in front of them. Its
        // foot is twice as wide as its top and reaches 6 rows below the waterline.
        back.Polygon({{a - pw, water + 6},
                      {a + pw, water + 6},
                      {a + pw / 2, pierTop},
                      {a - pw / 2, pierTop}},
                     ix::kStone + 2);
    }
    out.push_back(std::move(back));

    Canvas front(kW, kH, p);
    const int32_t bank = near ? 455 : 466;
    front.Rect(0, bank, kW, kH, ix::kStone);
    Dice dice(12);
    for (int i = 0; i < 160; ++i)
        front.Disc(dice.Next(kW), bank + dice.Next(kH - bank), 1 + dice.Next(2),
                   static_cast<uint8_t>(ix::kStone + 1 + dice.Next(2)));
    // A willow on the right, its strands hanging.
    const int32_t wx = 590, wy = near ? 120 : 300;
    front.Line(wx + 20, bank, wx, wy, ix::kSilhouette, near ? 8 : 5);
    for (int k = 0; k < 30; ++k) {
        // The strands fan out on both sides of the trunk's top, in the near view from x = 430 to
        // 691, so the last ones pass the right edge.
        const int32_t sx = wx - (near ? 160 : 80) + k * (near ? 9 : 5);
        front.Line(wx, wy, sx, wy + 10, ix::kTree + 1);
        // The lean cycles through -1, 0 and 1, and the length shortens by 8 over a cycle of five,
        // which gives an uneven lower fringe: 150 down to 118 pixels in the near view.
        front.Line(sx, wy + 10, sx + (k % 3) - 1, wy + 10 + (near ? 150 : 70) - (k % 5) * 8,
                   ix::kTree + (k & 1));
    }
    for (int32_t x = 40; x < 520; x += near ? 150 : 100) {
        front.Rect(x - 2, bank - (near ? 40 : 22), x + 3, bank, ix::kSilhouette + 2);
        front.Rect(x - (near ? 8 : 5), bank - (near ? 56 : 31), x + (near ? 9 : 6),
                   bank - (near ? 40 : 22), ix::kWindow + 2);
    }
    out.push_back(std::move(front));
    return out;
}

// ---- background 13: the island with its lighthouse tower ----

namespace {

// Seen from near, the island stands to the right, out of the sky where the shells burst.
void PaintIslandShape(Canvas& c, bool near, bool withSea, uint32_t seed) {
    const int32_t sea = near ? 410 : 420;
    const double s = near ? 1.4 : 1.0;
    const int32_t centre = near ? 540 : 380;
    // Scales about x = 380, which lands on centre, so one set of coordinates serves both views. Y
    // keeps 420 on the waterline.
    auto X = [&](int32_t x) { return centre + static_cast<int32_t>((x - 380) * s); };
    auto Y = [&](int32_t y) { return sea - static_cast<int32_t>((420 - y) * s); };
    // The sea goes in first because the island's foot reaches 2 rows below the waterline. Without
    // it the canvas is left untouched around the island, which the front picture needs.
    if (withSea) c.Water(sea);
    c.Polygon({{X(250), sea + 2},
               {X(300), Y(372)},
               {X(360), Y(345)},
               {X(420), Y(340)},
               {X(480), Y(362)},
               {X(520), sea + 2}},
              ix::kHill + 1);
    // Trees 3 to 9 stand 22 units higher than the outer ones, following the hump of the hill.
    for (int i = 0; i < 12; ++i)
        PaintRoundTree(c, X(275 + i * 20), Y(372 - (i > 2 && i < 10 ? 22 : 0)) + 4,
                       static_cast<int32_t>(14 * s), seed + static_cast<uint32_t>(i));
    // The tower and its lamp.
    const int32_t tx = X(395);
    c.Polygon({{tx - static_cast<int32_t>(5 * s), Y(345)},
               {tx + static_cast<int32_t>(5 * s), Y(345)},
               {tx + static_cast<int32_t>(2 * s), Y(282)},
               {tx - static_cast<int32_t>(2 * s), Y(282)}},
              ix::kPlaster + 2);
    c.Rect(tx - static_cast<int32_t>(8 * s), Y(286), tx + static_cast<int32_t>(8 * s) + 1, Y(280),
           ix::kWindow + 2);
    c.Disc(tx, Y(276), static_cast<int32_t>(3 * s), ix::kNeon + 7);
    // The causeway to the island, with its lamps.
    for (int32_t x = 0; x < X(262); ++x) {
        // The roadway rises towards the island: in the wide view from row 434 at the left edge to
        // 427 at its last column.
        const int32_t y = sea + static_cast<int32_t>(14 * s) -
                          x * static_cast<int32_t>(8 * s) / std::max(1, X(262));
        c.Rect(x, y, x + 1, y + static_cast<int32_t>(3 * s), ix::kStone + 1);
        if (x % static_cast<int32_t>(20 * s) == 0) {
            c.Disc(x, y - static_cast<int32_t>(3 * s), static_cast<int32_t>(s), 170);
            if (withSea)
                c.Reflection(x, y + static_cast<int32_t>(5 * s), 16, ix::kShimmerGold,
                             static_cast<uint32_t>(x));
        }
    }
    ShoreLights(c, X(262), X(505), sea + 1, seed, false);
}

}  // namespace

std::vector<Canvas> PaintIsland(int level, const Palette& p) {
    const bool near = level == 1;
    std::vector<Canvas> out;
    Canvas back = Backdrop(p);
    // The sky must end on the same row as the sea in PaintIslandShape, 410 near and 420 wide.
    back.Sky(near ? 410 : 420, near ? 131 : 130);
    back.Land(Ridge(kW, 422, 14, 13), 430, ix::kFarHill);
    PaintIslandShape(back, near, true, 130);
    out.push_back(std::move(back));
    if (near) {
        // Drawn in front of the fireworks at this sky level: the island alone, and the beach.
        Canvas front(kW, kH, p);
        // Same scale and centre as in the back picture, so both outlines coincide. Only the seed
        // for the trees and shore lights differs.
        PaintIslandShape(front, true, false, 131);
        front.Polygon({{0, 452}, {220, 462}, {360, kH}, {0, kH}}, ix::kDirt);
        front.Polygon({{0, 460}, {180, 468}, {260, kH}, {0, kH}}, ix::kSilhouette + 1);
        // A dotted edge that sinks one row every 36 columns. The comparison adds one more row
        // where x is a multiple of 5, which with even x means every tenth column.
        for (int32_t x = 0; x < 360; x += 2)
            front.Set(x, 452 + x / 36 + (x % 5 == 0), ix::kShimmerWhite);
        out.push_back(std::move(front));
    }
    return out;
}

// ---- background 14: the big suspension bridge over the strait ----

namespace {

void PaintSuspension(Canvas& c, int32_t deckL, int32_t deckR, int32_t tower1, int32_t tower2,
                     int32_t towerTop, int32_t towerW, int32_t thick) {
    // Linear height of the deck between the two canvas edges. From 440 to 400 it is 420 at x =
    // 320.
    auto deckAt = [&](int32_t x) { return deckL + (deckR - deckL) * x / kW; };
    for (int32_t x = 0; x < kW; ++x) {
        c.Rect(x, deckAt(x), x + 1, deckAt(x) + thick, ix::kSilhouette + 2);
        if (x % (thick * 2) == 0) c.Disc(x, deckAt(x) - 2, std::max(1, thick / 5), 170);
    }
    // The main cable sags between the towers and runs down to the anchorages.
    auto cableAt = [&](int32_t x) {
        if (x < tower1)
            return towerTop + (deckAt(0) - towerTop) * (tower1 - x) / std::max(1, tower1);
        if (x > tower2)
            return towerTop + (deckAt(kW - 1) - towerTop) * (x - tower2) / std::max(1, kW - tower2);
        const double t = static_cast<double>(x - tower1) / (tower2 - tower1);
        const int32_t chord = towerTop;
        // On a level deck the lowest point stays two deck thicknesses above the road. In the wide
        // view the middle is 300 + 92 = 392, with the deck at 404.
        return chord + static_cast<int32_t>((deckAt(x) - towerTop - thick * 2) * 4 * t * (1 - t));
    };
    for (int32_t x = 0; x < kW; ++x) {
        const int32_t y = cableAt(x);
        c.Rect(x, y, x + 1, y + std::max(1, thick / 4), ix::kStone + 3);
        if (x % (thick + 6) == 0) c.Line(x, y, x, deckAt(x), ix::kStone + 1);
    }
    for (int32_t tx : {tower1, tower2}) {
        const int32_t foot = deckAt(tx) + thick * 4;
        c.Rect(tx - towerW, towerTop - 4, tx - towerW / 2, foot, ix::kLitFace + 2);
        c.Rect(tx + towerW / 2, towerTop - 4, tx + towerW, foot, ix::kLitFace + 1);
        // Spaces the crossbars by a quarter of the tower's height: rows 306, 338, 370 and 402 in
        // the wide view. The tower must be at least 4 rows high, or the step becomes zero and the
        // loop never ends.
        for (int32_t y = towerTop + 6; y < foot; y += (foot - towerTop) / 4)
            c.Rect(tx - towerW, y, tx + towerW, y + std::max(2, towerW / 4), ix::kLitFace + 1);
        c.Disc(tx - towerW * 3 / 4, towerTop - 6, std::max(1, towerW / 6), ix::kNeon);
        c.Disc(tx + towerW * 3 / 4, towerTop - 6, std::max(1, towerW / 6), ix::kNeon);
    }
}

}  // namespace

std::vector<Canvas> PaintBigBridge(int level, const Palette& p) {
    std::vector<Canvas> out;
    // Level 0 yields a back and a front picture, any other level the front alone, so index 0 means
    // something different in the two cases.
    if (level == 0) {
        Canvas back = Backdrop(p);
        back.Sky(420, 140);
        back.Land(Ridge(kW, 422, 22, 14), 424, ix::kFarHill + 1);
        ShoreLights(back, 0, kW, 421, 140, false);
        back.Water(424);
        out.push_back(std::move(back));
        Canvas front(kW, kH, p);
        PaintSuspension(front, 404, 404, 170, 470, 300, 8, 6);
        // The step of 12 is twice the deck thickness of 6, which puts each reflection under a deck
        // lamp.
        for (int32_t x = 0; x < kW; x += 12)
            front.Reflection(x, 420, 40, ix::kShimmerGold, static_cast<uint32_t>(x));
        out.push_back(std::move(front));
        return out;
    }
    Canvas front(kW, kH, p);
    // The second tower at x = 1200 is far off the canvas. Only the left one shows, and the cable
    // is still descending at the right edge.
    PaintSuspension(front, 440, 400, 130, 1200, 50, 22, 14);
    // The 28 matches the lamp spacing for thickness 14, and 440 - x / 16 repeats the deck's slope
    // of 40 rows over 640 columns. Changing the deck above means changing both.
    for (int32_t x = 0; x < kW; x += 28)
        front.Reflection(x, 440 - x / 16 + 24, 20, ix::kShimmerGold, static_cast<uint32_t>(x + 1));
    out.push_back(std::move(front));
    return out;
}

// ---- background 15: the ballpark under its floodlights ----

std::vector<Canvas> PaintStadium(int level, const Palette& p) {
    const bool near = level == 1;
    const int32_t standTop = near ? 250 : 300;
    const int32_t field = near ? 400 : 420;
    std::vector<Canvas> out;
    Canvas back = Backdrop(p);
    // Reaches down to the lowest point of the rim, so no unpainted wedge remains above the middle
    // of the stands.
    back.Sky(standTop + 40, near ? 151 : 150);
    // The stands: a bowl whose rim dips towards the middle, full of people.
    Dice dice(15);
    for (int32_t x = 0; x < kW; ++x) {
        const double t = (x - 320.0) / 320.0;
        // A parabola with its deepest point in the middle: the rim lies 40 rows below standTop at
        // x = 320, 30 at x = 160 and 0 at the left edge.
        const int32_t rim = standTop + static_cast<int32_t>(40 * (1 - t * t));
        back.Rect(x, rim, x + 1, field, ix::kSilhouette + 2);
        back.Rect(x, rim, x + 1, rim + 3, ix::kStone + 3);
        for (int32_t y = rim + 5; y < field - 4; y += 2)
            if (dice.Next(4) == 0)
                back.Set(
                    x, y,
                    static_cast<uint8_t>(dice.Next(9) == 0 ? ix::kWindow + dice.Next(4)
                                                           : ix::kSilhouette + 3 + dice.Next(4)));
    }
    back.Rect(0, field - 4, kW, field, ix::kLacquer);  // the fence
    for (int32_t y = field; y < kH; ++y)
        for (int32_t x = 0; x < kW; ++x)
            back.Set(x, y, static_cast<uint8_t>(ix::kGrass + 1 + (((x + y * 2) / 40) & 1)));
    back.Polygon({{320, kH - (near ? 150 : 50)},
                  {320 + (near ? 260 : 170), kH + 60},
                  {320 - (near ? 260 : 170), kH + 60}},
                 ix::kDirt + 1);
    // Laid over the dirt triangle with a lower apex and a narrower base, so that a band of dirt
    // remains along both sides. The base corners lie 60 rows below the canvas, which lets the
    // sides run out of the picture.
    back.Polygon({{320, kH - (near ? 110 : 30)},
                  {320 + (near ? 180 : 120), kH + 60},
                  {320 - (near ? 180 : 120), kH + 60}},
                 ix::kGrass + 2);
    // Uses the corners of the dirt triangle, so the chalk follows its edges, and comes last so
    // that neither fill covers it.
    back.Line(320, kH - (near ? 150 : 50), 320 + (near ? 260 : 170), kH + 60, ix::kChalk);
    back.Line(320, kH - (near ? 150 : 50), 320 - (near ? 260 : 170), kH + 60, ix::kChalk);
    out.push_back(std::move(back));

    Canvas front(kW, kH, p);
    for (int32_t tx : {near ? 40 : 50, near ? 600 : 590}) {
        const int32_t top = near ? 70 : 150;
        const int32_t bank = near ? 70 : 44;
        front.Line(tx, kH, tx, top + bank / 2, ix::kSilhouette + 3, near ? 6 : 4);
        front.Rect(tx - bank / 2, top - bank / 3, tx + bank / 2, top + bank / 3,
                   ix::kSilhouette + 4);
        // The grid starts 2 pixels inside the panel and stops short of its far edges. In the wide
        // view it holds 7 rows of 11 lamps.
        for (int32_t y = top - bank / 3 + 2; y < top + bank / 3 - 1; y += near ? 6 : 4)
            for (int32_t x = tx - bank / 2 + 2; x < tx + bank / 2 - 1; x += near ? 6 : 4)
                front.Disc(x, y, near ? 2 : 1, ix::kNeon + 7);
    }
    // Drawn last to cover the feet of the masts, which run down to the canvas bottom.
    front.Rect(0, kH - (near ? 12 : 8), kW, kH, ix::kSilhouette);  // the dugout roofs
    out.push_back(std::move(front));
    return out;
}

}  // namespace assetgen::scenery
