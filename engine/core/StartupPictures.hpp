// The pictures the window set-up reads: the display palette, the star palettes and the digit
// font. Files are named Windows-style in Shift-JIS, relative to the current directory.
//
// Until the engine's general picture loader (through Crateon) takes these over, they are read
// with the platform's BMP reader here.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/media/Surface.hpp"

namespace engine::startup {

// The colour table of an 8-bit picture as a 256-entry palette (entries past its table black);
// nullopt when the file is missing or not such a picture.
[[nodiscard]] std::optional<platform::display::Palette> ReadBitmapPalette(
    std::string_view nameCp932);

// The pixels of an 8-bit picture as a surface; null when the file is missing or unreadable.
[[nodiscard]] std::unique_ptr<platform::display::Surface> ReadBitmapSurface(
    std::string_view nameCp932);

}  // namespace engine::startup
