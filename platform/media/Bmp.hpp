// Windows BMP files: 8-bit palettised pictures (uncompressed or run-length packed, bottom-up or
// top-down, any colour count up to 256) and 24-bit pictures, read and written field by field.
// Readers check every size and offset against the real file length; a bad file is an error
// result, never a crash.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/media/Surface.hpp"

namespace platform::gdi {

// An 8-bit picture in memory: rows top-down, stride == width.
struct Bitmap8 {
    int32_t width = 0;
    int32_t height = 0;
    display::Palette palette{};  // entries past `colours` are black
    int32_t colours = 256;       // entries in the file's colour table, 1..256
    std::vector<uint8_t> pixels;

    [[nodiscard]] display::SurfaceView view() { return {pixels.data(), width, width, height}; }
};

// A 24-bit picture in memory: rows top-down, three bytes per pixel in the order red, green, blue.
struct Bitmap24 {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> rgb;
};

enum class BmpError {
    None,
    Unreadable,         // the file cannot be opened or read
    Truncated,          // shorter than its headers, colour table or pixel data say
    NotBmp,             // no "BM" signature
    UnsupportedHeader,  // an info header other than the 40-byte kind or a later extension of it
    UnsupportedFormat,  // bit depth / compression not handled by this reader
    BadSize,            // width or height zero, negative or absurdly large
    BadColourTable,     // more than 256 colours, or a table overlapping the pixel data
    BadPixelOffset,     // pixel data offset outside the file or inside the headers
    BadRle,             // packed pixel data that runs off its end
};

template <typename T>
struct BmpResult {
    T value{};
    BmpError error = BmpError::None;
    [[nodiscard]] bool ok() const { return error == BmpError::None; }
    explicit operator bool() const { return ok(); }
};

// The colour table of an 8-bit (or smaller) picture, as the palette loader needs it: it only
// needs the headers and the table, so a file prefix is enough.
struct BmpColourTable {
    display::Palette palette{};
    int32_t colours = 0;
};

[[nodiscard]] BmpResult<Bitmap8> DecodeBmp8(std::span<const uint8_t> file);
[[nodiscard]] BmpResult<Bitmap24> DecodeBmp24(std::span<const uint8_t> file);
[[nodiscard]] BmpResult<BmpColourTable> DecodeBmpColourTable(std::span<const uint8_t> file);

[[nodiscard]] BmpResult<Bitmap8> LoadBmp8(const std::filesystem::path& path);

enum class BmpCompression { Rgb, Rle8 };
enum class BmpRowOrder { BottomUp, TopDown };

struct BmpWriteOptions {
    BmpCompression compression = BmpCompression::Rgb;
    BmpRowOrder rowOrder = BmpRowOrder::BottomUp;
};

// The file image, or nullopt when the picture is inconsistent (size, pixel count, colour count).
// Colour count 256 is written as biClrUsed 0; the resolution fields are 0.
[[nodiscard]] std::optional<std::vector<uint8_t>> EncodeBmp8(const Bitmap8& bitmap,
                                                             BmpWriteOptions options = {});
// Always uncompressed and bottom-up.
[[nodiscard]] std::optional<std::vector<uint8_t>> EncodeBmp24(const Bitmap24& bitmap);

// Written atomically (temporary file, then rename); false when encoding or writing fails.
[[nodiscard]] bool SaveBmp8(const std::filesystem::path& path, const Bitmap8& bitmap,
                            BmpWriteOptions options = {});

[[nodiscard]] std::string_view BmpErrorText(BmpError error);

}  // namespace platform::gdi
