// The set-piece show's pictures: the fuse sparks (for sizes 1-4 a plain spark, a strip of ten
// flickering bright frames and a strip of ten frames in which the spark dies down) in the display
// palette's fixed interface colours, and the waterfall (five curtains of falling sparks drawn in
// the six entries of lamp slot 1, longest first, and four palettes whose entries 0-5, 16-21 and
// 32-37 hold three shimmering patterns of shades of orange, gold, nishiki and silver).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/media/Bmp.hpp"
#include "tools/assetgen/AssetFiles.hpp"
#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/EngineAssetNames.hpp"
#include "tools/assetgen/EnginePalettes.hpp"
#include "tools/assetgen/SetPieceNames.hpp"

namespace {

using platform::display::Rgb;
using platform::gdi::Bitmap8;
using namespace assetgen::set_piece;
namespace names = assetgen::engine_assets;

constexpr int kStripFrames = 10;
// Display palette entries of the sparks: white core, gold, red, grey embers.
constexpr uint8_t kWhite = names::kIndexWhite;
constexpr uint8_t kGold = names::kIndexGold;
constexpr uint8_t kRed = 7;
constexpr uint8_t kGrey = names::kIndexGrey;
constexpr uint8_t kAsh = names::kIndexShadow;
// Lamp slot 1's entries, dimmest first: the waterfall's six shades.
constexpr uint8_t kFirstShade = 16;
constexpr int kShades = 6;

// Waterfall sprites, longest first (sprite 0 hangs below the largest lances at the highest sky).
constexpr int kNiagaraWidth[kNiagaraSprites] = {28, 24, 20, 16, 12};
constexpr int kNiagaraHeight[kNiagaraSprites] = {176, 150, 128, 104, 84};
// The four spark colours of the waterfall palettes.
constexpr Rgb kNiagaraHues[4] = {{255, 128, 32}, {255, 208, 96}, {244, 156, 84}, {220, 228, 255}};

// A small deterministic generator for the sparks' scatter.
class Scatter {
  public:
    explicit Scatter(uint32_t seed) : state_(seed) {}
    int Next(int n) {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<int>((state_ >> 16) & 0x7FFF) % n;
    }

  private:
    uint32_t state_;
};

Bitmap8 Blank(int width, int height) {
    Bitmap8 b;
    b.width = width;
    b.height = height;
    b.palette = names::EngineDisplayPalette();
    b.pixels.assign(static_cast<size_t>(width * height), 0);
    return b;
}

void Put(Bitmap8& b, int x, int y, uint8_t index) {
    if (x < 0 || y < 0 || x >= b.width || y >= b.height) return;
    b.pixels[static_cast<size_t>(y * b.width + x)] = index;
}

// A spark of radius r centred in the frame square at left: a core, four or eight rays turned by
// `turn` (0-3) and colours from hot to cool by `heat` (3 hottest, 0 ash).
void DrawSpark(Bitmap8& b, int left, int side, double r, int turn, int heat) {
    const double c = (side - 1) / 2.0;
    const uint8_t core = heat >= 3 ? kWhite : heat == 2 ? kGold : heat == 1 ? kRed : kGrey;
    const uint8_t ray = heat >= 3 ? kGold : heat == 2 ? kRed : heat == 1 ? kGrey : kAsh;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double dx = x - c;
            const double dy = y - c;
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d <= r * 0.45) {
                Put(b, left + x, y, core);
                continue;
            }
            if (d > r) continue;
            // Rays along the axes or the diagonals, turning from frame to frame.
            const bool axis = std::abs(dx) < 0.6 || std::abs(dy) < 0.6;
            const bool diagonal = std::abs(std::abs(dx) - std::abs(dy)) < 0.6;
            if ((turn % 2 == 0 && axis) || (turn % 2 == 1 && diagonal) ||
                (turn >= 2 && d <= r * 0.7)) {
                Put(b, left + x, y, ray);
            }
        }
    }
}

int SparkSide(int size) { return 4 + 2 * size; }  // 6, 8, 10, 12 pixels

Bitmap8 PlainSpark(int size) {
    const int side = SparkSide(size);
    Bitmap8 b = Blank(side, side);
    DrawSpark(b, 0, side, side / 2.0 - 0.5, 0, 3);
    return b;
}

// Ten bright frames: the full spark, its rays turning and its reach flickering.
Bitmap8 BrightStrip(int size) {
    const int side = SparkSide(size);
    Bitmap8 b = Blank(side * kStripFrames, side);
    for (int f = 0; f < kStripFrames; ++f) {
        const double reach = side / 2.0 - 0.5 - (f % 3 == 1 ? 1.0 : 0.0);
        DrawSpark(b, f * side, side, reach, f % 4, 3);
    }
    return b;
}

// Ten frames of a dying spark: smaller and cooler from frame to frame, the last one a fleck.
Bitmap8 DyingStrip(int size) {
    const int side = SparkSide(size);
    Bitmap8 b = Blank(side * kStripFrames, side);
    for (int f = 0; f < kStripFrames; ++f) {
        const double reach = std::max(0.6, (side / 2.0 - 0.5) * (1.0 - f / 11.0));
        const int heat = 3 - f * 4 / kStripFrames;  // 3, 3, 3, 2, 2, 1, 1, 1, 0, 0
        DrawSpark(b, f * side, side, reach, f % 2, heat);
    }
    return b;
}

// A curtain of falling sparks: streaks that start bright and cool as they fall, thinning out
// towards the bottom, in lamp slot 1's shades.
Bitmap8 NiagaraSprite(int n) {
    const int w = kNiagaraWidth[n];
    const int h = kNiagaraHeight[n];
    Bitmap8 b = Blank(w, h);
    Scatter rng(0x5EEDu + static_cast<uint32_t>(n) * 977u);
    const int streaks = w * h / 14;
    for (int s = 0; s < streaks; ++s) {
        const int x = rng.Next(w);
        const int top = rng.Next(h);
        const int length = 4 + rng.Next(10);
        // Fewer sparks reach the bottom: a streak low down survives only now and then.
        if (rng.Next(h) < top * 3 / 4) continue;
        for (int k = 0; k < length; ++k) {
            const int y = top + k;
            if (y >= h) break;
            const double fall = static_cast<double>(y) / h;  // 0 at the top, 1 at the bottom
            const double along = static_cast<double>(k) / length;
            const int shade =
                std::clamp(static_cast<int>(std::lround((1.0 - along * 0.7) * (1.0 - fall * 0.6) *
                                                        (kShades - 1))),
                           0, kShades - 1);
            uint8_t& p = b.pixels[static_cast<size_t>(y * w + x)];
            p = std::max<uint8_t>(p, static_cast<uint8_t>(kFirstShade + shade));
        }
    }
    return b;
}

uint8_t Channel(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// Shade j (0 dimmest - 5 white-hot) of a hue in pattern p: every pattern lights the shades a
// little differently, so the curtain shimmers as the patterns cycle. Never black.
Rgb Shade(Rgb hue, int j, int p) {
    const double level = 0.35 + 0.65 * j / (kShades - 1.0);
    const double shimmer = 0.8 + 0.2 * ((j + p) % 3) / 2.0;
    const double t = level * shimmer;
    const double white = j == kShades - 1 ? 0.55 : 0.0;
    return {Channel((hue.r * t) * (1 - white) + 255 * white),
            Channel((hue.g * t) * (1 - white) + 255 * white),
            Channel((hue.b * t) * (1 - white) + 240 * white)};
}

// A waterfall palette: the display palette with three patterns of the hue's shades at entries
// 0-5, 16-21 and 32-37; the picture shows the three patterns in rows.
Bitmap8 NiagaraPalette(Rgb hue) {
    Bitmap8 b = Blank(kShades * 8, 3 * 8);
    for (int p = 0; p < 3; ++p) {
        for (int j = 0; j < kShades; ++j) {
            b.palette[static_cast<size_t>(p * 16 + j)] = Shade(hue, j, p);
        }
    }
    for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
            const int p = y / 8;
            const int j = x / 8;
            // Entry 0 is the transparent key; the swatch of pattern 0, shade 0 shows entry 48.
            const int entry = p * 16 + j;
            b.pixels[static_cast<size_t>(y * b.width + x)] =
                static_cast<uint8_t>(entry == 0 ? 48 : entry);
        }
    }
    b.palette[48] = b.palette[0];
    return b;
}

}  // namespace

ASSETGEN_GENERATOR(set_piece_spark_pictures) {
    bool ok = true;
    for (int size = 1; size <= kFuseSparkSizes; ++size) {
        const std::string k = std::to_string(size);
        ok = assetgen::SaveBitmap8(PicturePath(programFolder, kFuseSpark, k), PlainSpark(size)) &&
             ok;
        ok = assetgen::SaveBitmap8(PicturePath(programFolder, kFuseSparkBright, k),
                                   BrightStrip(size)) &&
             ok;
        ok = assetgen::SaveBitmap8(PicturePath(programFolder, kFuseSparkDying, k),
                                   DyingStrip(size)) &&
             ok;
    }
    // The first sprite's colour table gives the display its entries 0-126 when a set piece
    // show starts: the display palette's own.
    for (int n = 0; n < kNiagaraSprites; ++n) {
        ok = assetgen::SaveBitmap8(PicturePath(programFolder, kNiagara, std::to_string(n)),
                                   NiagaraSprite(n)) &&
             ok;
    }
    for (size_t k = 0; k < kNiagaraColours.size(); ++k) {
        ok = assetgen::SaveBitmap8(PicturePath(programFolder, kNiagaraPalette, kNiagaraColours[k]),
                                   NiagaraPalette(kNiagaraHues[k])) &&
             ok;
    }
    return ok;
}
