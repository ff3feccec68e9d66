// The signs on the hub's buildings: what each workshop makes or each storehouse keeps.
#include <array>
#include <cmath>

#include "tools/assetgen/HubScene.hpp"

namespace assetgen::hub {
namespace {

using namespace tone;

// Draws the emblem for each building's sign from plain canvas shapes. PaintRoundSign picks an
// emblem by sign and sizes it from a centre and a radius, while PaintBoardSign fills a box with
// one of two rectangular boards; each ignores the signs that belong to the other. Later shapes
// cover earlier ones, so the order of calls inside a painter is its layering, usually from dark
// rim to highlight. y grows downwards, so subtracting from y moves up. Most sizes are fractions of
// the radius, but some borders and pellets are fixed in pixels and do not scale.
constexpr float kPi = 3.14159265f;

// The gunpowder colours of the palette: red, yellow, green, blue, purple, orange.
const std::array<Colour, 6> kStarColours = {Rgb(232, 40, 48),  Rgb(250, 224, 48),
                                            Rgb(48, 200, 88),  Rgb(56, 104, 240),
                                            Rgb(176, 72, 232), Rgb(248, 132, 32)};

// A star pellet: a small ball with a highlight.
void Pellet(Canvas& c, float x, float y, float r, Colour colour) {
    // The lighter discs shift up and left, so this one shows as shade at the lower right. The body
    // reaches 0.21r + 0.78r = 0.99r from the centre and thus stays inside it.
    c.Disc(x, y, r, Scale(colour, 0.55f));
    c.Disc(x - r * 0.15f, y - r * 0.15f, r * 0.78f, colour);
    c.Disc(x - r * 0.35f, y - r * 0.35f, r * 0.3f, Mix(colour, Rgb(255, 255, 255), 0.6f));
}

// The fuse on top of a shell of radius r.
void Fuse(Canvas& c, float cx, float top, float r) {
    // `top` is the shell's upper edge. The plug straddles it, so no gap opens between fuse and
    // shell, and the tip ends half a radius higher: 10 pixels above the edge for r = 20.
    c.Rect(cx - r * 0.18f, top - r * 0.12f, cx + r * 0.18f, top + r * 0.1f, kKraftDark);
    c.Line(cx, top - r * 0.1f, cx + r * 0.12f, top - r * 0.35f, 1.4f, kInk);
    c.Line(cx + r * 0.12f, top - r * 0.35f, cx - r * 0.05f, top - r * 0.5f, 1.4f, kInk);
}

// A whole shell wrapped in kraft paper.
void Shell(Canvas& c, float cx, float cy, float r) {
    c.Disc(cx, cy, r, kKraftDark);
    // Shifted by 0.05r each way, the paper leaves a rim of about 0.03r at the upper left and 0.17r
    // at the lower right, which reads as shading.
    c.Disc(cx - r * 0.05f, cy - r * 0.05f, r * 0.9f, kKraft);
    c.Disc(cx - r * 0.32f, cy - r * 0.32f, r * 0.35f, Rgb(255, 204, 153), 0.8f);
    // The pasted paper strips.
    c.Line(cx - r * 0.95f, cy + r * 0.1f, cx + r * 0.95f, cy - r * 0.1f, r * 0.09f, kKraftDark,
           0.5f);
    // Leans by the same amount as the first strip, so the two cross at a right angle.
    c.Line(cx - r * 0.1f, cy - r * 0.95f, cx + r * 0.1f, cy + r * 0.95f, r * 0.09f, kKraftDark,
           0.5f);
    Fuse(c, cx, cy - r, r);
}

// A shell cut open: the casing and the dark bursting charge, the stars set by the caller.
void Section(Canvas& c, float cx, float cy, float r) {
    // The casing's two layers are 1.2 and 1.8 pixels thick at any size, so r must be above 3 for
    // any charge to show.
    c.Disc(cx, cy, r, kKraftDark);
    c.Disc(cx, cy, r - 1.2f, kKraft);
    c.Disc(cx, cy, r - 3, Rgb(62, 58, 60));
    Fuse(c, cx, cy - r, r);
}

void Warimono(Canvas& c, float cx, float cy, float r) {
    // Shrinking and lowering the shell makes room for the fuse: the shell spans cy - 0.7r to cy +
    // 0.86r, and the fuse tip lies at cy - 1.09r, just beyond the sign's radius.
    const float s = r * 0.78f;
    Section(c, cx, cy + r * 0.08f, s);
    // Twelve is a multiple of the three colours, so the red, yellow, green sequence closes without
    // two equal neighbours.
    for (int i = 0; i < 12; ++i) {
        const float a = i * 2 * kPi / 12;
        // With a pellet radius of 2.4 the ring reaches s - 2.8, so the stars just touch the
        // casing, whose inner edge is at s - 3.
        Pellet(c, cx + (s - 5.2f) * std::cos(a), cy + r * 0.08f + (s - 5.2f) * std::sin(a), 2.4f,
               kStarColours[i % 3]);
    }
    for (int i = 0; i < 6; ++i) {
        const float a = i * 2 * kPi / 6 + 0.5f;
        Pellet(c, cx + s * 0.35f * std::cos(a), cy + r * 0.08f + s * 0.35f * std::sin(a), 2,
               kStarColours[3 + i % 2]);
    }
}

// One half of a shell, the half on the side `side` (-1 left, 1 right) of its cut, tipped by
// `tilt` radians: the kraft dome and the dark cut face along its flat side.
void HalfShell(Canvas& c, float cx, float cy, float r, float side, float tilt) {
    // Rotates a unit offset by `tilt`, scales it and moves it to the centre. As y points down, a
    // positive tilt leans the top to the right.
    auto turn = [&](float ux, float uy, float radius) {
        return Point{cx + radius * (ux * std::cos(tilt) - uy * std::sin(tilt)),
                     cy + radius * (ux * std::sin(tilt) + uy * std::cos(tilt))};
    };
    std::vector<Point> rim, dome;
    // The angle runs from straight up to straight down, where the cosine is never negative, so
    // `side` alone chooses the half. Both ends are included, and closing the polygon between them
    // draws the flat cut.
    for (int i = 0; i <= 24; ++i) {
        const float a = -kPi / 2 + i * kPi / 24;
        rim.push_back(turn(side * std::cos(a), std::sin(a), r));
        dome.push_back(turn(side * std::cos(a), std::sin(a), r - 1.3f));
    }
    c.Polygon(rim, kKraftDark);
    c.Polygon(dome, kKraft);
    const Point shine = turn(side * 0.45f, -0.4f, r);
    c.Disc(shine.x, shine.y, r * 0.22f, Rgb(255, 204, 153), 0.8f);
    // Stops half a pixel short of the rim at both ends.
    const Point top = turn(0, -1, r - 0.5f), bottom = turn(0, 1, r - 0.5f);
    c.Line(top.x, top.y, bottom.x, bottom.y, 2.4f, Rgb(62, 58, 60));
}

void Pokamono(Canvas& c, float cx, float cy, float r) {
    const float s = r * 0.55f, low = cy + r * 0.3f;
    // Streamers and sparks flying out of the opened shell.
    for (int i = 0; i < 5; ++i) {
        // Fans the five streamers about straight up, from -0.72 to +0.72 radians, roughly 41
        // degrees to either side.
        const float a = -kPi / 2 + (i - 2) * 0.36f;
        const float x0 = cx, y0 = low - 2;
        const float x1 = cx + r * 0.8f * std::cos(a), y1 = low - 2 + r * 1.0f * std::sin(a);
        // Moves the midpoint two pixels left for even streamers and right for odd ones, so that
        // two straight pieces look like a curling ribbon.
        const float bend = 2.0f * (i % 2 ? 1 : -1);
        c.Line(x0, y0, (x0 + x1) / 2 + bend, (y0 + y1) / 2, 1.2f, kStarColours[i % 6], 0.9f);
        c.Line((x0 + x1) / 2 + bend, (y0 + y1) / 2, x1, y1, 1.2f, kStarColours[i % 6], 0.9f);
        Pellet(c, x1, y1, 1.8f, kStarColours[(i + 1) % 6]);
    }
    // Drawn after the streamers so that the halves cover their roots. The opposite tilts spread
    // the tops apart, as if the shell had sprung open.
    HalfShell(c, cx - 5.5f, low, s, -1, -0.38f);
    HalfShell(c, cx + 5.5f, low, s, 1, 0.38f);
}

void Katamono(Canvas& c, float cx, float cy, float r) {
    const float s = r * 0.8f;
    Section(c, cx, cy + r * 0.08f, s);
    // Stars laid in the shape of a heart.
    for (int i = 0; i < 18; ++i) {
        const float t = i * 2 * kPi / 18;
        // sin(t) is negative for half of the stars; std::pow accepts that only because the
        // exponent is a whole number.
        const float hx = 16 * std::pow(std::sin(t), 3.0f);
        // Negated because y grows downwards. At t = 0 this gives -5, the notch at the top, and at
        // t = pi it gives 17, the point at the bottom.
        const float hy =
            -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
        // The factor 0.043 fits the curve's range to the section: 16 becomes 0.69s sideways and 17
        // becomes 0.73s downwards.
        Pellet(c, cx + hx * s * 0.043f, cy + r * 0.12f + hy * s * 0.043f, 2.1f, Rgb(250, 80, 120));
    }
}

void Utidashi(Canvas& c, float cx, float cy, float r) {
    const float bx = cx - r * 0.3f, by = cy + r * 0.32f, br = r * 0.46f;
    const std::array<Point, 4> small = {
        {{0.5f, -0.6f}, {-0.08f, -0.74f}, {0.7f, -0.05f}, {0.3f, -0.25f}}};
    for (size_t i = 0; i < small.size(); ++i) {
        const float x = cx + r * small[i].x, y = cy + r * small[i].y;
        // The trail covers 30 to 80 percent of the way between the two centres. For all four
        // shells it starts less than 0.46r from the large shell's centre, so that shell hides its
        // beginning.
        c.Line(bx + (x - bx) * 0.3f, by + (y - by) * 0.3f, bx + (x - bx) * 0.8f,
               by + (y - by) * 0.8f, 1.2f, kStarColours[1], 0.7f);
        Shell(c, x, y, r * 0.19f);
    }
    // Must come last to cover the inner ends of the trails.
    Shell(c, bx, by, br);
}

void StarTray(Canvas& c, float cx, float cy, float r) {
    const float ty = cy + r * 0.2f;
    // Sits two pixels lower than the rim, so a strip of it shows as the tray's side.
    c.Ellipse(cx, ty + 2, r * 0.86f, r * 0.42f, kWoodDark);
    c.Ellipse(cx, ty, r * 0.86f, r * 0.4f, kWoodLight);
    c.Ellipse(cx, ty, r * 0.74f, r * 0.3f, Rgb(70, 52, 40));
    int k = 0;
    for (int row = -1; row <= 1; ++row) {
        for (int col = -3; col <= 3; ++col) {
            const float x = cx + col * r * 0.19f + row * r * 0.08f, y = ty + row * r * 0.14f;
            const float ex = (x - cx) / (r * 0.7f), ey = (y - ty) / (r * 0.28f);
            // Keeps stars within an ellipse slightly smaller than the tray's floor. In row 1,
            // column 3 gives 0.93² + 0.5² = 1.11 and is dropped, while column 2 gives 0.68 and
            // stays.
            if (ex * ex + ey * ey > 1) continue;
            // k advances only for stars that are drawn, so dropped places do not break the colour
            // sequence.
            Pellet(c, x, y - 1, 2.3f, kStarColours[k++ % kStarColours.size()]);
        }
    }
    // Stars drying above the tray.
    Pellet(c, cx - r * 0.35f, cy - r * 0.45f, 3, kStarColours[0]);
    Pellet(c, cx + r * 0.05f, cy - r * 0.6f, 3, kStarColours[1]);
    Pellet(c, cx + r * 0.42f, cy - r * 0.38f, 3, kStarColours[2]);
}

void GoldStar(Canvas& c, float cx, float cy, float r) {
    c.Star(cx, cy + r * 0.05f, r * 0.82f, Rgb(150, 100, 20));
    c.Star(cx, cy + r * 0.02f, r * 0.72f, kGold);
    c.Star(cx - r * 0.06f, cy - r * 0.03f, r * 0.35f, Rgb(255, 236, 150), 0.8f);
    for (int i = 0; i < 5; ++i) {
        // Starts 36 degrees past straight up and steps by 72, which puts the third pellet (i = 2)
        // straight down.
        const float a = -kPi / 2 + kPi / 5 + i * 2 * kPi / 5;
        Pellet(c, cx + r * 0.74f * std::cos(a), cy + r * 0.74f * std::sin(a), 2,
               kStarColours[i % kStarColours.size()]);
    }
}

// A musical note whose head is at (x, y), `size` pixels high.
void Note(Canvas& c, float x, float y, float size, Colour colour) {
    c.Ellipse(x, y, size * 0.2f, size * 0.15f, colour);
    // The stem stands at 0.18 of the size, just inside the head's half width of 0.2, so the two
    // join.
    c.Line(x + size * 0.18f, y, x + size * 0.18f, y - size * 0.8f, 1, colour);
    c.Line(x + size * 0.18f, y - size * 0.8f, x + size * 0.45f, y - size * 0.5f, 1, colour);
}

void Scroll(Canvas& c, float cx, float cy, float r) {
    const float w = r * 0.72f, h = r * 0.42f;
    c.Rect(cx - w, cy - h, cx + w, cy + h, kCream);
    for (int i = 0; i < 3; ++i) {
        const float y = cy - h * 0.45f + i * h * 0.45f;
        c.Line(cx - w * 0.75f, y, cx + w * 0.75f, y, 0.8f, Rgb(120, 110, 100));
    }
    Note(c, cx - w * 0.35f, cy + h * 0.15f, h * 1.3f, Rgb(200, 40, 40));
    Note(c, cx + w * 0.3f, cy - h * 0.1f, h * 1.3f, Rgb(40, 60, 180));
    // The rollers are centred on the paper's side edges and painted after it, hiding them.
    for (const float x : {cx - w, cx + w}) {
        c.Rect(x - 2.5f, cy - h - 3, x + 2.5f, cy + h + 3, kWoodLight);
        c.Line(x - 1.5f, cy - h - 3, x - 1.5f, cy + h + 3, 1, Rgb(180, 130, 80));
        c.Rect(x - 1.5f, cy - h - 5, x + 1.5f, cy - h - 3, kGold);
        c.Rect(x - 1.5f, cy + h + 3, x + 1.5f, cy + h + 5, kGold);
    }
}

// The programme workshop's time chart: launches as coloured bars along a time line, the music
// above them.
void TimeChart(Canvas& c, Lettering& letters, const Box& b) {
    c.Rect(b.x0 - 1, b.y0 - 1, b.x1 + 1, b.y1 + 1, kWoodDark);
    c.Rect(b.x0, b.y0, b.x1, b.y1, kCream);
    // Keeps 14 pixels above the rows for the notes and 8 below for the ticks, so the box must be
    // taller than 22.
    const float top = b.y0 + 14, bottom = b.y1 - 8;
    for (int i = 0; i <= 3; ++i) {
        const float y = top + i * (bottom - top) / 3;
        c.Line(b.x0 + 3, y, b.x1 - 3, y, 0.7f, Rgb(150, 140, 120));
    }
    for (float x = b.x0 + 6; x < b.x1 - 2; x += 8) {
        c.Line(x, bottom, x, bottom + 3, 0.8f, Rgb(90, 80, 70));
    }
    // Each bar is its row, then its start and end as fractions of the time line.
    const std::array<std::array<float, 3>, 7> bars = {{{0, 0.05f, 0.3f},
                                                       {0, 0.45f, 0.7f},
                                                       {1, 0.2f, 0.5f},
                                                       {1, 0.62f, 0.92f},
                                                       {2, 0.08f, 0.22f},
                                                       {2, 0.34f, 0.58f},
                                                       {2, 0.74f, 0.95f}}};
    const float row = (bottom - top) / 3;
    for (size_t i = 0; i < bars.size(); ++i) {
        const float y = top + bars[i][0] * row + row * 0.22f;
        // Maps the fractions onto the box less 4 pixels at each side. In a box 108 wide, 0.05 to
        // 0.3 becomes 9 to 34 pixels from the left edge.
        const float x0 = b.x0 + 4 + bars[i][1] * (b.w() - 8),
                    x1 = b.x0 + 4 + bars[i][2] * (b.w() - 8);
        // Takes every second colour: yellow, blue, orange, then yellow again.
        const Colour colour = kStarColours[(i * 2 + 1) % kStarColours.size()];
        c.Rect(x0, y, x1, y + row * 0.56f, Scale(colour, 0.6f));
        c.Rect(x0 + 0.8f, y + 0.8f, x1 - 0.8f, y + row * 0.56f - 0.8f, colour);
    }
    const Mask notes = letters.Text("♪ ♫ ♪", 12, false);
    // An empty mask is skipped, leaving the chart without notes.
    if (notes.width > 0) c.Stamp(notes, b.cx() - MaskWidth(notes) / 2, b.y0 + 1, Rgb(60, 40, 120));
}

// The set-piece workshop's sign: a wooden frame of lances joined by fuses, some burning.
void LanceFrame(Canvas& c, const Box& b, bool lit) {
    c.Rect(b.x0 - 1, b.y0 - 1, b.x1 + 1, b.y1 + 1, kInk);
    c.Rect(b.x0, b.y0, b.x1, b.y1, kWoodLight);
    const Box in{b.x0 + 3, b.y0 + 3, b.x1 - 3, b.y1 - 3};
    c.Rect(in.x0, in.y0, in.x1, in.y1, Rgb(16, 20, 44));
    for (int i = 1; i < 4; ++i) {
        c.Line(in.x0 + i * in.w() / 4, in.y0, in.x0 + i * in.w() / 4, in.y1, 1, kWoodDark);
        c.Line(in.x0, in.y0 + i * in.h() / 4, in.x1, in.y0 + i * in.h() / 4, 1, kWoodDark);
    }
    // A flower of lances: a ring, an inner ring and the heart, the fuse running round them.
    std::vector<Point> lances;
    const float cx = in.cx(), cy = in.cy(), r = std::min(in.w(), in.h()) * 0.4f;
    // The order of the list matters: 0 to 11 are the outer ring, 12 to 17 the inner ring and 18
    // the heart. The fuse and the colours below go by these indices.
    for (int i = 0; i < 12; ++i)
        lances.push_back({cx + r * std::cos(i * kPi / 6), cy + r * std::sin(i * kPi / 6)});
    for (int i = 0; i < 6; ++i)
        lances.push_back({cx + r * 0.5f * std::cos(i * kPi / 3 + 0.5f),
                          cy + r * 0.5f * std::sin(i * kPi / 3 + 0.5f)});
    lances.push_back({cx, cy});
    for (int i = 0; i < 12; ++i) {
        const Point& a = lances[static_cast<size_t>(i)];
        // The remainder joins lance 11 back to lance 0 and so closes the ring.
        const Point& z = lances[static_cast<size_t>((i + 1) % 12)];
        c.Line(a.x, a.y, z.x, z.y, 0.8f, Rgb(150, 150, 150), 0.8f);
    }
    for (size_t i = 0; i < lances.size(); ++i) {
        const Colour colour = i < 12 ? kStarColours[i % 2 == 0 ? 0 : 1]
                                     : (i < 18 ? kStarColours[2] : kStarColours[4]);
        // The glow goes under the lance's own discs, so the core stays crisp.
        if (lit) c.Glow(lances[i].x, lances[i].y, 6, colour, 0.6f);
        c.Disc(lances[i].x, lances[i].y, 2.2f, colour);
        c.Disc(lances[i].x, lances[i].y, 1, Mix(colour, Rgb(255, 255, 255), 0.7f));
    }
}

}  // namespace

// Picks the painter for an emblem that fits a round sign. Board signs and None leave the canvas
// untouched, so callers need not filter them out first.
void PaintRoundSign(Canvas& c, Sign sign, float cx, float cy, float r) {
    switch (sign) {
        case Sign::Warimono:
            Warimono(c, cx, cy, r);
            break;
        case Sign::Pokamono:
            Pokamono(c, cx, cy, r);
            break;
        case Sign::Katamono:
            Katamono(c, cx, cy, r);
            break;
        case Sign::Utidashi:
            Utidashi(c, cx, cy, r);
            break;
        case Sign::StarWorkshop:
            StarTray(c, cx, cy, r);
            break;
        case Sign::ShellWarehouse:
            // Made smaller than the sign so that the fuse fits too: its tip is at cy - 0.81r and
            // the shell's bottom at cy + 0.74r.
            Shell(c, cx, cy + r * 0.12f, r * 0.62f);
            break;
        case Sign::StarWarehouse:
            GoldStar(c, cx, cy, r);
            break;
        case Sign::ProgramWarehouse:
            Scroll(c, cx, cy, r);
            break;
        case Sign::ProgramWorkshop:  // boards, see PaintBoardSign
        case Sign::Shikake:
        case Sign::None:
            break;
    }
}

// Paints the two signs that need a box instead of a circle and does nothing for others. `lit`
// affects only the lance frame, and `letters` is used only by the time chart.
void PaintBoardSign(Canvas& c, Lettering& letters, Sign sign, const Box& box, bool lit) {
    if (sign == Sign::ProgramWorkshop) TimeChart(c, letters, box);
    if (sign == Sign::Shikake) LanceFrame(c, box, lit);
}

}  // namespace assetgen::hub
