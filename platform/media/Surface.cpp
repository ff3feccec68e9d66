/*
 * Clips views and fills or allocates 8-bit pixels, with negative sizes taken as zero.
 */
#include "platform/media/Surface.hpp"

#include <algorithm>
#include <cstring>

namespace platform::display {

SurfaceView::SurfaceView(uint8_t* pixels, int32_t pitch, int32_t width, int32_t height)
    : pixels_(pixels), pitch_(pitch), width_(std::max(width, 0)), height_(std::max(height, 0)) {}

SurfaceView SurfaceView::subregion(const Rect& r) const {
    const int32_t left = std::clamp(r.left, 0, width_);
    const int32_t top = std::clamp(r.top, 0, height_);
    // Clamping from left keeps the width from going negative when r is inverted. In a view 100
    // wide, left -10 and right 30 give columns 0 to 29.
    const int32_t right = std::clamp(r.right, left, width_);
    const int32_t bottom = std::clamp(r.bottom, top, height_);
    if (pixels_ == nullptr || right == left || bottom == top) {
        return {pixels_ == nullptr ? nullptr : pixels_ + top * pitch_ + left, pitch_, 0, 0};
    }
    return {pixels_ + top * pitch_ + left, pitch_, right - left, bottom - top};
}

void SurfaceView::Fill(uint8_t index) const {
    // Goes row by row because the pitch can exceed the width; bytes beyond the width belong to the
    // parent view.
    for (int32_t y = 0; y < height_; ++y) {
        std::memset(row(y), index, static_cast<size_t>(width_));
    }
}

Surface::Surface(int32_t width, int32_t height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0) {}

}  // namespace platform::display
