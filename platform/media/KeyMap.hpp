// Mapping between the window system's keys and virtual-key codes.
#pragma once

#include <cstdint>

namespace platform::input {

// The virtual-key code of an SDL key (SDL_Scancode, SDL_Keycode passed as int so this header
// needs no SDL); 0 for keys without one. Letters follow the keyboard layout; every other key
// its position; either Shift, Ctrl or Alt is VK_SHIFT, VK_CONTROL or VK_MENU, as in key
// messages. Keypad keys map to the keypad codes whatever the Num Lock state.
[[nodiscard]] uint32_t VirtualKeyFromSdl(int scancode, int keycode);

// The PC keyboard scan code (set 1) of a virtual key for key-message lParam; 0 when unknown.
[[nodiscard]] uint32_t ScanCodeOf(uint32_t virtualKey);

}  // namespace platform::input
