// The parts of an 8-bit bitmap file that a colour-table copy relies on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace tintor2d {

// File header (14 bytes) and a 40-byte information header.
inline constexpr size_t kHeadersSize = 54;
// The colour table follows the headers directly, one 4-byte entry (blue, green, red, reserved)
// per colour.
inline constexpr size_t kColourTableOffset = kHeadersSize;
inline constexpr size_t kColourEntrySize = 4;
inline constexpr uint32_t kMaxColours = 256;

// The number of colour-table entries of a bitmap whose headers are `headers`, or nullopt when the
// file is not one whose table may be copied: type other than "BM"; an information header other
// than the 40-byte one (its table would not lie at offset 54); a bit count other than 8; fewer
// than 255 or more than 256 colours (a colour count of 0 means 256); or a table that runs past
// the pixel data offset.
[[nodiscard]] std::optional<uint32_t> CopyableColourCount(
    std::span<const uint8_t, kHeadersSize> headers);

}  // namespace tintor2d
