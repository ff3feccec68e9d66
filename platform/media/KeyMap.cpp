/*
 * Translates keys in two steps: SDL keys to virtual-key codes, and virtual-key codes to the PC
 * scan codes that key messages carry. Both functions handle consecutive runs of keys by arithmetic
 * and fall back to a linear search of a small table for the rest. Neither keeps any state, and 0
 * means that no mapping was found.
 */
#include "platform/media/KeyMap.hpp"

#include <SDL.h>

#include <array>
#include <utility>

#include "platform/media/VirtualKeys.hpp"

namespace platform::input {
namespace {

// SDL scancode → virtual-key code for every key that is not a letter.
constexpr std::pair<SDL_Scancode, uint32_t> kScancodeKeys[] = {
    {SDL_SCANCODE_ESCAPE, VK_ESCAPE},
    {SDL_SCANCODE_RETURN, VK_RETURN},
    {SDL_SCANCODE_TAB, VK_TAB},
    {SDL_SCANCODE_BACKSPACE, VK_BACK},
    {SDL_SCANCODE_SPACE, VK_SPACE},
    {SDL_SCANCODE_PAUSE, VK_PAUSE},
    {SDL_SCANCODE_CAPSLOCK, VK_CAPITAL},
    {SDL_SCANCODE_PAGEUP, VK_PRIOR},
    {SDL_SCANCODE_PAGEDOWN, VK_NEXT},
    {SDL_SCANCODE_END, VK_END},
    {SDL_SCANCODE_HOME, VK_HOME},
    {SDL_SCANCODE_LEFT, VK_LEFT},
    {SDL_SCANCODE_UP, VK_UP},
    {SDL_SCANCODE_RIGHT, VK_RIGHT},
    {SDL_SCANCODE_DOWN, VK_DOWN},
    {SDL_SCANCODE_PRINTSCREEN, VK_SNAPSHOT},
    {SDL_SCANCODE_INSERT, VK_INSERT},
    {SDL_SCANCODE_DELETE, VK_DELETE},
    {SDL_SCANCODE_LGUI, VK_LWIN},
    {SDL_SCANCODE_RGUI, VK_RWIN},
    {SDL_SCANCODE_APPLICATION, VK_APPS},
    {SDL_SCANCODE_NUMLOCKCLEAR, VK_NUMLOCK},
    {SDL_SCANCODE_SCROLLLOCK, VK_SCROLL},
    {SDL_SCANCODE_LSHIFT, VK_SHIFT},
    {SDL_SCANCODE_RSHIFT, VK_SHIFT},
    {SDL_SCANCODE_LCTRL, VK_CONTROL},
    {SDL_SCANCODE_RCTRL, VK_CONTROL},
    {SDL_SCANCODE_LALT, VK_MENU},
    {SDL_SCANCODE_RALT, VK_MENU},
    {SDL_SCANCODE_KP_0, VK_NUMPAD0},
    {SDL_SCANCODE_KP_1, VK_NUMPAD0 + 1},
    {SDL_SCANCODE_KP_2, VK_NUMPAD0 + 2},
    {SDL_SCANCODE_KP_3, VK_NUMPAD0 + 3},
    {SDL_SCANCODE_KP_4, VK_NUMPAD0 + 4},
    {SDL_SCANCODE_KP_5, VK_NUMPAD0 + 5},
    {SDL_SCANCODE_KP_6, VK_NUMPAD0 + 6},
    {SDL_SCANCODE_KP_7, VK_NUMPAD0 + 7},
    {SDL_SCANCODE_KP_8, VK_NUMPAD0 + 8},
    {SDL_SCANCODE_KP_9, VK_NUMPAD0 + 9},
    {SDL_SCANCODE_KP_MULTIPLY, VK_MULTIPLY},
    {SDL_SCANCODE_KP_PLUS, VK_ADD},
    {SDL_SCANCODE_KP_MINUS, VK_SUBTRACT},
    {SDL_SCANCODE_KP_PERIOD, VK_DECIMAL},
    {SDL_SCANCODE_KP_DIVIDE, VK_DIVIDE},
    {SDL_SCANCODE_KP_ENTER, VK_RETURN},
    {SDL_SCANCODE_SEMICOLON, VK_OEM_1},
    {SDL_SCANCODE_EQUALS, VK_OEM_PLUS},
    {SDL_SCANCODE_COMMA, VK_OEM_COMMA},
    {SDL_SCANCODE_MINUS, VK_OEM_MINUS},
    {SDL_SCANCODE_PERIOD, VK_OEM_PERIOD},
    {SDL_SCANCODE_SLASH, VK_OEM_2},
    {SDL_SCANCODE_GRAVE, VK_OEM_3},
    {SDL_SCANCODE_LEFTBRACKET, VK_OEM_4},
    {SDL_SCANCODE_BACKSLASH, VK_OEM_5},
    {SDL_SCANCODE_RIGHTBRACKET, VK_OEM_6},
    {SDL_SCANCODE_APOSTROPHE, VK_OEM_7},
};

// Virtual key → PC scan code (set 1) for the keys whose code a handler might look at.
constexpr std::pair<uint32_t, uint32_t> kScanCodes[] = {
    {VK_ESCAPE, 0x01},  {VK_BACK, 0x0E},  {VK_TAB, 0x0F},    {VK_RETURN, 0x1C}, {VK_SPACE, 0x39},
    {VK_CONTROL, 0x1D}, {VK_SHIFT, 0x2A}, {VK_RSHIFT, 0x36}, {VK_MENU, 0x38},   {VK_HOME, 0x47},
    {VK_UP, 0x48},      {VK_PRIOR, 0x49}, {VK_LEFT, 0x4B},   {VK_RIGHT, 0x4D},  {VK_END, 0x4F},
    {VK_DOWN, 0x50},    {VK_NEXT, 0x51},  {VK_INSERT, 0x52}, {VK_DELETE, 0x53}, {VK_SCROLL, 0x46},
    {VK_NUMLOCK, 0x45},
};

// Set-1 scan codes of the letter keys A..Z on a QWERTY keyboard.
constexpr std::array<uint8_t, 26> kLetterScanCodes = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

}  // namespace

uint32_t VirtualKeyFromSdl(int scancode, int keycode) {
    // The keycode is tested before the scancode so that letters follow the layout: on a French
    // keyboard the key in the QWERTY Q position reports 'a' and becomes VK_A.
    if (keycode >= SDLK_a && keycode <= SDLK_z)
        return VK_A + static_cast<uint32_t>(keycode - SDLK_a);
    // Reached when the layout yields no Latin letter for the key, as on a Cyrillic one; the QWERTY
    // position then decides.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        return VK_A + static_cast<uint32_t>(scancode - SDL_SCANCODE_A);
    }
    // SDL numbers the digit row 1 to 9 and then 0, while the virtual-key codes start at 0, so 1 to
    // 9 are offset by one and 0 gets its own test.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return VK_0 + 1 + static_cast<uint32_t>(scancode - SDL_SCANCODE_1);
    }
    if (scancode == SDL_SCANCODE_0) return VK_0;
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
        return VK_F1 + static_cast<uint32_t>(scancode - SDL_SCANCODE_F1);
    }
    // SDL's codes for F13 to F24 do not follow on from F12, so they need a separate range.
    if (scancode >= SDL_SCANCODE_F13 && scancode <= SDL_SCANCODE_F24) {
        return VK_F(13) + static_cast<uint32_t>(scancode - SDL_SCANCODE_F13);
    }
    // Several scancodes may share one result, such as both Shift keys or Return and keypad Enter,
    // so this table cannot be inverted to find the physical key.
    for (const auto& [sc, vk] : kScancodeKeys) {
        if (sc == scancode) return vk;
    }
    return 0;
}

uint32_t ScanCodeOf(uint32_t vk) {
    // Letters need a table because set 1 numbers keys along the keyboard rows, not by alphabet: A
    // is 0x1E, S is 0x1F, but B is 0x30.
    if (vk >= VK_A && vk < VK_A + 26) return kLetterScanCodes[vk - VK_A];
    // The digit row is consecutive from 1: key 1 gives 0x02 and key 9 gives 0x0A. Key 0 sits to
    // the right of 9, hence 0x0B on the next line.
    if (vk >= VK_0 + 1 && vk <= VK_0 + 9) return 0x02 + (vk - VK_0 - 1);
    if (vk == VK_0) return 0x0B;
    // Only F1 to F10 form an unbroken run, 0x3B to 0x44.
    if (vk >= VK_F1 && vk < VK_F1 + 10) return 0x3B + (vk - VK_F1);
    for (const auto& [v, sc] : kScanCodes) {
        if (v == vk) return sc;
    }
    // InjectKey puts this 0 in the lParam, leaving the scan code bits empty, and still posts the
    // message.
    return 0;
}

}  // namespace platform::input
