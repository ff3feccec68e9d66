/*
 * Rasterises shapes, light and lettering onto a grid of samples finer than the pixels, averages it
 * to one colour per pixel and turns the result into palette indices. Shapes convert pixel
 * coordinates to sample ranges with SampleSpan, test sample centres and pass the hits to Blend,
 * which applies the clip box and updates colour and, if kept, coverage. Glow writes to the samples
 * itself. Lettering renders text at sample scale into a mask, which Stamp copies in sample for
 * sample. Opaque drawing replaces what lies beneath, so callers paint from back to front and call
 * Resolve last.
 */
#include "tools/assetgen/HubCanvas.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "tools/assetgen/ErrorDiffusion.hpp"
#include "tools/assetgen/ModelArt.hpp"

namespace assetgen::hub {

Colour Mix(Colour a, Colour b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Nothing is clamped here: a factor above 1 may take a channel past 255, which Resolve cuts back.
Colour Scale(Colour c, float factor) { return {c.r * factor, c.g * factor, c.b * factor}; }

Colour Rgb(int r, int g, int b) {
    return {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)};
}

namespace {

constexpr int S = Canvas::kSamples;
constexpr float kFullCover = 255.0f;  // a sample covered whole

// The sum of pixel (x, y)'s samples, row by row.
template <class Sample, class Add>
Sample PixelSum(const std::vector<Sample>& samples, int sw, int x, int y, Add add) {
    Sample sum{};
    for (int sy = y * S; sy < (y + 1) * S; ++sy) {
        for (int sx = x * S; sx < (x + 1) * S; ++sx) {
            sum = add(sum, samples[static_cast<size_t>(sy) * sw + sx]);
        }
    }
    return sum;
}

// Sample index range [first, last) whose centres lie in [from, to) pixels.
std::pair<int, int> SampleSpan(float from, float to, int count) {
    // Sample s has its centre at (s + 0.5) / S, hence the half taken off before rounding up. From
    // 1 to 2 pixels gives ceil(2.5) = 3 and ceil(5.5) = 6, so samples 3, 4 and 5. Boxes sharing an
    // edge therefore neither overlap nor leave a gap. A span off the canvas comes out empty, with
    // last not above first.
    const int first = std::max(0, static_cast<int>(std::ceil(from * S - 0.5f)));
    const int last = std::min(count, static_cast<int>(std::ceil(to * S - 0.5f)));
    return {first, last};
}

float Centre(int sample) { return (static_cast<float>(sample) + 0.5f) / S; }

}  // namespace

// Members are initialised in the order they are declared, so the sample grid's size must stay
// ahead of the samples, the coverage and the clip limits that use it.
Canvas::Canvas(int width, int height, bool keepCover)
    : width_(width),
      height_(height),
      sw_(width * S),
      sh_(height * S),
      samples_(static_cast<size_t>(sw_) * sh_),
      cover_(keepCover ? samples_.size() : 0, 0.0f),
      clipX1_(sw_),
      clipY1_(sh_) {}

// A new clip replaces the old one rather than narrowing it. SampleSpan keeps the limits within the
// grid.
void Canvas::Clip(float x0, float y0, float x1, float y1) {
    std::tie(clipX0_, clipX1_) = SampleSpan(x0, x1, sw_);
    std::tie(clipY0_, clipY1_) = SampleSpan(y0, y1, sh_);
}

void Canvas::Unclip() {
    clipX0_ = clipY0_ = 0;
    clipX1_ = sw_;
    clipY1_ = sh_;
}

void Canvas::Blend(int sx, int sy, Colour c, float alpha) {
    // This is also the bounds check for the index below, since the clip box never reaches outside
    // the grid.
    if (sx < clipX0_ || sy < clipY0_ || sx >= clipX1_ || sy >= clipY1_) return;
    const size_t at = static_cast<size_t>(sy) * sw_ + sx;
    Colour& p = samples_[at];
    p = alpha >= 1 ? c : Mix(p, c, alpha);
    if (cover_.empty()) return;
    float& covered = cover_[at];
    // Coverage closes in on full without passing it: two layers at alpha 0.5 give 127.5 and then
    // 191.25.
    covered = alpha >= 1 ? kFullCover : covered + (kFullCover - covered) * alpha;
}

void Canvas::Rect(float x0, float y0, float x1, float y1, Colour c, float alpha) {
    const auto [fx, lx] = SampleSpan(x0, x1, sw_);
    const auto [fy, ly] = SampleSpan(y0, y1, sh_);
    for (int sy = fy; sy < ly; ++sy)
        for (int sx = fx; sx < lx; ++sx) Blend(sx, sy, c, alpha);
}

void Canvas::Gradient(float x0, float y0, float x1, float y1, Colour top, Colour bottom) {
    const auto [fx, lx] = SampleSpan(x0, x1, sw_);
    const auto [fy, ly] = SampleSpan(y0, y1, sh_);
    for (int sy = fy; sy < ly; ++sy) {
        // The floor on the height avoids a division by zero. Sampling at row centres makes the
        // first and last rows slightly different from the pure end colours.
        const Colour c = Mix(top, bottom, (Centre(sy) - y0) / std::max(1e-3f, y1 - y0));
        for (int sx = fx; sx < lx; ++sx) Blend(sx, sy, c, 1);
    }
}

// Fills row by row between pairs of edge crossings, so concave outlines such as Star's work, and
// the points may run either way round. Where an outline crosses itself, areas enclosed twice stay
// empty.
void Canvas::Polygon(const std::vector<Point>& points, Colour c, float alpha) {
    if (points.size() < 3) return;
    float top = points[0].y, bottom = points[0].y;
    for (const Point& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const auto [fy, ly] = SampleSpan(top, bottom, sh_);
    std::vector<float> crossings;
    for (int sy = fy; sy < ly; ++sy) {
        const float y = Centre(sy);
        crossings.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % points.size()];
            // Counting a point on the row as above it makes a shared corner count consistently for
            // both edges, so crossings come in pairs. It also skips level edges, which would
            // divide by zero below.
            if ((a.y <= y) == (b.y <= y)) continue;
            crossings.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const auto [fx, lx] = SampleSpan(crossings[i], crossings[i + 1], sw_);
            for (int sx = fx; sx < lx; ++sx) Blend(sx, sy, c, alpha);
        }
    }
}

void Canvas::Ellipse(float cx, float cy, float rx, float ry, Colour c, float alpha) {
    const auto [fx, lx] = SampleSpan(cx - rx, cx + rx, sw_);
    const auto [fy, ly] = SampleSpan(cy - ry, cy + ry, sh_);
    for (int sy = fy; sy < ly; ++sy) {
        // A radius of zero gives an empty span, so neither division is reached with it.
        const float dy = (Centre(sy) - cy) / ry;
        for (int sx = fx; sx < lx; ++sx) {
            const float dx = (Centre(sx) - cx) / rx;
            if (dx * dx + dy * dy <= 1) Blend(sx, sy, c, alpha);
        }
    }
}

// Covers the samples within half the thickness of the segment, so the ends are round and reach
// that far past the end points.
void Canvas::Line(float x0, float y0, float x1, float y1, float thickness, Colour c, float alpha) {
    const float half = thickness / 2;
    const auto [fx, lx] = SampleSpan(std::min(x0, x1) - half, std::max(x0, x1) + half, sw_);
    const auto [fy, ly] = SampleSpan(std::min(y0, y1) - half, std::max(y0, y1) + half, sh_);
    const float dx = x1 - x0, dy = y1 - y0;
    // The floor lets a line of no length come out as a dot instead of dividing by zero.
    const float length2 = std::max(1e-6f, dx * dx + dy * dy);
    for (int sy = fy; sy < ly; ++sy) {
        for (int sx = fx; sx < lx; ++sx) {
            const float px = Centre(sx) - x0, py = Centre(sy) - y0;
            // Position of the nearest point along the segment; the clamp holds it between the two
            // ends.
            const float t = std::clamp((px * dx + py * dy) / length2, 0.0f, 1.0f);
            const float ex = px - t * dx, ey = py - t * dy;
            if (ex * ex + ey * ey <= half * half) Blend(sx, sy, c, alpha);
        }
    }
}

void Canvas::Glow(float cx, float cy, float radius, Colour c, float strength) {
    const auto [fx, lx] = SampleSpan(cx - radius, cx + radius, sw_);
    const auto [fy, ly] = SampleSpan(cy - radius, cy + radius, sh_);
    for (int sy = fy; sy < ly; ++sy) {
        for (int sx = fx; sx < lx; ++sx) {
            const float d = std::hypot(Centre(sx) - cx, Centre(sy) - cy) / radius;
            // Glow bypasses Blend, which would mix and add coverage, so it has to test the clip
            // box itself.
            if (d >= 1 || sx < clipX0_ || sy < clipY0_ || sx >= clipX1_ || sy >= clipY1_) continue;
            // The light falls off with the square: halfway out it is a quarter of the strength.
            // Sums may pass 255.
            const float k = strength * (1 - d) * (1 - d);
            Colour& p = samples_[static_cast<size_t>(sy) * sw_ + sx];
            p = {p.r + c.r * k, p.g + c.g * k, p.b + c.b * k};
        }
    }
}

void Canvas::Star(float cx, float cy, float r, Colour c, float alpha) {
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i) {
        // Starts straight up, as y grows downwards, and turns 36 degrees a step, alternating
        // between outer and inner radius.
        const float a = -1.5707963f + i * 0.62831853f;
        const float rr = i % 2 == 0 ? r : r * 0.42f;
        points.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    Polygon(points, c, alpha);
}

void Canvas::Stamp(const Mask& mask, float x, float y, Colour c, float alpha) {
    // Rounded to whole samples, so lettering can be placed to a third of a pixel.
    const int ox = static_cast<int>(std::lround(x * S)), oy = static_cast<int>(std::lround(y * S));
    for (int my = 0; my < mask.height; ++my) {
        const int sy = oy + my;
        if (sy < 0 || sy >= sh_) continue;
        for (int mx = 0; mx < mask.width; ++mx) {
            const int sx = ox + mx;
            if (sx < 0 || sx >= sw_) continue;
            if (mask.bits[static_cast<size_t>(my) * mask.width + mx] != 0) Blend(sx, sy, c, alpha);
        }
    }
}

Picture Canvas::Resolve() const {
    Picture p{width_, height_, std::vector<Colour>(static_cast<size_t>(width_) * height_)};
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Colour sum = PixelSum(samples_, sw_, x, y, [](Colour a, const Colour& s) {
                return Colour{a.r + s.r, a.g + s.g, a.b + s.b};
            });
            // The mean is taken before clamping, so overbright samples still count in full: three
            // at 300 and six at 0 give 100, not 85.
            const Colour mean = Scale(sum, 1.0f / (S * S));
            p.at(x, y) = {std::clamp(mean.r, 0.0f, 255.0f), std::clamp(mean.g, 0.0f, 255.0f),
                          std::clamp(mean.b, 0.0f, 255.0f)};
        }
    }
    return p;
}

std::vector<float> Canvas::ResolveCover() const {
    if (cover_.empty()) return {};
    std::vector<float> out(static_cast<size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const float sum = PixelSum(cover_, sw_, x, y, [](float a, float s) { return a + s; });
            out[static_cast<size_t>(y) * width_ + x] =
                std::clamp(sum * (1.0f / (S * S)), 0.0f, kFullCover) / kFullCover;
        }
    }
    return out;
}

Mask Lettering::Text(std::string_view utf8, int height, bool bold, bool fixed) {
    return InFace(utf8, height, fixed ? "ＭＳ ゴシック" : "ＭＳ Ｐゴシック", bold ? 700 : 400);
}

Mask Lettering::InFace(std::string_view utf8, int height, std::string_view face, int weight) {
    // The height is scaled to samples, so a 15 pixel caption is drawn 45 high and smoothed when
    // the canvas is resolved.
    const platform::gdi::FontSpec spec{face, height * S, weight};
    const platform::gdi::TextResult size = fonts_.Measure(utf8, spec);
    if (!size.ok()) {
        // Stays false from here on, whatever later texts do. The empty mask is harmless to
        // callers: PaintCaption stops on its zero width and Stamp loops over nothing.
        ok_ = false;
        return {};
    }
    Mask m{size.extent.width, size.extent.height,
           std::vector<uint8_t>(static_cast<size_t>(size.extent.width) * size.extent.height, 0)};
    const platform::display::SurfaceView view(m.bits.data(), m.width, m.width, m.height);
    // A failed draw is recorded too, but the mask keeps its measured size.
    if (!fonts_.Draw(view, 0, 0, utf8, spec, 1).ok()) ok_ = false;
    return m;
}

std::vector<uint8_t> ToRealPalette(const Picture& picture) {
    // Only part of the error is passed on, so flat areas stay calm; a colour the palette holds
    // (or nearly: the squared distance of 5 levels a channel) is taken as it is.
    constexpr Diffusion kHubDiffusion{.carry = 0.8f, .exactDistance = 3 * 5 * 5};
    return Diffuse({picture.width, picture.height, picture.px, {}}, modelart::RealPalette(),
                   modelart::Nearest, kHubDiffusion);
}

}  // namespace assetgen::hub
