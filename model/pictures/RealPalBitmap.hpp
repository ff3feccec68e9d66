// Pictures kept as 8-bit files in the program's colours: the colour table of "sys\Real.pal" in
// the program folder (thumbnails of shells and set pieces, the saved pictures of stars).
#pragma once

#include <QImage>
#include <filesystem>
#include <optional>

namespace model {

// "sys\Real.pal" in the program folder.
[[nodiscard]] std::filesystem::path RealPalettePath();

// Writes the picture as an 8-bit file in the colours of the real palette, whose colour table the
// file then takes; false when the file could not be written.
bool WriteRealPalBitmap(const QImage& picture, const std::filesystem::path& file);

// WriteRealPalBitmap, then the file read back; nullopt when it could not be written or read.
[[nodiscard]] std::optional<QImage> SaveRealPalBitmap(const QImage& picture,
                                                      const std::filesystem::path& file);

}  // namespace model
