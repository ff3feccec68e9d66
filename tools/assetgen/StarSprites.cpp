// Generates every star sprite picture of a show: the flame stars and their glows by row and
// colour, the lamp-star trail sheets, the bee rings and bee trails, the palm grain, the embers,
// the burst glows, the glitter and the split-tip flash. Cells lie where the star pool's cell
// tables look for them:
// - flame row i: cells FlameCell[i] square, 18 columns (age) × 3 rows (brightness 1-3);
// - glow row i: cells G = 4i + 4 high, 18 columns × 3 rows; G wide for rows 0-7, for rows 8-11
//   packed at the wide-glow offsets and widths;
// - trail sheet s: 6 columns (age and flicker) × 32 rows (direction) of TrailCell[s], the comet's
//   head at the cell centre, since the pool cuts a centred square of the step's length; drawn in
//   the entries of lamp slot 1 (16-21);
// - bee ring k: 12 columns (ignition 0-3, spin 4-7, dying 8-11) × 3 rows of BeeCell[k mod 4];
// - bee trail k: 6 columns × 3 rows of BeeTrailCell[k mod 4];
// - ember sheet 2c + p: one row of 6 cells of width w for every w = frame base + 1 of parity p;
// - glitter: 5 × 6 single pixels (column random, row flicker + 2 × brightness);
// - burst glow f: first frame in the left half, second in the right.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/media/Bmp.hpp"
#include "simulation/tables/StarSpriteCells.hpp"
#include "tools/assetgen/AssetFiles.hpp"
#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/EngineAssetNames.hpp"
#include "tools/assetgen/StarSpriteArt.hpp"
#include "tools/assetgen/StarSpriteNames.hpp"

namespace {

using namespace assetgen::star_art;
using namespace assetgen::star_sprites;
using platform::gdi::Bitmap8;

// The cells are cut where the star pool cuts them: one table of sizes for both.
using simulation::BeeCell;
using simulation::BeeTrailCell;
using simulation::FlameCell;
using simulation::TrailCell;
using simulation::WideGlowOffsets;
using simulation::WideGlowWidths;
static_assert(FlameCell.size() == kStarRows, "a flame cell size for every star row");
static_assert(TrailCell.size() >= kTrailSheets, "a trail cell size for every trail sheet");
static_assert(BeeCell.size() == 4 && BeeTrailCell.size() >= 4, "a bee and bee-trail size each");

constexpr int kAgeColumns = 18;   // flame and glow columns
constexpr int kBrightRows = 3;    // brightness rows of flame, glow, bee and bee-trail cells
constexpr int kTrailColumns = 6;  // trail frame 0-4 plus the flicker bit
constexpr int kDirections = 32;   // trail rows
constexpr int kBeeColumns = 12;
constexpr int kEmberColumns = 6;
constexpr int kGlitterColumns = 5;
constexpr int kGlitterRows = 6;
// Burst glow size (pixels, square) by glow frame 0-5.
constexpr std::array<int, kBurstGlows> kBurstGlowSize = {24, 32, 44, 56, 72, 88};

double Centre(int size) { return size / 2.0; }

// How a burning star looks over its life (age column 0-17): full size and light until about
// half-way, then smaller and dimmer; odd columns flicker a little darker.
struct AgeLook {
    double size;
    double light;
};
AgeLook FlameAge(int column) {
    const double t = column / 17.0;
    const double size = t < 0.55 ? 1.0 : 1.0 - (t - 0.55) / 0.45 * 0.45;
    const double fade = t < 0.5 ? 1.0 : 1.0 - (t - 0.5) * 0.7;
    return {size, fade * ((column & 1) != 0 ? 0.88 : 1.0)};
}

// Brightness row 0-2 (the star's brightness row 1-3): brighter rows glow harder.
double RowLight(int row) { return 0.80 + 0.12 * row; }

Bitmap8 FlamePicture(int starRow, int variant) {
    const int c = FlameCell[static_cast<size_t>(starRow)];
    Bitmap8 b = BlankPicture(kAgeColumns * c, kBrightRows * c);
    const Ink& ink = FlameInk(variant);
    for (int row = 0; row < kBrightRows; ++row) {
        for (int column = 0; column < kAgeColumns; ++column) {
            const AgeLook age = FlameAge(column);
            const double light = RowLight(row) * age.light;
            // Small cells keep their edge pixels lit: the glow reaches a little past them.
            const double reach = c <= 2 ? 1.0 : c <= 4 ? 0.5 : 0.25;
            const double radius = (c / 2.0 + reach) * age.size;
            const Cell cell{column * c, row * c, c, c};
            PaintCell(b, cell, [&](int x, int y) {
                const double px = x + 0.5, py = y + 0.5;
                double level = light * RoundGlow(px, py, Centre(c), Centre(c), radius, 1.2);
                if (std::hypot(px - Centre(c), py - Centre(c)) < radius * 0.3) level += 0.2 * light;
                return Shade(ink, level, cell, x, y, Halo::Solid);
            });
            EnsureLit(b, cell, ink.body);
        }
    }
    return b;
}

Cell GlowCell(int glowRow, int row, int column) {
    const int g = 4 * glowRow + 4;
    if (glowRow < 8) return {column * g, row * g, g, g};
    const auto wide = static_cast<size_t>(glowRow - 8);
    return {WideGlowOffsets[wide][static_cast<size_t>(column)], row * g,
            WideGlowWidths[wide][static_cast<size_t>(column)], g};
}

Bitmap8 GlowPicture(int glowRow, int variant) {
    const int g = 4 * glowRow + 4;
    const Cell last = GlowCell(glowRow, 0, kAgeColumns - 1);
    Bitmap8 b = BlankPicture(last.left + last.width, kBrightRows * g);
    const Ink& ink = FlameInk(variant);
    for (int row = 0; row < kBrightRows; ++row) {
        for (int column = 0; column < kAgeColumns; ++column) {
            const Cell cell = GlowCell(glowRow, row, column);
            const AgeLook age = FlameAge(column);
            const double light = (0.55 + 0.12 * row) * age.light;
            PaintCell(b, cell, [&](int x, int y) {
                const double level =
                    light * EllipticGlow(x + 0.5, y + 0.5, Centre(cell.width), Centre(cell.height),
                                         cell.width / 2.0, cell.height / 2.0, 1.6);
                // A glow has no white core: the flame sprite is drawn over its centre.
                return Shade(ink, std::min(level, 0.59), cell, x, y, Halo::Dithered);
            });
            EnsureLit(b, cell, ink.halo);
        }
    }
    return b;
}

// Trail sheet: a comet per direction row (row r points r × 11.25° clockwise from straight up),
// its head at the cell centre and its tail behind; later columns (older stars) are shorter and
// dimmer, and each column sparkles differently.
Bitmap8 TrailPicture(int sheet) {
    const int c = TrailCell[static_cast<size_t>(sheet)];
    Bitmap8 b = BlankPicture(kTrailColumns * c, kDirections * c);
    for (int row = 0; row < kDirections; ++row) {
        const double angle = row * std::numbers::pi / 16.0;
        for (int column = 0; column < kTrailColumns; ++column) {
            const double light = 1.0 - 0.09 * column;
            const double length = c / 2.0 * (1.0 - 0.1 * column);
            const double width = std::max(1.2, c / 9.0);
            const Cell cell{column * c, row * c, c, c};
            PaintCell(b, cell, [&](int x, int y) {
                const double px = x + 0.5, py = y + 0.5;
                double level =
                    light * CometStreak(px, py, Centre(c), Centre(c), angle, length, width);
                // Loose sparks along the tail.
                if (level < 0.3 && level > 0.0 &&
                    Sparkle(cell.left + x, cell.top + y, sheet * 7 + column) > 0.8) {
                    level = 0.3;
                }
                return LampShade(level);
            });
            EnsureLit(b, cell, kLampLast);
        }
    }
    return b;
}

// Bee ring: a core with a ring of sparks that whirls a quarter turn per spin frame.
Bitmap8 BeeRingPicture(int sheet) {
    const int size = sheet % 4;
    const int c = BeeCell[static_cast<size_t>(size)];
    const Ink& ink = SparkInk(sheet / 4);
    Bitmap8 b = BlankPicture(kBeeColumns * c, kBrightRows * c);
    for (int row = 0; row < kBrightRows; ++row) {
        for (int column = 0; column < kBeeColumns; ++column) {
            double core = 0.22 * c, ring = 0.36 * c, ringLight = 1.0, spin = 0.0;
            if (column < 4) {  // ignition: the core swells, the ring appears
                core *= (column + 1) / 4.0;
                ringLight = column / 4.0;
            } else if (column < 8) {
                spin = (column - 4) * std::numbers::pi / 2.0;
            } else {  // dying: the ring widens and fades
                const int k = column - 7;
                ring += 0.03 * c * k;
                ringLight = 1.0 - 0.2 * k;
                core *= 1.0 - 0.18 * k;
                spin = k * std::numbers::pi / 4.0;
            }
            const double light = 0.7 + 0.15 * row;
            const Cell cell{column * c, row * c, c, c};
            PaintCell(b, cell, [&](int x, int y) {
                const double dx = x + 0.5 - Centre(c), dy = y + 0.5 - Centre(c);
                const double r = std::hypot(dx, dy);
                const double angle = std::atan2(dx, -dy);
                const double band = std::max(0.0, 1.0 - std::fabs(r - ring) / (0.07 * c + 0.6));
                const double arc =
                    0.3 + 0.7 * std::pow(std::max(0.0, std::cos(2.0 * (angle - spin))), 2);
                double level = ringLight * band * arc;
                level = std::max(
                    level, RoundGlow(x + 0.5, y + 0.5, Centre(c), Centre(c), core + 0.8, 1.0));
                return Shade(ink, light * level, cell, x, y, c <= 8 ? Halo::Solid : Halo::Dithered);
            });
            EnsureLit(b, cell, ink.body);
        }
    }
    return b;
}

// Bee trail: a puff of sparks that shrinks and cools over its six frames.
Bitmap8 BeeSpinPicture(int sheet) {
    const int c = BeeTrailCell[static_cast<size_t>(sheet % 4)];
    const Ink& ink = SparkInk(sheet / 4);
    Bitmap8 b = BlankPicture(kTrailColumns * c, kBrightRows * c);
    for (int row = 0; row < kBrightRows; ++row) {
        for (int column = 0; column < kTrailColumns; ++column) {
            const double light = (0.65 + 0.15 * row) * (1.0 - 0.1 * column);
            const double radius = (c / 2.0 + 0.7) * (1.0 - 0.1 * column);
            const Cell cell{column * c, row * c, c, c};
            PaintCell(b, cell, [&](int x, int y) {
                const double level =
                    light * RoundGlow(x + 0.5, y + 0.5, Centre(c), Centre(c), radius, 1.1);
                return Shade(ink, level, cell, x, y, Halo::Solid);
            });
            EnsureLit(b, cell, ink.body);
        }
    }
    return b;
}

// Ember strip of one size parity: for every cell width w of that parity, six cells of width w
// from the left edge, an ember that cools from column 0 to 5. The widths share the strip's top
// left corner, so a larger cell also shows a smaller ember's glint, like a stray spark.
Bitmap8 EmberPicture(int sheet) {
    const int parity = sheet % 2;
    const Ink& ink = SparkInk(sheet / 2);
    const int widest = parity == 0 ? 5 : 4;
    Bitmap8 b = BlankPicture(kEmberColumns * widest, widest);
    for (int w = widest; w >= 1; w -= 2) {
        for (int column = 0; column < kEmberColumns; ++column) {
            const double light = 0.95 - 0.12 * column;
            const Cell cell{column * w, 0, w, w};
            PaintCell(b, cell, [&](int x, int y) {
                const double level = w == 1 ? light
                                            : light * RoundGlow(x + 0.5, y + 0.5, Centre(w),
                                                                Centre(w), w / 2.0 + 0.6, 1.0);
                return Shade(ink, level, cell, x, y, Halo::Solid);
            });
            EnsureLit(b, cell, ink.body);
        }
    }
    return b;
}

// Glitter: single-pixel sparks; row = flicker bit + 2 × brightness (0-2), column random.
Bitmap8 GlitterPicture(int colour) {
    const Ink& ink = SparkInk(colour);
    Bitmap8 b = BlankPicture(kGlitterColumns, kGlitterRows);
    for (int row = 0; row < kGlitterRows; ++row) {
        for (int column = 0; column < kGlitterColumns; ++column) {
            int band = row / 2 + ((row & 1) == 0 && column % 2 == 0 ? 1 : 0);
            const std::array<uint8_t, 4> bands = {ink.halo, ink.body, ink.mid, ink.hot};
            b.pixels[static_cast<size_t>(row * b.width + column)] =
                bands[static_cast<size_t>(std::min(band, 3))];
        }
    }
    return b;
}

// The light of a burst: a white flash with eight short rays (left half, first frame) and the
// wider, dimmer afterglow (right half, second frame).
Bitmap8 BurstGlowPicture(int frame) {
    const int s = kBurstGlowSize[static_cast<size_t>(frame)];
    const Ink& ink = BurstInk();
    Bitmap8 b = BlankPicture(2 * s, s);
    for (int half = 0; half < 2; ++half) {
        const Cell cell{half * s, 0, s, s};
        PaintCell(b, cell, [&](int x, int y) {
            const double px = x + 0.5, py = y + 0.5;
            double level = 0.0;
            if (half == 0) {
                level = RoundGlow(px, py, Centre(s), Centre(s), s * 0.42, 1.7) * 1.15;
                const double dx = px - Centre(s), dy = py - Centre(s);
                const double r = std::hypot(dx, dy);
                const double angle = std::atan2(dy, dx);
                const double ray = std::pow(std::fabs(std::cos(4.0 * angle)), 24.0);
                level = std::max(level, ray * std::max(0.0, 1.0 - r / (s * 0.5)) * 0.7);
            } else {
                level = RoundGlow(px, py, Centre(s), Centre(s), s * 0.5, 1.3) * 0.7;
            }
            return Shade(ink, level, cell, x, y, Halo::Dithered);
        });
        EnsureLit(b, cell, ink.body);
    }
    return b;
}

// Split-tip flash: six frames of a small four-armed burst that opens and fades.
Bitmap8 SplitTipPicture() {
    constexpr int kSize = 16;
    constexpr int kFrames = 6;
    const Ink& ink = SparkInk(1);
    Bitmap8 b = BlankPicture(kFrames * kSize, kSize);
    for (int frame = 0; frame < kFrames; ++frame) {
        const double reach = 3.0 + frame * 1.0;
        const double light = 1.0 - 0.13 * frame;
        const Cell cell{frame * kSize, 0, kSize, kSize};
        PaintCell(b, cell, [&](int x, int y) {
            const double dx = std::fabs(x + 0.5 - Centre(kSize));
            const double dy = std::fabs(y + 0.5 - Centre(kSize));
            const double arm = std::max(std::max(0.0, 1.0 - dx / reach) * std::max(0.0, 1.0 - dy),
                                        std::max(0.0, 1.0 - dy / reach) * std::max(0.0, 1.0 - dx));
            const double core = RoundGlow(x + 0.5, y + 0.5, Centre(kSize), Centre(kSize), 2.5, 1.0);
            return Shade(ink, light * std::max(arm, core), cell, x, y, Halo::Solid);
        });
        EnsureLit(b, cell, ink.body);
    }
    return b;
}

// Palm grain: a soft golden grain in six sizes.
Bitmap8 PalmGrainPicture() {
    constexpr int kSize = 6;
    constexpr int kFrames = 6;
    const Ink& ink = SparkInk(1);
    Bitmap8 b = BlankPicture(kFrames * kSize, kSize);
    for (int frame = 0; frame < kFrames; ++frame) {
        const Cell cell{frame * kSize, 0, kSize, kSize};
        const double radius = 3.6 - 0.4 * frame;
        PaintCell(b, cell, [&](int x, int y) {
            const double level =
                RoundGlow(x + 0.5, y + 0.5, Centre(kSize), Centre(kSize), radius, 1.0);
            return Shade(ink, level * (1.0 - 0.1 * frame), cell, x, y, Halo::Solid);
        });
        EnsureLit(b, cell, ink.body);
    }
    return b;
}

bool Save(const std::filesystem::path& programFolder, const std::string& name, const Bitmap8& b) {
    const std::filesystem::path path =
        assetgen::engine_assets::EnginePicturePath(programFolder, name);
    // Packed: most of every sheet is the transparent index.
    return assetgen::SaveBitmap8(path, b, {platform::gdi::BmpCompression::Rle8});
}

}  // namespace

ASSETGEN_GENERATOR(star_sprites) {
    bool ok = true;
    for (int variant = 0; variant < kVariants; ++variant) {
        const int rows = variant == kVariants - 1 ? kStarRows : kGlowRows;
        for (int row = 0; row < rows; ++row) {
            ok = Save(programFolder, RowFile(StarBase(variant), row), FlamePicture(row, variant)) &&
                 ok;
        }
        for (int row = 0; row < kGlowRows; ++row) {
            ok = Save(programFolder, RowFile(GlowBase(variant), row), GlowPicture(row, variant)) &&
                 ok;
        }
    }
    for (int sheet = 0; sheet < kTrailSheets; ++sheet) {
        ok = Save(programFolder, TrailBase(sheet) + ".dat", TrailPicture(sheet)) && ok;
    }
    for (int k = 0; k < kBeeSheets; ++k) {
        ok = Save(programFolder, BeeRing(k), BeeRingPicture(k)) && ok;
        ok = Save(programFolder, BeeSpin(k), BeeSpinPicture(k)) && ok;
    }
    ok = Save(programFolder, std::string(kPalmGrain), PalmGrainPicture()) && ok;
    for (int k = 0; k < kEmberSheets; ++k)
        ok = Save(programFolder, PalmGlitter(k), EmberPicture(k)) && ok;
    for (int k = 0; k < kBurstGlows; ++k)
        ok = Save(programFolder, BurstGlow(k), BurstGlowPicture(k)) && ok;
    for (int k = 0; k < kGlitterSheets; ++k)
        ok = Save(programFolder, Glitter(k), GlitterPicture(k)) && ok;
    ok = Save(programFolder, std::string(kSplitTip), SplitTipPicture()) && ok;
    return ok;
}
