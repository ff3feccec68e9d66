// A whole BI_RLE8 bitmap file image turned into the headers and pixels of the same picture
// unpacked to 8 bits per pixel.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace crateon {

inline constexpr size_t kFileHeaderSize = 14;  // BITMAPFILEHEADER
inline constexpr size_t kInfoHeaderSize = 40;  // BITMAPINFOHEADER
inline constexpr size_t kHeadersSize = kFileHeaderSize + kInfoHeaderSize;
inline constexpr uint32_t kCompressionNone = 0;  // BI_RGB
inline constexpr uint32_t kCompressionRle8 = 1;  // BI_RLE8

struct UnpackedPicture {
    // bfSize = 14 + 40 + colour table + pixels, bfOffBits = 14 + 40 + colour table.
    std::array<uint8_t, kFileHeaderSize> fileHeader{};
    // The source header with compression 0 and biSizeImage = pixels.size().
    std::array<uint8_t, kInfoHeaderSize> infoHeader{};
    // Rle8Stride(width) × height bytes, bottom row first.
    std::vector<uint8_t> pixels;
};

// `image` is the whole file image with its real length. Checks made before anything is unpacked:
// at least 54 bytes; signature "BM"; bfSize at least 54 and not beyond the image (bytes after
// bfSize are ignored); biSize 40; biBitCount 8; biCompression 1; biClrUsed at most 256 (0 means
// 256); the colour table fits before bfOffBits and bfOffBits is not beyond bfSize; a non-zero
// biSizeImage does not reach past bfSize (it bounds the packed data, else bfSize does); width and
// height as UnpackRle8 accepts them. Then the pixels must unpack without a refusal of
// UnpackRle8. Any failed check gives nullopt.
[[nodiscard]] std::optional<UnpackedPicture> ExpandPackedPicture(std::span<const uint8_t> image);

}  // namespace crateon
