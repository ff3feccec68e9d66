// Drawing helpers of the star sprite pictures: the display-palette inks a star of each colour is
// drawn with, and the shapes (soft round glow, comet streak) as intensity fields that a cell
// turns into palette indices. Index 0 is always transparent.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "platform/media/Bmp.hpp"

namespace assetgen::star_art {

// Display entries that keep their colour through a show and are not a lamp slot: 1 white,
// 3 light grey, 4 grey, 5 gold, 6 cyan, 7 red, 8 green, and 124-126, which the star sprites
// claim for the colours the interface entries lack (purple, blue, a pale silver).
inline constexpr uint8_t kInkPurple = 124;
inline constexpr uint8_t kInkBlue = 125;
inline constexpr uint8_t kInkSilver = 126;
struct InkColour {
    uint8_t index;
    platform::display::Rgb rgb;
};
inline constexpr std::array<InkColour, 3> kClaimedInks{{
    {kInkPurple, {184, 96, 255}},
    {kInkBlue, {80, 128, 255}},
    {kInkSilver, {224, 224, 232}},
}};

// Puts the claimed inks into `palette`: any palette that is on the display while stars burn keeps
// them.
inline void KeepClaimedInks(platform::display::Palette& palette) {
    for (const InkColour& ink : kClaimedInks) palette[ink.index] = ink.rgb;
}

// Four brightness bands of one star colour, hottest first; `bodyAlt` (when not 0) alternates
// with `body` in a checkerboard, which mixes two entries into a third colour (red and gold into
// orange).
struct Ink {
    uint8_t hot;
    uint8_t mid;
    uint8_t body;
    uint8_t halo;
    uint8_t bodyAlt = 0;
};

// Flame colours 0 red, 1 yellow, 2 green, 3 blue, 4 purple, 5 white.
[[nodiscard]] const Ink& FlameInk(int colour);
// Spark colours 0 orange, 1 gold, 2 nishiki (red-gold brocade), 3 silver.
[[nodiscard]] const Ink& SparkInk(int colour);
// The white-gold light of a burst.
[[nodiscard]] const Ink& BurstInk();

// The palette every star picture carries: the display palette with the claimed inks.
[[nodiscard]] platform::display::Palette SpritePalette();

enum class Halo {
    Dithered,  // faint light as an ordered dither of the halo entry: a soft edge on the sky
    Solid,     // every lit pixel drawn (tiny sprites, where a dither would lose the shape)
};

struct Cell {
    int left, top, width, height;
};

// The palette index of light `level` (0-1) at pixel (x, y) of a cell (cell coordinates).
[[nodiscard]] uint8_t Shade(const Ink& ink, double level, const Cell& cell, int x, int y,
                            Halo halo);

// Lamp pictures are drawn in the six entries of lamp slot 1 (16-21), brightest at 21; the lamp
// decides their colours. Light 0 (or very faint) stays transparent.
inline constexpr uint8_t kLampFirst = 16;
inline constexpr uint8_t kLampLast = 21;
[[nodiscard]] uint8_t LampShade(double level);

// A picture of the given size, all transparent, in the sprite palette.
[[nodiscard]] platform::gdi::Bitmap8 BlankPicture(int width, int height);

// Fills `cell` of `picture` with index(x, y) for every pixel (cell coordinates, x right, y down,
// pixel centres at +0.5); a zero index leaves the pixel as it is.
void PaintCell(platform::gdi::Bitmap8& picture, const Cell& cell,
               const std::function<uint8_t(int x, int y)>& index);

// When `cell` holds no lit pixel, its centre pixel gets `index`: every cell a table can point at
// shows something.
void EnsureLit(platform::gdi::Bitmap8& picture, const Cell& cell, uint8_t index);

// Light of a round glow of radius `radius` around (cx, cy) at (px, py): 1 at the centre, falling
// to 0 at the radius with the given sharpness (larger: a tighter core).
[[nodiscard]] double RoundGlow(double px, double py, double cx, double cy, double radius,
                               double sharpness);

// Light of an elliptic glow with half-axes (rx, ry).
[[nodiscard]] double EllipticGlow(double px, double py, double cx, double cy, double rx, double ry,
                                  double sharpness);

// Light of a comet moving in direction angle (radians, clockwise from straight up on screen)
// whose head is at (cx, cy) and whose tail runs `length` pixels behind it, `width` pixels wide
// at the head and tapering.
[[nodiscard]] double CometStreak(double px, double py, double cx, double cy, double angle,
                                 double length, double width);

// A fixed pseudo-random value 0-1 for a pixel and a seed (sparkle in trails).
[[nodiscard]] double Sparkle(int x, int y, int seed);

}  // namespace assetgen::star_art
