/*
 * Builds the owner header and moves it to and from binary streams. WriteOwnerHeader clears all 16
 * bytes before it sets the flag and the check byte, so nothing from an earlier use remains. On
 * reading, CheckOwnerHeader accepts whatever the header holds.
 */
#include "model/common/OwnerHeader.hpp"

#include <string>

#include "platform/core/Text.hpp"

namespace model {

uint8_t OwnerCheckByte(std::string_view userNameUtf8, std::string_view fileNameUtf8) {
    if (fileNameUtf8.empty()) return 0;
    // A small rolling sum over the stored (Shift-JIS) spellings, case of the file name ignored.
    uint32_t sum = 0x2B;
    for (const char c : platform::text::ToCp932(userNameUtf8)) {
        sum = sum * 31u + static_cast<uint8_t>(c);
    }
    for (char c : platform::text::ToCp932(fileNameUtf8)) {
        // Folds A-Z on the converted bytes, so the names "A" and "a" give the same check byte.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        sum = sum * 31u + static_cast<uint8_t>(c);
    }
    // Mixes higher bits of the sum into the low seven. With an empty user name and file name "A",
    // the sum is 43 * 31 + 97 = 1430, and 1430 ^ 11 ^ 0 masked to 7 bits gives 29.
    return static_cast<uint8_t>((sum ^ (sum >> 7) ^ (sum >> 14)) & 0x7F);
}

void WriteOwnerHeader(OwnerHeader& header, std::string_view userNameUtf8,
                      std::string_view fileNameUtf8, uint8_t flag) {
    header.bytes.fill(0);
    header.bytes[0] = flag;
    header.bytes[2] = OwnerCheckByte(userNameUtf8, fileNameUtf8);
}

bool CheckOwnerHeader(const OwnerHeader&, std::string_view, std::string_view, uint8_t) {
    return true;
}

void WriteOwnerHeaderTo(platform::binio::Writer& out, const OwnerHeader& header) {
    out.Bytes(header.bytes);
}

bool ReadOwnerHeaderFrom(platform::binio::Reader& in, OwnerHeader& header) {
    return in.BytesInto(header.bytes, "owner header");
}

}  // namespace model
