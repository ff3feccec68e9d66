/*
 * Turns a colour picture into palette indices, spreading each pixel's colour error over its
 * neighbours not yet drawn. Diffuse walks the rows in alternating directions, asks a cache for the
 * nearest entry, and keeps the carried error in two row buffers that swap after each row. The
 * cache lives for one call, since its answers hold only for that call's nearest-entry function.
 */
#include "tools/assetgen/ErrorDiffusion.hpp"

#include <algorithm>

namespace assetgen::hub {

namespace {

// The nearest entry for each colour at 4 levels a step per channel, found on first use.
class NearestCache {
  public:
    explicit NearestCache(const NearestEntry& nearest) : nearest_(nearest) {}

    uint8_t operator()(float r, float g, float b) {
        const int ir = std::clamp(static_cast<int>(r + 0.5f), 0, 255);
        const int ig = std::clamp(static_cast<int>(g + 0.5f), 0, 255);
        const int ib = std::clamp(static_cast<int>(b + 0.5f), 0, 255);
        // Channels 200, 100, 50 fall in bins 50, 25, 12, which is slot 206412. The reference lets
        // the answer below be stored in place.
        int16_t& slot =
            bins_[(static_cast<size_t>(ir / kStep) * kBins + ig / kStep) * kBins + ib / kStep];
        if (slot < 0) {
            // The bin's centre is asked for, not the colour itself (200 becomes 202), so the
            // answer does not depend on which colour came first.
            slot = nearest_(ir / kStep * kStep + kStep / 2, ig / kStep * kStep + kStep / 2,
                            ib / kStep * kStep + kStep / 2);
        }
        return static_cast<uint8_t>(slot);
    }

  private:
    static constexpr int kStep = 4;  // levels a bin per channel
    static constexpr int kBins = 256 / kStep;

    const NearestEntry& nearest_;
    // -1 marks a bin not yet asked; the 16-bit type keeps it apart from the entries 0-255.
    std::vector<int16_t> bins_ =
        std::vector<int16_t>(static_cast<size_t>(kBins) * kBins * kBins, -1);
};

Colour Plus(Colour a, Colour b) {
    return {std::clamp(a.r + b.r, 0.0f, 255.0f), std::clamp(a.g + b.g, 0.0f, 255.0f),
            std::clamp(a.b + b.b, 0.0f, 255.0f)};
}

}  // namespace

std::vector<uint8_t> Diffuse(const DiffusionSource& picture,
                             const platform::display::Palette& palette, const NearestEntry& nearest,
                             Diffusion settings) {
    NearestCache lookup(nearest);
    const int w = picture.width, h = picture.height;
    std::vector<uint8_t> out(static_cast<size_t>(w) * h, 0);
    // Error carried to this row and the next, with one guard column on each side.
    std::vector<Colour> here(static_cast<size_t>(w) + 2), next(static_cast<size_t>(w) + 2);
    for (int y = 0; y < h; ++y) {
        // After the swap this buffer still holds the errors of the row just finished.
        std::fill(next.begin(), next.end(), Colour{});
        const bool forward = y % 2 == 0;
        for (int i = 0; i < w; ++i) {
            const int x = forward ? i : w - 1 - i;
            const size_t at = static_cast<size_t>(y) * w + x;
            // Uncovered pixels keep index 0, and error carried to them goes no further.
            if (!picture.cover.empty() && picture.cover[at] < 0.5f) continue;
            const Colour& src = picture.colour[at];
            if (settings.exactDistance >= 0) {
                const uint8_t own = lookup(src.r, src.g, src.b);
                const platform::display::Rgb ownRgb = palette[own];
                const float dr = src.r - ownRgb.r, dg = src.g - ownRgb.g, db = src.b - ownRgb.b;
                // The limit is a squared distance: 12 accepts a colour 2 off in each channel. Such
                // a pixel ignores the error carried to it and passes none on, so flat areas stay
                // free of speckle; a negative limit turns the test off.
                if (dr * dr + dg * dg + db * db <= settings.exactDistance) {
                    out[at] = own;
                    continue;
                }
            }
            const Colour want = Plus(src, here[static_cast<size_t>(x) + 1]);
            const uint8_t index = lookup(want.r, want.g, want.b);
            out[at] = index;
            if (settings.carry == 0) continue;
            const platform::display::Rgb got = palette[index];
            const Colour e =
                Scale({want.r - got.r, want.g - got.g, want.b - got.b}, settings.carry / 16);
            const int step = forward ? 1 : -1;
            auto add = [](Colour& to, Colour by, float k) {
                to = {to.r + by.r * k, to.g + by.g * k, to.b + by.b * k};
            };
            // Floyd-Steinberg shares: 7 ahead, 3 behind below, 5 below, 1 ahead below.
            const size_t c = static_cast<size_t>(x) + 1;
            // Going backward, step is -1 and "ahead" is to the left. The guard columns take the
            // shares that fall off either edge, and are never read.
            add(here[c + step], e, 7);
            add(next[c - step], e, 3);
            add(next[c], e, 5);
            add(next[c + step], e, 1);
        }
        std::swap(here, next);
    }
    return out;
}

}  // namespace assetgen::hub
