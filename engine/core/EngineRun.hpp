// The engine's run: the bodies of the three library exports, the start-up, the message loop and
// the teardown.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/media/Messages.hpp"

struct ShowRequest;

namespace engine {

// SetConfiguration: keeps the low 16 bits of both qualities (no range check) and the music
// player's disc kind (1 with the game disc, else 32). Returns 0.
int32_t SetConfiguration(int32_t fireworksQuality, int32_t soundQuality, int32_t gameDisc);
// SetProgram: keeps the address of the request. Returns 0.
int32_t SetProgram(ShowRequest* request);
// SorbelMain: sets RunMode and ShowKind, plays the opening (run mode 1) or runs the engine, and
// returns RunMode as the run left it.
int32_t SorbelMain(int32_t runMode);

// Run mode 1: the opening library's export by ordinal 1, called without arguments. A missing
// library or export is skipped silently.
void PlayOpening();

// The engine run: settings, window, first scene, message loop. Returns the loop's exit code, or
// 0 when the start-up failed.
int32_t EngineMain();

// The message loop: messages first; a frame whenever the queue is empty and the window active;
// while inactive it waits for the next message. Returns the exit code of WM_QUIT.
int32_t RunMessageLoop();

// WM_CREATE: loads the picture library and keeps it while the window exists.
void LoadCrateon();
// WM_DESTROY: releases everything, shows the deferred error, posts WM_QUIT. Once per load.
void EngineShutdown();

// A picture that did not load (null) records the deferred file error with its name and quits
// through scene -1. Returns whether the picture loaded.
bool CheckSurfaceLoaded(const void* loaded, std::string_view fileNameCp932);

// The engine window's procedure for every run mode but the screen-saver ones.
intptr_t MainWindowProc(platform::input::Hwnd hwnd, uint32_t message, uintptr_t wParam,
                        intptr_t lParam);
// The procedure of the screen-saver run modes 16-19.
intptr_t SaverWindowProc(platform::input::Hwnd hwnd, uint32_t message, uintptr_t wParam,
                         intptr_t lParam);

}  // namespace engine
