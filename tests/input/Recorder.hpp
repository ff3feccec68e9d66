// A window whose procedure records what it receives, with the engine's close handling.
#pragma once

#include <vector>

#include "platform/core/Clock.hpp"
#include "platform/media/Messages.hpp"
#include "platform/media/Window.hpp"

namespace platform::input::testing {

struct Received {
    uint32_t message;
    uintptr_t wParam;
    intptr_t lParam;
};

class RecordingWindow {
  public:
    explicit RecordingWindow(const char* className = "Test Window") {
        hwnd =
            CreateWindow(className, "title", [this](Hwnd h, uint32_t m, uintptr_t w, intptr_t l) {
                received.push_back({m, w, l});
                if (m == WM_DESTROY) PostQuitMessage(0);
                if (onMessage) onMessage(m, w, l);
                return DefWindowProc(h, m, w, l);
            });
    }
    [[nodiscard]] std::vector<uint32_t> Messages() const {
        std::vector<uint32_t> ids;
        for (const auto& r : received) ids.push_back(r.message);
        return ids;
    }
    Hwnd hwnd;
    std::vector<Received> received;
    std::function<void(uint32_t, uintptr_t, intptr_t)> onMessage;
};

// Fresh queue and windows per test, and the virtual clock.
class MessageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetMessagesForTest();
        clock::SetVirtual(true);
    }
    void TearDown() override { ResetMessagesForTest(); }
};

// The engine's loop: take messages while there are any; run a frame when the queue is empty.
// Returns the quit code, or -1 when maxFrames frames ran without a quit.
inline int RunEngineLoop(const std::function<void()>& frame, int maxFrames) {
    Message msg;
    int frames = 0;
    for (;;) {
        if (PeekMessage(msg, PeekMode::NoRemove)) {
            if (!GetMessage(msg)) return static_cast<int>(msg.wParam);
            TranslateMessage(msg);
            DispatchMessage(msg);
        } else {
            if (frames++ == maxFrames) return -1;
            frame();
        }
    }
}

}  // namespace platform::input::testing
