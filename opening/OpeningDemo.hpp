// The one export of the opening library, bound by ordinal 1: plays the start-up sequence (the
// maker's logo, the opening picture, the title) in its own 640 × 480 window and returns when the
// sequence has ended and the window is closed.
#pragma once

#include <cstdint>

#define OPENING_API __attribute__((visibility("default")))

extern "C" {

// Returns the exit code of the sequence's message loop (0), or 0 at once when the window cannot
// be made (a sequence is already playing, or the window is refused).
OPENING_API int32_t OpeningDemo();

}  // extern "C"
