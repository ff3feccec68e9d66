// Shows 640 × 480 pictures straight in an SDL window's own framebuffer (SDL_GetWindowSurface),
// with no renderer in between: the way to show where the software renderer would be used, as it
// saves the renderer's copy of every frame. The picture is converted straight into the
// framebuffer when that is 640 × 480 with 32-bit pixels; otherwise (full screen, another pixel
// format) it is converted into a picture of its own and scaled into the framebuffer by nearest
// pixel, its aspect kept and centred, the bars around it black. Only Display.cpp uses it.
#pragma once

#include <memory>

#include "platform/media/PaletteConvert.hpp"
#include "platform/media/Surface.hpp"

struct SDL_Window;
struct SDL_Surface;

namespace platform::display {

class WindowSurfacePresenter {
  public:
    explicit WindowSurfacePresenter(SDL_Window* window) : window_(window) {}

    // Shows the picture; `clear` blackens the whole framebuffer first (after a resize). False
    // when the window has no framebuffer.
    bool Show(const SurfaceView& picture, const ArgbTable& table, bool clear);

  private:
    struct SurfaceDeleter {
        void operator()(SDL_Surface* s) const;
    };
    SDL_Window* window_;
    std::unique_ptr<SDL_Surface, SurfaceDeleter> picture32_;
};

}  // namespace platform::display
