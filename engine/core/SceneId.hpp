// The engine's scenes; the engine switches between them only through Engine::ChangeScene.
#pragma once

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

}  // namespace engine::scene
