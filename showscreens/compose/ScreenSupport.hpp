// What both single-shell games ask of the engine around their screens: the mouse cursor, the
// advisor of the running key-mode manager (nothing without one), and an empty sky before the
// records that stars burn with are reset or freed.
#pragma once

#include <cstdint>

namespace showscreens {

inline constexpr int32_t kScreenAdvisorX = 6;
inline constexpr int32_t kScreenAdvisorY = 321;
inline constexpr int32_t kAdvisorSilent = 9;  // the empty message

void ShowScreenCursor(bool shown);
// Balloon `balloon` with message `message`.
void AdvisorSays(int32_t balloon, int32_t message);
void AdvisorSays(int32_t message);
void DrawScreenAdvisor();
// Every star of the sky gone and no burst sound waiting.
void ClearSky();

}  // namespace showscreens
