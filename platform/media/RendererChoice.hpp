// Which SDL renderer shows the display. SDL's first choice is OpenGL, which costs a core where the
// X server has no hardware OpenGL (a virtual X server such as Xvfb, or a remote display, where
// OpenGL runs on a software rasteriser or over the wire): there the software renderer, drawing
// into the window's own framebuffer (SDL's framebuffer acceleration off), is far cheaper, and it
// starts faster. Headless is always software. LUMIVAR_RENDERER=software or =accelerated forces
// either choice; SDL's own SDL_RENDER_DRIVER / SDL_FRAMEBUFFER_ACCELERATION still win over ours.
#pragma once

#include <string_view>

namespace platform::media {

enum class RendererKind { Accelerated, Software };

// What the choice depends on.
struct RendererFacts {
    std::string_view setting;      // LUMIVAR_RENDERER: "software", "accelerated" or anything else
    bool headless = false;         // LUMIVAR_HEADLESS (SDL's offscreen driver)
    std::string_view videoDriver;  // SDL's current video driver ("x11", "wayland", ...)
    std::string_view displayName;  // DISPLAY of an X11 display
    bool directRendering = false;  // the X server offers direct rendering (DRI2 or DRI3)
};

[[nodiscard]] RendererKind ChooseRenderer(const RendererFacts& facts);

// True when an X11 display name ("host:0.0") names another machine; ":0", "unix:0" and a socket
// path are this one. An ssh-forwarded display ("localhost:10.0") goes over the wire too.
[[nodiscard]] bool IsRemoteXDisplay(std::string_view displayName);

}  // namespace platform::media
