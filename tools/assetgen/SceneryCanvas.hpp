// Painting the night-scene pictures: a 640 × 480 (or smaller) 8-bit canvas with the few shapes
// the scenes are built from, and the shared layout of the background colours in palette entries
// 127-255. Index 0 is transparent; 127 is the sky-flash colour and is never painted.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/media/Bmp.hpp"

namespace assetgen::scenery {

using platform::display::Palette;
using platform::display::Rgb;

// Palette entries of the background colours. The sky and water and the lit faces sit in the
// ranges the sky flash blends (140-143, 156-159, 172-175, 188-191, 204-207, 218-223, 234-239,
// 240-245); everything else keeps its colour when fireworks burst.
namespace ix {
inline constexpr uint8_t kTransparent = 0;
inline constexpr uint8_t kSilhouette = 128;    // 128-135: black to dark blue-grey
inline constexpr uint8_t kFarHill = 136;       // 136-139: hazy distant land
inline constexpr uint8_t kStar = 144;          // 144-147: dim to bright sky stars
inline constexpr uint8_t kWindow = 148;        // 148-151: dim to bright warm windows
inline constexpr uint8_t kLantern = 152;       // 152-155: red to orange paper lanterns
inline constexpr uint8_t kNeon = 160;          // 160-167: red, orange, yellow, green, cyan, blue,
                                               //          magenta, white bulbs
inline constexpr uint8_t kBulbOff = 168;       // 168-169: unlit bulbs; 170 amber, 171 pale lamp
inline constexpr uint8_t kMountain = 176;      // 176-179: far mountain slopes
inline constexpr uint8_t kHill = 180;          // 180-183: near hills
inline constexpr uint8_t kSnow = 184;          // 184-187: snow and bare rock
inline constexpr uint8_t kLacquer = 192;       // 192-195: red lacquer and wood
inline constexpr uint8_t kPlaster = 196;       // 196-199: white walls
inline constexpr uint8_t kStone = 200;         // 200-203: stone and concrete
inline constexpr uint8_t kWaterDark = 208;     // 208-211: unlit deep water
inline constexpr uint8_t kTree = 212;          // 212-215: dark foliage
inline constexpr uint8_t kSmoke = 216;         // 216-217: volcano smoke
inline constexpr uint8_t kShimmerGold = 224;   // 224-227: reflections of warm lights
inline constexpr uint8_t kShimmerRed = 228;    // 228-229: red reflections; 230-231 pale snow
inline constexpr uint8_t kShimmerWhite = 232;  // 232-233
inline constexpr uint8_t kLitFace = 240;       // 240-245: faces the fireworks light up
inline constexpr uint8_t kGrass = 246;         // 246-249
inline constexpr uint8_t kDirt = 250;          // 250-253
inline constexpr uint8_t kChalk = 254;
inline constexpr uint8_t kWhite = 255;
}  // namespace ix

// The 20 sky entries from the zenith to the horizon, and the 12 water entries from the far
// water to the near.
[[nodiscard]] const std::array<uint8_t, 20>& SkyEntries();
[[nodiscard]] const std::array<uint8_t, 12>& WaterEntries();

// The colours of one night scene.
struct Tone {
    Rgb zenith;
    Rgb horizon;
    Rgb farWater;
    Rgb nearWater;
    Rgb farLand;   // distant hills
    Rgb mountain;  // the big mountain of the scene
    Rgb litFace;   // what the lit faces show at rest
};

// The background colours of a scene (entries 0-127 black), and its flash palettes: dark is the
// picture's own colours, lit the flash ranges at full light.
[[nodiscard]] Palette ScenePalette(const Tone& tone);
[[nodiscard]] Palette LitPalette(const Palette& dark);

class Canvas {
  public:
    Canvas(int32_t width, int32_t height, const Palette& palette);

    [[nodiscard]] int32_t width() const { return b_.width; }
    [[nodiscard]] int32_t height() const { return b_.height; }
    [[nodiscard]] const platform::gdi::Bitmap8& bitmap() const { return b_; }
    [[nodiscard]] uint8_t At(int32_t x, int32_t y) const;

    void Set(int32_t x, int32_t y, uint8_t c);
    void Rect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t c);  // x1, y1 exclusive
    void Polygon(std::initializer_list<std::pair<int32_t, int32_t>> points, uint8_t c);
    void Polygon(const std::vector<std::pair<int32_t, int32_t>>& points, uint8_t c);
    void Disc(int32_t cx, int32_t cy, int32_t r, uint8_t c);
    void Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t c, int32_t thickness = 1);
    // Land whose top at column x is top[x], filled down to row `bottom` (exclusive).
    void Land(const std::vector<int32_t>& top, int32_t bottom, uint8_t c);

    // The sky from row 0 to `horizon` (exclusive): transparent, so the sky-flash entry the frame
    // is cleared to shows through, with a few dim stars.
    void Sky(int32_t horizon, uint32_t seed);
    // Water from row `top` to the bottom, dithered from far to near.
    void Water(int32_t top);
    // A broken vertical streak of reflection below (x, top): the reflection of a light.
    void Reflection(int32_t x, int32_t top, int32_t length, uint8_t firstShade, uint32_t seed);

  private:
    platform::gdi::Bitmap8 b_;
};

// A ridge line: row of the land's top for every column, base row plus smooth hills of the given
// height (sums of seeded sines).
[[nodiscard]] std::vector<int32_t> Ridge(int32_t width, int32_t base, int32_t height, uint32_t seed,
                                         int32_t waves = 3);

// A small deterministic generator for the scenes' scattered details.
class Dice {
  public:
    explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    int32_t Next(int32_t n) {
        state_ = state_ * 1664525u + 1013904223u;
        return n <= 0 ? 0 : static_cast<int32_t>((state_ >> 8) % static_cast<uint32_t>(n));
    }

  private:
    uint32_t state_;
};

}  // namespace assetgen::scenery
