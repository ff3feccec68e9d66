// The interface sounds of the shell workshops (model::PlaySoundEffect numbers).
#pragma once

#include <cstdint>

namespace screens::shellworkshop {

inline constexpr int32_t kSoundPut = 1;      // "hoshi1": a star dropped
inline constexpr int32_t kSoundFill = 2;     // "hoshi2": a fill
inline constexpr int32_t kSoundPick = 3;     // "hoshi3": a star picked up
inline constexpr int32_t kSoundChoose = 7;   // "click": a view or option chosen
inline constexpr int32_t kSoundConfirm = 9;  // "click5": a button that acts
inline constexpr int32_t kSoundError = 12;   // "error": refused

}  // namespace screens::shellworkshop
