// The free-mode hub's pictures in "data\Bmp\Free\": the yard "F_Base.bmp" (640 x 410) and, for
// each of its ten hotspots, the highlight shown while the mouse is over it: the same place of
// the yard with its lamps lit, brighter, inside a warm glowing border. All 8-bit in the colours
// of "sys\Real.pal".
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/HubScene.hpp"
#include "tools/assetgen/ModelArt.hpp"

namespace {

using namespace assetgen::hub;

// Brightens the hotspot's part of the lit yard and lays the glowing border inside its edge.
void LightUp(Picture& p, const Hotspot& spot) {
    const Colour edge = Rgb(255, 226, 128), glow = Rgb(255, 168, 56);
    constexpr int kGlowWidth = 9;  // pixels the glow reaches in from the edge
    for (int y = spot.top; y < spot.bottom; ++y) {
        for (int x = spot.left; x < spot.right; ++x) {
            Colour& c = p.at(x, y);
            c = {std::min(255.0f, c.r * 1.22f + 26), std::min(255.0f, c.g * 1.2f + 18),
                 std::min(255.0f, c.b * 1.1f + 6)};
            const int d =
                std::min({x - spot.left, spot.right - 1 - x, y - spot.top, spot.bottom - 1 - y});
            if (d < 2) {
                c = Mix(c, edge, 0.92f);
            } else if (d < kGlowWidth) {
                const float t = 1 - static_cast<float>(d - 2) / (kGlowWidth - 2);
                c = Mix(c, glow, 0.6f * t * t);
            }
        }
    }
}

bool SavePicture(const std::filesystem::path& path, int width, int height,
                 std::vector<uint8_t> pixels) {
    assetgen::modelart::Canvas canvas(width, height);
    canvas.px = std::move(pixels);
    return assetgen::modelart::Save(path, canvas);
}

}  // namespace

ASSETGEN_GENERATOR(hub_pictures) {
    // The same spelling as the other pictures under "data", so that one folder holds them all.
    const std::filesystem::path folder = programFolder / "data" / "BMP" / "Free";
    Lettering letters;
    const Picture base = PaintYard(letters, false);
    Picture lit = PaintYard(letters, true);
    for (const Hotspot& spot : kHotspots) LightUp(lit, spot);
    const std::vector<uint8_t> litIndices = ToRealPalette(lit);

    bool ok = SavePicture(folder / "F_Base.bmp", kBaseWidth, kBaseHeight, ToRealPalette(base));
    for (const Hotspot& spot : kHotspots) {
        const int w = spot.right - spot.left, h = spot.bottom - spot.top;
        std::vector<uint8_t> crop;
        crop.reserve(static_cast<size_t>(w) * h);
        for (int y = spot.top; y < spot.bottom; ++y) {
            const auto row = litIndices.begin() + static_cast<ptrdiff_t>(y) * kBaseWidth;
            crop.insert(crop.end(), row + spot.left, row + spot.right);
        }
        ok = SavePicture(folder / spot.file, w, h, std::move(crop)) && ok;
    }
    // Without the fonts the pictures still serve; only their captions are missing.
    if (!letters.ok()) std::fprintf(stderr, "assetgen: hub pictures drawn without captions\n");
    return ok;
}
