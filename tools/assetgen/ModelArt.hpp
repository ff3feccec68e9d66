// Drawing helpers of the model's picture generators: the program's 256-colour palette (also
// written as "sys\Real.pal"), an 8-bit canvas with a few shapes, and saving as an 8-bit BMP.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/media/Bmp.hpp"
#include "tools/assetgen/AssetFiles.hpp"

namespace assetgen::modelart {

using platform::display::Palette;
using platform::display::Rgb;

// Palette indices of the fixed entries: 0 black, 15 white (the pictures' background), 1-11 the
// eleven gunpowder colours, 12 outline grey, 13 dark grey, 14 light grey; 16-231 a 6x6x6 colour
// cube; 232-255 greys.
inline constexpr uint8_t kBlack = 0, kWhite = 15, kOutline = 12, kDark = 13, kLight = 14;

// Gunpowder colours 0-10 (白 赤 黄 緑 青 紫 銀 錦 金 橙 黒) as drawn; 白 is off-white so that it is
// never taken for the white background.
inline constexpr std::array<Rgb, 11> kPowder = {{{236, 236, 244},
                                                 {232, 40, 48},
                                                 {250, 224, 48},
                                                 {48, 200, 88},
                                                 {56, 104, 240},
                                                 {176, 72, 232},
                                                 {200, 204, 216},
                                                 {216, 140, 56},
                                                 {244, 196, 64},
                                                 {248, 132, 32},
                                                 {64, 60, 60}}};
inline constexpr char kLetters[] = "wrygbpsnldk";

inline uint8_t PowderIndex(int colour) { return static_cast<uint8_t>(1 + colour); }

inline Palette RealPalette() {
    Palette p{};
    p[kBlack] = {0, 0, 0};
    for (int i = 0; i < 11; ++i) p[PowderIndex(i)] = kPowder[i];
    p[kOutline] = {96, 92, 100};
    p[kDark] = {40, 38, 44};
    p[kLight] = {180, 180, 188};
    p[kWhite] = {255, 255, 255};
    int i = 16;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                p[i++] = {static_cast<uint8_t>(r * 51), static_cast<uint8_t>(g * 51),
                          static_cast<uint8_t>(b * 51)};
    for (int k = 0; k < 24; ++k) {
        const auto v = static_cast<uint8_t>(8 + k * 10);
        p[232 + k] = {v, v, v};
    }
    return p;
}

// The palette entry nearest to a colour (entry 15, pure white, only for pure white).
inline uint8_t Nearest(int r, int g, int b) {
    static const Palette p = RealPalette();
    int best = 0;
    long bestDistance = 1L << 40;
    for (int i = 0; i < 256; ++i) {
        if (i == kWhite && !(r == 255 && g == 255 && b == 255)) continue;
        const long dr = p[i].r - r, dg = p[i].g - g, db = p[i].b - b;
        const long d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return static_cast<uint8_t>(best);
}

// A shade of a gunpowder colour: factor < 1 darker, > 1 lighter.
inline uint8_t Shade(int colour, double factor) {
    const Rgb c = kPowder[colour];
    auto f = [factor](int v) {
        return std::clamp(static_cast<int>(factor >= 1 ? v + (255 - v) * (factor - 1) : v * factor),
                          0, 254);
    };
    return Nearest(f(c.r), f(c.g), f(c.b));
}

struct Canvas {
    int w = 0, h = 0;
    std::vector<uint8_t> px;

    Canvas(int width, int height, uint8_t fill = kWhite)
        : w(width), h(height), px(static_cast<size_t>(width) * height, fill) {}

    void Set(int x, int y, uint8_t c) {
        if (x >= 0 && y >= 0 && x < w && y < h) px[static_cast<size_t>(y) * w + x] = c;
    }
    [[nodiscard]] uint8_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }

    // A filled ellipse around (cx, cy); `outline` pixels wide rim in another colour.
    void Ellipse(double cx, double cy, double rx, double ry, uint8_t fill, uint8_t rim = kOutline,
                 double outline = 2.0) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
                const double d = std::sqrt(dx * dx + dy * dy);
                if (d > 1.0) continue;
                const double edge = (1.0 - d) * std::min(rx, ry);
                Set(x, y, edge < outline ? rim : fill);
            }
    }
    void Disc(double cx, double cy, double r, uint8_t fill, uint8_t rim = kOutline) {
        Ellipse(cx, cy, r, r, fill, rim);
    }
    // A rectangle with rounded corners of radius `round`.
    void RoundRect(int x0, int y0, int x1, int y1, int round, uint8_t fill,
                   uint8_t rim = kOutline) {
        round = std::max(0, std::min({round, (x1 - x0) / 2 - 1, (y1 - y0) / 2 - 1}));
        const int width = std::max(0, x1 - x0);
        for (int y = y0; y < y1; ++y)
            for (int i = 0; i < width; ++i) {
                const int x = x0 + i;
                const int cx = std::clamp(x, x0 + round, x1 - 1 - round);
                const int cy = std::clamp(y, y0 + round, y1 - 1 - round);
                const double d = std::hypot(x - cx, y - cy);
                if (d > round) continue;
                const bool inCorner = cx != x || cy != y;
                const double edge =
                    inCorner
                        ? round - d
                        : static_cast<double>(std::min({x - x0, x1 - 1 - x, y - y0, y1 - 1 - y}));
                Set(x, y, edge < 2 ? rim : fill);
            }
    }
    // Sprinkles `count` small dots in a ring between r0 and r1 around (cx, cy).
    void Sparkles(double cx, double cy, double r0, double r1, int count, uint8_t c, uint32_t seed) {
        for (int i = 0; i < count; ++i) {
            seed = seed * 1103515245u + 12345u;
            const double a = (seed >> 8) % 3600 / 3600.0 * 6.283185307;
            seed = seed * 1103515245u + 12345u;
            const double r = r0 + (r1 - r0) * ((seed >> 8) % 1000 / 1000.0);
            const int x = static_cast<int>(cx + r * std::cos(a)),
                      y = static_cast<int>(cy + r * std::sin(a));
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx * dx + dy * dy <= 1) Set(x + dx, y + dy, c);
        }
    }
    // Copies `top` over this canvas at (x, y), leaving out the white areas joined to its corners.
    void Overlay(const Canvas& top, int x, int y) {
        std::vector<uint8_t> outside(top.px.size(), 0);
        std::vector<int> stack;
        for (const int corner : {0, top.w - 1, (top.h - 1) * top.w, top.h * top.w - 1}) {
            if (top.px[corner] == kWhite) stack.push_back(corner);
        }
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            if (outside[i] || top.px[i] != kWhite) continue;
            outside[i] = 1;
            const int px = i % top.w, py = i / top.w;
            if (px > 0) stack.push_back(i - 1);
            if (px + 1 < top.w) stack.push_back(i + 1);
            if (py > 0) stack.push_back(i - top.w);
            if (py + 1 < top.h) stack.push_back(i + top.w);
        }
        for (int ty = 0; ty < top.h; ++ty)
            for (int tx = 0; tx < top.w; ++tx)
                if (!outside[static_cast<size_t>(ty) * top.w + tx])
                    Set(x + tx, y + ty, top.At(tx, ty));
    }
};

inline bool Save(const std::filesystem::path& path, const Canvas& canvas) {
    platform::gdi::Bitmap8 bitmap;
    bitmap.width = canvas.w;
    bitmap.height = canvas.h;
    bitmap.palette = RealPalette();
    bitmap.colours = 256;
    bitmap.pixels = canvas.px;
    return SaveBitmap8(path, bitmap);
}

}  // namespace assetgen::modelart
