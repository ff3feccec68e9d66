// What every test run of the engine or a show starts from: no queued input, no recorded message
// boxes, and the virtual clock at time 0.
#pragma once

#include "platform/core/Clock.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/media/Messages.hpp"

namespace lumivar_test {

inline void StartFreshRun() {
    platform::input::ResetMessagesForTest();
    platform::dialog::ClearRecordedForTest();
    platform::clock::SetVirtual(true);
    platform::clock::SetVirtualTime(0);
}

}  // namespace lumivar_test
