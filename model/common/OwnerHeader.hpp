// The 16-byte owner header that starts shell files, star stock files and older programme files.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/BinIo.hpp"

namespace model {

struct OwnerHeader {
    static constexpr size_t kSize = 16;
    std::array<uint8_t, kSize> bytes{};  // bytes 1 and 3-15 are not significant (written 0)

    [[nodiscard]] uint8_t flag() const { return bytes[0]; }
    [[nodiscard]] uint8_t check() const { return bytes[2]; }

    friend bool operator==(const OwnerHeader&, const OwnerHeader&) = default;
};

// 7 bits from the user name and the file name (without folder); 0 without a file name.
[[nodiscard]] uint8_t OwnerCheckByte(std::string_view userNameUtf8, std::string_view fileNameUtf8);

// Fills byte 0 with the flag and byte 2 with the check byte; the rest is zero.
void WriteOwnerHeader(OwnerHeader& header, std::string_view userNameUtf8,
                      std::string_view fileNameUtf8, uint8_t flag);

// The readers' owner check. Every header is accepted: files move freely between users.
[[nodiscard]] bool CheckOwnerHeader(const OwnerHeader& header, std::string_view userNameUtf8,
                                    std::string_view fileNameUtf8, uint8_t flag);

void WriteOwnerHeaderTo(platform::binio::Writer& out, const OwnerHeader& header);
// False (and the reader failed) when fewer than 16 bytes remain.
bool ReadOwnerHeaderFrom(platform::binio::Reader& in, OwnerHeader& header);

}  // namespace model
