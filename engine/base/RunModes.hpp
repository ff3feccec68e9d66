// The run modes that the argument of SorbelMain selects, the show kind the engine derives from
// them, and the run mode a run leaves behind.
#pragma once

#include <cstdint>

#include "model/records/ShowRecords.hpp"

namespace engine {

namespace run_mode {
inline constexpr int32_t kShow = 0;
// Given: the opening through the library Opening. Stored (also for 2 and 3): the engine's
// built-in shows, whose shells and colours are its own.
inline constexpr int32_t kBuiltinShows = 1;
inline constexpr int32_t kWindowOnly = 2;
inline constexpr int32_t kStoryMessage = 3;
inline constexpr int32_t kFreeShow = 5;
inline constexpr int32_t kKeyGames = 8;
// Background for the show kind, the show scene, then the key games; stored as kShow. The last
// two also queue the first entry's music.
inline constexpr int32_t kKeyGamesOverShow = 9;
inline constexpr int32_t kKeyGamesOverShowToo = 10;
inline constexpr int32_t kKeyGamesOverShowMusic = 11;
inline constexpr int32_t kKeyGamesOverShowMusicToo = 12;
// Screen-saver shows 16-19: bit 0 random launch positions, bit 1 the scrolling message.
inline constexpr int32_t kSaverBit = 0x10;
inline constexpr int32_t kSaverRandomBit = 0x01;
inline constexpr int32_t kSaverMessageBit = 0x02;
inline constexpr int32_t kSaverProgramme = kSaverBit;
inline constexpr int32_t kSaverRandom = kSaverBit | kSaverRandomBit;
inline constexpr int32_t kSaverProgrammeMessage = kSaverBit | kSaverMessageBit;
inline constexpr int32_t kSaverRandomMessage = kSaverBit | kSaverMessageBit | kSaverRandomBit;
}  // namespace run_mode

// The show kinds of ShowRequest::kind as the engine compares them (RunMode and ShowKind are
// plain int32 values there).
namespace show_kind {
inline constexpr int32_t Code(ShowKind kind) { return static_cast<int32_t>(kind); }
// 0-4: scored shows that start in the control panel; 3 is the player against a rival.
inline constexpr int32_t kPanelFirst = Code(ShowKind::Scored0);
inline constexpr int32_t kPanelLast = Code(ShowKind::Scored4);
// 2-4 also score the fireworks combination and the timing; 3 is the player against a rival.
inline constexpr int32_t kTimedFirst = Code(ShowKind::Scored2);
inline constexpr int32_t kPlayerAgainstRival = Code(ShowKind::Scored3);
// 5: the free show, also every run without a request.
inline constexpr int32_t kFree = Code(ShowKind::Scored5);
// 6: scored like 0-4, but starts in the show with the first entry and launches one by one.
inline constexpr int32_t kOneByOne = Code(ShowKind::Scored6);
inline constexpr int32_t kWorkshopTest = Code(ShowKind::WorkshopTest);
inline constexpr int32_t kProgramme = Code(ShowKind::Programme);
inline constexpr int32_t kSingleShell = Code(ShowKind::SingleShell);
inline constexpr int32_t kProgrammeWarehouse = Code(ShowKind::ProgrammeWarehouse);
inline constexpr int32_t kRandomLaunch = Code(ShowKind::RandomLaunch);
inline constexpr int32_t kKeyLaunch = Code(ShowKind::KeyLaunch);
}  // namespace show_kind

[[nodiscard]] constexpr bool IsSaverRunMode(int32_t runMode) {
    return (runMode & run_mode::kSaverBit) != 0;
}

// Run modes 0 and 8, which play the player's shells as given: stars keep the colours and size
// classes of their records, where the built-in shows vary them.
[[nodiscard]] constexpr bool PlaysOwnShells(int32_t runMode) {
    return runMode == run_mode::kShow || runMode == run_mode::kKeyGames;
}

// Run modes 9-12.
[[nodiscard]] constexpr bool IsKeyGamesOverShow(int32_t runMode) {
    return runMode >= run_mode::kKeyGamesOverShow && runMode <= run_mode::kKeyGamesOverShowMusicToo;
}

// Show kinds 0-4, which start in the control panel and play the entry it selects.
[[nodiscard]] constexpr bool IsPanelShowKind(int32_t showKind) {
    return showKind >= show_kind::kPanelFirst && showKind <= show_kind::kPanelLast;
}

// Show kinds 0-6, which the evaluation library scores.
[[nodiscard]] constexpr bool IsScoredShowKind(int32_t showKind) {
    return showKind >= show_kind::kPanelFirst && showKind <= show_kind::kOneByOne;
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
