// The run modes that the argument of SorbelMain selects, the show kind the engine derives from
// them, and the run mode a run leaves behind.
#pragma once

#include <cstdint>

struct ShowRequest;

namespace engine {

namespace run_mode {
inline constexpr int32_t kShow = 0;
inline constexpr int32_t kOpening = 1;
inline constexpr int32_t kWindowOnly = 2;
inline constexpr int32_t kStoryMessage = 3;
inline constexpr int32_t kFreeShow = 5;
inline constexpr int32_t kKeyGames = 8;
inline constexpr int32_t kSaverBit = 0x10;  // screen-saver shows 16-19
inline constexpr int32_t kSaverRandomBit = 0x01;
}  // namespace run_mode

// Show kinds the engine sets itself (the others come from the request).
namespace show_kind {
inline constexpr int32_t kFree = 5;
inline constexpr int32_t kProgramme = 8;
inline constexpr int32_t kRandomLaunch = 11;
inline constexpr int32_t kKeyLaunch = 12;
}  // namespace show_kind

[[nodiscard]] constexpr bool IsSaverRunMode(int32_t runMode) {
    return (runMode & run_mode::kSaverBit) != 0;
}

// The show kind of a run: the request's kind in run mode 0 (5 without a request), 11 or 8 for the
// screen-saver modes, 12 for the key-launch games, else 5.
[[nodiscard]] int32_t ShowKindForRunMode(int32_t runMode, const ShowRequest* request);

// The run mode stored when the engine run starts: 2 and 3 become 1, 9-12 become 0, others stay.
[[nodiscard]] int32_t StoredRunMode(int32_t givenRunMode);

// Whether the window set-up loads the sound set and the sprite sets itself: run modes 0, 2, 3, 8,
// 9-12 and the screen-saver modes.
[[nodiscard]] bool LoadsSpritesAtStart(int32_t givenRunMode);

}  // namespace engine
