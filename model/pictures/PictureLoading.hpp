// Pictures the main program loads: through the packed-file library ("Crateon.dll", loaded for
// each call) as a bitmap file image, then into a QImage.
#pragma once

#include <QImage>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "model/pictures/Dib.hpp"

namespace model {

// The bitmap file image as long as its file header states (bytes after that are not taken), read
// with one call of the library's loader (count 0: the whole image), or nullopt when the library,
// its export or the file is missing, or the file is not a bitmap file or is shorter than its header
// says.
[[nodiscard]] std::optional<std::vector<uint8_t>> LoadPackedFile(const std::filesystem::path& path);

// The picture (Indexed8 for 8-bit files), or a null QImage.
[[nodiscard]] QImage LoadBmp(const std::filesystem::path& path);

// A picture of the program folder by its Windows-style relative path (LoadBmp); a null QImage
// for an empty path.
[[nodiscard]] QImage ProgramFolderPicture(std::string_view windowsPathUtf8);

// The palette made from a header's colour table: none above 8 bits per pixel.
[[nodiscard]] std::optional<QList<QRgb>> CreateDIBPalette(const Dib& dib);

// The rect (0, 0, width, height).
[[nodiscard]] QRect BitmapRect(const QImage& bitmap);

}  // namespace model
