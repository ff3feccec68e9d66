// The screens' part of the engine library's test export: what each probe number reads.
#pragma once

#include <cstdint>

namespace showscreens::glue {

// Probe numbers of the screens' part of the engine's test export.
namespace probe {
inline constexpr int32_t kFirst = 3000;
inline constexpr int32_t kLast = 3999;
inline constexpr int32_t kPanelMode = 3000;
inline constexpr int32_t kEntryIndex = 3001;
inline constexpr int32_t kEntryCount = 3002;
inline constexpr int32_t kScoreState = 3003;
inline constexpr int32_t kShownScore = 3004;
inline constexpr int32_t kWipeState = 3005;
inline constexpr int32_t kSeenEntries = 3006;
inline constexpr int32_t kPanelPictures = 3007;  // 1 while the panel's pictures are loaded
inline constexpr int32_t kButtonEnabled = 3010;  // + button 0-3
inline constexpr int32_t kButtonCode = 3020;     // + button 0-3
inline constexpr int32_t kButtonLamp = 3030;     // + button 0-3
inline constexpr int32_t kEventState = 3100;
inline constexpr int32_t kEndLogoCounter = 3101;
inline constexpr int32_t kStaffCaptioned = 3102;
inline constexpr int32_t kSaverRunning = 3200;
inline constexpr int32_t kSaverIndex = 3201;
inline constexpr int32_t kSaverCount = 3202;
inline constexpr int32_t kSaverMessageLength = 3203;
inline constexpr int32_t kSaverMessagePosition = 3204;
inline constexpr int32_t kSkyLevel = 3300;
inline constexpr int32_t kBackgroundIndex = 3301;
inline constexpr int32_t kFramesInScene = 3302;
inline constexpr int32_t kLoopingLauncher = 3303;
inline constexpr int32_t kShownPaletteEntry = 3400;  // + entry: the shown colour as 0xRRGGBB
// The key-mode manager (-1 while none exists, except kKeyManagersMade).
inline constexpr int32_t kKeyManagersMade = 3700;
inline constexpr int32_t kKeyMenuState = 3701;
inline constexpr int32_t kKeyChosenButton = 3702;
inline constexpr int32_t kKeyInputLock = 3703;
inline constexpr int32_t kKeyScreenRunning = 3704;
inline constexpr int32_t kKeyAdvisorMessage = 3705;
}  // namespace probe

[[nodiscard]] int32_t ProbeScreens(int32_t what);

}  // namespace showscreens::glue
