// The library's pictures, one BMP file per named bitmap in the folder "Opening" beside the
// program ("Opening/VELMARABMP.bmp" …), and the copies between them and the window.
#pragma once

#include <optional>
#include <string_view>

#include "platform/media/Bmp.hpp"
#include "platform/media/Surface.hpp"

namespace opening {

inline constexpr std::string_view kLogoPicture = "VELMARABMP";     // 640 × 480, the maker's logo
inline constexpr std::string_view kOpeningPicture = "OPENINGBMP";  // 640 × 480
inline constexpr std::string_view kTitlePicture = "TITLEBMP";      // 640 × 240

// The picture, or nullopt when it is missing or unreadable (that step then shows no picture).
[[nodiscard]] std::optional<platform::gdi::Bitmap8> LoadOpeningPicture(std::string_view name);

// Copies `area` of the picture to the same place of the window. Only the part lying on both is
// copied; with no picture nothing is.
void CopyFromPicture(const platform::display::SurfaceView& window,
                     std::optional<platform::gdi::Bitmap8>& picture,
                     const platform::display::Rect& area);

// Paints `area` of the window (clipped to it) with palette index 0, black in every picture.
void PaintBlack(const platform::display::SurfaceView& window, const platform::display::Rect& area);

}  // namespace opening
