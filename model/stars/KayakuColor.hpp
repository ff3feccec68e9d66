// Gunpowder colours: 0-5 flame colours, 6-9 spark colours, 10 no colour.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace model {

enum class TKayakuColor : uint8_t {
    White = 0,    // 白 w
    Red = 1,      // 赤 r
    Yellow = 2,   // 黄 y
    Green = 3,    // 緑 g
    Blue = 4,     // 青 b
    Purple = 5,   // 紫 p
    Silver = 6,   // 銀 s
    Nishiki = 7,  // 錦 n
    Gold = 8,     // 金 l
    Orange = 9,   // 橙 d
    None = 10,    // 黒 k
};

inline constexpr int32_t kKayakuColorCount = 11;

// The display name; a value outside 0-10 leaves `name` unchanged and returns false.
bool KayakuColorName(int32_t colour, std::string& name);
[[nodiscard]] std::string KayakuColorName(int32_t colour);  // empty outside 0-10
// The one-letter code of picture file names; "k" outside 0-10.
[[nodiscard]] std::string KayakuColorLetter(int32_t colour);
// The colour whose name is exactly `name`; 10 for any other text.
[[nodiscard]] int32_t KayakuColorIndex(std::string_view name);
[[nodiscard]] bool IsSparkColor(int32_t colour);
// A gunpowder-box control tag 1-9 gives the same number, anything else 0.
[[nodiscard]] int32_t TagToKayakuIndex(int32_t tag);

}  // namespace model
