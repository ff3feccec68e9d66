/*
 * Ignores the error from making the folder and lets the write alone decide the result: only a
 * failed SaveBmp8 prints the path and returns false.
 */
#include "tools/assetgen/AssetFiles.hpp"

#include <cstdio>
#include <system_error>

namespace assetgen {

bool SaveBitmap8(const std::filesystem::path& file, const platform::gdi::Bitmap8& bitmap,
                 platform::gdi::BmpWriteOptions options) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (platform::gdi::SaveBmp8(file, bitmap, options)) return true;
    std::fprintf(stderr, "assetgen: cannot write %s\n", file.string().c_str());
    return false;
}

}  // namespace assetgen
