/*
 * Checks window timers against the virtual clock, which moves only when a test advances it or
 * GetMessage waits on it. A timer that has come due shows up as WM_TIMER when the queue is looked
 * at, behind posted messages. Most cases set a timer, advance the clock and call Take to see which
 * timers fired.
 */
#include <gtest/gtest.h>

#include "Recorder.hpp"
#include "platform/media/Timers.hpp"

namespace platform::input {
namespace {

using testing::MessageTest;
using testing::RecordingWindow;

class TimerTest : public MessageTest {
  protected:
    void SetUp() override {
        MessageTest::SetUp();
        clock::SetVirtualTime(1000);
    }
    // The WM_TIMER ids taken from the queue now.
    std::vector<uintptr_t> Take() {
        // Every message is dispatched, so the window records it too, but only timer ids are
        // returned.
        std::vector<uintptr_t> ids;
        Message msg;
        while (PeekMessage(msg, PeekMode::Remove)) {
            if (msg.message == WM_TIMER) ids.push_back(msg.wParam);
            DispatchMessage(msg);
        }
        return ids;
    }
};

TEST_F(TimerTest, FiresEveryPeriodOfVirtualTime) {
    RecordingWindow w;
    ASSERT_TRUE(SetTimer(w.hwnd, 1, 100));
    EXPECT_TRUE(Take().empty());
    // Stops 1 ms short of the period, so the next step lands exactly on 100 and shows that the
    // boundary itself counts as due.
    clock::Advance(99);
    EXPECT_TRUE(Take().empty());
    clock::Advance(1);
    EXPECT_EQ(Take(), (std::vector<uintptr_t>{1}));
    EXPECT_TRUE(Take().empty());  // one message per period
    clock::Advance(100);
    EXPECT_EQ(Take(), (std::vector<uintptr_t>{1}));
    EXPECT_EQ(w.received.back().message, WM_TIMER);
}

TEST_F(TimerTest, ALateTimerDeliversOnceAndKillStopsIt) {
    RecordingWindow w;
    ASSERT_TRUE(SetTimer(w.hwnd, 7, 50));
    clock::Advance(500);
    // 500 ms covers ten periods of 50, yet one message comes out: missed periods are merged, not
    // queued up.
    EXPECT_EQ(Take(), (std::vector<uintptr_t>{7}));
    ASSERT_TRUE(KillTimer(w.hwnd, 7));
    EXPECT_FALSE(KillTimer(w.hwnd, 7));
    clock::Advance(500);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TimerTest, PostedMessagesComeFirstAndTimersDieWithTheirWindow) {
    RecordingWindow w;
    ASSERT_TRUE(SetTimer(w.hwnd, 1, 10));
    clock::Advance(10);
    // Posted after the timer fell due, yet it is taken first.
    PostMessage(w.hwnd, WM_USER);
    Message msg;
    ASSERT_TRUE(PeekMessage(msg, PeekMode::Remove));
    EXPECT_EQ(msg.message, WM_USER);
    ASSERT_TRUE(PeekMessage(msg, PeekMode::NoRemove));
    EXPECT_EQ(msg.message, WM_TIMER);

    DestroyWindow(w.hwnd);
    clock::Advance(100);
    ASSERT_TRUE(PeekMessage(msg, PeekMode::Remove));
    // The recorder's quit is all that remains; the timer message seen a moment ago went with its
    // window.
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_FALSE(PeekMessage(msg, PeekMode::Remove));
    EXPECT_FALSE(SetTimer(w.hwnd, 1, 10));
}

TEST_F(TimerTest, GetMessageWaitsOnTheVirtualClockAndSurvivesTheWrap) {
    // 21 ms before the 32-bit counter returns to 0, so a 55 ms timer falls due at 34. A plain "now
    // >= due" comparison would go wrong here.
    clock::SetVirtualTime(0xFFFFFFFFu - 20);
    RecordingWindow w;
    ASSERT_TRUE(SetTimer(w.hwnd, 3, 55));
    const uint32_t start = clock::Milliseconds();
    Message msg;
    ASSERT_TRUE(GetMessage(msg));
    EXPECT_EQ(msg.message, WM_TIMER);
    EXPECT_EQ(msg.wParam, 3u);
    // Unsigned subtraction gives 55 across the wrap.
    EXPECT_EQ(clock::Milliseconds() - start, 55u);
}

TEST_F(TimerTest, ResettingATimerRestartsItsPeriod) {
    RecordingWindow w;
    ASSERT_TRUE(SetTimer(w.hwnd, 1, 100));
    clock::Advance(80);
    // Set again at 1080, the timer is due at 1180 instead of 1100, so it is silent at 1160.
    ASSERT_TRUE(SetTimer(w.hwnd, 1, 100));
    clock::Advance(80);
    EXPECT_TRUE(Take().empty());
    clock::Advance(20);
    EXPECT_EQ(Take(), (std::vector<uintptr_t>{1}));
}

}  // namespace
}  // namespace platform::input
