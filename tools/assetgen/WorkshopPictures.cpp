// The round-shell workshop's small pictures in "DATA\BMP\Buhin\": the ring picture "dan.bmp"
// (96 x 48, a hemisphere seen from the side with its rings of latitude, the equator on the left
// and the pole on the right) and its marker "danb.bmp" (14 x 10, an arrow on white, which the
// workshop keys out); the tail-star pictures "Kyoku_a.bmp" (a shell rising on a trail of tail
// stars) and "Kyoku_b.bmp" (without), 106 x 56; and the hemisphere pictures "look_fr.bmp",
// "look_re.bmp", "look_l.bmp", "look_r.bmp", "look_u.bmp", "look_d.bmp" (106 x 80): a shell seen
// a little from above and the right, the half being edited lit in gold. All 8-bit in the
// colours of "sys\Real.pal".
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/WorkshopPicturesArt.hpp"

namespace {

using namespace assetgen::workshop;
using assetgen::hub::Box;
using assetgen::hub::Lettering;
using assetgen::hub::Mix;
using assetgen::hub::PaintCaption;
using assetgen::hub::Scale;
namespace tone = assetgen::hub::tone;
namespace fs = std::filesystem;

constexpr float kPi = 3.14159265f;
constexpr int S = Canvas::kSamples;

// Paints one sample (a third of a pixel each way).
void Sample(Canvas& c, int sx, int sy, Colour colour) {
    const float s = 1.0f / S;
    c.Rect(static_cast<float>(sx) * s, static_cast<float>(sy) * s, static_cast<float>(sx + 1) * s,
           static_cast<float>(sy + 1) * s, colour);
}

// An ellipse's outline from angle a0 to a1 (radians), as short straight pieces.
void Arc(Canvas& c, float cx, float cy, float rx, float ry, float a0, float a1, float thickness,
         Colour colour, float alpha = 1) {
    constexpr int kPieces = 40;
    for (int i = 0; i < kPieces; ++i) {
        const float t0 = a0 + (a1 - a0) * static_cast<float>(i) / kPieces;
        const float t1 = a0 + (a1 - a0) * static_cast<float>(i + 1) / kPieces;
        c.Line(cx + rx * std::cos(t0), cy + ry * std::sin(t0), cx + rx * std::cos(t1),
               cy + ry * std::sin(t1), thickness, colour, alpha);
    }
}

// ---------------------------------------------------------------------------------------------
// The ring picture and its marker.

constexpr int kRingWidth = 96, kRingHeight = 48;
// The equator's line and the pole, pixels; the marker below travels between them.
constexpr float kEquatorX = 17, kPoleX = 57, kMiddleY = 24, kHalfHeight = 20;

Picture PaintRings() {
    Canvas c(kRingWidth, kRingHeight);
    SkyPanel(c, 4711);
    const float rx = kPoleX - kEquatorX;
    // The hemisphere, lit from the upper left.
    for (int sy = 0; sy < kRingHeight * S; ++sy) {
        for (int sx = static_cast<int>(kEquatorX * S); sx < kRingWidth * S; ++sx) {
            const float x = ((static_cast<float>(sx) + 0.5f) / S - kEquatorX) / rx;
            const float y = ((static_cast<float>(sy) + 0.5f) / S - kMiddleY) / kHalfHeight;
            const float d = x * x + y * y;
            if (d > 1) continue;
            const float z = std::sqrt(1 - d);
            const float light = std::max(0.0f, -0.35f * x - 0.55f * y + 0.75f * z);
            Sample(c, sx, sy, Scale(tone::kKraft, 0.45f + 0.75f * light));
        }
    }
    Arc(c, kEquatorX, kMiddleY, rx, kHalfHeight, -kPi / 2, kPi / 2, 1.2f, tone::kKraftDark);
    // Rings of latitude: narrow ellipses seen edge-on, thinner towards the pole.
    for (const float latitude : {0.0f, 0.40f, 0.80f, 1.20f}) {
        const float x = kEquatorX + rx * std::sin(latitude);
        const float h = kHalfHeight * std::cos(latitude);
        const bool equator = latitude == 0.0f;
        Arc(c, x, kMiddleY, 3.0f * std::cos(latitude) + 1, h, -kPi / 2, kPi / 2,
            equator ? 1.6f : 1.3f, equator ? kGoldLight : Rgb(70, 34, 12), 1);
    }
    c.Disc(kPoleX, kMiddleY, 1.6f, kGoldLight);
    // The equator's flat face: the cut through the shell.
    c.Line(kEquatorX, kMiddleY - kHalfHeight, kEquatorX, kMiddleY + kHalfHeight, 1.6f, kGoldLight);
    return c.Resolve();
}

Picture PaintMarker() {
    Canvas c(14, 10);
    c.Rect(0, 0, 14, 10, Rgb(255, 255, 255));
    const std::vector<assetgen::hub::Point> arrow = {{7, 0.5f}, {13.2f, 9.5f}, {0.8f, 9.5f}};
    c.Polygon(arrow, tone::kInk);
    const std::vector<assetgen::hub::Point> inside = {{7, 2.6f}, {11.4f, 8.6f}, {2.6f, 8.6f}};
    c.Polygon(inside, tone::kGold);
    return c.Resolve();
}

// ---------------------------------------------------------------------------------------------
// The tail-star pictures.

constexpr int kTailWidth = 106, kTailHeight = 56;

Picture PaintTail(Lettering& letters, bool withStars) {
    Canvas c(kTailWidth, kTailHeight);
    SkyPanel(c, withStars ? 901 : 902);
    const float ballX = 80, ballY = 15;
    if (withStars) {
        // A golden trail that swings as the tail stars burn, with stars of three colours.
        for (int i = 0; i <= 60; ++i) {
            const float t = static_cast<float>(i) / 60;
            const float x = 12 + (ballX - 16) * t;
            const float y = 50 - (50 - ballY - 6) * t + 3.5f * std::sin(t * 3 * kPi);
            c.Glow(x, y, 3.5f, Rgb(120, 90, 20), 0.35f);
            c.Disc(x, y, 0.7f + 0.5f * t, kGoldLight, 0.5f + 0.5f * t);
        }
        const std::array<std::array<float, 2>, 5> stars = {
            {{24, 45}, {36, 36}, {48, 34}, {58, 28}, {66, 22}}};
        const std::array<Colour, 5> colours = {Rgb(232, 40, 48), Rgb(48, 200, 88),
                                               Rgb(56, 104, 240), Rgb(250, 224, 48),
                                               Rgb(176, 72, 232)};
        for (size_t i = 0; i < stars.size(); ++i) {
            c.Glow(stars[i][0], stars[i][1], 6, colours[i], 0.6f);
            c.Disc(stars[i][0], stars[i][1], 1.8f, colours[i]);
            c.Disc(stars[i][0] - 0.4f, stars[i][1] - 0.4f, 0.7f, Rgb(255, 255, 230));
        }
    } else {
        // A thin trail of smoke only.
        for (int i = 0; i <= 40; ++i) {
            const float t = static_cast<float>(i) / 40;
            const float x = 12 + (ballX - 16) * t;
            const float y = 50 - (50 - ballY - 6) * t;
            c.Disc(x, y, 0.9f, Rgb(150, 150, 170), 0.25f + 0.35f * t);
        }
    }
    const float dx = 0.62f, dy = -0.78f;
    ShellBall(c, ballX, ballY, 8, dx, dy);
    PaintCaption(c, letters, withStars ? "曲導あり" : "曲導なし", Box{56, 38, 104, 54}, 11,
                 tone::kCream);
    return c.Resolve();
}

// ---------------------------------------------------------------------------------------------
// The hemisphere pictures.

constexpr int kLookWidth = 106, kLookHeight = 80;

struct Hemisphere {
    const char* file;
    const char* caption;
    int axis;    // 0 left-right (x), 1 up-down (y), 2 near-far (z)
    float sign;  // the lit half: +1 right, up, near; -1 left, down, far
};
constexpr std::array<Hemisphere, 6> kHemispheres = {{
    {"look_fr.bmp", "手前", 2, +1},
    {"look_re.bmp", "奥", 2, -1},
    {"look_l.bmp", "左", 0, -1},
    {"look_r.bmp", "右", 0, +1},
    {"look_u.bmp", "上", 1, +1},
    {"look_d.bmp", "下", 1, -1},
}};

Picture PaintHemisphere(Lettering& letters, const Hemisphere& h) {
    Canvas c(kLookWidth, kLookHeight);
    SkyPanel(c, 300 + static_cast<unsigned>(h.axis * 2 + (h.sign > 0 ? 1 : 0)));
    const float cx = 58, cy = 42, r = 31;
    // Seen from a little above and to the right: the shell turned by these angles.
    const float yaw = 0.55f, pitch = 0.42f;
    const float cyaw = std::cos(yaw), syaw = std::sin(yaw);
    const float cpitch = std::cos(pitch), spitch = std::sin(pitch);
    const Colour lit = Rgb(250, 188, 64), dim = Rgb(84, 96, 140), seam = Rgb(60, 36, 20);
    c.Disc(cx + 1.5f, cy + 2, r + 1, tone::kInk, 0.5f);
    c.Disc(cx, cy, r + 1, kFrame);
    for (int sy = static_cast<int>((cy - r) * S); sy < static_cast<int>((cy + r) * S); ++sy) {
        for (int sx = static_cast<int>((cx - r) * S); sx < static_cast<int>((cx + r) * S); ++sx) {
            const float X = ((static_cast<float>(sx) + 0.5f) / S - cx) / r;
            const float Y = -((static_cast<float>(sy) + 0.5f) / S - cy) / r;
            const float d = X * X + Y * Y;
            if (d > 1) continue;
            const float Z = std::sqrt(1 - d);
            // Back into the shell's own axes: undo the pitch, then the yaw.
            const float y1 = Y * cpitch - Z * spitch;
            const float z1 = Y * spitch + Z * cpitch;
            const float ox = X * cyaw + z1 * syaw;
            const float oz = -X * syaw + z1 * cyaw;
            const float o[3] = {ox, y1, oz};
            const float along = o[h.axis] * h.sign;
            const float light = std::max(0.0f, -0.45f * X + 0.55f * Y + 0.70f * Z);
            Colour colour = Scale(along > 0 ? lit : dim, 0.35f + 0.8f * light);
            if (std::fabs(o[h.axis]) < 0.045f) colour = seam;
            // A soft highlight on the upper left.
            const float shine = std::pow(std::max(0.0f, light), 24.0f);
            colour = Mix(colour, Rgb(255, 250, 230), std::min(1.0f, shine));
            Sample(c, sx, sy, colour);
        }
    }
    PaintCaption(c, letters, h.caption, Box{4, 4, 30, 20}, 13, tone::kCream);
    return c.Resolve();
}

}  // namespace

ASSETGEN_GENERATOR(workshop_round_pictures) {
    const fs::path folder = programFolder / "data" / "BMP" / "Buhin";
    Lettering letters;
    bool ok = SavePicture(folder / "dan.bmp", PaintRings());
    ok = SavePicture(folder / "danb.bmp", PaintMarker()) && ok;
    ok = SavePicture(folder / "Kyoku_a.bmp", PaintTail(letters, true)) && ok;
    ok = SavePicture(folder / "Kyoku_b.bmp", PaintTail(letters, false)) && ok;
    for (const Hemisphere& h : kHemispheres) {
        ok = SavePicture(folder / h.file, PaintHemisphere(letters, h)) && ok;
    }
    if (!letters.ok()) std::fprintf(stderr, "assetgen: workshop pictures drawn without captions\n");
    return ok;
}
