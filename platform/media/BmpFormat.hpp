// Internal to the BMP reader and writer: header layout and the run-length packing of 8-bit rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform::gdi::bmpformat {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiRle8 = 1;
// Largest side and pixel count accepted, so a lying header cannot ask for gigabytes.
constexpr int32_t kMaxSide = 32768;
constexpr int64_t kMaxPixels = int64_t{1} << 26;

// Bytes per row of `bitsPerPixel` pixels, padded to a multiple of four.
[[nodiscard]] constexpr size_t RowStride(int32_t width, int32_t bitsPerPixel) {
    return ((static_cast<size_t>(width) * static_cast<size_t>(bitsPerPixel) + 31) / 32) * 4;
}

// Expands BI_RLE8 data into `pixels` (top-down, stride == width, pre-filled by the caller).
// `topDown` tells the order of the file's rows. Runs past a row's end and deltas past the picture
// are clipped; false when the data ends in the middle of a code.
[[nodiscard]] bool DecodeRle8(std::span<const uint8_t> data, int32_t width, int32_t height,
                              bool topDown, std::vector<uint8_t>& pixels);

// Packs top-down pixels as BI_RLE8, rows in the file order `topDown` gives, ending with the
// end-of-bitmap code.
[[nodiscard]] std::vector<uint8_t> EncodeRle8(std::span<const uint8_t> pixels, int32_t width,
                                              int32_t height, bool topDown);

}  // namespace platform::gdi::bmpformat
