// Field offsets of the bitmap file header (14 bytes) and info header (40 bytes), and
// little-endian access to them. Callers check that the bytes are there before reading.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::bmp {

inline constexpr size_t kFileHeaderSize = 14;
inline constexpr size_t kInfoHeaderSize = 40;
inline constexpr size_t kHeadersSize = kFileHeaderSize + kInfoHeaderSize;  // 54
inline constexpr size_t kColourEntrySize = 4;                              // RGBQUAD
inline constexpr size_t kMaxColours = 256;
inline constexpr size_t kFullTableSize = kMaxColours * kColourEntrySize;  // 1024

// File header.
inline constexpr size_t kBfSize = 2;
inline constexpr size_t kBfOffBits = 10;
// Info header.
inline constexpr size_t kBiSize = 0;
inline constexpr size_t kBiWidth = 4;
inline constexpr size_t kBiHeight = 8;
inline constexpr size_t kBiPlanes = 12;
inline constexpr size_t kBiBitCount = 14;
inline constexpr size_t kBiCompression = 16;
inline constexpr size_t kBiClrUsed = 32;

inline constexpr uint32_t kCompressionNone = 0;
inline constexpr uint32_t kCompressionRle8 = 1;

[[nodiscard]] inline uint16_t ReadU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
[[nodiscard]] inline uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
[[nodiscard]] inline int32_t ReadI32(const uint8_t* p) { return static_cast<int32_t>(ReadU32(p)); }

inline void WriteU16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
inline void WriteU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace engine::bmp
