// Lance stars are sized 小, 中 and 大 in the star lists; these convert between the words and the
// sizes in 号.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace screens {

// "小" → 3, "中" → 10, "大" → 30, anything else → -9999 (UTF-8).
[[nodiscard]] int16_t LanceSizeToNumber(std::string_view text);
// 3 → "小", 10 → "中", 30 → "大", anything else → empty.
[[nodiscard]] std::string LanceSizeName(int32_t size);

}  // namespace screens
