// The opening's pictures in the folder "Opening" beside the program, one file per bitmap of the
// opening library: "VELMARABMP" (the maker's logo, inside the 300 × 250 area at (170, 115) that
// dissolves), "OPENINGBMP" (fireworks over a town by the water at night) and "TITLEBMP" (the
// top 240 rows of that picture with the title; rows 95-239 dissolve in over the picture). The
// picture and the title share their colours, so the title's palette leaves the picture as it is.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/media/Bmp.hpp"
#include "platform/media/Font.hpp"
#include "tools/assetgen/AssetRegistry.hpp"

namespace {

using platform::display::Palette;
using platform::display::Rgb;
using platform::display::SurfaceView;
using platform::gdi::Bitmap8;

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kTitleHeight = 240;

// Palette of the picture and the title, by range.
constexpr int kSky = 1;  // 48 entries: the night sky, zenith to horizon
constexpr int kSkySteps = 48;
constexpr int kLand = 49;  // 8 entries: hills and houses, darkest first
constexpr int kStar = 57;  // 8 entries: stars, dimmest first
constexpr int kFire = 65;  // 8 hues × 16 levels: firework light, dim to white-hot
constexpr int kFireLevels = 16;
constexpr int kWater = 193;    // 16 entries: the water, far to near
constexpr int kGold = 225;     // 16 entries: the title's letters, top to bottom
constexpr int kOutline = 241;  // 8 entries: the title's edge and shadow
constexpr int kHalo = 249;     // 7 entries: the title's glow, nearest first

// Firework hues at full strength.
constexpr std::array<Rgb, 8> kHues{{{255, 70, 60},      // red
                                    {255, 150, 40},     // orange
                                    {255, 215, 90},     // gold
                                    {90, 255, 120},     // green
                                    {80, 220, 255},     // cyan
                                    {110, 130, 255},    // blue
                                    {220, 110, 255},    // purple
                                    {235, 235, 255}}};  // silver

uint8_t Mix(int a, int b, int num, int den) {
    return static_cast<uint8_t>(a + (b - a) * num / den);
}
Rgb Mix(Rgb a, Rgb b, int num, int den) {
    return {Mix(a.r, b.r, num, den), Mix(a.g, b.g, num, den), Mix(a.b, b.b, num, den)};
}

Palette PicturePalette() {
    Palette p{};
    for (int i = 0; i < kSkySteps; ++i)
        p[kSky + i] = Mix({2, 3, 14}, {46, 28, 74}, i, kSkySteps - 1);
    for (int i = 0; i < 8; ++i) p[kLand + i] = Mix({3, 3, 8}, {18, 14, 30}, i, 7);
    for (int i = 0; i < 8; ++i) p[kStar + i] = Mix({70, 70, 100}, {255, 255, 240}, i, 7);
    for (int h = 0; h < 8; ++h) {
        for (int l = 0; l < kFireLevels; ++l) {
            // Up to level 11 the hue brightens from the sky's dark; above it burns towards white.
            p[kFire + h * kFireLevels + l] = l <= 11 ? Mix({6, 6, 20}, kHues[h], l + 1, 12)
                                                     : Mix(kHues[h], {255, 255, 255}, l - 11, 5);
        }
    }
    for (int i = 0; i < 16; ++i) p[kWater + i] = Mix({8, 8, 26}, {2, 3, 10}, i, 15);
    for (int i = 0; i < 16; ++i) p[kGold + i] = Mix({255, 246, 190}, {200, 110, 20}, i, 15);
    for (int i = 0; i < 8; ++i) p[kOutline + i] = Mix({60, 22, 4}, {10, 4, 2}, i, 7);
    for (int i = 0; i < 7; ++i) p[kHalo + i] = Mix({120, 60, 40}, {40, 24, 56}, i, 6);
    return p;
}

// A small deterministic generator for the picture's scatter.
class Scatter {
  public:
    int Next(int n) {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<int>((state_ >> 16) % static_cast<uint32_t>(n));
    }

  private:
    uint32_t state_ = 20240607u;
};

// The firework light over the scene: per pixel the hue and level of the brightest spark.
struct Light {
    std::vector<int8_t> hue = std::vector<int8_t>(kWidth * kHeight, -1);
    std::vector<int8_t> level = std::vector<int8_t>(kWidth * kHeight, -1);

    void Put(int x, int y, int h, int l) {
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
        const size_t i = static_cast<size_t>(y * kWidth + x);
        l = std::clamp(l, 0, kFireLevels - 1);
        if (l > level[i]) {
            level[i] = static_cast<int8_t>(l);
            hue[i] = static_cast<int8_t>(h);
        }
    }
    void Dot(int x, int y, int h, int l, bool big) {
        Put(x, y, h, l);
        if (!big) return;
        Put(x - 1, y, h, l - 2);
        Put(x + 1, y, h, l - 2);
        Put(x, y - 1, h, l - 2);
        Put(x, y + 1, h, l - 2);
    }
};

struct Burst {
    int x, y, radius, hue, rays;
    bool willow;  // long drooping gold trails instead of straight stars
};

constexpr std::array<Burst, 7> kBursts{{{118, 150, 96, 0, 64, false},
                                        {528, 118, 104, 4, 72, false},
                                        {330, 62, 70, 6, 56, false},
                                        {452, 268, 62, 3, 48, false},
                                        {196, 292, 54, 5, 44, false},
                                        {600, 300, 40, 7, 36, false},
                                        {30, 60, 50, 2, 30, true}}};

void DrawBurst(Light& light, const Burst& b, Scatter& scatter) {
    // A faint glow around the heart of the burst.
    for (int dy = -b.radius; dy <= b.radius; ++dy) {
        for (int dx = -b.radius; dx <= b.radius; ++dx) {
            const int d2 = dx * dx + dy * dy;
            const int glow = 3 - 4 * d2 / (b.radius * b.radius);
            if (glow >= 0 && (dx + dy) % 2 == 0) light.Put(b.x + dx, b.y + dy, b.hue, glow);
        }
    }
    for (int ray = 0; ray < b.rays; ++ray) {
        const double angle = (ray + scatter.Next(100) / 200.0) * 2 * M_PI / b.rays;
        const double reach = b.radius * (0.85 + scatter.Next(15) / 100.0);
        const int steps = static_cast<int>(reach);
        for (int s = steps / 5; s <= steps; ++s) {
            const double t = static_cast<double>(s) / steps;
            const double droop = (b.willow ? 0.9 : 0.18) * reach * t * t;
            const int x = b.x + static_cast<int>(std::lround(std::cos(angle) * s));
            const int y = b.y + static_cast<int>(std::lround(std::sin(angle) * s + droop));
            // Sparks brighten towards the tip, which burns white-hot.
            const int l = 2 + static_cast<int>(10 * t) + (s >= steps - 2 ? 4 : 0);
            if (b.willow || s % 3 != 1) light.Dot(x, y, b.hue, l, s >= steps - 3);
        }
    }
}

// A shell still rising: a fading trail up to its spark.
void DrawRisingShell(Light& light, int x, int top, int bottom) {
    for (int y = top; y <= bottom; ++y) {
        const int l = 11 - 10 * (y - top) / (bottom - top);
        light.Put(x + (y / 17) % 2, y, 2, l);
    }
    light.Dot(x, top - 1, 2, 15, true);
}

constexpr int kHorizon = 372;  // the water's edge
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

int HillHeight(int x) {
    return 24 + static_cast<int>(10 * std::sin(x / 57.0) + 7 * std::sin(x / 23.0 + 1.3));
}

Bitmap8 OpeningPicture() {
    Bitmap8 b;
    b.width = kWidth;
    b.height = kHeight;
    b.palette = PicturePalette();
    b.pixels.assign(static_cast<size_t>(kWidth * kHeight), 0);
    auto at = [&b](int x, int y) -> uint8_t& {
        return b.pixels[static_cast<size_t>(y * kWidth + x)];
    };
    Scatter scatter;

    // Sky, dithered between its steps.
    for (int y = 0; y < kHorizon; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const int v = y * (kSkySteps - 1) * 16 / kHorizon + kBayer[y % 4][x % 4];
            at(x, y) = static_cast<uint8_t>(kSky + std::min(v / 16, kSkySteps - 1));
        }
    }
    for (int i = 0; i < 260; ++i) {
        const int x = scatter.Next(kWidth), y = scatter.Next(kHorizon - 40);
        const int shade = scatter.Next(8);
        at(x, y) = static_cast<uint8_t>(kStar + shade);
        if (shade == 7 && x > 0 && x < kWidth - 1 && y > 0) {
            at(x - 1, y) = at(x + 1, y) = at(x, y - 1) = at(x, y + 1) = kStar + 3;
        }
    }
    // Hills, and the town along the shore with a few lit windows.
    for (int x = 0; x < kWidth; ++x) {
        for (int y = kHorizon - HillHeight(x); y < kHorizon; ++y) at(x, y) = kLand + 2;
    }
    for (int x = 0; x < kWidth;) {
        const int w = 10 + scatter.Next(22), h = 8 + scatter.Next(26);
        const int shade = kLand + scatter.Next(2);
        for (int y = kHorizon - h; y < kHorizon; ++y) {
            for (int dx = 0; dx < w && x + dx < kWidth; ++dx)
                at(x + dx, y) = static_cast<uint8_t>(shade);
        }
        for (int k = scatter.Next(4); k > 0; --k) {
            const int wx = x + 2 + scatter.Next(std::max(1, w - 4)),
                      wy = kHorizon - h + 3 + scatter.Next(std::max(1, h - 6));
            if (wx < kWidth - 1)
                at(wx, wy) = at(wx + 1, wy) = static_cast<uint8_t>(kFire + 2 * kFireLevels + 6);
        }
        x += w + scatter.Next(6);
    }
    // Water below the shore.
    for (int y = kHorizon; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const int v = (y - kHorizon) * 15 * 16 / (kHeight - kHorizon) + kBayer[y % 4][x % 4];
            at(x, y) = static_cast<uint8_t>(kWater + std::min(v / 16, 15));
        }
    }

    Light light;
    for (const Burst& burst : kBursts) DrawBurst(light, burst, scatter);
    DrawRisingShell(light, 286, 236, kHorizon - 30);
    // Each burst shimmers on the water in broken streaks below it.
    for (const Burst& burst : kBursts) {
        for (int y = kHorizon + 2; y < kHeight; y += 2) {
            const int spread = burst.radius / 3 + (y - kHorizon) / 3;
            for (int k = 0; k < 3; ++k) {
                const int x0 = burst.x - spread + scatter.Next(2 * spread + 1);
                const int len = 3 + scatter.Next(10);
                const int l = 8 - 7 * (y - kHorizon) / (kHeight - kHorizon) - scatter.Next(3);
                for (int dx = 0; dx < len; ++dx) light.Put(x0 + dx, y, burst.hue, l);
            }
        }
    }
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const size_t i = static_cast<size_t>(y * kWidth + x);
            if (light.level[i] >= 0)
                at(x, y) =
                    static_cast<uint8_t>(kFire + light.hue[i] * kFireLevels + light.level[i]);
        }
    }
    return b;
}

// A mask of the text (non-zero where a glyph covers), centred on `centreX` with its cell's top
// at `top`. False when the font cannot draw.
bool DrawTextMask(platform::gdi::TextRenderer& fonts, std::vector<uint8_t>& mask,
                  std::string_view text, const platform::gdi::FontSpec& font, int centreX,
                  int top) {
    const platform::gdi::TextResult size = fonts.Measure(text, font);
    if (!size.ok()) return false;
    const SurfaceView view(mask.data(), kWidth, kWidth, kTitleHeight);
    return fonts.Draw(view, centreX - size.extent.width / 2, top, text, font, 1).ok();
}

Bitmap8 TitlePicture(const Bitmap8& picture, bool& textDrawn) {
    Bitmap8 b;
    b.width = kWidth;
    b.height = kTitleHeight;
    b.palette = picture.palette;
    b.pixels.assign(picture.pixels.begin(), picture.pixels.begin() + kWidth * kTitleHeight);

    std::vector<uint8_t> mask(static_cast<size_t>(kWidth * kTitleHeight), 0);
    platform::gdi::TextRenderer fonts;
    textDrawn = DrawTextMask(fonts, mask, "Lumivar", {"ＭＳ Ｐ明朝", 112, 700}, kWidth / 2, 100) &&
                DrawTextMask(fonts, mask, "F I R E W O R K S   W O R K S H O P",
                             {"ＭＳ Ｐゴシック", 16, 700}, kWidth / 2, 216);
    auto masked = [&mask](int x, int y) {
        return x >= 0 && y >= 0 && x < kWidth && y < kTitleHeight &&
               mask[static_cast<size_t>(y * kWidth + x)] != 0;
    };
    // Only the band that dissolves in changes: a glow, a dark edge and shadow, then the letters
    // in gold from light at the top to deep amber at the bottom.
    constexpr int kReach = 7;
    for (int y = 95; y < kTitleHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            uint8_t& pixel = b.pixels[static_cast<size_t>(y * kWidth + x)];
            if (masked(x, y)) {
                pixel = static_cast<uint8_t>(kGold + std::min(15, (y - 100) * 16 / 118));
                continue;
            }
            int nearest = kReach * kReach + 1;
            for (int dy = -kReach; dy <= kReach; ++dy) {
                for (int dx = -kReach; dx <= kReach; ++dx) {
                    if (masked(x + dx, y + dy)) nearest = std::min(nearest, dx * dx + dy * dy);
                }
            }
            if (masked(x - 3, y - 3) || nearest <= 4) {
                pixel = static_cast<uint8_t>(kOutline + std::min(7, nearest));
            } else if (nearest <= kReach * kReach && (x + y) % 2 == 0) {
                pixel = static_cast<uint8_t>(kHalo + std::min(6, nearest / 8));
            }
        }
    }
    return b;
}

// The maker's logo: a golden chrysanthemum over the maker's name, on black, all inside the
// area that dissolves (x 170-469, y 115-364).
Bitmap8 LogoPicture(bool& textDrawn) {
    Bitmap8 b;
    b.width = kWidth;
    b.height = kHeight;
    for (int i = 1; i < 32; ++i) b.palette[i] = Mix({40, 24, 4}, {255, 236, 150}, i, 31);
    for (int i = 32; i < 48; ++i) b.palette[i] = Mix({20, 40, 80}, {150, 210, 255}, i - 32, 15);
    b.palette[255] = {255, 255, 255};
    b.pixels.assign(static_cast<size_t>(kWidth * kHeight), 0);
    auto put = [&b](int x, int y, int index) {
        uint8_t& p = b.pixels[static_cast<size_t>(y * kWidth + x)];
        p = std::max(p, static_cast<uint8_t>(index));
    };
    constexpr int cx = 320, cy = 200;
    for (int ray = 0; ray < 36; ++ray) {
        const double angle = ray * 2 * M_PI / 36;
        for (int s = 12; s <= 70; ++s) {
            const int x = cx + static_cast<int>(std::lround(std::cos(angle) * s));
            const int y = cy + static_cast<int>(std::lround(std::sin(angle) * s));
            put(x, y, 4 + 27 * (s - 12) / 58);
            if (s > 62) put(x + 1, y, 31);
        }
    }
    for (int dy = -10; dy <= 10; ++dy) {
        for (int dx = -10; dx <= 10; ++dx) {
            if (dx * dx + dy * dy <= 100) put(cx + dx, cy + dy, 47 - (dx * dx + dy * dy) / 8);
        }
    }
    for (int x = 210; x < 430; ++x) put(x, 285, 40);

    std::vector<uint8_t> mask(static_cast<size_t>(kWidth * kTitleHeight), 0);
    platform::gdi::TextRenderer fonts;
    // The mask holds rows 200-439 of the logo.
    textDrawn = DrawTextMask(fonts, mask, "VELMARA", {"ＭＳ Ｐゴシック", 40, 700}, cx, 92) &&
                DrawTextMask(fonts, mask, "presents", {"ＭＳ Ｐ明朝", 18, 400}, cx, 136);
    for (int y = 0; y < kTitleHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (mask[static_cast<size_t>(y * kWidth + x)] != 0) put(x, y + 200, 255);
        }
    }
    return b;
}

bool Save(const std::filesystem::path& folder, std::string_view name, const Bitmap8& b) {
    const std::filesystem::path path = folder / (std::string(name) + ".bmp");
    if (!platform::gdi::SaveBmp8(path, b)) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.string().c_str());
        return false;
    }
    return true;
}

}  // namespace

ASSETGEN_GENERATOR(opening_pictures) {
    const std::filesystem::path folder = programFolder / "Opening";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    bool logoText = false;
    bool titleText = false;
    const Bitmap8 picture = OpeningPicture();
    bool ok = Save(folder, "VELMARABMP", LogoPicture(logoText));
    ok = Save(folder, "OPENINGBMP", picture) && ok;
    ok = Save(folder, "TITLEBMP", TitlePicture(picture, titleText)) && ok;
    // Without the fonts the pictures still serve; only their lettering is missing.
    if (!logoText || !titleText)
        std::fprintf(stderr, "assetgen: opening pictures drawn without text\n");
    return ok;
}
