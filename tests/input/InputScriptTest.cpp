/*
 * Checks the text format that scripts input events, and the player that feeds them to a window.
 * ParseInputScript turns lines into events triggered by a frame number or a time, or returns an
 * error and no events. InputScriptPlayer takes over the parsed events together with a start time,
 * and each Deliver call posts those that have come due for the given frame and clock reading.
 */
#include <gtest/gtest.h>

#include "Recorder.hpp"
#include "platform/media/InputScript.hpp"

namespace platform::input {
namespace {

using testing::MessageTest;
using testing::RecordingWindow;

TEST(InputScript, ParsesEveryEventKind) {
    const auto r = ParseInputScript(
        "# a comment line\n"
        "frame 10 key down VK_ESCAPE   # trailing comment\n"
        "\n"
        "frame 11 key up 0x1B\n"
        "frame 12 key press a\n"
        "time 2000 mouse move 100 -3\n"
        "time 2001 mouse down right 5 6\n"
        "frame 0 close\n");
    ASSERT_TRUE(r.ok()) << r.error;
    using K = ScriptEvent::Kind;
    using T = ScriptEvent::Trigger;
    // Six event lines give seven events because press expands into two; the comment and the blank
    // line give none.
    ASSERT_EQ(r.events.size(), 7u);
    EXPECT_EQ(r.events[0].kind, K::KeyDown);
    EXPECT_EQ(r.events[0].virtualKey, VK_ESCAPE);
    EXPECT_EQ(r.events[0].at, 10u);
    EXPECT_EQ(r.events[1].kind, K::KeyUp);
    EXPECT_EQ(r.events[1].virtualKey, VK_ESCAPE);
    EXPECT_EQ(r.events[2].kind, K::KeyDown);  // press: down, then up
    EXPECT_EQ(r.events[3].kind, K::KeyUp);
    EXPECT_EQ(r.events[3].virtualKey, uint32_t{'A'});
    EXPECT_EQ(r.events[4].trigger, T::Time);
    EXPECT_EQ(r.events[4].kind, K::MouseMove);
    EXPECT_EQ(r.events[4].y, -3);
    EXPECT_EQ(r.events[5].button, MouseButton::Right);
    // The close is due at frame 0 but stays last, because events keep their file order and are not
    // sorted by trigger.
    EXPECT_EQ(r.events[6].kind, K::Close);
}

TEST(InputScript, KeyNames) {
    struct Case {
        const char* name;
        std::optional<uint32_t> vk;
    };
    // A single digit names the digit key, so "0" gives '0' and not code 0. Longer numbers are
    // taken as codes and must fit a byte: 243 passes and 256 does not. Numbered names stop at F24
    // and NUMPAD9.
    for (const Case& c :
         {Case{"VK_F1", VK_F1}, Case{"VK_F24", VK_F24}, Case{"VK_NUMPAD0", VK_NUMPAD0},
          Case{"VK_NUMPAD9", VK_NUMPAD0 + 9}, Case{"VK_0", uint32_t{'0'}}, Case{"5", uint32_t{'5'}},
          Case{"VK_Z", uint32_t{'Z'}}, Case{"VK_SCROLL", VK_SCROLL}, Case{"243", 243u},
          Case{"VK_F25", std::nullopt}, Case{"VK_NUMPAD10", std::nullopt},
          Case{"256", std::nullopt}, Case{"0", uint32_t{'0'}}, Case{"VK_NOPE", std::nullopt}}) {
        EXPECT_EQ(VirtualKeyFromName(c.name), c.vk) << c.name;
    }
}

TEST(InputScript, ErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (const Case& c :
         {Case{"frame 1 close\nframe x close", "line 2:"}, Case{"later 1 close", "line 1:"},
          Case{"frame 1 key down VK_NOPE", "unknown key"},
          Case{"frame 1 key hold A", "expected down, up or press"},
          Case{"frame 1 mouse down left 1", "expected x and y"},
          Case{"frame 1 mouse down thumb 1 2", "button"}, Case{"frame 1 close now", "unexpected"},
          Case{"frame 1", "missing event"}, Case{"time 5 jump", "unknown event"}}) {
        const auto r = ParseInputScript(c.text);
        EXPECT_FALSE(r.ok()) << c.text;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.text << " → " << r.error;
        EXPECT_TRUE(r.events.empty());
    }
    EXPECT_FALSE(LoadInputScript("/nonexistent/script.txt").ok());
}

using InputScriptPlayerTest = MessageTest;

TEST_F(InputScriptPlayerTest, EventsArriveAtTheirFrameOrTimeInFileOrder) {
    RecordingWindow w;
    auto parsed = ParseInputScript(
        "frame 2 key down VK_SPACE\n"
        "time 100 mouse move 1 2\n"
        "frame 2 close\n");
    ASSERT_TRUE(parsed.ok());
    // The start time of 5000 is the zero point for time triggers, so "time 100" falls due at 5100.
    InputScriptPlayer player(std::move(parsed.events), 5000);

    EXPECT_EQ(player.Deliver(w.hwnd, 1, 5099), 0u);
    // Both frame 2 events go out although the time event between them in the file is still 1 ms
    // early; an event that is not due does not hold back later ones.
    EXPECT_EQ(player.Deliver(w.hwnd, 2, 5099), 2u);
    Message msg;
    ASSERT_TRUE(PeekMessage(msg, PeekMode::Remove));
    EXPECT_EQ(msg.message, WM_KEYDOWN);
    ASSERT_TRUE(PeekMessage(msg, PeekMode::Remove));
    // A scripted close arrives as the close box command, not as WM_CLOSE, so it still has to pass
    // through the window's default handling.
    EXPECT_EQ(msg.message, WM_SYSCOMMAND);
    EXPECT_EQ(msg.wParam, SC_CLOSE);
    EXPECT_FALSE(player.finished());
    EXPECT_EQ(player.Deliver(w.hwnd, 2, 5100), 1u);
    EXPECT_TRUE(player.finished());
    // A later frame and time bring nothing back: each event is delivered once.
    EXPECT_EQ(player.Deliver(w.hwnd, 9, 9999), 0u);
}

}  // namespace
}  // namespace platform::input
