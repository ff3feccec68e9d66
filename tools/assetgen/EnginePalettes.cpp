// Generates the display palette picture and the eight star palette pictures of the engine.
#include "tools/assetgen/EnginePalettes.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/media/Bmp.hpp"
#include "tools/assetgen/AssetFiles.hpp"
#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/EngineAssetNames.hpp"
#include "tools/assetgen/StarSpriteArt.hpp"

namespace assetgen::engine_assets {

using platform::display::Palette;
using platform::display::Rgb;

namespace {

uint8_t Channel(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

Rgb Mix(Rgb a, Rgb b, double t) {
    return {Channel(a.r + (b.r - a.r) * t), Channel(a.g + (b.g - a.g) * t),
            Channel(a.b + (b.b - a.b) * t)};
}

// Black → colour over the first 60 %, colour → white heat over the rest.
Rgb GlowRamp(Rgb colour, double t, double heat) {
    const double knee = 0.6;
    if (t < knee) return Mix(Rgb{}, colour, std::pow(t / knee, 0.8));
    return Mix(colour, Rgb{255, 255, 240}, (t - knee) / (1.0 - knee) * heat);
}

// The spark colours of the star palettes, by colour code 0 orange, 1 gold, 2 nishiki, 3 silver:
// the colour a lamp shows and the second tone its patterns twinkle towards.
struct SparkTones {
    Rgb base;
    Rgb twinkle;
};
constexpr SparkTones kSparkTones[4] = {
    {{255, 128, 28}, {255, 84, 16}},     // orange: a deep flame orange
    {{255, 196, 64}, {255, 228, 136}},   // gold: warm gold to pale gold
    {{232, 112, 40}, {255, 184, 72}},    // nishiki: red-gold brocade flecked with gold
    {{214, 220, 236}, {246, 248, 255}},  // silver: cool white to bright white
};

// How far each of the 16 colour patterns leans towards the twinkle tone: the lamp's colour
// cycle shimmers between the two tones and never passes through black.
constexpr double kPatternTwinkle[4] = {0.0, 0.4, 0.8, 0.4};

// The dimmest shade of a lamp entry, as a share of the full colour.
constexpr double kFaintestShade = 0.4;

Palette SkyOnly() {
    Palette p{};
    p[kIndexWhite] = {255, 255, 255};
    p[kIndexOutline] = {12, 12, 16};
    p[kIndexLightGrey] = {200, 200, 208};
    p[kIndexGrey] = {128, 128, 136};
    p[kIndexGold] = {255, 210, 70};
    p[kIndexCyan] = {0, 255, 255};
    p[7] = {255, 64, 48};
    p[8] = {64, 224, 96};
    p[kIndexShadow] = {48, 48, 56};
    for (int slot = 0; slot < 19; ++slot) {
        for (int k = 0; k < 6; ++k) {
            p[static_cast<size_t>(10 + slot * 6 + k)] =
                GlowRamp(Rgb{255, 180, 60}, (k + 1) / 6.0, 0.8);
        }
    }
    // 124-126 keep their colours through a show: the star sprites draw purple, blue and silver
    // in them.
    star_art::KeepClaimedInks(p);
    const Rgb zenith{4, 6, 22};
    const Rgb middle{14, 22, 64};
    const Rgb horizon{58, 40, 88};
    p[127] = {8, 12, 40};
    for (int i = 128; i < 256; ++i) {
        const double t = (i - 128) / 127.0;
        p[static_cast<size_t>(i)] =
            t < 0.65 ? Mix(zenith, middle, t / 0.65) : Mix(middle, horizon, (t - 0.65) / 0.35);
    }
    return p;
}

// The display palette's picture: a night sky over the horizon, drawn in the sky's own entries,
// with a row of interface swatches along the bottom.
platform::gdi::Bitmap8 SkyPicture() {
    platform::gdi::Bitmap8 b;
    b.width = 256;
    b.height = 160;
    b.palette = EngineDisplayPalette();
    b.pixels.assign(static_cast<size_t>(b.width * b.height), 127);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < b.width; ++x) {
            b.pixels[static_cast<size_t>(y * b.width + x)] = static_cast<uint8_t>(128 + y);
        }
    }
    // A few fixed stars in the upper sky.
    for (int k = 0; k < 40; ++k) {
        const int x = (k * 97 + 13) % b.width;
        const int y = (k * 53 + 7) % 80;
        b.pixels[static_cast<size_t>(y * b.width + x)] = k % 5 == 0 ? kIndexGold : kIndexWhite;
    }
    for (int y = 128; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
            b.pixels[static_cast<size_t>(y * b.width + x)] = static_cast<uint8_t>(x / 2 % 128);
        }
    }
    return b;
}

// A star palette's picture: one glowing star per colour pattern, drawn in the pattern's six
// lamp entries, faint halo to bright core.
platform::gdi::Bitmap8 GlowPicture(const Palette& palette) {
    platform::gdi::Bitmap8 b;
    b.width = 256;
    b.height = 64;
    b.palette = palette;
    b.pixels.assign(static_cast<size_t>(b.width * b.height), 0);
    for (int pattern = 0; pattern < 16; ++pattern) {
        const double cx = pattern * 16 + 7.5;
        const double cy = 31.5;
        for (int y = 0; y < b.height; ++y) {
            for (int x = pattern * 16; x < pattern * 16 + 16; ++x) {
                const double d = std::hypot(x - cx, y - cy) / 8.0;
                if (d >= 1.0) continue;
                const int j = std::clamp(static_cast<int>((1.0 - d) * 6.0), 0, 5);
                b.pixels[static_cast<size_t>(y * b.width + x)] =
                    static_cast<uint8_t>(pattern * 16 + j);
            }
        }
    }
    return b;
}

}  // namespace

Palette EngineDisplayPalette() { return SkyOnly(); }

Palette EngineStarPalette(int n) {
    const SparkTones& tones = kSparkTones[((n % 4) + 4) % 4];
    // The split-tip palettes burn hotter: their cores lean further to white.
    const double heat = n >= 4 ? 0.5 : 0.2;
    Palette p{};
    for (int entry = 0; entry < 256; ++entry) {
        const int pattern = entry / 16;
        // Entries 0-5 of a pattern are a lamp's six entries, faint halo (0) to core (5); the
        // rest of the pattern repeats the core.
        const int j = std::min(entry % 16, 5);
        const Rgb tone = Mix(tones.base, tones.twinkle, kPatternTwinkle[pattern % 4]);
        const double level = kFaintestShade + (1.0 - kFaintestShade) * j / 5.0;
        const Rgb shade = Mix(Rgb{}, tone, level);
        p[static_cast<size_t>(entry)] =
            Mix(shade, Rgb{255, 255, 240}, heat * std::max(0, j - 3) / 2.0);
    }
    return p;
}

}  // namespace assetgen::engine_assets

using namespace assetgen::engine_assets;

ASSETGEN_GENERATOR(engine_palettes) {
    bool ok = assetgen::SaveBitmap8(EnginePicturePath(programFolder, kPaletteSystem), SkyPicture());
    for (int n = 0; n < 8; ++n) {
        const std::string_view name =
            n < 4 ? kPaletteKiku[static_cast<size_t>(n)] : kPaletteSaki[static_cast<size_t>(n - 4)];
        ok = assetgen::SaveBitmap8(EnginePicturePath(programFolder, name),
                                   GlowPicture(EngineStarPalette(n))) &&
             ok;
    }
    return ok;
}
