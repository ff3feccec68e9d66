// The engine's scenes; the engine switches between them only through Engine::ChangeScene.
#pragma once

#include <array>
#include <cstdint>

namespace engine::scene {

inline constexpr int32_t kNone = 0;  // before the first scene
inline constexpr int32_t kShow = 100;
inline constexpr int32_t kControlPanel = 110;
inline constexpr int32_t kStoryMessage = 144;
inline constexpr int32_t kEnding = 160;
inline constexpr int32_t kDemo = 161;
inline constexpr int32_t kStaffRoll = 162;
inline constexpr int32_t kKeyMenus = 1024;
inline constexpr int32_t kQuit = -1;

// The night scenes (scenery backgrounds) the event scenes show: the demo's, and the staff roll's
// four, one for each programme in turn.
inline constexpr int32_t kDemoBackground = 9;
inline constexpr std::array<int32_t, 4> kStaffRollBackgrounds = {6, 7, 8, 9};

// The staff roll's own colours, display entries 118-126, which its fades leave alone.
inline constexpr int32_t kStaffRollFirstEntry = 118;
inline constexpr int32_t kStaffRollEntryEnd = 127;

// The music tracks the event scenes play.
inline constexpr int32_t kStoryMessageTrack = 10;
inline constexpr int32_t kEndingTrack = 12;
inline constexpr int32_t kStaffRollTrack = 13;

}  // namespace engine::scene
