/*
 * Asks the X server behind a window whether it knows DRI3 or DRI2; builds on an SDL without X11
 * answer false.
 */
#include "platform/media/X11Probe.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#include <initializer_list>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace platform::media {

bool XServerHasDirectRendering(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL requires the version to be filled in before SDL_GetWindowWMInfo, which fails otherwise.
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11 || info.info.x11.display == nullptr)
        return false;
    int opcode = 0, event = 0, error = 0;
    for (const char* name : {"DRI3", "DRI2"}) {
        if (XQueryExtension(info.info.x11.display, name, &opcode, &event, &error) != 0) return true;
    }
    return false;
#else
    (void)window;
    return false;
#endif
}

}  // namespace platform::media
