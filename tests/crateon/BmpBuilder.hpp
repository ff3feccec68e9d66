// Builds 8-bit bitmap file images field by field for the tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace crateon_test {

inline void PutU16(std::vector<uint8_t>& out, size_t at, uint16_t v) {
    out[at] = static_cast<uint8_t>(v);
    out[at + 1] = static_cast<uint8_t>(v >> 8);
}

inline void PutU32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

[[nodiscard]] inline uint32_t GetU32(std::span<const uint8_t> in, size_t at) {
    return in[at] | (in[at + 1] << 8) | (in[at + 2] << 16) | (uint32_t{in[at + 3]} << 24);
}

struct BmpSpec {
    int32_t width = 5;
    int32_t height = 3;
    uint32_t compression = 1;  // BI_RLE8
    uint32_t coloursUsed = 16;
    uint32_t gap = 0;             // bytes between the colour table and the pixels
    bool packedSizeField = true;  // biSizeImage = pixel bytes, else 0
    std::vector<uint8_t> pixels;  // packed stream or plain rows
};

// File header, 40-byte info header, colour table (entry i = (i, i + 1, i + 2, 0)), gap, pixels,
// with bfSize and bfOffBits consistent.
[[nodiscard]] inline std::vector<uint8_t> MakeBmp(const BmpSpec& spec) {
    const uint32_t colours = spec.coloursUsed == 0 ? 256 : spec.coloursUsed;
    const uint32_t offBits = 54 + colours * 4 + spec.gap;
    std::vector<uint8_t> image(offBits + spec.pixels.size(), 0);
    image[0] = 'B';
    image[1] = 'M';
    PutU32(image, 2, static_cast<uint32_t>(image.size()));
    PutU32(image, 10, offBits);
    PutU32(image, 14, 40);
    PutU32(image, 18, static_cast<uint32_t>(spec.width));
    PutU32(image, 22, static_cast<uint32_t>(spec.height));
    PutU16(image, 26, 1);
    PutU16(image, 28, 8);
    PutU32(image, 30, spec.compression);
    PutU32(image, 34, spec.packedSizeField ? static_cast<uint32_t>(spec.pixels.size()) : 0);
    PutU32(image, 38, 2835);  // 72 dpi
    PutU32(image, 42, 2835);
    PutU32(image, 46, spec.coloursUsed);
    for (uint32_t i = 0; i < colours; ++i) {
        for (uint32_t c = 0; c < 3; ++c) image[54 + i * 4 + c] = static_cast<uint8_t>(i + c);
    }
    std::memcpy(image.data() + offBits, spec.pixels.data(), spec.pixels.size());
    return image;
}

// A heap block of exactly the given bytes, so the sanitizer sees any read past its end.
[[nodiscard]] inline std::unique_ptr<uint8_t[]> ExactCopy(std::span<const uint8_t> bytes) {
    auto block = std::make_unique<uint8_t[]>(bytes.size());
    std::memcpy(block.get(), bytes.data(), bytes.size());
    return block;
}

// The sample picture, 5 × 3: bottom row "1 1 1 2 2" from two encoded runs; middle row "5 6 7"
// from an odd absolute run with its pad byte, then a delta of (1, 1) to the top row's last pixel,
// which one encoded run sets to 9; end of picture.
inline const std::vector<uint8_t> kSamplePacked = {
    0x03, 0x01, 0x02, 0x02, 0x00, 0x00,  // row 0: runs, end of line
    0x00, 0x03, 0x05, 0x06, 0x07, 0x00,  // row 1: absolute run of 3 + pad
    0x00, 0x02, 0x01, 0x01,              // delta right 1, up 1
    0x01, 0x09,                          // row 2, x 4
    0x00, 0x01};                         // end of picture
// Its unpacked rows, stride 8, bottom row first.
inline const std::vector<uint8_t> kSamplePixels = {1, 1, 1, 2, 2, 0, 0, 0,  //
                                                   5, 6, 7, 0, 0, 0, 0, 0,  //
                                                   0, 0, 0, 0, 9, 0, 0, 0};

}  // namespace crateon_test
