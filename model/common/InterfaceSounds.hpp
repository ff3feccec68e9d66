// The twelve interface sounds by what each one sounds like: the numbers model::PlaySoundEffect
// takes, with the file of "data\Se\" that each number plays. A screen names the sound it makes,
// not the use it puts it to, so one sound has one name wherever it plays.
#pragma once

#include <cstdint>

namespace model {

inline constexpr int32_t kSoundDrop = 1;            // "hoshi1": a soft falling pop
inline constexpr int32_t kSoundSparkle = 2;         // "hoshi2": a quick rising sparkle
inline constexpr int32_t kSoundPickUp = 3;          // "hoshi3": a short high rising blip
inline constexpr int32_t kSoundPipetteTake = 4;     // "spoit1": a rising sweep
inline constexpr int32_t kSoundPipetteRelease = 5;  // "spoit2": a falling sweep
inline constexpr int32_t kSoundChime = 6;           // "sorbel": a two-note chime
inline constexpr int32_t kSoundClick = 7;           // "click": a short noisy click
inline constexpr int32_t kSoundBlip = 8;            // "click2": a short pure blip
inline constexpr int32_t kSoundKnock = 9;           // "click5": a wood-block knock
inline constexpr int32_t kSoundCancel = 10;         // "cancel": two falling tones
inline constexpr int32_t kSoundFanfare = 11;        // "StarTNG": a bright rising arpeggio
inline constexpr int32_t kSoundError = 12;          // "error": a low double buzz

}  // namespace model
