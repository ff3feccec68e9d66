// The sky-flash palette pictures: "sora" (the sky's own colours) and the six flash colours
// "color_sora" 0-5. The sky flash reads only the first colour-table entry of each flash picture:
// the light a burst of flame colour 0 red, 1 yellow, 2 green, 3 blue, 4 purple or 5 white throws
// onto the night sky. The pictures themselves are small swatches of their colours.
#include <array>
#include <cstdint>
#include <string>

#include "platform/media/Bmp.hpp"
#include "tools/assetgen/AssetFiles.hpp"
#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/EngineAssetNames.hpp"

namespace {

using platform::display::Rgb;
using platform::gdi::Bitmap8;

// File names under the engine's picture prefix (settings keys sora and color_sora 0-5).
constexpr std::string_view kSkyName = "sora.bmp";
constexpr std::array<std::string_view, 6> kFlashNames = {"csora0.bmp", "csora1.bmp", "csora2.bmp",
                                                         "csora3.bmp", "csora4.bmp", "csora5.bmp"};

// Light of a burst on the sky by flame colour, full strength; the flash sums these, scaled by
// the burst's size, and caps them by the sky level (60 to 128 per channel).
constexpr std::array<Rgb, 6> kFlashColours{{{255, 96, 64},      // red
                                            {255, 224, 112},    // yellow
                                            {128, 255, 144},    // green
                                            {112, 160, 255},    // blue
                                            {216, 128, 255},    // purple
                                            {255, 255, 255}}};  // white

constexpr int kSwatch = 16;

uint8_t Scale(uint8_t c, int num, int den) { return static_cast<uint8_t>(c * num / den); }

// A swatch whose colour table starts with `light` and runs down to black: entry i is light ×
// (255 − i) / 255, and the picture shows entries 0-15 in bands.
Bitmap8 FlashSwatch(Rgb light) {
    Bitmap8 b;
    b.width = kSwatch;
    b.height = kSwatch;
    b.colours = 256;
    for (int i = 0; i < 256; ++i) {
        b.palette[static_cast<size_t>(i)] = {Scale(light.r, 255 - i, 255),
                                             Scale(light.g, 255 - i, 255),
                                             Scale(light.b, 255 - i, 255)};
    }
    b.pixels.resize(kSwatch * kSwatch);
    for (int y = 0; y < kSwatch; ++y) {
        for (int x = 0; x < kSwatch; ++x)
            b.pixels[static_cast<size_t>(y * kSwatch + x)] = uint8_t(y);
    }
    return b;
}

// The night sky from the zenith (entry 0, deep blue-black) to the haze above the horizon
// (entry 255), shown top to bottom.
Bitmap8 SkyGradient() {
    Bitmap8 b;
    b.width = 32;
    b.height = 128;
    b.colours = 256;
    for (int i = 0; i < 256; ++i) {
        b.palette[static_cast<size_t>(i)] = {static_cast<uint8_t>(2 + i * 30 / 255),
                                             static_cast<uint8_t>(4 + i * 34 / 255),
                                             static_cast<uint8_t>(16 + i * 52 / 255)};
    }
    b.pixels.resize(static_cast<size_t>(b.width * b.height));
    for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
            b.pixels[static_cast<size_t>(y * b.width + x)] = static_cast<uint8_t>(y * 2);
        }
    }
    return b;
}

bool Save(const std::filesystem::path& programFolder, std::string_view name, const Bitmap8& b) {
    const std::filesystem::path path =
        assetgen::engine_assets::EnginePicturePath(programFolder, name);
    return assetgen::SaveBitmap8(path, b);
}

}  // namespace

ASSETGEN_GENERATOR(sky_flash_pictures) {
    bool ok = Save(programFolder, kSkyName, SkyGradient());
    for (size_t i = 0; i < kFlashNames.size(); ++i) {
        ok = Save(programFolder, kFlashNames[i], FlashSwatch(kFlashColours[i])) && ok;
    }
    return ok;
}
