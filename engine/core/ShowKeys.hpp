// The engine's own keys in the show scene: quality, frame rate, sky level, music track,
// background, camera, screenshot and the score panel.
#pragma once

#include <cstdint>

namespace engine {

// A WM_KEYDOWN of the show scene that no key-launch game takes: the virtual-key code and the
// message's key data. Pause, 0xF3 and Scroll Lock act always; the others depend on the key lock.
void FreeModeKeys(uint32_t virtualKey, intptr_t keyData);

}  // namespace engine
