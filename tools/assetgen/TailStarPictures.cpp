// The tail-star editor's picture "DATA\BMP\Buhin\Kyokudou.Bmp" (184 x 311): a night sky in which
// a shell rises on its trail between two columns of four numbered trays, the eight places the
// player drops the tail stars on. The stars are drawn over the trays' dark wells, so the wells
// stay dark and calm for the bright star pictures. 8-bit in the colours of "sys\Real.pal".
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "model/common/FullWidthDigits.hpp"
#include "model/shells/TailStarPlaces.hpp"
#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/HubCanvas.hpp"
#include "tools/assetgen/HubScene.hpp"
#include "tools/assetgen/ModelArt.hpp"

namespace {

using namespace assetgen::hub;
using namespace assetgen::hub::tone;

constexpr int kWidth = 184, kHeight = 311;
// The places' centres, pixels: the middles of their rects (-13..93 and 93..197 across; rows
// 42..106, 108..172, 173..237, 238..302).
constexpr std::array<float, 2> kColumnX = {40, 145};
constexpr std::array<float, 4> kRowY = {74, 140, 205, 270};
constexpr float kTrayHalfW = 38.5f, kTrayHalfH = 29.5f;
constexpr float kTrailX = 92.5f;  // between the columns

const Colour kSkyTop = Rgb(8, 10, 34), kSkyBottom = Rgb(28, 22, 60);
const Colour kWell = Rgb(12, 14, 30);

// A box with rounded corners of radius r.
void RoundBox(Canvas& c, float x0, float y0, float x1, float y1, float r, Colour colour,
              float alpha = 1) {
    c.Rect(x0 + r, y0, x1 - r, y1, colour, alpha);
    c.Rect(x0, y0 + r, x0 + r, y1 - r, colour, alpha);
    c.Rect(x1 - r, y0 + r, x1, y1 - r, colour, alpha);
    // Quarter discs at the corners, drawn only inside their corner squares.
    const std::array<std::array<float, 2>, 4> corners = {
        {{x0 + r, y0 + r}, {x1 - r, y0 + r}, {x0 + r, y1 - r}, {x1 - r, y1 - r}}};
    for (const auto& [cx, cy] : corners) {
        c.Clip(cx < (x0 + x1) / 2 ? x0 : cx, cy < (y0 + y1) / 2 ? y0 : cy,
               cx < (x0 + x1) / 2 ? cx : x1, cy < (y0 + y1) / 2 ? cy : y1);
        c.Disc(cx, cy, r, colour, alpha);
        c.Unclip();
    }
}

void Sky(Canvas& c) {
    c.Gradient(0, 0, kWidth, kHeight, kSkyTop, kSkyBottom);
    // Faint stars, the same every run.
    uint32_t seed = 12345;
    for (int i = 0; i < 46; ++i) {
        seed = seed * 1103515245u + 12345u;
        const float x = static_cast<float>((seed >> 8) % kWidth);
        seed = seed * 1103515245u + 12345u;
        const float y = static_cast<float>((seed >> 8) % kHeight);
        const float v = 0.35f + static_cast<float>((seed >> 4) % 50) / 100.0f;
        c.Disc(x + 0.5f, y + 0.5f, 0.6f, Rgb(220, 224, 255), v);
    }
}

// The shell's rising trail between the columns: a thin glowing line with sparks beside it.
void Trail(Canvas& c) {
    for (float y = 36; y < kHeight; y += 1) {
        const float x = kTrailX + 1.2f * std::sin(y * 0.09f);
        const float fade = 0.25f + 0.55f * (1 - (y - 36) / (kHeight - 36));
        c.Rect(x - 0.6f, y, x + 0.6f, y + 1, Rgb(255, 214, 140), fade);
    }
    uint32_t seed = 777;
    for (int i = 0; i < 40; ++i) {
        seed = seed * 1103515245u + 12345u;
        const float y = 40 + static_cast<float>((seed >> 8) % (kHeight - 44));
        seed = seed * 1103515245u + 12345u;
        const float dx = (static_cast<float>((seed >> 8) % 100) / 100.0f - 0.5f) * 7;
        c.Disc(kTrailX + dx, y, 0.7f, Rgb(255, 196, 104), 0.75f);
    }
}

// The rising shell at the head of the trail, with a little glow under it.
void RisingShell(Canvas& c) {
    const float cx = kTrailX, cy = 22, r = 9;
    c.Glow(cx, cy + 10, 16, Rgb(255, 160, 60), 0.45f);
    c.Disc(cx, cy, r, kKraftDark);
    c.Disc(cx - 0.5f, cy - 0.5f, r - 1.3f, kKraft);
    c.Disc(cx - 3, cy - 3, 3, Rgb(255, 204, 153), 0.7f);
    c.Line(cx - r + 1, cy + 1, cx + r - 1, cy - 1, 1.1f, kKraftDark, 0.6f);
    // Sparks of the fuse burning below.
    for (int i = 0; i < 5; ++i) {
        const float a = -0.9f + 0.45f * static_cast<float>(i);
        c.Line(cx, cy + r + 1, cx + 6 * std::sin(a), cy + r + 4 + 3 * std::cos(a), 0.9f,
               Rgb(255, 224, 120), 0.8f);
    }
}

void Heading(Canvas& c, Lettering& letters) {
    PaintCaption(c, letters, "曲導", Box{4, 6, 70, 38}, 22, kGold);
    // The count in full-width digits, as the picture's lettering writes numbers.
    PaintCaption(c, letters, (model::FullWidthDigits(model::kTailStarPlaces) + "個まで").c_str(),
                 Box{110, 12, 182, 32}, 12, kCream);
}

// A tray: a lacquered wooden frame round a dark well, its number on a red badge.
void Tray(Canvas& c, Lettering& letters, float cx, float cy, int number) {
    const float x0 = cx - kTrayHalfW, y0 = cy - kTrayHalfH, x1 = cx + kTrayHalfW,
                y1 = cy + kTrayHalfH;
    RoundBox(c, x0 + 1, y0 + 2, x1 + 1, y1 + 2, 7, kInk, 0.6f);  // shadow
    RoundBox(c, x0, y0, x1, y1, 7, kWoodDark);
    RoundBox(c, x0 + 1, y0 + 1, x1 - 1, y1 - 1, 6, kWood);
    c.Gradient(x0 + 6, y0 + 2, x1 - 6, y0 + 5, Rgb(190, 140, 80), kWood);
    RoundBox(c, x0 + 4, y0 + 4, x1 - 4, y1 - 4, 5, kWoodDark);
    RoundBox(c, x0 + 5, y0 + 5, x1 - 5, y1 - 5, 4, kWell);
    // A faint ring of light where the star goes.
    c.Glow(cx, cy, 22, Rgb(60, 70, 130), 0.35f);
    // The number.
    const float bx = x0 + 9, by = y0 + 9;
    c.Disc(bx, by, 7.5f, kInk);
    c.Disc(bx, by, 6.5f, kLanternRed);
    const Mask digit = letters.Text(std::to_string(number), 11, true, true);
    c.Stamp(digit, bx - MaskWidth(digit) / 2, by - MaskHeight(digit) / 2, kCream);
}

Picture PaintEditor(Lettering& letters) {
    Canvas c(kWidth, kHeight);
    Sky(c);
    Trail(c);
    RisingShell(c);
    Heading(c, letters);
    int number = 1;
    for (const float y : kRowY) {
        for (const float x : kColumnX) Tray(c, letters, x, y, number++);
    }
    // The ground the shell rose from.
    c.Gradient(0, 304, kWidth, kHeight, Rgb(30, 26, 40), Rgb(14, 12, 18));
    return c.Resolve();
}

}  // namespace

ASSETGEN_GENERATOR(tail_star_editor) {
    Lettering letters;
    const Picture picture = PaintEditor(letters);
    assetgen::modelart::Canvas canvas(kWidth, kHeight);
    canvas.px = ToRealPalette(picture);
    const bool ok =
        assetgen::modelart::Save(programFolder / "data" / "BMP" / "Buhin" / "Kyokudou.Bmp", canvas);
    if (!letters.ok()) std::fprintf(stderr, "assetgen: tail-star editor drawn without captions\n");
    return ok;
}
