// The master palette of the key-launch games' pictures and the painting they share.
#include "tools/assetgen/KeyModeArt.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/assetgen/EnginePalettes.hpp"
#include "tools/assetgen/KeyModeNames.hpp"
#include "tools/assetgen/StarSpriteArt.hpp"

namespace assetgen::key_modes {

namespace {
using platform::display::Rgb;

// Builds the palettes of the key-mode pictures, paints their common elements and saves finished
// pictures in a chosen range of palette entries. KeyModePalette is the base; ShowScenePalette
// replaces a few of its entries for pictures over the show, and PlayPalette adds two ramps to
// that. The painters work in free colours on a SpriteCanvas, and colours become palette entries
// only when one of the Save functions hands the resolved picture to SaveInEntries. Each of those
// functions pairs one palette with the entries its pictures may use.
constexpr int kCubeFirst = 10;
constexpr int kCubeLevels = 6;
constexpr int kBlueFirst = 226;
constexpr int kGoldFirst = 241;
constexpr int kRampLength = 15;

// Interpolates each channel in whole numbers, from `from` at i = 0 to `to` at i = 14. The
// difference is a signed int, so falling channels work too. For the blues at i = 2, red is 4 + 66
// * 2 / 14 = 13.
Rgb Ramp(Rgb from, Rgb to, int i) {
    const auto mix = [&](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(a + (b - a) * i / (kRampLength - 1));
    };
    return Rgb{mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
}
}  // namespace

platform::display::Palette KeyModePalette() {
    const platform::display::Palette display = engine_assets::EngineDisplayPalette();
    platform::display::Palette p{};
    // Copies entries 1-9 only; entry 0 keeps the black it got from the value initialisation above.
    std::copy(display.begin() + 1, display.begin() + 10, p.begin() + 1);
    // Blue runs fastest, so a colour lies at 10 + 36r + 6g + b: pure red (5, 0, 0) is entry 190.
    // The 216 steps end at 225, just before kBlueFirst; another level count would move that end
    // and need other ramp positions.
    int e = kCubeFirst;
    for (int r = 0; r < kCubeLevels; ++r) {
        for (int g = 0; g < kCubeLevels; ++g) {
            for (int b = 0; b < kCubeLevels; ++b) {
                p[static_cast<size_t>(e++)] =
                    Rgb{static_cast<uint8_t>(r * 51), static_cast<uint8_t>(g * 51),
                        static_cast<uint8_t>(b * 51)};
            }
        }
    }
    for (int i = 0; i < kRampLength; ++i) {
        p[static_cast<size_t>(kBlueFirst + i)] = Ramp(Rgb{4, 6, 22}, Rgb{70, 86, 160}, i);
        p[static_cast<size_t>(kGoldFirst + i)] = Ramp(Rgb{80, 50, 8}, Rgb{255, 236, 160}, i);
    }
    return p;
}

}  // namespace assetgen::key_modes

namespace assetgen::key_modes {

namespace {
constexpr int kPanelEntry = 228;
constexpr Colour kInk{12, 10, 20};

// A small deterministic generator for star positions.
unsigned Next(unsigned& s) {
    // Unsigned arithmetic wraps by definition, so a seed gives the same sequence on every
    // platform. The caller's state is advanced in place, and the result lies in 0-32767.
    s = s * 1103515245u + 12345u;
    return (s >> 16) & 0x7FFF;
}
}  // namespace

// Reads the colour back from the palette instead of repeating its numbers, so it follows any
// change to the blue ramp. Entry 228 is step 2 of that ramp, which gives (13, 17, 41).
Colour PanelColour() {
    const platform::display::Rgb c = KeyModePalette()[kPanelEntry];
    return Colour{static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
}

void PaintNight(SpriteCanvas& c, unsigned seed) {
    const float w = static_cast<float>(c.width());
    const float h = static_cast<float>(c.height());
    c.Gradient(0, 0, w, h * 0.75f, Colour{4, 6, 26}, Colour{24, 30, 80});
    c.Gradient(0, h * 0.75f, w, h, Colour{24, 30, 80}, Colour{70, 50, 70});
    // Each star takes three numbers in a fixed order: x, y, then a radius from 0.6 to 1.5. Adding
    // or swapping a draw moves the stars of every picture. The seed is a by-value copy, and the
    // canvas must be at least 1 wide and 2 high for the remainders to be defined.
    for (int i = 0; i < 90; ++i) {
        const float x = static_cast<float>(Next(seed) % static_cast<unsigned>(c.width()));
        const float y = static_cast<float>(Next(seed) % static_cast<unsigned>(c.height() * 3 / 4));
        const float r = 0.6f + static_cast<float>(Next(seed) % 10) / 10.0f;
        c.Disc(x, y, r, Colour{230, 230, 255}, 0.8f);
    }
}

// Spaces the rays evenly round the circle, each running from a quarter of the radius to its full
// length with a bright tip. With no rays only the glow is drawn.
void PaintBurst(SpriteCanvas& c, float cx, float cy, float radius, Colour colour, int rays) {
    for (int i = 0; i < rays; ++i) {
        const float a = static_cast<float>(i) * 6.2831853f / static_cast<float>(rays);
        const float x1 = cx + radius * std::cos(a);
        const float y1 = cy + radius * std::sin(a);
        c.Line(cx + radius * 0.25f * std::cos(a), cy + radius * 0.25f * std::sin(a), x1, y1, 1.2f,
               colour, 0.7f);
        c.Disc(x1, y1, 2.2f, colour);
        c.Disc(x1, y1, 1.0f, Colour{255, 255, 230});
    }
    c.Glow(cx, cy, radius * 0.6f, colour, 0.35f);
}

void PaintButton(SpriteCanvas& c, float x, float y, float w, float h, std::string_view label,
                 bool lit, Lettering& letters, int textHeight) {
    const Colour rim = lit ? Colour{255, 236, 160} : Colour{150, 110, 40};
    const Colour top = lit ? Colour{255, 214, 90} : Colour{36, 30, 70};
    const Colour bottom = lit ? Colour{200, 120, 20} : Colour{14, 12, 34};
    // Painted from the outside in: a dark outline one pixel wide, a rim of two pixels, then the
    // gradient face inset by three. `lit` changes only colours and the strength of the gloss
    // strip, so both states have the same geometry.
    c.RoundRect(x, y, x + w, y + h, 10, kInk);
    c.RoundRect(x + 1, y + 1, x + w - 1, y + h - 1, 9, rim);
    c.Clip(x + 3, y + 3, x + w - 3, y + h - 3);
    c.Gradient(x + 3, y + 3, x + w - 3, y + h - 3, top, bottom);
    c.Unclip();
    c.Rect(x + 8, y + 5, x + w - 8, y + 9, Colour{255, 255, 255}, lit ? 0.25f : 0.06f);
    const Colour fill = lit ? Colour{40, 16, 0} : Colour{220, 190, 120};
    const Colour edge = lit ? Colour{255, 250, 220} : kInk;
    const show_screens::Mask m = letters.Text(label, textHeight, show_screens::kPGothic, 700);
    c.OutlinedStamp(m, x + (w - show_screens::Width(m)) / 2, y + (h - show_screens::Height(m)) / 2,
                    fill, edge);
}

void CentredText(SpriteCanvas& c, Lettering& letters, std::string_view utf8, float cx, float cy,
                 int height, Colour fill, std::string_view face) {
    const show_screens::Mask m = letters.Text(utf8, height, face, 700);
    c.OutlinedStamp(m, cx - show_screens::Width(m) / 2, cy - show_screens::Height(m) / 2, fill,
                    kInk, 1.5f);
}

void PlainText(SpriteCanvas& c, Lettering& letters, std::string_view utf8, float x, float y,
               int height, Colour fill, std::string_view face) {
    c.Stamp(letters.Text(utf8, height, face, 700), x, y, fill);
}

namespace {

// The master palette as a show scene has it on the display: the show's clear colour in 127 (so
// the sky stays night) and the star sprites' own purple, blue and silver in 124-126.
platform::display::Palette ShowScenePalette() {
    platform::display::Palette palette = KeyModePalette();
    palette[127] = engine_assets::EngineDisplayPalette()[127];
    // Comes after the copy of the master palette, which would otherwise overwrite these inks with
    // cube colours.
    star_art::KeepClaimedInks(palette);
    return palette;
}

// Stores the whole palette with the picture but limits the pixels to `count` entries from `first`,
// so the remaining entries can serve whatever else is on the display.
bool SaveInEntries(const std::filesystem::path& programFolder, std::string_view file,
                   const CoveredPicture& picture, const platform::display::Palette& palette,
                   int first, int count, bool dither) {
    const std::vector<uint8_t> pixels =
        show_screens::ToEntries(picture, palette, first, count, dither);
    return show_screens::SavePicture(KeyPicturePath(programFolder, file), picture.width,
                                     picture.height, pixels, palette);
}

constexpr int kPlayFirst = 94;
constexpr int kPlayCount = 33;  // entries 94-126

}  // namespace

bool SaveKeyPicture(const std::filesystem::path& programFolder, std::string_view file,
                    const CoveredPicture& picture, bool flat) {
    // Starts at entry 1 because entry 0 is the colour key; a dark pixel mapped there would turn
    // transparent.
    return SaveInEntries(programFolder, file, picture, KeyModePalette(), 1, 255, !flat);
}

bool SaveShowScenePicture(const std::filesystem::path& programFolder, std::string_view file,
                          const CoveredPicture& picture) {
    return SaveInEntries(programFolder, file, picture, ShowScenePalette(), 128, 128, false);
}

// The ramps fill entries 94-108 and 109-123, stopping just short of the inks in 124-126 that
// ShowScenePalette has already set. Together they make up the 33 entries of kPlayCount; a longer
// ramp would overwrite the inks.
platform::display::Palette PlayPalette() {
    platform::display::Palette p = ShowScenePalette();
    // Two ramps of 15 (the panel's blues, the gold of rims and lit markers) before the inks.
    for (int i = 0; i < kRampLength; ++i) {
        p[static_cast<size_t>(kPlayFirst + i)] = Ramp(Rgb{4, 6, 22}, Rgb{70, 86, 160}, i);
        p[static_cast<size_t>(kPlayFirst + kRampLength + i)] =
            Ramp(Rgb{80, 36, 8}, Rgb{255, 236, 160}, i);
    }
    return p;
}

bool SavePlayPicture(const std::filesystem::path& programFolder, std::string_view file,
                     const CoveredPicture& picture) {
    return SaveInEntries(programFolder, file, picture, PlayPalette(), kPlayFirst, kPlayCount,
                         false);
}

void PaintWell(SpriteCanvas& c, float x0, float y0, float x1, float y1) {
    const Colour rim{150, 110, 40};
    c.RoundRect(x0, y0, x1, y1, 8, rim);
    c.RoundRect(x0 + 2, y0 + 2, x1 - 2, y1 - 2, 7, Colour{10, 10, 32});
}

void PaintAdvisorPanel(SpriteCanvas& c, float x0, float y0, float x1, float y1) {
    c.Rect(x0, y0, x1, y1, PanelColour());
    c.Line(x0, y0 + 1, x1, y0 + 1, 2, Colour{150, 110, 40});
}

// Reads the state of `letters` at the time of the call, so call it after the generator's last
// lettering.
bool LetteringOk(const Lettering& letters, const char* generator) {
    if (letters.ok()) return true;
    std::fprintf(stderr, "assetgen: %s: the lettering fonts are missing\n", generator);
    return false;
}

}  // namespace assetgen::key_modes
