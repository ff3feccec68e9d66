// The thread's message queue with the meaning window procedures rely on:
//  - PostMessage queues a message; SendMessage calls the window procedure at once;
//  - PostQuitMessage makes GetMessage report false once the posted messages before it are taken;
//  - a message for a destroyed window is dropped (never queued, never delivered);
//  - system timers (Timers.hpp) become WM_TIMER when no posted message or quit is waiting.
// Every look at the queue first pumps the platform (window events, scripted test input) and
// the host's own event processing (SetHostPump). One thread; nothing here starts a thread.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/media/MessageIds.hpp"

namespace platform::input {

// A window handle; None (0) is no window. Handles are never reused within a process.
enum class Hwnd : uint32_t { None = 0 };

struct Message {
    Hwnd hwnd = Hwnd::None;
    uint32_t message = WM_NULL;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
    uint32_t time = 0;  // platform clock milliseconds when posted
};

// Queues a message. To Hwnd::None it is a thread message (taken by GetMessage, dispatched
// nowhere). False, and nothing queued, when the window does not exist.
bool PostMessage(Hwnd hwnd, uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0);

// Calls the window procedure now and returns its result; 0 when the window does not exist.
intptr_t SendMessage(Hwnd hwnd, uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0);

// Asks the loop to end: GetMessage returns false (and PeekMessage WM_QUIT with wParam = code)
// after the messages posted before it.
void PostQuitMessage(int32_t exitCode);

enum class PeekMode { NoRemove, Remove };

// True and the next message when one is waiting (posted message, quit, due timer), else false.
// With NoRemove the message stays first in line.
bool PeekMessage(Message& out, PeekMode mode);

// Waits for the next message (serving the platform and the host while it waits, sleeping 1 ms
// on the platform clock between looks) and removes it. False when it is WM_QUIT.
bool GetMessage(Message& out);

// Calls the procedure of out.hwnd; nothing for thread messages or destroyed windows.
intptr_t DispatchMessage(const Message& msg);

// Key messages are delivered as they are; kept for loops written with a translate step.
inline void TranslateMessage(const Message&) {}

// Called on every look at the queue, so the main program's own windows and timers run while a
// modal loop of ours does. An empty function removes it.
void SetHostPump(std::function<void()> pump);

// Runs the platform pump and the host pump once without looking at the queue.
void PumpEvents();

// Hooks the platform backends add to every pump pass (window events, scripted input). Returns an
// id for RemovePumpSource.
uint32_t AddPumpSource(std::function<void()> source);
void RemovePumpSource(uint32_t id);

// Drops every queued message, timer, window and quit request; for tests.
void ResetMessagesForTest();

}  // namespace platform::input
