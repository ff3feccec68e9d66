// The pictures of the star image window ("data\bmp\img_sorbtama\hoshi\": the ten star-burn
// sheets, the night-sky backdrop "img_back.bmp" and the generic star "image.bmp") and the
// mentor's speech balloon "DATA\BMP\Anime\comm_u.bmp". All 8-bit in the colours of
// "sys\Real.pal"; index 15 (white) is transparent in sheets and frames, and the balloon's white
// corners blend away.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/ModelArt.hpp"

namespace {

using namespace assetgen::modelart;
namespace fs = std::filesystem;

struct Colour {
    double r = 0, g = 0, b = 0;
};

Colour Mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Colour Scale(Colour c, double f) { return {c.r * f, c.g * f, c.b * f}; }
Colour Of(Rgb rgb) { return {double(rgb.r), double(rgb.g), double(rgb.b)}; }

// The palette entry for a colour; with `dither` a 4 x 4 ordered dither spreads the error, which
// turns the palette's coarse colour cube into smooth skies. Never index 15 (transparent).
uint8_t Ink(Colour c, int x, int y, bool dither) {
    static constexpr int kBayer[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const double d = dither ? (kBayer[y & 3][x & 3] / 16.0 - 0.5) * 40.0 : 0.0;
    auto channel = [d](double v) { return std::clamp(static_cast<int>(v + d), 0, 254); };
    return Nearest(channel(c.r), channel(c.g), channel(c.b));
}

// Pseudo-random numbers in [0, 1), the same on every run.
double Hash(uint32_t n) {
    n = (n ^ 61u) ^ (n >> 16);
    n *= 9u;
    n ^= n >> 4;
    n *= 0x27d4eb2du;
    n ^= n >> 15;
    return (n & 0xFFFFFF) / double(0x1000000);
}

// ---------------------------------------------------------------------------------------------
// Star-burn sheets: 23 columns (the step) by 4 rows (brightness, brightest first) of 20 x 20
// cells. Columns 0-17 burn the star down and let it shrink, 18-22 scatter it in sparks.

constexpr int kCell = 20;
constexpr int kColumns = 23;
constexpr int kRows = 4;
constexpr int kBurstColumn = 18;

struct Sheet {
    const char* name;
    int colour;  // gunpowder colour 0-9
};
constexpr std::array<Sheet, 10> kSheets = {{{"a_SI_23.bmp", 0},
                                            {"a_AK_23.bmp", 1},
                                            {"a_ki_23.bmp", 2},
                                            {"a_mi_23.bmp", 3},
                                            {"a_ao_23.bmp", 4},
                                            {"a_mu_23.bmp", 5},
                                            {"A_gi_s.bmp", 6},
                                            {"A_ni_s.bmp", 7},
                                            {"A_ki_s.bmp", 8},
                                            {"A_da_s.bmp", 9}}};

// The light of one cell at (x, y) in cell coordinates: a colour and how strong it is (0-1).
struct Light {
    Colour colour;
    double strength = 0;
};

Light BurnCell(int colour, int column, int row, double x, double y, uint32_t seed) {
    const bool spark = colour >= 6;
    const Colour base = Of(kPowder[colour]);
    const Colour hot = Mix(base, {255, 250, 235}, 0.55 - 0.12 * row);
    const double glowScale = 1.0 - 0.16 * row;  // dimmer rows glow less
    const double cx = 10, cy = 8;
    Light light;
    auto add = [&light](Colour c, double s) {
        if (s > light.strength) light = {c, s};
    };
    if (column < kBurstColumn) {
        const double t = column / double(kBurstColumn - 1);
        const double core = (spark ? 2.6 : 3.6) - 1.6 * t;
        const double glow = core + (spark ? 2.2 : 3.8) * glowScale;
        const double d = std::hypot(x - cx, y - cy);
        if (d <= core) add(hot, 1.0);
        if (d <= glow) {
            const double f = 1.0 - (d - core) / (glow - core);
            add(Scale(base, 0.45 + 0.55 * f), std::min(0.95, 0.25 + f));
        }
        // The trail it leaves below as it rises.
        const double trail = (spark ? 8.0 : 6.0) * glowScale * (1.0 - 0.4 * t);
        if (y > cy && y < cy + trail + core &&
            std::abs(x - cx) < core * (1.0 - (y - cy) / (trail + core + 1))) {
            const double f = 1.0 - (y - cy) / (trail + core);
            add(Scale(base, 0.35 + 0.5 * f), 0.3 + 0.6 * f);
        }
        // Sparks thrown off around it: more for spark powders and bright rows.
        const int sparks = spark ? 9 - row : 3 - row / 2;
        for (int i = 0; i < sparks; ++i) {
            const double a = Hash(seed + i * 7u + column * 131u) * 6.2832;
            const double r = glow + 1.0 + Hash(seed + i * 13u + column * 71u) * (spark ? 5.0 : 3.0);
            const double sx = cx + r * std::cos(a), sy = cy + r * std::sin(a) + 1.0;
            if (std::abs(x - sx) < 0.6 && std::abs(y - sy) < 0.6) add(spark ? hot : base, 0.9);
        }
    } else {
        // The burst: a ring of sparks that spreads and fades.
        const double t = (column - kBurstColumn + 1) / double(kColumns - kBurstColumn);
        const double ring = 2.0 + 7.0 * t;
        const int points = spark ? 14 : 10;
        for (int i = 0; i < points; ++i) {
            const double a = i * 6.2832 / points + Hash(seed + i) * 0.3;
            const double sx = cx + ring * std::cos(a), sy = 10 + ring * std::sin(a) + t * 2.0;
            const double d = std::hypot(x - sx, y - sy);
            const double size = (1.4 - 0.7 * t) * glowScale;
            if (d <= size) add(t < 0.6 ? hot : base, 1.0 - 0.5 * t);
        }
    }
    return light;
}

Canvas MakeSheet(int colour) {
    Canvas sheet(kCell * kColumns, kCell * kRows);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const auto seed = static_cast<uint32_t>(colour * 1000 + row * 37);
            for (int y = 0; y < kCell; ++y) {
                for (int x = 0; x < kCell; ++x) {
                    const Light light = BurnCell(colour, column, row, x + 0.5, y + 0.5, seed);
                    if (light.strength < 0.3) continue;
                    sheet.Set(column * kCell + x, row * kCell + y, Ink(light.colour, x, y, false));
                }
            }
        }
    }
    return sheet;
}

// ---------------------------------------------------------------------------------------------
// The night sky the star burns in: 105 x 145, a launch tube on the ground at the bottom.

constexpr int kImageWidth = 105;
constexpr int kImageHeight = 145;

Canvas MakeNightSky() {
    Canvas sky(kImageWidth, kImageHeight);
    const Colour top{2, 4, 30}, middle{6, 10, 58}, horizon{44, 34, 96};
    for (int y = 0; y < kImageHeight; ++y) {
        for (int x = 0; x < kImageWidth; ++x) {
            const double t = y / double(kImageHeight - 1);
            const Colour c =
                t < 0.55 ? Mix(top, middle, t / 0.55) : Mix(middle, horizon, (t - 0.55) / 0.45);
            sky.Set(x, y, Ink(c, x, y, true));
        }
    }
    // Faint stars, kept away from where the star rises.
    for (uint32_t i = 0; i < 30; ++i) {
        const int x = static_cast<int>(Hash(i * 3u + 1) * kImageWidth);
        const int y = static_cast<int>(Hash(i * 3u + 2) * 110);
        if (x > 38 && x < 66) continue;
        const int v = 120 + static_cast<int>(Hash(i * 3u + 3) * 110);
        sky.Set(x, y, Nearest(v, v, std::min(254, v + 20)));
    }
    // A thin crescent moon.
    for (int y = 6; y < 24; ++y) {
        for (int x = 80; x < 100; ++x) {
            const double outer = std::hypot(x - 90.0, y - 15.0);
            const double inner = std::hypot(x - 94.0, y - 12.5);
            if (outer <= 7.5 && inner > 6.5) sky.Set(x, y, Nearest(250, 236, 170));
        }
    }
    // Hills, and the launch tube the star leaves from.
    for (int x = 0; x < kImageWidth; ++x) {
        const int ground =
            134 + static_cast<int>(3.0 * std::sin(x * 0.07) + 2.0 * std::sin(x * 0.19));
        for (int y = ground; y < kImageHeight; ++y) sky.Set(x, y, Nearest(12, 16, 20));
    }
    for (int y = 130; y < kImageHeight; ++y) {
        for (int x = 47; x < 58; ++x) {
            const bool rim = y < 132 || x == 47 || x == 57;
            sky.Set(x, y, rim ? Nearest(120, 86, 52) : Nearest(70, 46, 28));
        }
    }
    return sky;
}

// The star of kinds without burn sheets: a round star glowing warm, with a twinkle, on the
// transparent colour.
Canvas MakeGenericStar() {
    Canvas star(kImageWidth, kImageHeight);
    const double cx = 52, cy = 62;
    const Colour warm{255, 214, 120}, core{255, 250, 225}, rim{170, 100, 40};
    for (int y = 0; y < kImageHeight; ++y) {
        for (int x = 0; x < kImageWidth; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double d = std::hypot(dx, dy);
            // The four rays of the twinkle.
            const double ray =
                std::max(std::max(0.0, 1.0 - std::abs(dx) / 1.6) * (1.0 - std::abs(dy) / 30.0),
                         std::max(0.0, 1.0 - std::abs(dy) / 1.6) * (1.0 - std::abs(dx) / 30.0));
            if (d <= 9) {
                const double shade = 1.0 - d / 12.0;
                const Colour c = d < 4 ? core : Mix(rim, warm, shade);
                star.Set(x, y, Ink(c, x, y, false));
            } else if (d <= 15) {
                const double f = 1.0 - (d - 9) / 6.0;
                if (f > 0.25 || ray > 0.3)
                    star.Set(x, y, Ink(Scale(warm, 0.35 + 0.5 * f), x, y, true));
            } else if (ray > 0.3) {
                star.Set(x, y, Ink(Mix(Scale(warm, 0.5), core, ray), x, y, false));
            }
        }
    }
    return star;
}

// ---------------------------------------------------------------------------------------------
// The speech balloon: a rounded white body with a tail down to the mentor on the left.

Canvas MakeBalloon() {
    constexpr int w = 224, h = 88;
    Canvas balloon(w, h);
    const uint8_t outline = Nearest(64, 60, 84);
    const uint8_t paper = Nearest(254, 254, 254);  // the cube's white, not the transparent one
    const uint8_t shadow = Nearest(204, 204, 255);
    balloon.RoundRect(1, 1, w - 1, 70, 14, paper, outline);
    // The tail: a triangle from the body's lower edge to a point below left, outlined along its
    // two slanted sides.
    const double ax = 30, bx = 58, top = 66, tipX = 18, tipY = 87;
    auto side = [](double x, double y, double x0, double y0, double x1, double y1) {
        // Signed distance from the line (x0, y0)-(x1, y1), positive on its left.
        const double dx = x1 - x0, dy = y1 - y0;
        return ((x - x0) * dy - (y - y0) * dx) / std::hypot(dx, dy);
    };
    for (int y = 60; y < h; ++y) {
        for (int x = 0; x < 80; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const double left = side(px, py, ax, top, tipX, tipY);
            const double right = -side(px, py, bx, top, tipX, tipY);
            if (left < 0 || right < 0 || py < top) continue;
            balloon.Set(x, y, std::min(left, right) < 2.0 ? outline : paper);
        }
    }
    // A soft shade along the inner lower edge.
    for (int x = 12; x < w - 12; ++x) {
        if (x > 26 && x < 60) continue;
        balloon.Set(x, 66, shadow);
    }
    return balloon;
}

}  // namespace

ASSETGEN_GENERATOR(anime_star_burn) {
    const fs::path folder = programFolder / "data" / "BMP" / "img_sorbtama" / "hoshi";
    bool ok = true;
    for (const Sheet& sheet : kSheets)
        ok = Save(folder / sheet.name, MakeSheet(sheet.colour)) && ok;
    ok = Save(folder / "img_back.bmp", MakeNightSky()) && ok;
    ok = Save(folder / "image.bmp", MakeGenericStar()) && ok;
    return ok;
}

ASSETGEN_GENERATOR(anime_balloon) {
    return Save(programFolder / "data" / "BMP" / "Anime" / "comm_u.bmp", MakeBalloon());
}
