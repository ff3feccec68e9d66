// The mentor's sprites in the round-shell workshop: six looks and the standing pose, in the set
// for the shell's size (the small "z_" set for size 30, the "w_" set otherwise).
#pragma once

#include <cstdint>

#include "screens/shared/AnimeBitmap.hpp"

namespace screens {

inline constexpr int32_t kMentorSpriteCount = 7;

// Frees the current sprites and loads the set for a shell of `size` 号. A picture that does not
// load leaves its sprite empty.
void LoadMentorSprites(int32_t size);
// The sprite of `index` with its top bit ignored (index mod 128); null outside 0-6 or when no
// set is loaded.
[[nodiscard]] const TAnimeBitmap* MentorSprite(int32_t index);
void FreeMentorSprites();

}  // namespace screens
