/*
 * Checks that injected keys, mouse actions and close requests become Windows-style messages, and
 * that SDL keys and joystick axes convert to the Windows values. The window cases inject input at
 * a RecordingWindow and then take the posted messages straight off the queue without dispatching
 * them, so they can compare order, wParam and lParam bits. The key map and joystick cases call the
 * conversion functions directly and need no window.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "Recorder.hpp"
#include "platform/media/Input.hpp"
#include "platform/media/Joystick.hpp"
#include "platform/media/KeyMap.hpp"

namespace platform::input {
namespace {

using testing::MessageTest;
using testing::RecordingWindow;

class InputEventsTest : public MessageTest {
  protected:
    // A key left down by an earlier test would turn the next first press into a repeat, so keys
    // are released after the base reset.
    void SetUp() override {
        MessageTest::SetUp();
        ReleaseAllKeys();
    }
    // Takes messages until the queue reports empty and keeps their order. Nothing is dispatched,
    // so the window procedure does not see them.
    std::vector<Message> Drain() {
        std::vector<Message> out;
        Message msg;
        while (PeekMessage(msg, PeekMode::Remove)) out.push_back(msg);
        return out;
    }
};

TEST_F(InputEventsTest, KeyDownRepeatAndUpCarryTheWindowsBits) {
    RecordingWindow w;
    InjectKey(w.hwnd, VK_ESCAPE, true);
    EXPECT_TRUE(IsKeyDown(VK_ESCAPE));
    InjectKey(w.hwnd, VK_ESCAPE, true);  // auto-repeat
    InjectKey(w.hwnd, VK_ESCAPE, false);
    InjectKey(w.hwnd, VK_ESCAPE, false);  // a second release of a released key says nothing
    EXPECT_FALSE(IsKeyDown(VK_ESCAPE));
    const auto m = Drain();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].message, WM_KEYDOWN);
    EXPECT_EQ(m[0].wParam, VK_ESCAPE);
    // The low word is the repeat count 1 and bits 16 to 23 are the scan code, 0x01 for Escape.
    // Full equality also proves that the was-down bit is clear on a first press.
    EXPECT_EQ(m[0].lParam, 1 | (0x01 << 16));
    EXPECT_EQ(m[1].message, WM_KEYDOWN);
    EXPECT_EQ(m[1].lParam & kKeyWasDown, kKeyWasDown);
    EXPECT_EQ(m[2].message, WM_KEYUP);
    EXPECT_EQ(m[2].lParam & (kKeyWasDown | kKeyReleased), kKeyWasDown | kKeyReleased);
}

TEST_F(InputEventsTest, AltTurnsKeysIntoSystemKeys) {
    RecordingWindow w;
    InjectKey(w.hwnd, VK_MENU, true);
    InjectKey(w.hwnd, VK_F(4), true);
    const auto m = Drain();
    ASSERT_EQ(m.size(), 2u);
    // Alt's own press is still a plain key message; only the key pressed while Alt is held changes
    // kind.
    EXPECT_EQ(m[0].message, WM_KEYDOWN);
    EXPECT_EQ(m[1].message, WM_SYSKEYDOWN);
    EXPECT_EQ(m[1].wParam, VK_F1 + 3);
}

TEST_F(InputEventsTest, MouseMessagesCarryClampedClientCoordinatesAndButtons) {
    RecordingWindow w;
    InjectMouseMove(w.hwnd, 100, 200);
    // Both coordinates lie outside the client area: x 700 is clamped to 639 and y -5 to 0.
    InjectMouseButton(w.hwnd, MouseButton::Left, true, 700, -5);
    InjectMouseButton(w.hwnd, MouseButton::Right, true, 3, 4);
    InjectMouseButton(w.hwnd, MouseButton::Left, false, 3, 4);
    const auto m = Drain();
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[0].message, WM_MOUSEMOVE);
    EXPECT_EQ(PointParamX(m[0].lParam), 100);
    EXPECT_EQ(PointParamY(m[0].lParam), 200);
    EXPECT_EQ(m[1].message, WM_LBUTTONDOWN);
    EXPECT_EQ(PointParamX(m[1].lParam), 639);
    EXPECT_EQ(PointParamY(m[1].lParam), 0);
    EXPECT_EQ(m[1].wParam, MK_LBUTTON);
    EXPECT_EQ(m[2].message, WM_RBUTTONDOWN);
    // wParam holds the buttons down after the event, so it grows to both here and drops to the
    // right one when the left is released.
    EXPECT_EQ(m[2].wParam, MK_LBUTTON | MK_RBUTTON);
    EXPECT_EQ(m[3].message, WM_LBUTTONUP);
    EXPECT_EQ(m[3].wParam, MK_RBUTTON);
    EXPECT_EQ(CursorPosition(), (Point{3, 4}));
}

TEST_F(InputEventsTest, InputToADestroyedWindowIsDropped) {
    RecordingWindow w;
    DestroyWindow(w.hwnd);
    // Throws away what the destruction queued, such as the recorder's quit, so the last check sees
    // only what the injections add.
    Drain();
    InjectKey(w.hwnd, VK_SPACE, true);
    InjectClose(w.hwnd);
    EXPECT_TRUE(Drain().empty());
}

TEST(KeyMap, SdlKeysBecomeVirtualKeys) {
    struct Case {
        SDL_Scancode scancode;
        SDL_Keycode keycode;
        uint32_t vk;
    };
    // Left and right modifiers share one virtual key, keypad Enter becomes the ordinary Return,
    // and Mute shows that a key without a mapping gives 0.
    const Case cases[] = {
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, VK_ESCAPE},
        {SDL_SCANCODE_A, SDLK_a, 'A'},
        {SDL_SCANCODE_Q, SDLK_a, 'A'},  // AZERTY: the letter follows the layout
        {SDL_SCANCODE_0, SDLK_0, '0'},
        {SDL_SCANCODE_7, SDLK_7, '7'},
        {SDL_SCANCODE_KP_0, SDLK_KP_0, VK_NUMPAD0},
        {SDL_SCANCODE_KP_7, SDLK_KP_7, VK_NUMPAD0 + 7},
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, VK_RETURN},
        {SDL_SCANCODE_F1, SDLK_F1, VK_F1},
        {SDL_SCANCODE_F12, SDLK_F12, VK_F(12)},
        {SDL_SCANCODE_F14, SDLK_F14, VK_F(14)},
        {SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, VK_PRIOR},
        {SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, VK_NEXT},
        {SDL_SCANCODE_SCROLLLOCK, SDLK_SCROLLLOCK, VK_SCROLL},
        {SDL_SCANCODE_PAUSE, SDLK_PAUSE, VK_PAUSE},
        {SDL_SCANCODE_RCTRL, SDLK_RCTRL, VK_CONTROL},
        {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, VK_SHIFT},
        {SDL_SCANCODE_MUTE, SDLK_MUTE, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VirtualKeyFromSdl(c.scancode, c.keycode), c.vk)
            << SDL_GetScancodeName(c.scancode);
    }
}

TEST(Joystick, HeadlessRunsSeeNoJoystick) {
    ASSERT_NE(std::getenv("LUMIVAR_HEADLESS"), nullptr);
    EXPECT_EQ(JoystickCount(), 0u);
    JoystickState state;
    // Starts non-zero to prove that a failed read clears the state.
    state.buttons = 5;
    EXPECT_EQ(ReadJoystick(0, state), JoystickResult::Unplugged);
    EXPECT_EQ(state.buttons, 0u);
}

TEST(Joystick, AxisScaleReachesTheExactExtremes) {
    EXPECT_EQ(JoystickPositionFromAxis(-32768), kJoystickMin);
    EXPECT_EQ(JoystickPositionFromAxis(32767), kJoystickMax);
    EXPECT_EQ(JoystickPositionFromAxis(0), kJoystickCentre);
    // One step inside each end must stay short of the extreme, so a scale that reaches the ends by
    // clamping early would fail.
    EXPECT_GT(JoystickPositionFromAxis(-32767), kJoystickMin);
    EXPECT_LT(JoystickPositionFromAxis(32766), kJoystickMax);
}

}  // namespace
}  // namespace platform::input
