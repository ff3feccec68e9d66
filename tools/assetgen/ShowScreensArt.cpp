/*
 * Turns painted shapes into 8-bit pictures that share a palette. SpriteCanvas paints shapes and
 * resolves them to plain colour plus coverage; BuildColours boils the covered pixels of several
 * such pictures down to a few colours, PlaceColours writes those into a palette range, ToEntries
 * maps a picture onto that range and SavePicture writes the result. The palette range is the link
 * between these steps, so the colours have to be placed before ToEntries searches them.
 * InterfacePalette gives a starting palette whose low entries are already taken.
 */
#include "tools/assetgen/ShowScreensArt.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/media/Bmp.hpp"
#include "tools/assetgen/AssetFiles.hpp"
#include "tools/assetgen/EnginePalettes.hpp"
#include "tools/assetgen/ErrorDiffusion.hpp"

namespace assetgen::show_screens {

using platform::display::Palette;

SpriteCanvas::SpriteCanvas(int width, int height) : Canvas(width, height, true) {}

void SpriteCanvas::RoundRect(float x0, float y0, float x1, float y1, float r, Colour c,
                             float alpha) {
    // The radius is cut to half the shorter side so that opposite corners can't overlap: a 10 by 4
    // box with r = 5 gets r = 2 and ends in half circles.
    r = std::min({r, (x1 - x0) / 2, (y1 - y0) / 2});
    std::vector<Point> points;
    constexpr int kArc = 8;
    const float cx[4] = {x1 - r, x0 + r, x0 + r, x1 - r};
    const float cy[4] = {y0 + r, y0 + r, y1 - r, y1 - r};
    // Corners run top right, top left, bottom left, bottom right, matching cx and cy. The angle
    // grows by 90 degrees per corner and the sine is subtracted because y points down, so the 36
    // points form one closed outline whose straight sides are the gaps between arcs.
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= kArc; ++i) {
            const float a = (corner * 90.0f + i * 90.0f / kArc) * 3.14159265f / 180.0f;
            points.push_back({cx[corner] + r * std::cos(a), cy[corner] - r * std::sin(a)});
        }
    }
    Polygon(points, c, alpha);
}

void SpriteCanvas::OutlinedStamp(const Mask& mask, float x, float y, Colour fill, Colour rim,
                                 float rimWidth) {
    constexpr int kDirections = 16;
    // The rim is the mask stamped 16 times around a circle of radius rimWidth. The fill has to
    // come last, since the rim copies also cover the inside of the letters.
    for (int i = 0; i < kDirections; ++i) {
        const float a = i * 2 * 3.14159265f / kDirections;
        Stamp(mask, x + rimWidth * std::cos(a), y + rimWidth * std::sin(a), rim);
    }
    Stamp(mask, x, y, fill);
}

// Hides the base class's Resolve, which is still called here for the colours.
CoveredPicture SpriteCanvas::Resolve() const {
    const hub::Picture colour = Canvas::Resolve();
    CoveredPicture out;
    out.width = colour.width;
    out.height = colour.height;
    out.colour.resize(colour.px.size());
    out.cover = ResolveCover();
    for (size_t i = 0; i < colour.px.size(); ++i) {
        const float a = out.cover[i];
        // The colour canvas holds colour times coverage; divide it out.
        const float k = a > 1e-3f ? 1.0f / a : 0.0f;
        // A half-covered pixel stored as 100 comes back as 200. Below a coverage of 0.001 the
        // colour becomes black instead of dividing by almost nothing, and the cap at 255 absorbs
        // rounding.
        out.colour[i] = {std::min(colour.px[i].r * k, 255.0f), std::min(colour.px[i].g * k, 255.0f),
                         std::min(colour.px[i].b * k, 255.0f)};
    }
    return out;
}

namespace {

using Sample = std::array<float, 3>;

// A half-open range of the shared sample list. The boxes split the list without gaps or overlaps,
// so reordering samples inside one box leaves the others valid.
struct Box {
    size_t begin = 0, end = 0;  // range of the sample list
    int channel = 0;
    float range = 0;
};

void Measure(Box& box, const std::vector<Sample>& samples) {
    Sample lo{255, 255, 255}, hi{0, 0, 0};
    for (size_t i = box.begin; i < box.end; ++i) {
        for (int c = 0; c < 3; ++c) {
            lo[static_cast<size_t>(c)] =
                std::min(lo[static_cast<size_t>(c)], samples[i][static_cast<size_t>(c)]);
            hi[static_cast<size_t>(c)] =
                std::max(hi[static_cast<size_t>(c)], samples[i][static_cast<size_t>(c)]);
        }
    }
    // Starting below zero makes even a box of identical samples set its channel and a range of 0,
    // which marks it as not worth splitting. Spreads of 100, 90 and 120 weigh 100, 108 and 96, so
    // green is chosen.
    box.range = -1;
    // Green counts most, blue least, as the eye sees differences.
    constexpr float kWeight[3] = {1.0f, 1.2f, 0.8f};
    for (int c = 0; c < 3; ++c) {
        const float r = (hi[static_cast<size_t>(c)] - lo[static_cast<size_t>(c)]) * kWeight[c];
        if (r > box.range) {
            box.range = r;
            box.channel = c;
        }
    }
}

// Weighted squared distance; no root is taken because results are only compared with each other.
float Distance(const Sample& a, const platform::display::Rgb& b) {
    const float dr = a[0] - b.r, dg = a[1] - b.g, db = a[2] - b.b;
    return dr * dr * 0.9f + dg * dg * 1.2f + db * db * 0.7f;
}

}  // namespace

std::vector<platform::display::Rgb> BuildColours(const std::vector<const CoveredPicture*>& pictures,
                                                 int count) {
    std::vector<Sample> samples;
    size_t total = 0;
    for (const CoveredPicture* p : pictures) total += p->colour.size();
    // At most about 120 000 samples, taken evenly from every picture.
    const size_t stride = std::max<size_t>(1, total / 120000);
    // k runs on across pictures, so the sampling step does not restart with each one.
    size_t k = 0;
    for (const CoveredPicture* p : pictures) {
        for (size_t i = 0; i < p->colour.size(); ++i, ++k) {
            if (k % stride != 0 || p->cover[i] < 0.5f) continue;
            samples.push_back({p->colour[i].r, p->colour[i].g, p->colour[i].b});
        }
    }
    std::vector<platform::display::Rgb> colours;
    if (samples.empty() || count <= 0) return colours;

    std::vector<Box> boxes{Box{0, samples.size()}};
    Measure(boxes[0], samples);
    while (static_cast<int>(boxes.size()) < count) {
        // The box with the widest spread, weighted by how many samples it holds.
        size_t pick = boxes.size();
        float best = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            // The square root keeps large flat areas from taking every split: range 40 with 100
            // samples scores 400, range 100 with 9 samples scores 300.
            const float score =
                boxes[i].range * std::sqrt(static_cast<float>(boxes[i].end - boxes[i].begin));
            if (boxes[i].end - boxes[i].begin >= 2 && boxes[i].range > 0 && score > best) {
                best = score;
                pick = i;
            }
        }
        // No box can be split any further, so fewer than `count` colours may be returned.
        if (pick == boxes.size()) break;
        Box box = boxes[pick];
        const auto c = static_cast<size_t>(box.channel);
        const auto first = samples.begin() + static_cast<std::ptrdiff_t>(box.begin);
        const auto last = samples.begin() + static_cast<std::ptrdiff_t>(box.end);
        const auto middle = first + (last - first) / 2;
        // Only the median has to be in place, so a full sort is not needed. With at least two
        // samples both halves are non-empty; five split into two and three.
        std::nth_element(first, middle, last,
                         [c](const Sample& a, const Sample& b) { return a[c] < b[c]; });
        Box low{box.begin, static_cast<size_t>(middle - samples.begin())};
        Box high{low.end, box.end};
        Measure(low, samples);
        Measure(high, samples);
        boxes[pick] = low;
        boxes.push_back(high);
    }
    for (const Box& box : boxes) {
        double sum[3] = {0, 0, 0};
        for (size_t i = box.begin; i < box.end; ++i) {
            for (int c = 0; c < 3; ++c) sum[c] += samples[i][static_cast<size_t>(c)];
        }
        const double n = static_cast<double>(std::max<size_t>(1, box.end - box.begin));
        colours.push_back({static_cast<uint8_t>(std::lround(sum[0] / n)),
                           static_cast<uint8_t>(std::lround(sum[1] / n)),
                           static_cast<uint8_t>(std::lround(sum[2] / n))});
    }
    // Two rounds of moving each colour to the mean of the samples nearest to it.
    for (int round = 0; round < 2; ++round) {
        std::vector<std::array<double, 4>> sums(colours.size(), {0, 0, 0, 0});
        for (const Sample& s : samples) {
            size_t nearest = 0;
            float best = std::numeric_limits<float>::max();
            for (size_t i = 0; i < colours.size(); ++i) {
                const float d = Distance(s, colours[i]);
                if (d < best) {
                    best = d;
                    nearest = i;
                }
            }
            for (int c = 0; c < 3; ++c)
                sums[nearest][static_cast<size_t>(c)] += s[static_cast<size_t>(c)];
            sums[nearest][3] += 1;
        }
        for (size_t i = 0; i < colours.size(); ++i) {
            // A colour that no sample is nearest to keeps its value, which also avoids dividing by
            // zero.
            if (sums[i][3] <= 0) continue;
            colours[i] = {static_cast<uint8_t>(std::lround(sums[i][0] / sums[i][3])),
                          static_cast<uint8_t>(std::lround(sums[i][1] / sums[i][3])),
                          static_cast<uint8_t>(std::lround(sums[i][2] / sums[i][3]))};
        }
    }
    return colours;
}

// Entries past 255 are dropped, and entries beyond the given colours keep what they held.
void PlaceColours(Palette& palette, int first, const std::vector<platform::display::Rgb>& colours) {
    for (size_t i = 0; i < colours.size() && first + static_cast<int>(i) < 256; ++i) {
        palette[static_cast<size_t>(first) + i] = colours[i];
    }
}

std::vector<uint8_t> ToEntries(const CoveredPicture& picture, const Palette& palette, int first,
                               int count, bool dither) {
    // Only part of the error is passed on, so flat areas stay calm.
    constexpr float kCarry = 0.7f;
    const hub::Diffusion settings{.carry = dither ? kCarry : 0.0f, .exactDistance = -1};
    auto nearest = [&](int r, int g, int b) {
        const Sample s{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)};
        float best = std::numeric_limits<float>::max();
        int16_t entry = -1;
        // Every entry in the range is a candidate, including those PlaceColours left untouched, so
        // `count` should cover only entries meant for this picture. The range must lie within the
        // palette, and starting it above 0 keeps covered pixels distinct from the colour key.
        for (int e = first; e < first + count; ++e) {
            const float d = Distance(s, palette[static_cast<size_t>(e)]);
            if (d < best) {
                best = d;
                entry = static_cast<int16_t>(e);
            }
        }
        return static_cast<uint8_t>(entry);
    };
    return hub::Diffuse({picture.width, picture.height, picture.colour, picture.cover}, palette,
                        nearest, settings);
}

bool SavePicture(const std::filesystem::path& file, int width, int height,
                 const std::vector<uint8_t>& pixels, const Palette& palette) {
    platform::gdi::Bitmap8 bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.palette = palette;
    bitmap.pixels = pixels;
    return SaveBitmap8(file, bitmap);
}

Palette InterfacePalette() {
    const Palette display = engine_assets::EngineDisplayPalette();
    Palette p{};
    // The end is exclusive, so this copies entries 1 to 9. Colours placed from entry 10 upwards
    // leave them intact.
    std::copy(display.begin() + 1, display.begin() + 10, p.begin() + 1);
    return p;
}

}  // namespace assetgen::show_screens
