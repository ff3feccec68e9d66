// What the X server behind an SDL window offers. Only Display.cpp uses it.
#pragma once

struct SDL_Window;

namespace platform::media {

// True when the window is on an X server that offers direct rendering (the DRI2 or DRI3
// extension, which hardware OpenGL needs); false on a virtual X server, and for a window that is
// not on X11 at all.
[[nodiscard]] bool XServerHasDirectRendering(SDL_Window* window);

}  // namespace platform::media
