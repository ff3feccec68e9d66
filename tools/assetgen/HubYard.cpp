// The yard around the hub's buildings: night sky, the wall round the yard, the paving, stone
// lanterns, a fire watchtower and the title board.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "tools/assetgen/HubScene.hpp"

namespace assetgen::hub {
namespace {

using namespace tone;

constexpr float kGroundTop = 124;  // first row of the paving, in pixels

// A small fixed-seed generator for the scattered details.
class Dice {
  public:
    explicit Dice(uint32_t seed) : state_(seed) {}
    float Next() {  // 0 <= value < 1
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }

  private:
    uint32_t state_;
};

// A distant burst: rays of sparks around (cx, cy).
void Burst(Canvas& c, float cx, float cy, float r, Colour colour, uint32_t seed) {
    Dice dice(seed);
    c.Glow(cx, cy, r * 1.6f, colour, 0.18f);
    for (int i = 0; i < 28; ++i) {
        const float a = i * 6.2831853f / 28 + dice.Next() * 0.1f;
        const float len = r * (0.75f + dice.Next() * 0.25f);
        for (int k = 2; k <= 6; ++k) {
            const float t = k / 6.0f;
            c.Disc(cx + len * t * std::cos(a), cy + len * t * std::sin(a) + t * t * 2,
                   0.45f + 0.2f * t, Mix(colour, Rgb(255, 255, 255), 0.5f * (1 - t)),
                   0.4f + 0.6f * t);
        }
    }
}

void Sky(Canvas& c) {
    c.Gradient(0, 0, kBaseWidth, 100, Rgb(4, 6, 24), Rgb(24, 32, 74));
    Dice dice(7);
    for (int i = 0; i < 90; ++i) {
        const float x = dice.Next() * kBaseWidth, y = dice.Next() * 80;
        const float bright = 0.35f + 0.65f * dice.Next() * dice.Next();
        c.Disc(x, y, 0.55f, Rgb(230, 230, 255), bright);
        if (bright > 0.8f) c.Glow(x, y, 3, Rgb(160, 170, 255), 0.3f);
    }
    // The moon over the gap in the roofs, and two far bursts.
    c.Glow(462, 15, 24, Rgb(120, 130, 180), 0.25f);
    c.Disc(462, 15, 8, Rgb(236, 232, 200));
    c.Disc(465.5f, 12.5f, 7, Rgb(8, 10, 30), 0.92f);
    Burst(c, 584, 16, 12, Rgb(255, 170, 60), 3);
    Burst(c, 14, 18, 10, Rgb(120, 200, 255), 5);
    Burst(c, 196, 14, 9, Rgb(255, 110, 150), 9);
}

// Far hills and the plank wall round the yard.
void Wall(Canvas& c) {
    std::vector<Point> hills{{0, 100}};
    for (int x = 0; x <= kBaseWidth; x += 8) {
        const float y = 74 + 8 * std::sin(x * 0.011f + 1) + 5 * std::sin(x * 0.037f);
        hills.push_back({static_cast<float>(x), y});
    }
    hills.push_back({static_cast<float>(kBaseWidth), 100});
    c.Polygon(hills, Rgb(14, 20, 36));
    c.Gradient(0, 92, kBaseWidth, kGroundTop, Rgb(54, 38, 30), Rgb(40, 28, 22));
    for (float x = 3; x < kBaseWidth; x += 9) c.Line(x, 94, x, kGroundTop, 0.8f, kInk, 0.6f);
    c.Rect(0, 89, kBaseWidth, 94, Rgb(36, 40, 54));
    c.Line(0, 89.5f, kBaseWidth, 89.5f, 1, kRoofLight);
}

// Flagstones seen from above the yard: courses that grow deeper towards the viewer and joints
// that run towards a point far behind the wall, stones of uneven length in greys of the palette.
void Paving(Canvas& c) {
    c.Rect(0, kGroundTop, kBaseWidth, kBaseHeight, Rgb(38, 38, 38));
    constexpr float kVanishX = 320, kVanishY = -260;  // where the joints would meet
    auto spread = [](float y) { return (y - kVanishY) / (kBaseHeight - kVanishY); };
    auto screenX = [&](float u, float y) { return kVanishX + (u - kVanishX) * spread(y); };
    Dice dice(11);
    const std::array<Colour, 4> greys = {Rgb(58, 58, 58), Rgb(68, 68, 68), Rgb(78, 78, 78),
                                         Rgb(62, 60, 70)};
    float y = kGroundTop;
    while (y < kBaseHeight) {
        const float depth = 17 * spread(y);
        const float y1 = y + depth;
        // u runs along the course in near-row pixels, so that the joints meet at the far point.
        for (float u = -400 - dice.Next() * 60; u < kBaseWidth + 400;) {
            const float length = 26 + dice.Next() * 30;
            const Colour stone = greys[static_cast<size_t>(dice.Next() * greys.size())];
            c.Polygon({{screenX(u, y) + 0.7f, y + 0.7f},
                       {screenX(u + length, y) - 0.7f, y + 0.7f},
                       {screenX(u + length, y1) - 0.7f, y1 - 0.7f},
                       {screenX(u, y1) + 0.7f, y1 - 0.7f}},
                      stone);
            u += length;
        }
        y = y1;
    }
}

// A stone lantern standing on the ground at x, its fire box at the given height.
void StoneLantern(Canvas& c, float x, float base, float height) {
    const float s = height / 60;
    const Colour stone = Rgb(110, 108, 112), dark = Rgb(70, 68, 74);
    c.Glow(x, base - 2, 30 * s + 10, kLamp, 0.28f);
    c.Rect(x - 9 * s, base - 5 * s, x + 9 * s, base, dark);
    c.Rect(x - 3 * s, base - 28 * s, x + 3 * s, base - 5 * s, stone);
    c.Rect(x - 8 * s, base - 32 * s, x + 8 * s, base - 28 * s, dark);
    c.Rect(x - 6 * s, base - 44 * s, x + 6 * s, base - 32 * s, stone);
    c.Rect(x - 3.5f * s, base - 42 * s, x + 3.5f * s, base - 35 * s, kLamp);
    c.Glow(x, base - 38 * s, 14 * s, kLamp, 0.8f);
    c.Polygon({{x - 12 * s, base - 44 * s},
               {x + 12 * s, base - 44 * s},
               {x + 4 * s, base - 52 * s},
               {x - 4 * s, base - 52 * s}},
              dark);
    c.Disc(x, base - 54 * s, 2.5f * s, stone);
}

// The fire watchtower in the gap between the roofs, with its bell.
void Watchtower(Canvas& c) {
    const float cx = 481, top = 40, base = 132;
    const Colour timber = Rgb(44, 32, 28);
    c.Line(cx - 16, base, cx - 6, top, 2, timber);
    c.Line(cx + 16, base, cx + 6, top, 2, timber);
    for (float y = top + 12; y < base - 4; y += 16) {
        const float t0 = (y - top) / (base - top), t1 = (y + 16 - top) / (base - top);
        const float w0 = 6 + 10 * t0, w1 = 6 + 10 * std::min(1.0f, t1);
        c.Line(cx - w0, y, cx + w0, y, 1.2f, timber);
        c.Line(cx - w0, y, cx + w1, std::min(base, y + 16), 0.8f, timber);
    }
    c.Rect(cx - 9, top - 2, cx + 9, top + 1, timber);
    c.Polygon({{cx - 11, top - 2}, {cx + 11, top - 2}, {cx, top - 12}}, Rgb(60, 60, 74));
    c.Line(cx, top - 8, cx, top - 5, 0.8f, timber);
    c.Ellipse(cx, top - 3.5f, 2.5f, 2.5f, Rgb(150, 120, 60));
    c.Line(cx - 14, base, cx + 14, base, 2, timber);
}

// The title board between the two rows of buildings.
void TitleBoard(Canvas& c, Lettering& letters) {
    const Box board{196, 150, 444, 186};
    for (const float x : {board.x0 + 22, board.x1 - 22}) {
        c.Rect(x - 3, board.y0, x + 3, 198, kWoodDark);
        c.Line(x - 2, board.y0, x - 2, 198, 1, kWood);
    }
    c.Ellipse(board.cx(), 198, board.w() / 2, 3, kInk, 0.4f);
    c.Rect(board.x0 - 2, board.y0 - 2, board.x1 + 2, board.y1 + 2, kInk);
    c.Rect(board.x0, board.y0, board.x1, board.y1, kGold);
    c.Rect(board.x0 + 2, board.y0 + 2, board.x1 - 2, board.y1 - 2, kLacquer);
    c.Rect(board.x0 + 3, board.y0 + 3, board.x1 - 3, board.y1 - 3, Rgb(150, 110, 50));
    c.Rect(board.x0 + 4, board.y0 + 4, board.x1 - 4, board.y1 - 4, kLacquer);
    // A small roof over the board.
    c.Polygon({{board.x0 - 8, board.y0 - 1},
               {board.x1 + 8, board.y0 - 1},
               {board.x1 - 6, board.y0 - 9},
               {board.x0 + 6, board.y0 - 9}},
              kRoof);
    c.Line(board.x0 - 8, board.y0 - 1, board.x1 + 8, board.y0 - 1, 1.2f, kRoofLight);
    c.Rect(board.x0 + 4, board.y0 - 11, board.x1 - 4, board.y0 - 8, kRoofEdge);
    PaintCaption(c, letters, "Lumivar フリーモード",
                 {board.x0 + 6, board.y0 + 4, board.x1 - 6, board.y1 - 3}, 24, kGold);
}

}  // namespace

Picture PaintYard(Lettering& letters, bool lit) {
    Canvas c(kBaseWidth, kBaseHeight);
    Sky(c);
    Wall(c);
    Paving(c);
    Watchtower(c);
    // Stone lanterns in the gaps of the near row and at the ends of the far row.
    StoneLantern(c, 145.5f, 300, 60);
    StoneLantern(c, 279.5f, 300, 60);
    StoneLantern(c, 14, 138, 44);
    StoneLantern(c, 626, 138, 44);
    // Light from the buildings' lamps falling on the paving in front of them.
    for (const Hotspot& spot : kHotspots) {
        c.Glow((spot.left + spot.right) / 2.0f, spot.bottom + 2.0f, 62, kLamp, 0.16f);
    }
    TitleBoard(c, letters);
    PaintYardThings(c, letters);
    for (const Hotspot& spot : kHotspots) PaintBuilding(c, letters, spot, lit);
    // The yard grows darker towards the near corners.
    for (int i = 0; i < 40; ++i) {
        const float t = i / 40.0f;
        c.Rect(0, 310 + i * 2.5f, kBaseWidth, 312.5f + i * 2.5f, Rgb(6, 6, 14), 0.35f * t);
    }
    return c.Resolve();
}

}  // namespace assetgen::hub
