// Internal: one SDL event of the display's SDL window as messages to its window.
#pragma once

#include <SDL.h>

#include "platform/media/Messages.hpp"

namespace platform::display::detail {

// Returns true when the window needs its picture shown again (exposed, restored).
bool TranslateSdlEvent(const SDL_Event& event, input::Hwnd window, uint32_t sdlWindowId);

}  // namespace platform::display::detail
