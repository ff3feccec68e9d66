/*
 * Turns light levels into palette indices and paints them cell by cell into 8-bit sheets. A
 * generator takes a sheet from BlankPicture, then calls PaintCell with a callback that evaluates a
 * field such as RoundGlow or CometStreak at the pixel centre and maps the level through Shade or
 * LampShade. EnsureLit has to come after the painting, since it looks at what was drawn. Apart
 * from the picture being painted, nothing is shared but constant ink tables, so equal arguments
 * give equal pixels.
 */
#include "tools/assetgen/StarSpriteArt.hpp"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/EngineAssetNames.hpp"
#include "tools/assetgen/EnginePalettes.hpp"

namespace assetgen::star_art {

namespace {

using namespace assetgen::engine_assets;

constexpr uint8_t kRed = 7;
constexpr uint8_t kGreen = 8;

// Light bands: at or above kHot the white-hot core, then the colour's bright and plain tones;
// below kBody the halo, whose pixels thin out with the light.
constexpr double kHot = 0.80;
// GlowPicture caps its light at 0.59, just under this bound, so lowering it would let glows reach
// the mid tone.
constexpr double kMid = 0.60;
constexpr double kBody = 0.40;
constexpr double kFaintest = 0.04;
constexpr double kFaintestSolid = 0.12;  // undithered halos leave the faintest pixels out

// 4 × 4 ordered-dither thresholds, (value + 0.5) / 16.
constexpr std::array<std::array<int, 4>, 4> kBayer{{
    {0, 8, 2, 10},
    {12, 4, 14, 6},
    {3, 11, 1, 9},
    {15, 7, 13, 5},
}};

// FlameInk indexes by position, so the order is fixed. Four values leave bodyAlt at 0, which means
// no checkerboard.
const std::array<Ink, 6> kFlameInks{{
    {kIndexWhite, kRed, kRed, kRed},                         // red
    {kIndexWhite, kIndexGold, kIndexGold, kIndexGold},       // yellow
    {kIndexWhite, kGreen, kGreen, kGreen},                   // green
    {kIndexWhite, kIndexCyan, kInkBlue, kInkBlue},           // blue: a cyan-white core in blue
    {kIndexWhite, kInkPurple, kInkPurple, kInkPurple},       // purple
    {kIndexWhite, kInkSilver, kIndexLightGrey, kIndexGrey},  // white
}};

const std::array<Ink, 4> kSparkInks{{
    {kIndexGold, kIndexGold, kRed, kRed, kIndexGold},         // orange: red and gold mixed
    {kIndexWhite, kIndexGold, kIndexGold, kIndexGold},        // gold
    {kIndexGold, kIndexGold, kRed, kRed},                     // nishiki: gold on red
    {kIndexWhite, kIndexWhite, kInkSilver, kIndexLightGrey},  // silver
}};

const Ink kBurstInk{kIndexWhite, kInkSilver, kIndexGold, kIndexGold};

}  // namespace

// C++ remainders keep the dividend's sign, hence the second step: -1 becomes 5 (white), 7 becomes
// 1 (yellow).
const Ink& FlameInk(int colour) { return kFlameInks[static_cast<size_t>(((colour % 6) + 6) % 6)]; }

const Ink& SparkInk(int colour) { return kSparkInks[static_cast<size_t>(((colour % 4) + 4) % 4)]; }

const Ink& BurstInk() { return kBurstInk; }

platform::display::Palette SpritePalette() {
    return EngineDisplayPalette();  // which keeps the claimed inks
}

uint8_t Shade(const Ink& ink, double level, const Cell& cell, int x, int y, Halo halo) {
    // The dither runs from each cell's corner, so every cell of a sheet looks alike.
    if (level >= kHot) return ink.hot;
    if (level >= kMid) return ink.mid;
    if (level >= kBody) {
        // Unlike the dither, this checkerboard counts from the sheet's corner, so the pattern
        // starts on the other ink in every second cell when cells are an odd width.
        if (ink.bodyAlt != 0 && ((cell.left + x + cell.top + y) & 1) != 0) return ink.bodyAlt;
        return ink.body;
    }
    if (halo == Halo::Solid) return level < kFaintestSolid ? 0 : ink.halo;
    if (level < kFaintest) return 0;
    const double threshold =
        (kBayer[static_cast<size_t>(y & 3)][static_cast<size_t>(x & 3)] + 0.5) / 16.0;
    // Dividing by kBody stretches the halo range to 0-1: level 0.2 gives 0.5, which passes 8 of
    // the 16 thresholds and lights half the pixels.
    return level / kBody > threshold ? ink.halo : 0;
}

uint8_t LampShade(double level) {
    if (level < kFaintest) return 0;
    // Rounding up gives any visible light at least the first entry: 0.04 yields band 1 (index 16),
    // 0.5 band 3 (18), and levels above 1 stay at band 6 (21).
    const int band = std::clamp(static_cast<int>(std::ceil(level * 6.0)), 1, 6);
    return static_cast<uint8_t>(kLampFirst + band - 1);
}

platform::gdi::Bitmap8 BlankPicture(int width, int height) {
    platform::gdi::Bitmap8 b;
    b.width = width;
    b.height = height;
    b.palette = SpritePalette();
    b.colours = 256;
    b.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    return b;
}

void PaintCell(platform::gdi::Bitmap8& picture, const Cell& cell,
               const std::function<uint8_t(int x, int y)>& index) {
    for (int y = 0; y < cell.height; ++y) {
        const int py = cell.top + y;
        if (py < 0 || py >= picture.height) continue;
        for (int x = 0; x < cell.width; ++x) {
            const int px = cell.left + x;
            if (px < 0 || px >= picture.width) continue;
            const uint8_t value = index(x, y);
            // Skipping zero lets cells overlap: EmberPicture paints smaller embers over larger
            // ones without erasing them.
            if (value != 0) picture.pixels[static_cast<size_t>(py * picture.width + px)] = value;
        }
    }
}

// Does no clipping, unlike PaintCell, so the whole cell must lie inside the picture.
void EnsureLit(platform::gdi::Bitmap8& picture, const Cell& cell, uint8_t index) {
    for (int y = cell.top; y < cell.top + cell.height; ++y) {
        for (int x = cell.left; x < cell.left + cell.width; ++x) {
            if (picture.pixels[static_cast<size_t>(y * picture.width + x)] != 0) return;
        }
    }
    const int x = cell.left + cell.width / 2;
    const int y = cell.top + cell.height / 2;
    picture.pixels[static_cast<size_t>(y * picture.width + x)] = index;
}

double RoundGlow(double px, double py, double cx, double cy, double radius, double sharpness) {
    if (radius <= 0.0) return 0.0;
    const double d = std::hypot(px - cx, py - cy) / radius;
    // The cut-off also keeps pow from a negative base, which with a fractional sharpness would
    // give NaN.
    return d >= 1.0 ? 0.0 : std::pow(1.0 - d, sharpness);
}

double EllipticGlow(double px, double py, double cx, double cy, double rx, double ry,
                    double sharpness) {
    if (rx <= 0.0 || ry <= 0.0) return 0.0;
    const double d = std::hypot((px - cx) / rx, (py - cy) / ry);
    return d >= 1.0 ? 0.0 : std::pow(1.0 - d, sharpness);
}

double CometStreak(double px, double py, double cx, double cy, double angle, double length,
                   double width) {
    // Forward unit vector on screen (y grows downwards).
    const double ux = std::sin(angle);
    // Angle 0 gives (0, -1), straight up; a quarter turn gives (1, 0), right.
    const double uy = -std::cos(angle);
    const double dx = px - cx;
    const double dy = py - cy;
    const double ahead = dx * ux + dy * uy;  // > 0 in front of the head
    // The cross product with a unit vector is the distance from the comet's axis in pixels.
    const double across = std::fabs(dx * uy - dy * ux);
    double along = 0.0;
    double halfWidth = width / 2.0;
    if (ahead >= 0.0) {
        along = std::max(0.0, 1.0 - ahead / std::max(1.0, halfWidth + 0.5));
    } else if (length > 0.0) {
        const double behind = -ahead / length;
        along = behind >= 1.0 ? 0.0 : std::pow(1.0 - behind, 0.9);
        // The tail narrows to 45% of its half-width at its far end.
        halfWidth *= 1.0 - 0.55 * std::min(1.0, behind);
    }
    const double side = std::max(0.0, 1.0 - across / std::max(0.6, halfWidth + 0.35));
    const double head = RoundGlow(px, py, cx, cy, width * 1.3 + 0.8, 1.4);
    // Taking the larger, not the sum, keeps the light within 0-1 where head and tail overlap.
    return std::max(along * side, head);
}

double Sparkle(int x, int y, int seed) {
    // Unsigned arithmetic wraps by definition, so the hash is the same on every build.
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
                 static_cast<uint32_t>(seed) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<double>(h & 0xFFFF) / 65535.0;
}

}  // namespace assetgen::star_art
