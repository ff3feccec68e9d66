/*
 * Loads 8-bit BMP files as either a bare palette or a surface of colour indices, resolving the
 * Shift-JIS name first and turning an empty name or a failed read into an empty result.
 */
#include "engine/core/StartupPictures.hpp"

#include <algorithm>

#include "platform/core/Fs.hpp"
#include "platform/media/Bmp.hpp"

namespace engine::startup {

std::optional<platform::display::Palette> ReadBitmapPalette(std::string_view nameCp932) {
    if (nameCp932.empty()) return std::nullopt;
    const auto bytes = platform::fs::ReadFile(platform::fs::Resolve(nameCp932));
    if (!bytes) return std::nullopt;
    const auto table = platform::gdi::DecodeBmpColourTable(*bytes);
    if (!table) return std::nullopt;
    return table.value.palette;
}

std::unique_ptr<platform::display::Surface> ReadBitmapSurface(std::string_view nameCp932) {
    if (nameCp932.empty()) return nullptr;
    auto bitmap = platform::gdi::LoadBmp8(platform::fs::Resolve(nameCp932));
    if (!bitmap) return nullptr;
    auto surface =
        std::make_unique<platform::display::Surface>(bitmap.value.width, bitmap.value.height);
    // One unbroken copy, so it relies on the bitmap and the surface laying out their rows alike.
    std::copy(bitmap.value.pixels.begin(), bitmap.value.pixels.end(), surface->pixels());
    return surface;
}

}  // namespace engine::startup
