// The message loop of a test that drives the engine's window itself, frame by frame.
#pragma once

#include "platform/media/Messages.hpp"

namespace lumivar_test {

// Delivers every waiting message to its window; true when a WM_QUIT was among them.
inline bool DeliverWaitingMessages() {
    bool quit = false;
    platform::input::Message msg;
    while (platform::input::PeekMessage(msg, platform::input::PeekMode::Remove)) {
        if (msg.message == platform::input::WM_QUIT) {
            quit = true;
            continue;
        }
        platform::input::DispatchMessage(msg);
    }
    return quit;
}

}  // namespace lumivar_test
