// Colour fill of a rectangle, clipped to the surface.
#include "platform/media/Blit.hpp"

namespace platform::display {

void FillRect(const SurfaceView& dst, const Rect& rect, uint8_t index) {
    dst.subregion(rect).Fill(index);
}

}  // namespace platform::display
