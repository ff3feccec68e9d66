/*
 * Serves the time and the waits from either the steady clock or a counter that callers move. Each
 * function except SetVirtualTime first lets the environment choose the mode, which happens once
 * per process. The mode and the counter are separate atomics shared by all threads, so switching
 * the mode leaves the counter alone.
 */
#include "platform/core/Clock.hpp"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

namespace platform::clock {
namespace {

std::atomic<bool> virtualMode{false};
std::atomic<uint32_t> virtualTime{0};
std::once_flag environmentRead;

// The environment decides the mode at first use; SetVirtual afterwards overrides it.
void ReadEnvironmentOnce() {
    std::call_once(environmentRead, [] {
        const char* value = std::getenv("LUMIVAR_VIRTUAL_CLOCK");
        if (value != nullptr && std::strcmp(value, "1") == 0) virtualMode = true;
    });
}

}  // namespace

uint32_t Milliseconds() {
    ReadEnvironmentOnce();
    if (virtualMode) return virtualTime.load();
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceBoot).count();
    return static_cast<uint32_t>(static_cast<uint64_t>(ms));  // wraps at 2^32 by design
}

void Sleep(uint32_t ms) {
    ReadEnvironmentOnce();
    if (virtualMode) {
        // Unsigned addition wraps here: 4294967290 plus 10 gives 4.
        virtualTime.fetch_add(ms);
        return;
    }
    if (ms == 0) {
        std::this_thread::yield();
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool IsVirtual() {
    ReadEnvironmentOnce();
    return virtualMode;
}

void SetVirtual(bool on) {
    // Uses up the one-time environment read first; otherwise a later call could turn virtual mode
    // back on after SetVirtual(false).
    ReadEnvironmentOnce();
    virtualMode = on;
}

void Advance(uint32_t ms) {
    ReadEnvironmentOnce();
    if (virtualMode) virtualTime.fetch_add(ms);
}

void SetVirtualTime(uint32_t ms) { virtualTime = ms; }

}  // namespace platform::clock
