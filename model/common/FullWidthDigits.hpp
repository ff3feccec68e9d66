// A count written in full-width digits (８, １２), as messages and the pictures' lettering write
// numbers. Header-only, so the asset generator writes its pictures' counts the same way.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace model {

[[nodiscard]] inline std::string FullWidthDigits(uint32_t n) {
    static constexpr std::array<const char*, 10> kDigits{"０", "１", "２", "３", "４",
                                                         "５", "６", "７", "８", "９"};
    std::string text;
    for (const char d : std::to_string(n)) text += kDigits[static_cast<size_t>(d - '0')];
    return text;
}

}  // namespace model
