// Writing one generated 8-bit picture (plain, or as `options` say): its folder is made first, a
// failure is reported.
#pragma once

#include <filesystem>

#include "platform/media/Bmp.hpp"

namespace assetgen {

[[nodiscard]] bool SaveBitmap8(const std::filesystem::path& file,
                               const platform::gdi::Bitmap8& bitmap,
                               platform::gdi::BmpWriteOptions options = {});

}  // namespace assetgen
