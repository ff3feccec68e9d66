/*
 * Turns one SDL event into calls on the input layer for a single window and tells the caller
 * whether the picture must be shown again. TranslateSdlEvent sorts by event type and hands window
 * events on to WindowEvent, the one place a true result can come from. Quit, key and mouse events
 * return false, since their effect lies wholly in the injected input.
 */
#include "platform/media/DisplayEvents.hpp"

#include <optional>

#include "platform/media/Input.hpp"
#include "platform/media/KeyMap.hpp"
#include "platform/media/Window.hpp"

namespace platform::display::detail {
namespace {

// Other buttons, such as the side buttons of a mouse, give nullopt, and the caller then drops the
// event.
std::optional<input::MouseButton> ButtonOf(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return input::MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return input::MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return input::MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

bool WindowEvent(const SDL_WindowEvent& e, input::Hwnd window) {
    switch (e.event) {
        case SDL_WINDOWEVENT_CLOSE:
            input::InjectClose(window);
            return false;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            input::SetWindowActivation(window, true);
            return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Held keys and buttons are forgotten before the window is marked inactive, so none of
            // them still counts as held once it is.
            input::ReleaseAllKeys();
            input::SetWindowActivation(window, false);
            return false;
        case SDL_WINDOWEVENT_MINIMIZED:
            input::SetWindowIconic(window, true);
            return false;
        case SDL_WINDOWEVENT_RESTORED:
            input::SetWindowIconic(window, false);
            return true;
        // The window gets no message for these two; they just ask for the picture again.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool TranslateSdlEvent(const SDL_Event& event, input::Hwnd window, uint32_t sdlWindowId) {
    switch (event.type) {
        case SDL_QUIT:
            input::InjectClose(window);
            return false;
        case SDL_WINDOWEVENT:
            // The id test comes first, so an event of another SDL window neither reaches
            // WindowEvent nor asks for a redraw.
            return event.window.windowID == sdlWindowId && WindowEvent(event.window, window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // SDL sends auto-repeat as further SDL_KEYDOWN events, so a held key passes here
            // repeatedly as key-downs without a key-up between them.
            const uint32_t vk =
                input::VirtualKeyFromSdl(event.key.keysym.scancode, event.key.keysym.sym);
            input::InjectKey(window, vk, event.type == SDL_KEYDOWN);
            return false;
        }
        case SDL_MOUSEMOTION:
            input::InjectMouseMove(window, event.motion.x, event.motion.y);
            return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const auto button = ButtonOf(event.button.button)) {
                input::InjectMouseButton(window, *button, event.type == SDL_MOUSEBUTTONDOWN,
                                         event.button.x, event.button.y);
            }
            return false;
        default:
            return false;
    }
}

}  // namespace platform::display::detail
