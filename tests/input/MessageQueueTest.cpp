/*
 * Checks the message queue and window lifetime rules that the engine loop depends on. Sent
 * messages reach the window procedure at once, while posted ones wait until a loop peeks, gets and
 * dispatches them, with the quit coming after the posted messages. The cases drive this through
 * RecordingWindow, whose received list shows what was handled and in which order, and through
 * RunEngineLoop, which runs a frame only when the queue is empty and returns the quit code or -1.
 */
#include <gtest/gtest.h>

#include "Recorder.hpp"

namespace platform::input {
namespace {

using testing::MessageTest;
using testing::RecordingWindow;
using testing::RunEngineLoop;

TEST_F(MessageTest, SendRunsAtOncePostWaitsForTheLoop) {
    RecordingWindow w;
    // Construction has already recorded WM_CREATE; without clearing it the lists compared below
    // would start with it.
    w.received.clear();
    PostMessage(w.hwnd, WM_USER + 1, 1, 2);
    EXPECT_TRUE(w.received.empty());
    EXPECT_EQ(SendMessage(w.hwnd, WM_USER + 2), 0);
    ASSERT_EQ(w.Messages(), (std::vector<uint32_t>{WM_USER + 2}));

    Message msg;
    ASSERT_TRUE(PeekMessage(msg, PeekMode::NoRemove));
    EXPECT_EQ(msg.message, WM_USER + 1);
    ASSERT_TRUE(PeekMessage(msg, PeekMode::Remove));  // NoRemove left it first in line
    EXPECT_EQ(msg.wParam, 1u);
    EXPECT_EQ(msg.lParam, 2);
    DispatchMessage(msg);
    // The list shows the order of handling, not of posting: the message posted first is handled
    // last.
    EXPECT_EQ(w.Messages(), (std::vector<uint32_t>{WM_USER + 2, WM_USER + 1}));
    EXPECT_FALSE(PeekMessage(msg, PeekMode::NoRemove));
}

TEST_F(MessageTest, CreateSendsCreateAndTheClassIsFound) {
    RecordingWindow w("Dudidar Ver 1.0");
    EXPECT_EQ(w.Messages(), (std::vector<uint32_t>{WM_CREATE}));
    EXPECT_EQ(FindWindowByClass("Dudidar Ver 1.0"), w.hwnd);
    EXPECT_EQ(FindWindowByClass("OpeningDemo"), Hwnd::None);
    EXPECT_EQ(WindowTitle(w.hwnd), "title");
    DestroyWindow(w.hwnd);
    EXPECT_EQ(FindWindowByClass("Dudidar Ver 1.0"), Hwnd::None);
}

TEST_F(MessageTest, PostedCloseIsHandledBeforeTheNextFrame) {
    RecordingWindow w;
    int frames = 0;
    int framesAfterClose = 0;
    bool closePosted = false;
    const int code = RunEngineLoop(
        [&] {
            ++frames;
            if (closePosted) ++framesAfterClose;
            if (frames == 3) {
                PostMessage(w.hwnd, WM_CLOSE);
                closePosted = true;
            }
        },
        100);
    EXPECT_EQ(code, 0);
    // The close is posted inside frame 3. The loop then finds the queue occupied and works through
    // close, destroy and quit before it could run a fourth frame.
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(framesAfterClose, 0);
    EXPECT_FALSE(IsWindow(w.hwnd));
    // close → (default handling) destroy → quit
    EXPECT_EQ(w.Messages(), (std::vector<uint32_t>{WM_CREATE, WM_CLOSE, WM_DESTROY}));
}

TEST_F(MessageTest, TheCloseBoxClosesThroughDefaultHandling) {
    RecordingWindow w;
    // One posted command is enough: default handling turns SC_CLOSE into WM_CLOSE, and that in
    // turn into the destruction that makes the recorder post its quit.
    PostMessage(w.hwnd, WM_SYSCOMMAND, SC_CLOSE);
    EXPECT_EQ(RunEngineLoop([] {}, 10), 0);
    EXPECT_EQ(w.Messages(),
              (std::vector<uint32_t>{WM_CREATE, WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}));
}

TEST_F(MessageTest, AHandledCloseKeepsTheWindow) {
    // The engine's ending rule: a close while the rival has won shows the ending instead.
    bool keep = true;
    const Hwnd hwnd =
        CreateWindow("c", "t", [&](Hwnd h, uint32_t m, uintptr_t w, intptr_t l) -> intptr_t {
            // Returning 0 without calling DefWindowProc is what keeps the window, since the
            // destruction happens in the default handling. Clearing keep lets the second close go
            // through.
            if (m == WM_CLOSE && keep) {
                keep = false;
                return 0;
            }
            if (m == WM_DESTROY) PostQuitMessage(7);
            return DefWindowProc(h, m, w, l);
        });
    PostMessage(hwnd, WM_CLOSE);
    // -1 means that all five frames ran and no quit arrived.
    EXPECT_EQ(RunEngineLoop([] {}, 5), -1);
    EXPECT_TRUE(IsWindow(hwnd));
    PostMessage(hwnd, WM_CLOSE);
    EXPECT_EQ(RunEngineLoop([] {}, 5), 7);
}

TEST_F(MessageTest, MessagesToADestroyedWindowAreDropped) {
    RecordingWindow w;
    RecordingWindow other("Other");
    PostMessage(w.hwnd, WM_USER);
    PostMessage(other.hwnd, WM_USER + 5);
    // This removes w's waiting message from the queue and, through the recorder's WM_DESTROY
    // handling, posts a quit.
    DestroyWindow(w.hwnd);
    w.received.clear();

    EXPECT_FALSE(PostMessage(w.hwnd, WM_USER + 1));
    EXPECT_EQ(SendMessage(w.hwnd, WM_USER + 2), 0);
    EXPECT_FALSE(DestroyWindow(w.hwnd));
    Message msg;
    // The quit from WM_DESTROY waits behind the other window's message; w's message is gone.
    ASSERT_TRUE(GetMessage(msg));
    EXPECT_EQ(msg.hwnd, other.hwnd);
    EXPECT_EQ(msg.message, WM_USER + 5);
    EXPECT_FALSE(GetMessage(msg));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_TRUE(w.received.empty());
}

TEST_F(MessageTest, DestroyInsideDestroyRunsOnce) {
    int destroys = 0;
    // The handle is known only once CreateWindow returns, so the procedure captures this variable
    // by reference and reads it later.
    Hwnd self = Hwnd::None;
    self = CreateWindow("c", "t", [&](Hwnd h, uint32_t m, uintptr_t w, intptr_t l) -> intptr_t {
        if (m == WM_DESTROY) {
            ++destroys;
            // The nested call must not send a second WM_DESTROY, or the handler would call itself
            // without end.
            DestroyWindow(self);
            EXPECT_TRUE(IsWindow(self));  // still there while its destroy handler runs
        }
        return DefWindowProc(h, m, w, l);
    });
    EXPECT_TRUE(DestroyWindow(self));
    EXPECT_EQ(destroys, 1);
    EXPECT_FALSE(IsWindow(self));
}

TEST_F(MessageTest, ShowingPostsActivationThatTheLoopDelivers) {
    RecordingWindow w;
    bool foregroundWhenActivated = false;
    // Samples the state while the activation message is being handled, to show that the window is
    // already in the foreground and not minimised at that moment.
    w.onMessage = [&](uint32_t m, uintptr_t wParam, intptr_t) {
        if (m == WM_ACTIVATEAPP && wParam != 0) {
            foregroundWhenActivated = GetForegroundWindow() == w.hwnd && !IsIconic(w.hwnd);
        }
    };
    ShowWindow(w.hwnd);
    EXPECT_EQ(w.Messages(), (std::vector<uint32_t>{WM_CREATE}));  // nothing sent during the show
    // One frame is enough, because the loop empties the queue before it runs a frame.
    EXPECT_EQ(RunEngineLoop([] {}, 1), -1);
    EXPECT_EQ(w.Messages(), (std::vector<uint32_t>{WM_CREATE, WM_ACTIVATEAPP, WM_ACTIVATE}));
    EXPECT_TRUE(foregroundWhenActivated);

    SetWindowActivation(w.hwnd, false);
    EXPECT_EQ(RunEngineLoop([] {}, 1), -1);
    // The three messages so far plus two from the deactivation, so index 3 is the first new one.
    ASSERT_EQ(w.received.size(), 5u);
    EXPECT_EQ(w.received[3].message, WM_ACTIVATEAPP);
    EXPECT_EQ(w.received[3].wParam, 0u);
    EXPECT_EQ(GetForegroundWindow(), Hwnd::None);
}

TEST_F(MessageTest, ThreadMessagesAndQuitOrder) {
    PostMessage(Hwnd::None, WM_USER + 3, 9);
    PostQuitMessage(4);
    PostMessage(Hwnd::None, WM_USER + 4);
    Message msg;
    ASSERT_TRUE(GetMessage(msg));
    EXPECT_EQ(msg.message, WM_USER + 3);
    // A message without a window has no procedure to run, so dispatching it does nothing and
    // returns 0.
    EXPECT_EQ(DispatchMessage(msg), 0);
    ASSERT_TRUE(GetMessage(msg));  // posted messages come before the quit
    EXPECT_EQ(msg.message, WM_USER + 4);
    // False marks the quit, whose code travels in wParam.
    EXPECT_FALSE(GetMessage(msg));
    EXPECT_EQ(msg.wParam, 4u);
}

TEST_F(MessageTest, EveryLookAtTheQueuePumpsTheHost) {
    int pumps = 0;
    SetHostPump([&] {
        // Counted before the inner peek, so a pump that re-entered itself would show up as a count
        // above 4.
        ++pumps;
        Message inner;  // a host that looks at our queue must not recurse into itself
        (void)PeekMessage(inner, PeekMode::NoRemove);
    });
    RecordingWindow w;
    EXPECT_EQ(RunEngineLoop([] {}, 3), -1);
    EXPECT_EQ(pumps, 4);  // one look per pass: three frames and the pass that stopped
    // A null pump switches the callback off, so the count stays at 4 through the next run.
    SetHostPump(nullptr);
    EXPECT_EQ(RunEngineLoop([] {}, 3), -1);
    EXPECT_EQ(pumps, 4);
}

}  // namespace
}  // namespace platform::input
