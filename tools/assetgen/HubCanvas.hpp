// Painting the free-mode hub: a full-colour canvas drawn at three samples per pixel each way
// (so edges and lettering come out smooth), resolved to one colour per pixel, and then put into
// the program's 256 colours of "sys\Real.pal" with error diffusion.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/media/Font.hpp"

namespace assetgen::hub {

// A colour with channels 0-255 (values above 255 are clipped when the picture is resolved).
struct Colour {
    float r = 0, g = 0, b = 0;
};

[[nodiscard]] Colour Mix(Colour a, Colour b, float t);  // t 0 gives a, 1 gives b
[[nodiscard]] Colour Scale(Colour c, float factor);
[[nodiscard]] Colour Rgb(int r, int g, int b);

struct Point {
    float x = 0, y = 0;
};

// One colour per pixel, rows top-down.
struct Picture {
    int width = 0, height = 0;
    std::vector<Colour> px;

    [[nodiscard]] Colour& at(int x, int y) { return px[static_cast<size_t>(y) * width + x]; }
    [[nodiscard]] const Colour& at(int x, int y) const {
        return px[static_cast<size_t>(y) * width + x];
    }
};

// Coverage of lettering at the canvas' sample resolution: non-zero where a glyph covers.
struct Mask {
    int width = 0, height = 0;
    std::vector<uint8_t> bits;
};

class Canvas {
  public:
    static constexpr int kSamples = 3;  // samples per pixel along each axis

    // With `keepCover` the canvas also keeps how much of each sample its shapes cover; a glow
    // covers nothing new.
    Canvas(int width, int height, bool keepCover = false);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

    // Every shape takes pixel coordinates (fractions allowed) and covers the samples inside it;
    // alpha 1 paints over, below 1 blends.
    void Rect(float x0, float y0, float x1, float y1, Colour c, float alpha = 1);
    void Gradient(float x0, float y0, float x1, float y1, Colour top, Colour bottom);
    void Polygon(const std::vector<Point>& points, Colour c, float alpha = 1);
    void Ellipse(float cx, float cy, float rx, float ry, Colour c, float alpha = 1);
    void Disc(float cx, float cy, float r, Colour c, float alpha = 1) {
        Ellipse(cx, cy, r, r, c, alpha);
    }
    void Line(float x0, float y0, float x1, float y1, float thickness, Colour c, float alpha = 1);
    // Light added around (cx, cy), strongest at the centre and gone at `radius`.
    void Glow(float cx, float cy, float radius, Colour c, float strength);
    // A five-pointed star of outer radius r.
    void Star(float cx, float cy, float r, Colour c, float alpha = 1);
    // Lettering with the mask's top-left sample at pixel (x, y).
    void Stamp(const Mask& mask, float x, float y, Colour c, float alpha = 1);

    // Later drawing only reaches the pixels inside the box (right and bottom exclusive) until
    // Unclip.
    void Clip(float x0, float y0, float x1, float y1);
    void Unclip();

    [[nodiscard]] Picture Resolve() const;
    // Coverage 0-1 per pixel, rows top-down; empty unless the canvas keeps it.
    [[nodiscard]] std::vector<float> ResolveCover() const;

  private:
    void Blend(int sx, int sy, Colour c, float alpha);

    int width_, height_;
    int sw_, sh_;  // sample grid
    std::vector<Colour> samples_;
    std::vector<float> cover_;                       // 0-255 per sample, when kept
    int clipX0_ = 0, clipY0_ = 0, clipX1_, clipY1_;  // samples
};

// Lettering in the IPA gothic faces, at the canvas' sample resolution.
class Lettering {
  public:
    // Height is the character cell in pixels; a proportional face unless `fixed`.
    [[nodiscard]] Mask Text(std::string_view utf8, int height, bool bold, bool fixed = false);
    // The same in any installed face and weight (400 regular, 700 bold).
    [[nodiscard]] Mask InFace(std::string_view utf8, int height, std::string_view face, int weight);
    // False once any text could not be drawn (the font is not installed).
    [[nodiscard]] bool ok() const { return ok_; }

  private:
    platform::gdi::TextRenderer fonts_;
    bool ok_ = true;
};

// Width of a mask in pixels.
[[nodiscard]] inline float MaskWidth(const Mask& m) {
    return static_cast<float>(m.width) / Canvas::kSamples;
}
[[nodiscard]] inline float MaskHeight(const Mask& m) {
    return static_cast<float>(m.height) / Canvas::kSamples;
}

// The picture in palette indices of "sys\Real.pal" (serpentine error diffusion; the same
// picture always gives the same indices).
[[nodiscard]] std::vector<uint8_t> ToRealPalette(const Picture& picture);

}  // namespace assetgen::hub
