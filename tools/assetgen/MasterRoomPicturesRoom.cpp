// The master's room at night: a plastered wall under a dark ceiling beam, an alcove with a
// hanging scroll "花火" and a display shell, a shelf of shells behind the master, paper sliding
// doors on the right, tatami on the floor with a low table and a paper floor lamp; and what is
// drawn over it: the speech balloon, the three paper lanterns that read 一 人 前 when lit, and
// the quit sign.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "tools/assetgen/HubScene.hpp"
#include "tools/assetgen/MasterRoomPictures.hpp"

namespace assetgen::masterroom {
namespace {

using namespace assetgen::hub;
using namespace assetgen::hub::tone;

const Colour kBeam = Rgb(62, 36, 22), kTimber = Rgb(96, 60, 34), kTimberLight = Rgb(140, 92, 52);
const Colour kPlasterTop = Rgb(122, 100, 74), kPlasterLow = Rgb(168, 140, 102);
const Colour kAlcove = Rgb(100, 80, 60);
const Colour kTatami = Rgb(166, 154, 94), kTatamiLine = Rgb(142, 130, 76);
const Colour kHeri = Rgb(36, 50, 34);
const Colour kPaperWarm = Rgb(232, 214, 168);
const Colour kBalloonPaper = Rgb(255, 255, 204), kBalloonLine = Rgb(64, 60, 84);

// A box with rounded corners of radius r.
void RoundBox(Canvas& c, float x0, float y0, float x1, float y1, float r, Colour colour,
              float alpha = 1) {
    c.Rect(x0 + r, y0, x1 - r, y1, colour, alpha);
    c.Rect(x0, y0 + r, x0 + r, y1 - r, colour, alpha);
    c.Rect(x1 - r, y0 + r, x1, y1 - r, colour, alpha);
    const std::array<std::array<float, 2>, 4> corners = {
        {{x0 + r, y0 + r}, {x1 - r, y0 + r}, {x0 + r, y1 - r}, {x1 - r, y1 - r}}};
    for (const auto& [cx, cy] : corners) {
        const bool left = cx < (x0 + x1) / 2, top = cy < (y0 + y1) / 2;
        c.Clip(left ? x0 : cx, top ? y0 : cy, left ? cx : x1, top ? cy : y1);
        c.Disc(cx, cy, r, colour, alpha);
        c.Unclip();
    }
}

// A shell wrapped in kraft paper, its fuse on top.
void Shell(Canvas& c, float cx, float cy, float r) {
    c.Disc(cx, cy, r, kKraftDark);
    c.Disc(cx - r * 0.06f, cy - r * 0.06f, r * 0.9f, kKraft);
    c.Disc(cx - r * 0.33f, cy - r * 0.33f, r * 0.32f, Rgb(230, 184, 130), 0.7f);
    c.Line(cx - r * 0.95f, cy + r * 0.1f, cx + r * 0.95f, cy - r * 0.1f, r * 0.1f, kKraftDark,
           0.5f);
    c.Rect(cx - r * 0.16f, cy - r - r * 0.16f, cx + r * 0.16f, cy - r + r * 0.08f, kKraftDark);
    c.Line(cx, cy - r - r * 0.14f, cx + r * 0.2f, cy - r * 1.45f, 1.2f, kInk);
}

void WallAndBeams(Canvas& c) {
    c.Gradient(0, 0, kRoomWidth, 292, kPlasterTop, kPlasterLow);
    // The ceiling beam and the rail under it.
    c.Rect(0, 0, kRoomWidth, 22, kBeam);
    c.Rect(0, 19, kRoomWidth, 22, kTimberLight, 0.5f);
    c.Rect(0, 58, kRoomWidth, 66, kTimber);
    c.Rect(0, 58, kRoomWidth, 59.5f, kTimberLight);
    c.Rect(0, 66, kRoomWidth, 68, kInk, 0.35f);
    // Pillars.
    for (const float x : {0.0f, 366.0f, 626.0f}) {
        c.Rect(x, 0, x + 14, 296, kTimber);
        c.Rect(x + 1, 0, x + 3, 296, kTimberLight, 0.6f);
        c.Rect(x + 11, 0, x + 14, 296, kInk, 0.3f);
    }
}

void Alcove(Canvas& c, Lettering& letters) {
    c.Rect(26, 66, 206, 284, kAlcove);
    c.Rect(26, 66, 206, 78, kTimber);
    c.Rect(26, 76, 206, 80, kInk, 0.3f);
    // The hanging scroll: mounting, paper, rollers and the calligraphy.
    c.Rect(86, 78, 144, 80, kInk);
    c.Line(115, 70, 115, 80, 1, kInk);
    c.Rect(84, 80, 146, 88, kTimber);
    c.Rect(88, 88, 142, 242, Rgb(72, 84, 108));
    c.Rect(94, 98, 136, 232, Rgb(236, 226, 196));
    c.Rect(82, 242, 148, 250, Rgb(40, 26, 18));
    c.Disc(82, 246, 4, Rgb(120, 84, 40));
    c.Disc(148, 246, 4, Rgb(120, 84, 40));
    const Colour ink = Rgb(28, 22, 20);
    for (int i = 0; i < 2; ++i) {
        const Mask m = letters.Text(i == 0 ? "花" : "火", 34, true);
        if (m.width == 0) continue;
        c.Stamp(m, 115 - MaskWidth(m) / 2, 110 + i * 52.0f, ink);
    }
    c.Rect(122, 212, 130, 220, Rgb(200, 40, 36));  // the seal
    // The floor of the alcove with a shell on its stand and two small ones.
    c.Rect(26, 268, 206, 284, kTimberLight);
    c.Rect(26, 268, 206, 270, Rgb(180, 130, 80));
    c.Rect(22, 284, 210, 292, Rgb(24, 16, 12));
    c.Rect(44, 258, 70, 268, Rgb(30, 20, 16));
    Shell(c, 57, 244, 15);
    Shell(c, 170, 259, 8);
    Shell(c, 185, 261, 6);
}

void Shelf(Canvas& c) {
    c.Rect(236, 110, 350, 117, kTimber);
    c.Rect(236, 110, 350, 111.5f, kTimberLight);
    for (const float x : {246.0f, 336.0f}) {
        c.Polygon({{x - 3, 117}, {x + 3, 117}, {x + 1, 128}, {x - 1, 128}}, kBeam);
    }
    Shell(c, 256, 98, 11);
    Shell(c, 282, 102, 7);
    Shell(c, 304, 96, 13);
    // A jar of powder with a wooden lid.
    RoundBox(c, 322, 88, 344, 110, 5, Rgb(70, 96, 112));
    c.Rect(320, 84, 346, 90, kTimber);
}

void SlidingDoors(Canvas& c) {
    const float x0 = 392, x1 = 614, y0 = 70, y1 = 292;
    c.Rect(x0 - 4, y0 - 4, x1 + 4, y1, kTimber);
    c.Rect(x0, y0, x1, y1, kPaperWarm);
    c.Glow((x0 + x1) / 2, (y0 + y1) / 2 + 30, 150, Rgb(255, 230, 170), 0.22f);
    const Colour bar = Rgb(118, 82, 50);
    for (float x = x0 + 27.75f; x < x1 - 1; x += 27.75f) c.Rect(x - 1, y0, x + 1, y1, bar);
    for (float y = y0 + 37; y < y1 - 1; y += 37) c.Rect(x0, y - 1, x1, y + 1, bar);
    // Where the two doors meet.
    c.Rect((x0 + x1) / 2 - 2.5f, y0, (x0 + x1) / 2 + 2.5f, y1, kTimber);
    // A plain board below the doors.
    c.Rect(x0 - 4, y1 - 14, x1 + 4, y1, kTimber);
}

void Floor(Canvas& c) {
    c.Rect(0, 292, kRoomWidth, kRoomHeight, kTatami);
    for (float y = 296; y < kRoomHeight; y += 3)
        c.Rect(0, y, kRoomWidth, y + 1, kTatamiLine, 0.45f);
    // The mats' edges: bands along their long sides, seams across.
    for (const float y : {292.0f, 354.0f}) c.Rect(0, y, kRoomWidth, y + 5, kHeri);
    for (const float x : {170.0f, 430.0f}) c.Rect(x, 297, x + 1.5f, 354, kTatamiLine);
    for (const float x : {60.0f, 300.0f, 560.0f})
        c.Rect(x, 359, x + 1.5f, kRoomHeight, kTatamiLine);
    // The skirting board.
    c.Rect(0, 286, kRoomWidth, 292, kBeam);
    // Darker towards the front edge.
    c.Gradient(0, 392, kRoomWidth, kRoomHeight, kTatami, Scale(kTatami, 0.8f));
}

void LowTable(Canvas& c) {
    const float cx = 112, top = 326;
    c.Ellipse(cx, 374, 70, 8, kInk, 0.35f);  // shadow
    for (const float x : {cx - 52, cx + 46}) c.Rect(x, top + 8, x + 7, 372, kBeam);
    c.Ellipse(cx, top + 6, 84, 20, kBeam);
    c.Ellipse(cx, top, 84, 20, Rgb(112, 62, 34));
    c.Ellipse(cx - 6, top - 4, 60, 11, Rgb(132, 78, 44), 0.7f);
    // A teacup, and a bowl of star pellets.
    RoundBox(c, 64, 308, 80, 322, 4, Rgb(70, 120, 90));
    c.Ellipse(72, 308, 8, 2.5f, Rgb(150, 190, 110));
    c.Ellipse(140, 322, 22, 7, Rgb(90, 52, 30));
    c.Ellipse(140, 318, 22, 6, Rgb(140, 90, 50));
    const std::array<Colour, 6> stars = {Rgb(232, 40, 48),  Rgb(250, 224, 48), Rgb(48, 200, 88),
                                         Rgb(56, 104, 240), Rgb(176, 72, 232), Rgb(248, 132, 32)};
    for (int i = 0; i < 14; ++i) {
        const float a = static_cast<float>(i) * 2.4f;
        const float r = 3.0f + static_cast<float>(i % 4) * 4.2f;
        c.Disc(140 + r * std::cos(a), 317 + r * 0.3f * std::sin(a), 2.2f, stars[i % 6]);
    }
}

void FloorLamp(Canvas& c) {
    const float cx = 452;
    c.Glow(cx, 318, 110, Rgb(255, 190, 100), 0.35f);
    c.Ellipse(cx, 380, 26, 5, kInk, 0.4f);
    c.Rect(cx - 20, 296, cx + 20, 372, Rgb(250, 228, 170));
    c.Glow(cx, 330, 30, Rgb(255, 220, 150), 0.5f);
    for (const float x : {cx - 22, cx + 18}) c.Rect(x, 290, x + 4, 380, kBeam);
    for (const float y : {290.0f, 330.0f, 370.0f}) c.Rect(cx - 22, y, cx + 22, y + 4, kBeam);
}

}  // namespace

void PaintRoom(Canvas& c, Lettering& letters) {
    WallAndBeams(c);
    Alcove(c, letters);
    Shelf(c);
    SlidingDoors(c);
    Floor(c);
    LowTable(c);
    FloorLamp(c);
}

namespace {

// The balloon's body and the tip of its tail, room pixels.
constexpr float kBodyX0 = 408, kBodyY0 = 44, kBodyX1 = 628, kBodyY1 = 160, kBodyRound = 18;
constexpr float kTailTopY = 128, kTailBottomY = 152, kTipX = 397, kTipY = 192;

float Side(float x, float y, float x0, float y0, float x1, float y1) {
    // Signed distance from the line (x0, y0)-(x1, y1), positive on its left.
    const float dx = x1 - x0, dy = y1 - y0;
    return ((x - x0) * dy - (y - y0) * dx) / std::hypot(dx, dy);
}

bool InRoundBox(float x, float y, float grow) {
    const float x0 = kBodyX0 - grow, y0 = kBodyY0 - grow, x1 = kBodyX1 + grow, y1 = kBodyY1 + grow,
                r = kBodyRound + grow;
    if (x < x0 || x > x1 || y < y0 || y > y1) return false;
    const float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
    return std::hypot(x - cx, y - cy) <= r;
}

bool InTail(float x, float y, float grow) {
    const float base = kBodyX0 + 14;
    return Side(x, y, base, kTailTopY, kTipX, kTipY) >= -grow &&
           -Side(x, y, base, kTailBottomY, kTipX, kTipY) >= -grow && x <= base + grow;
}

}  // namespace

void PaintBalloon(Canvas& c) {
    const float line = 2.2f;
    const float base = kBodyX0 + 14;
    // Outline first, then the paper inside it; the tail joins the body without a seam.
    RoundBox(c, kBodyX0, kBodyY0, kBodyX1, kBodyY1, kBodyRound, kBalloonLine);
    c.Polygon({{base, kTailTopY - 3}, {kTipX, kTipY}, {base, kTailBottomY + 3}}, kBalloonLine);
    RoundBox(c, kBodyX0 + line, kBodyY0 + line, kBodyX1 - line, kBodyY1 - line, kBodyRound - line,
             kBalloonPaper);
    const float inset = line * 1.6f;
    c.Polygon(
        {{base + 4, kTailTopY}, {kTipX + inset, kTipY - inset * 1.4f}, {base + 4, kTailBottomY}},
        kBalloonPaper);
    // A soft shade along the lower inside edge.
    c.Rect(kBodyX0 + kBodyRound, kBodyY1 - line - 3, kBodyX1 - kBodyRound, kBodyY1 - line,
           Rgb(236, 226, 170), 0.8f);
}

bool InsideBalloon(float x, float y) { return InRoundBox(x, y, 1.2f) || InTail(x, y, 1.2f); }

namespace {

struct LanternShape {
    float cx, top, bottom, rx, ry, cy;
};

LanternShape ShapeOf(int n) {
    const Area& a = kLanterns[n - 1];
    const float cx = static_cast<float>(a.x) + a.w / 2.0f;
    return {cx, 27, 82, 23, 30, 54.5f};
}

}  // namespace

void PaintLantern(Canvas& c, Lettering& letters, int n) {
    const LanternShape s = ShapeOf(n);
    // The cord from the beam.
    c.Line(s.cx, 12, s.cx, 22, 1.4f, kInk);
    c.Disc(s.cx, 12, 2, Rgb(200, 160, 60));
    // The paper body, glowing from within.
    c.Clip(s.cx - s.rx - 1, s.top + 1, s.cx + s.rx + 1, s.bottom - 1);
    c.Ellipse(s.cx, s.cy, s.rx + 1.2f, s.ry + 1.2f, Rgb(120, 30, 20));
    c.Ellipse(s.cx, s.cy, s.rx, s.ry, Rgb(226, 70, 36));
    c.Glow(s.cx, s.cy, s.rx * 1.2f, Rgb(255, 190, 90), 0.9f);
    // The ribs of the frame.
    for (float y = s.top + 4; y < s.bottom - 2; y += 5) {
        const float dy = (y - s.cy) / s.ry;
        const float half = s.rx * std::sqrt(std::max(0.0f, 1 - dy * dy));
        c.Line(s.cx - half, y, s.cx + half, y, 0.8f, Rgb(150, 40, 20), 0.45f);
    }
    c.Unclip();
    // Black lacquered caps with a gold line.
    for (const auto& [y0, y1] : {std::array<float, 2>{22, 29}, std::array<float, 2>{80, 87}}) {
        RoundBox(c, s.cx - 13, y0, s.cx + 13, y1, 2, Rgb(28, 22, 22));
        c.Rect(s.cx - 12, y0 + 2.5f, s.cx + 12, y0 + 3.5f, kGold, 0.8f);
    }
    static constexpr std::array<const char*, 3> kLetters = {"一", "人", "前"};
    const Mask m = letters.Text(kLetters[static_cast<size_t>(n - 1)], 24, true);
    if (m.width != 0) {
        c.Stamp(m, s.cx - MaskWidth(m) / 2, s.cy - MaskHeight(m) / 2, Rgb(30, 14, 10));
    }
}

bool InsideLantern(int n, float x, float y) {
    const LanternShape s = ShapeOf(n);
    if (std::abs(x - s.cx) <= 2.5f && y >= 9 && y <= 29) return true;  // the cord
    if (std::abs(x - s.cx) <= 14.5f && (y >= 21 && y <= 88) && (y <= 30 || y >= 79))
        return true;  // the caps
    const float dx = (x - s.cx) / (s.rx + 2), dy = (y - s.cy) / (s.ry + 2);
    return dx * dx + dy * dy <= 1 && y >= s.top && y <= s.bottom;
}

void PaintQuitSign(Canvas& c, Lettering& letters, bool highlighted) {
    const float x0 = kQuit.x, y0 = kQuit.y, x1 = x0 + kQuit.w, y1 = y0 + kQuit.h;
    if (highlighted) c.Glow((x0 + x1) / 2, (y0 + y1) / 2, 70, Rgb(255, 190, 90), 0.4f);
    RoundBox(c, x0 + 1, y0 + 1, x1 - 1, y1 - 1, 7, kInk);
    RoundBox(c, x0 + 2.5f, y0 + 2.5f, x1 - 2.5f, y1 - 2.5f, 6,
             highlighted ? Rgb(176, 110, 52) : Rgb(110, 62, 32));
    c.Gradient(x0 + 8, y0 + 3, x1 - 8, y0 + 8, highlighted ? Rgb(214, 150, 80) : Rgb(146, 92, 50),
               highlighted ? Rgb(176, 110, 52) : Rgb(110, 62, 32));
    if (highlighted) {
        RoundBox(c, x0 + 2.5f, y0 + 2.5f, x1 - 2.5f, y0 + 4, 2, kGold, 0.8f);
        RoundBox(c, x0 + 2.5f, y1 - 4, x1 - 2.5f, y1 - 2.5f, 2, kGold, 0.8f);
    }
    PaintCaption(c, letters, "工房へ戻る", Box{x0 + 8, y0 + 6, x1 - 8, y1 - 6}, 17,
                 highlighted ? kGold : kCream);
}

}  // namespace assetgen::masterroom
