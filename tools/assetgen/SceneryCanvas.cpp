/*
 * Paints night landscapes as pictures of 8-bit palette indices, and builds the two palettes that
 * show them dark or lit. ScenePalette turns a Tone into fixed groups of entries, and LitPalette
 * brightens a few of those groups while the pixels keep their indices. The Canvas methods write
 * entry numbers through Set, which clips, so later calls cover earlier ones. Sky and Water
 * overwrite their whole area and therefore come before the land, lights and reflections placed
 * there. Random details come from seeded dice, so the same arguments repeat the same picture.
 */
#include "tools/assetgen/SceneryCanvas.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen::scenery {
namespace {

// Thresholds 0 to 15, each once in a 4 x 4 tile, spread so that neighbouring pixels switch shade
// at different fractions.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

uint8_t Clamp(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

// Gives exactly a at num 0 and exactly b at num == den. den must not be 0, so both Ramp forms need
// at least two entries.
Rgb Mix(Rgb a, Rgb b, int num, int den) {
    return {Clamp(a.r + (b.r - a.r) * num / den), Clamp(a.g + (b.g - a.g) * num / den),
            Clamp(a.b + (b.b - a.b) * num / den)};
}

Rgb Scale(Rgb a, int percent) {
    return {Clamp(a.r * percent / 100), Clamp(a.g * percent / 100), Clamp(a.b * percent / 100)};
}

Rgb Add(Rgb a, int r, int g, int b) { return {Clamp(a.r + r), Clamp(a.g + g), Clamp(a.b + b)}; }

// Dithered pick among `count` steps for a position t (0-1) at pixel (x, y).
int DitherStep(double t, int count, int32_t x, int32_t y) {
    // With 12 steps, t = 0.5 gives pos 5.5, base 5 and frac 8: the eight thresholds below 8 take
    // step 6 and the other half of the tile stays at 5. At t = 1 the fraction is 0, so the last
    // step is never passed.
    const double pos = std::clamp(t, 0.0, 1.0) * (count - 1);
    const int base = static_cast<int>(pos);
    const int frac = static_cast<int>((pos - base) * 16);
    return std::min(count - 1, base + (kBayer[y & 3][x & 3] < frac ? 1 : 0));
}

// For shades whose entries are not consecutive in the palette; the order of the array is the order
// of the blend.
template <size_t N>
void Ramp(Palette& p, const std::array<uint8_t, N>& entries, Rgb from, Rgb to) {
    for (size_t i = 0; i < N; ++i)
        p[entries[i]] = Mix(from, to, static_cast<int>(i), static_cast<int>(N - 1));
}

void Ramp(Palette& p, uint8_t first, int count, Rgb from, Rgb to) {
    for (int i = 0; i < count; ++i) p[static_cast<size_t>(first + i)] = Mix(from, to, i, count - 1);
}

bool InRange(int e, int first, int count) { return e >= first && e < first + count; }

}  // namespace

// Five runs of four entries, ordered from zenith to horizon. LitPalette names the same runs by
// number, so a change here has to be made there too.
const std::array<uint8_t, 20>& SkyEntries() {
    static const std::array<uint8_t, 20> entries = {140, 141, 142, 143, 156, 157, 158,
                                                    159, 172, 173, 174, 175, 188, 189,
                                                    190, 191, 204, 205, 206, 207};
    return entries;
}

// Ordered from far to near water. LitPalette repeats these two runs as numbers, and Water relies
// on there being 12 shades.
const std::array<uint8_t, 12>& WaterEntries() {
    static const std::array<uint8_t, 12> entries = {218, 219, 220, 221, 222, 223,
                                                    234, 235, 236, 237, 238, 239};
    return entries;
}

Palette ScenePalette(const Tone& tone) {
    Palette p{};
    Ramp(p, ix::kSilhouette, 8, {3, 3, 6}, {22, 24, 36});
    Ramp(p, ix::kFarHill, 4, Scale(tone.farLand, 70), Scale(tone.farLand, 120));
    Ramp(p, SkyEntries(), tone.zenith, tone.horizon);
    // Entries 144 to 147 are the star shades from dim to bright that Sky picks by number.
    p[144] = {80, 80, 100};
    p[145] = {130, 130, 155};
    p[146] = {190, 190, 210};
    p[147] = {255, 252, 235};
    Ramp(p, ix::kWindow, 4, {90, 60, 20}, {255, 225, 140});
    Ramp(p, ix::kLantern, 4, {160, 24, 20}, {255, 170, 70});
    const Rgb neon[8] = {{255, 50, 50},  {255, 140, 30}, {255, 230, 70}, {70, 255, 100},
                         {70, 230, 255}, {80, 120, 255}, {255, 80, 220}, {255, 255, 255}};
    for (int i = 0; i < 8; ++i) p[static_cast<size_t>(ix::kNeon + i)] = neon[i];
    p[168] = {40, 36, 30};
    p[169] = {62, 52, 40};
    p[170] = {255, 180, 60};
    p[171] = {255, 240, 200};
    Ramp(p, ix::kMountain, 4, Scale(tone.mountain, 60), Scale(tone.mountain, 125));
    Ramp(p, ix::kHill, 4, Scale(tone.farLand, 35), Scale(tone.farLand, 65));
    Ramp(p, ix::kSnow, 4, {70, 76, 96}, {175, 180, 200});
    Ramp(p, ix::kLacquer, 4, {60, 10, 8}, {190, 60, 40});
    Ramp(p, ix::kPlaster, 4, {60, 62, 72}, {165, 168, 180});
    Ramp(p, ix::kStone, 4, {30, 30, 34}, {95, 95, 104});
    Ramp(p, ix::kWaterDark, 4, Scale(tone.nearWater, 40), Scale(tone.nearWater, 75));
    Ramp(p, ix::kTree, 4, {6, 14, 10}, {24, 44, 30});
    p[216] = {52, 46, 54};
    p[217] = {78, 70, 76};
    Ramp(p, WaterEntries(), tone.farWater, tone.nearWater);
    Ramp(p, ix::kShimmerGold, 4, {110, 74, 30}, {255, 220, 140});
    p[228] = {130, 34, 34};
    p[229] = {190, 60, 44};
    p[230] = {96, 106, 136};
    p[231] = {128, 138, 168};
    p[232] = {150, 150, 165};
    p[233] = {235, 235, 245};
    Ramp(p, ix::kLitFace, 6, Scale(tone.litFace, 55), tone.litFace);
    Ramp(p, ix::kGrass, 4, {10, 40, 14}, {34, 100, 38});
    Ramp(p, ix::kDirt, 4, {60, 40, 24}, {140, 100, 60});
    p[254] = {220, 220, 210};
    p[255] = {255, 255, 255};
    return p;
}

// Starts from a copy, so only the water, the 240 to 245 run and the sky differ from the dark
// palette. Lamps, stars and silhouettes keep their colours when the palettes are exchanged.
Palette LitPalette(const Palette& dark) {
    Palette lit = dark;
    for (int e = 0; e < 256; ++e) {
        Rgb& c = lit[static_cast<size_t>(e)];
        if (InRange(e, 218, 6) || InRange(e, 234, 6)) {
            c = Add(c, 70, 62, 88);  // water catches the light
        } else if (InRange(e, 240, 6)) {
            // Scaling comes before the warm offset: (100, 80, 60) becomes (160, 128, 96) and then
            // (230, 180, 132). Each stage stops at 255.
            c = Add(Scale(c, 160), 70, 52, 36);  // faces turned to the sky, warm
        } else if (InRange(e, 140, 4) || InRange(e, 156, 4) || InRange(e, 172, 4) ||
                   InRange(e, 188, 4) || InRange(e, 204, 4)) {
            c = Add(c, 84, 72, 96);  // smoke-lit sky
        }
    }
    return lit;
}

Canvas::Canvas(int32_t width, int32_t height, const Palette& palette) {
    b_.width = width;
    b_.height = height;
    b_.colours = 256;
    b_.palette = palette;
    b_.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), ix::kTransparent);
}

// Outside the picture the answer is 0, which a caller cannot tell from a pixel that really holds
// entry 0.
uint8_t Canvas::At(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= b_.width || y >= b_.height) return 0;
    return b_
        .pixels[static_cast<size_t>(y) * static_cast<size_t>(b_.width) + static_cast<size_t>(x)];
}

// Drops points outside the picture, which lets the shapes below run over the edges without checks
// of their own.
void Canvas::Set(int32_t x, int32_t y, uint8_t c) {
    if (x < 0 || y < 0 || x >= b_.width || y >= b_.height) return;
    b_.pixels[static_cast<size_t>(y) * static_cast<size_t>(b_.width) + static_cast<size_t>(x)] = c;
}

// x1 and y1 are exclusive, so rectangles that share an edge value meet without overlapping.
void Canvas::Rect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t c) {
    for (int32_t y = std::max(0, y0); y < std::min(y1, b_.height); ++y)
        for (int32_t x = std::max(0, x0); x < std::min(x1, b_.width); ++x) Set(x, y, c);
}

void Canvas::Polygon(std::initializer_list<std::pair<int32_t, int32_t>> points, uint8_t c) {
    Polygon(std::vector<std::pair<int32_t, int32_t>>(points), c);
}

// Even-odd scanline fill: each row collects its crossings with the edges, sorts them and fills
// between pairs, so concave outlines work and doubly enclosed areas stay empty. The last point
// joins back to the first.
void Canvas::Polygon(const std::vector<std::pair<int32_t, int32_t>>& pts, uint8_t c) {
    if (pts.size() < 3) return;
    int32_t minY = pts[0].second, maxY = pts[0].second;
    for (const auto& p : pts) {
        minY = std::min(minY, p.second);
        maxY = std::max(maxY, p.second);
    }
    std::vector<double> xs;
    for (int32_t y = std::max(0, minY); y <= std::min(maxY, b_.height - 1); ++y) {
        // Sampling at the row's middle keeps the scanline off the integer corners, so a corner is
        // never counted twice.
        const double sy = y + 0.5;
        xs.clear();
        for (size_t i = 0; i < pts.size(); ++i) {
            const auto& a = pts[i];
            const auto& b = pts[(i + 1) % pts.size()];
            // Skips edges that do not cross this row, including horizontal ones, which would
            // otherwise divide by zero below.
            if ((a.second <= sy) == (b.second <= sy)) continue;
            xs.push_back(a.first + (sy - a.second) * (b.first - a.first) / (b.second - a.second));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            // A pixel is filled when its centre lies in the span: crossings at 2 and 6 fill x = 2
            // to 5, matching Rect's exclusive right edge.
            for (auto x = static_cast<int32_t>(std::ceil(xs[i] - 0.5));
                 x <= static_cast<int32_t>(std::floor(xs[i + 1] - 0.5)); ++x)
                Set(x, y, c);
        }
    }
}

// The extra r / 2 rounds the outline: at r = 2 the limit is 5, so (2, 1) is included and the tips
// are three pixels wide. The disc spans 2r + 1 pixels, and r = 0 sets one.
void Canvas::Disc(int32_t cx, int32_t cy, int32_t r, uint8_t c) {
    for (int32_t y = -r; y <= r; ++y)
        for (int32_t x = -r; x <= r; ++x)
            if (x * x + y * y <= r * r + r / 2) Set(cx + x, cy + y, c);
}

void Canvas::Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t c, int32_t thickness) {
    const int32_t steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    // The square brush reaches from lo to hi: thickness 3 gives -1 to 1, while 2 gives 0 to 1, so
    // even widths lean right and down.
    const int32_t lo = -(thickness - 1) / 2, hi = thickness / 2;
    for (int32_t i = 0; i <= steps; ++i) {
        const int32_t x = steps == 0 ? x0 : x0 + (x1 - x0) * i / steps;
        const int32_t y = steps == 0 ? y0 : y0 + (y1 - y0) * i / steps;
        for (int32_t dy = lo; dy <= hi; ++dy)
            for (int32_t dx = lo; dx <= hi; ++dx) Set(x + dx, y + dy, c);
    }
}

// Fills each column from its top row down to just above bottom. The heights can come straight from
// Ridge; columns beyond the end of the list are left alone.
void Canvas::Land(const std::vector<int32_t>& top, int32_t bottom, uint8_t c) {
    for (int32_t x = 0; x < b_.width && x < static_cast<int32_t>(top.size()); ++x)
        for (int32_t y = std::max(0, top[static_cast<size_t>(x)]); y < std::min(bottom, b_.height);
             ++y)
            Set(x, y, c);
}

void Canvas::Sky(int32_t horizon, uint32_t seed) {
    // The sky itself stays transparent: the frame is cleared to the sky-flash entry, so the sky
    // on screen is the colour the lamps rise from and fade back to.
    for (int32_t y = 0; y < horizon && y < b_.height; ++y)
        for (int32_t x = 0; x < b_.width; ++x) Set(x, y, ix::kTransparent);
    Dice dice(seed);
    const int32_t starRows = std::max(1, horizon * 3 / 4);
    // The star count follows the area: 640 columns and 240 star rows give 109.
    for (int i = 0; i < b_.width * starRows / 1400; ++i) {
        const int32_t x = dice.Next(b_.width), y = dice.Next(starRows);
        const int32_t roll = dice.Next(100);
        const uint8_t shade = roll < 55 ? 144 : roll < 85 ? 145 : roll < 97 ? 146 : 147;
        Set(x, y, shade);
        if (shade == 147) {
            Set(x - 1, y, 145);
            Set(x + 1, y, 145);
            Set(x, y - 1, 145);
            Set(x, y + 1, 145);
        }
    }
}

// Covers everything from top to the lower edge, so reflections have to be drawn afterwards. The
// dice are seeded from top and the width, without a seed argument.
void Canvas::Water(int32_t top) {
    const auto& water = WaterEntries();
    const int32_t rows = std::max(1, b_.height - top);
    Dice dice(static_cast<uint32_t>(top * 31 + b_.width));
    for (int32_t y = top; y < b_.height; ++y) {
        const double t = static_cast<double>(y - top) / rows;
        for (int32_t x = 0; x < b_.width; ++x)
            Set(x, y, water[static_cast<size_t>(DitherStep(t, 12, x, y))]);
        // Ripples: short streaks of the neighbouring shades.
        for (int i = 0; i < b_.width / 40; ++i) {
            const int32_t x = dice.Next(b_.width);
            const int32_t len = 4 + dice.Next(10 + (y - top) / 2);
            // One shade either side of the row's own, held within the 12 entries: at t = 0.5 the
            // base step 5 gives 4 or 6. Streaks are laid after their row's base, which would
            // otherwise cover them.
            const int step = std::clamp(static_cast<int>(t * 11) + (dice.Next(2) ? 1 : -1), 0, 11);
            for (int32_t k = 0; k < len; ++k) Set(x + k, y, water[static_cast<size_t>(step)]);
        }
    }
}

// A broken column of light that widens and dims downwards. firstShade must start four consecutive
// entries running from dark to bright.
void Canvas::Reflection(int32_t x, int32_t top, int32_t length, uint8_t firstShade, uint32_t seed) {
    Dice dice(seed);
    for (int32_t i = 0; i < length; ++i) {
        if (dice.Next(3) == 0) continue;
        const int32_t half = 1 + i / 10 + dice.Next(2);
        const int32_t jitter = dice.Next(3) - 1;
        // Falls from 3 to 0 in quarters of the length: with length 40, row 0 has 3, row 10 has 2
        // and row 30 has 0. Below, it loses one more for every two pixels from the centre.
        const int shade = 3 - std::min(3, i * 4 / std::max(1, length));
        for (int32_t k = -half; k <= half; ++k)
            Set(x + jitter + k, top + i,
                static_cast<uint8_t>(firstShade + std::max(0, shade - std::abs(k) / 2)));
    }
}

// Sums sine waves of rising frequency and falling weight into one top row per column, in the form
// Land takes. waves must be at least 1, since the sum is divided by the total weight.
std::vector<int32_t> Ridge(int32_t width, int32_t base, int32_t height, uint32_t seed,
                           int32_t waves) {
    Dice dice(seed);
    std::vector<double> freq, phase, amp;
    double total = 0;
    for (int32_t k = 0; k < waves; ++k) {
        freq.push_back((1.0 + k * 1.7 + dice.Next(100) / 100.0) * 6.2832 / width);
        phase.push_back(dice.Next(628) / 100.0);
        amp.push_back(1.0 / (k + 1));
        total += amp.back();
    }
    std::vector<int32_t> top(static_cast<size_t>(width));
    for (int32_t x = 0; x < width; ++x) {
        double v = 0;
        for (size_t k = 0; k < freq.size(); ++k) v += amp[k] * std::sin(x * freq[k] + phase[k]);
        // v / total lies between -1 and 1, so the ridge stays between base - height and base; a
        // sum of 0 with height 80 puts it 40 rows above base.
        top[static_cast<size_t>(x)] = base - static_cast<int32_t>((v / total + 1) * 0.5 * height);
    }
    return top;
}

}  // namespace assetgen::scenery
