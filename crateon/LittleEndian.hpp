// Little-endian fields of the bitmap headers. Callers check the bounds before they read or write.
#pragma once

#include <cstdint>

namespace crateon::le {

[[nodiscard]] inline uint16_t ReadU16(const uint8_t* at) {
    return static_cast<uint16_t>(at[0] | (at[1] << 8));
}

[[nodiscard]] inline uint32_t ReadU32(const uint8_t* at) {
    return static_cast<uint32_t>(at[0]) | (static_cast<uint32_t>(at[1]) << 8) |
           (static_cast<uint32_t>(at[2]) << 16) | (static_cast<uint32_t>(at[3]) << 24);
}

[[nodiscard]] inline int32_t ReadI32(const uint8_t* at) {
    return static_cast<int32_t>(ReadU32(at));
}

inline void WriteU32(uint8_t* at, uint32_t value) {
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
    at[2] = static_cast<uint8_t>(value >> 16);
    at[3] = static_cast<uint8_t>(value >> 24);
}

}  // namespace crateon::le
