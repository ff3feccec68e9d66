// Where the rhythm screens draw and find their pictures.
#pragma once

#include <array>
#include <cstdint>

namespace showscreens::rhythm_layout {

inline constexpr const char* kStartMain = "fn2_KeyRhythmStartMain";
inline constexpr const char* kStartButton = "fn2_KeyRhythmStartButton";
inline constexpr const char* kMusicPanel = "fn2_KeyPaletteMusic";
inline constexpr const char* kShootPoint = "fn2_KeyRhythmShootPoint";
inline constexpr const char* kScoreMain = "fn2_KeyRhythmScoreMain";
inline constexpr const char* kScoreButton = "fn2_KeyRhythmScoreButton";

inline constexpr int32_t kMusicPanelX = 395, kMusicPanelY = 13;

struct StartButtonPlace {
    int32_t picture;
    int32_t left, top;
    int32_t cells;  // 3: an arrow strip (normal, not possible, chosen); 1: a lit button
};
inline constexpr std::array<StartButtonPlace, 8> kStartButtons{{
    {0, 25, 251, 3},   // previous firework set
    {1, 388, 251, 3},  // next firework set
    {2, 403, 41, 3},   // previous track
    {3, 593, 41, 3},   // next track
    {4, 455, 345, 1},  // start
    {5, 485, 410, 1},  // leave
    {2, 403, 136, 3},  // previous night scene (free screen)
    {3, 593, 136, 3},  // next night scene (free screen)
}};

inline constexpr int32_t kTrackTitleX = 435, kTrackTitleY = 42;
inline constexpr int32_t kSceneX = 394, kSceneY = 108;
inline constexpr int32_t kPresetsX = 88, kPresetsY = 11;
inline constexpr int32_t kAdvisorX = 6, kAdvisorY = 321;

struct ResultButtonPlace {
    int32_t left, top;
    int32_t cells;
};
inline constexpr std::array<ResultButtonPlace, 3> kResultButtons{{
    {305, 345, 2},  // replay
    {455, 345, 1},  // play again
    {485, 410, 1},  // leave
}};
inline constexpr int32_t kScoreX = 28, kScoreY = 54, kScoreDigits = 3;
inline constexpr int32_t kRankX = 30, kRankY = 205;
inline constexpr int32_t kRecentX = 463, kRecentY = 50, kRecentStep = 53, kRecentShown = 5;

inline constexpr int32_t kCounterX = 460, kCounterY = 400;
inline constexpr int32_t kMarkerX = 464, kMarkerY = 404;
inline constexpr int32_t kFreeCounterX = 559, kFreeCounterY = 400;
inline constexpr int32_t kFreeMarkerX = 563, kFreeMarkerY = 404;
inline constexpr int32_t kWindowX = 20, kWindowY = 150, kPointsY = 180;

// Advisor messages: the rhythm game's and free launching's start menus; the results from 28 on.
inline constexpr int32_t kRhythmMessage = 4;
inline constexpr int32_t kFreeMessage = 5;
inline constexpr int32_t kFirstResultMessage = 28;
inline constexpr int32_t kAdvisorBalloon = 2;
// The name-entry music.
inline constexpr int32_t kNameEntryTrack = 11;
// Shown ranks of the high-score table: a lower rank asks for a name.
inline constexpr int32_t kNamedRanks = 20;

}  // namespace showscreens::rhythm_layout
