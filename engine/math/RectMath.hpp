// Rectangle helpers of the engine's 640 × 480 screen.
#pragma once

#include <cstdint>

#include "engine/math/Truncate.hpp"
#include "platform/media/Surface.hpp"

namespace engine {

inline constexpr int32_t kScreenCentreX = 320;
inline constexpr int32_t kScreenCentreY = 240;

// right − left and bottom − top, computed in 64 bits so that extreme rectangles saturate instead
// of overflowing.
[[nodiscard]] constexpr int32_t GetRectWidth(const platform::display::Rect& r) {
    return SaturateToInt32(int64_t{r.right} - r.left);
}
[[nodiscard]] constexpr int32_t GetRectHeight(const platform::display::Rect& r) {
    return SaturateToInt32(int64_t{r.bottom} - r.top);
}

// The left (top) position that centres the rectangle on the screen; an odd size leaves the
// extra pixel on the right (bottom): 100 and 101 wide both give 270.
[[nodiscard]] constexpr int32_t CenteredX(const platform::display::Rect& r) {
    return kScreenCentreX - GetRectWidth(r) / 2;
}
[[nodiscard]] constexpr int32_t CenteredY(const platform::display::Rect& r) {
    return kScreenCentreY - GetRectHeight(r) / 2;
}

}  // namespace engine
