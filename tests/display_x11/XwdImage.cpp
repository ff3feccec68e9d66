/*
 * Turns an xwd dump into 0x00RRGGBB pixels. ParseXwd decodes the leading header fields with Big32,
 * turns away layouts it can't read, and checks the sizes against the buffer before it touches a
 * pixel. The pixel loop relies on those checks and does none of its own.
 */
#include "XwdImage.hpp"

#include <bit>

namespace {

// The caller must make sure that four bytes exist at the offset.
uint32_t Big32(std::span<const uint8_t> b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) |
           uint32_t{b[at + 3]};
}

// The header's CARD32 fields, in order.
enum Field : size_t {
    kHeaderSize,
    kFileVersion,
    kPixmapFormat,
    kPixmapDepth,
    kPixmapWidth,
    kPixmapHeight,
    kXOffset,
    kByteOrder,
    kBitmapUnit,
    kBitmapBitOrder,
    kBitmapPad,
    kBitsPerPixel,
    kBytesPerLine,
    kVisualClass,
    kRedMask,
    kGreenMask,
    kBlueMask,
    kBitsPerRgb,
    kColormapEntries,
    kNColors,
    kFieldCount
};

// The value of an 8-bit channel given its mask.
uint32_t Channel(uint32_t pixel, uint32_t mask) { return (pixel & mask) >> std::countr_zero(mask); }

}  // namespace

std::optional<XwdImage> ParseXwd(std::span<const uint8_t> bytes, std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error != nullptr) *error = why;
        return std::nullopt;
    };
    // Twenty fields of four bytes: at least 80 bytes must be there before Big32 may run.
    if (bytes.size() < kFieldCount * 4) return fail("xwd: shorter than its header");
    uint32_t h[kFieldCount];
    for (size_t i = 0; i < kFieldCount; ++i) h[i] = Big32(bytes, i * 4);
    if (h[kFileVersion] != 7) return fail("xwd: not version 7");
    if (h[kPixmapFormat] != 2) return fail("xwd: not a ZPixmap");
    if (h[kBitsPerPixel] != 32 && h[kBitsPerPixel] != 24)
        return fail("xwd: not 24/32 bits per pixel");
    // Eight set bits also rule out a zero mask, for which the shift in Channel would be 32 and
    // undefined.
    for (const Field mask : {kRedMask, kGreenMask, kBlueMask}) {
        if (std::popcount(h[mask]) != 8) return fail("xwd: not 8 bits per colour channel");
    }
    const uint64_t width = h[kPixmapWidth], height = h[kPixmapHeight], line = h[kBytesPerLine];
    const uint64_t bytesPerPixel = h[kBitsPerPixel] / 8;
    // A line may be longer than its pixels because of padding, but never shorter.
    if (width == 0 || height == 0 || width > 16384 || height > 16384 ||
        line < width * bytesPerPixel) {
        return fail("xwd: bad size");
    }
    // The header states its own length, and 12 bytes per colour map entry follow it. In 64 bits
    // neither this sum nor line * height can wrap, as height is at most 16384.
    const uint64_t dataStart = uint64_t{h[kHeaderSize]} + uint64_t{h[kNColors]} * 12;
    if (h[kHeaderSize] < kFieldCount * 4 || dataStart + line * height > bytes.size()) {
        return fail("xwd: truncated");
    }
    const bool msbFirst = h[kByteOrder] == 1;
    XwdImage image;
    image.width = static_cast<int32_t>(width);
    image.height = static_cast<int32_t>(height);
    image.pixels.resize(width * height);
    for (uint64_t y = 0; y < height; ++y) {
        for (uint64_t x = 0; x < width; ++x) {
            const size_t at = static_cast<size_t>(dataStart + y * line + x * bytesPerPixel);
            uint32_t pixel = 0;
            for (uint64_t k = 0; k < bytesPerPixel; ++k) {
                const uint32_t byte = bytes[at + k];
                // For 32 bits, bytes 56 34 12 00 read least significant first give 0x00123456;
                // most significant first, the same pixel is stored as 00 12 34 56.
                pixel |= msbFirst ? byte << (8 * (bytesPerPixel - 1 - k)) : byte << (8 * k);
            }
            image.pixels[y * width + x] = (Channel(pixel, h[kRedMask]) << 16) |
                                          (Channel(pixel, h[kGreenMask]) << 8) |
                                          Channel(pixel, h[kBlueMask]);
        }
    }
    return image;
}
