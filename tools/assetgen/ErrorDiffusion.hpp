// Putting a full-colour picture into palette entries by serpentine error diffusion: the one
// dithering routine of the hub's pictures and of the engine screens' pictures, which differ only
// in how much error they pass on and whether palette colours are kept as they are.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/media/Surface.hpp"
#include "tools/assetgen/HubCanvas.hpp"

namespace assetgen::hub {

struct Diffusion {
    // Share of each pixel's rounding error passed on to its neighbours; 0 rounds every pixel on
    // its own.
    float carry = 0;
    // A pixel within this squared distance of its nearest entry takes that entry and passes
    // nothing on, so flat areas in palette colours stay flat; below 0, no pixel does.
    float exactDistance = -1;
};

// The pixels to put into the palette, rows top-down. Pixels covered less than half become 0
// (the colour key); an empty `cover` covers every pixel.
struct DiffusionSource {
    int width = 0, height = 0;
    std::span<const Colour> colour;
    std::span<const float> cover;
};

// The entry to take for a colour (channels 0-255); asked once for each bin of 4 levels a channel,
// with the bin's centre.
using NearestEntry = std::function<uint8_t(int r, int g, int b)>;

[[nodiscard]] std::vector<uint8_t> Diffuse(const DiffusionSource& picture,
                                           const platform::display::Palette& palette,
                                           const NearestEntry& nearest, Diffusion settings);

}  // namespace assetgen::hub
