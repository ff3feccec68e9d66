// The BI_RLE8 pixel decoder, bounded by the lengths of its input and output.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace crateon {

// Largest width or height accepted for a packed picture, in pixels, and the largest unpacked
// size in bytes, so that a small lying file cannot make us allocate without bound.
inline constexpr int32_t kMaxRle8Dimension = 16384;
inline constexpr size_t kMaxRle8PixelBytes = size_t{64} << 20;

// Bytes of one unpacked row: the width rounded up to a multiple of 4.
[[nodiscard]] constexpr int64_t Rle8Stride(int32_t width) {
    return (static_cast<int64_t>(width) + 3) & ~int64_t{3};
}

// stride × height for a width and height in 1..kMaxRle8Dimension giving at most
// kMaxRle8PixelBytes, else nullopt. Packed pictures
// are always stored bottom-up, so a negative height is refused too.
[[nodiscard]] std::optional<size_t> Rle8PixelBytes(int32_t width, int32_t height);

// Expands `packed` into `out`, rows of Rle8Stride(width) bytes, row 0 being the bottom row (the
// order of a plain bitmap file of positive height). Pixels the stream skips stay 0.
//
// Commands: (n > 0, index) writes n pixels of index; (0, 0) ends the line; (0, 1) ends the
// picture; (0, 2, dx, dy) moves right dx and up dy; (0, n >= 3) is followed by n literal indices
// and one pad byte when n is odd.
//
// Refused (false, and `out` zero-filled throughout): a bad size (see Rle8PixelBytes) or `out`
// shorter than stride × height; any run that would pass the end of its row or lie above the last
// row; an end of line above the last row; a delta beyond the row end or the last row; a command,
// its literal bytes or its pad byte cut off by the end of `packed`; and a stream that ends
// without the end-of-picture command. Bytes after that command are ignored.
[[nodiscard]] bool UnpackRle8(std::span<const uint8_t> packed, int32_t width, int32_t height,
                              std::span<uint8_t> out);

}  // namespace crateon
