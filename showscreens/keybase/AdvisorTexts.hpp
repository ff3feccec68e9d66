// What the advisor says (AdvisorTexts) and how each balloon lays it out (AdvisorBalloonLayouts).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace showscreens {

inline constexpr int32_t kAdvisorTextCount = 43;

// UTF-8; every character is double-byte in Shift-JIS. The menus use 0 and 3, the screens the
// others: 11 "ready", 12-21 the question numbers, 22-27 the answer marks, 28-42 the results.
[[nodiscard]] std::string_view AdvisorText(int32_t index);

struct AdvisorBalloonLayout {
    int32_t charactersPerLine;  // double-byte characters
    int32_t linesDrawn;
    int32_t textX, textY;  // offsets from where the advisor is drawn
    int32_t balloonX, balloonY;
};

inline constexpr std::array<AdvisorBalloonLayout, 3> kAdvisorBalloonLayouts{{
    {9, 5, 32, -141, 32, -147},
    {5, 4, 100, 17, 82, 11},
    {9, 5, 100, 16, 82, 10},
}};

}  // namespace showscreens
