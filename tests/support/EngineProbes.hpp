// Probe numbers of the engine library's test export (LumivarEngineProbe): the engine's own, the
// simulation's (100-2999) and the engine screens' (3000-3999).
#pragma once

#include <cstdint>

namespace lumivar_test::probe {

// The engine.
inline constexpr int32_t kFireworksQuality = 1;
inline constexpr int32_t kSoundQuality = 2;
inline constexpr int32_t kDiscKind = 3;
inline constexpr int32_t kShowKind = 4;
inline constexpr int32_t kRunMode = 5;
inline constexpr int32_t kRandomDraw = 6;   // draws one number from the engine's generator
inline constexpr int32_t kDisplayOpen = 7;  // 1 while the engine's display exists
inline constexpr int32_t kScene = 8;
inline constexpr int32_t kLoadError = 10;
inline constexpr int32_t kPreviousScene = 11;
inline constexpr int32_t kFramesInShow = 12;

// The simulation.
inline constexpr int32_t kBuiltinBuilt = 100;  // 1 once the built-in fireworks exist
inline constexpr int32_t kStarsAlive = 101;
inline constexpr int32_t kShellBursts = 102;
inline constexpr int32_t kLaunchesMade = 103;
inline constexpr int32_t kSoundsAccepted = 104;
inline constexpr int32_t kSetPieceShow = 106;  // 1 when the show has set pieces
inline constexpr int32_t kSetPieceSlots = 107;
inline constexpr int32_t kSetPiecesFinished = 108;
inline constexpr int32_t kSetPieceVerticesDone = 109;
inline constexpr int32_t kSetPieceSparks = 110;  // fuse sparks started so far
inline constexpr int32_t kSetPieceStars = 111;   // vertex stars started so far
inline constexpr int32_t kLaunchTime = 1000;     // + item: its launch time, 1/100 s
inline constexpr int32_t kBurstStars = 2000;     // + item: records its shell's bursts spawned

// The engine's screens.
inline constexpr int32_t kPanelMode = 3000;
inline constexpr int32_t kEntryIndex = 3001;
inline constexpr int32_t kEntryCount = 3002;
inline constexpr int32_t kScoreState = 3003;
inline constexpr int32_t kShownScore = 3004;
inline constexpr int32_t kWipeState = 3005;
inline constexpr int32_t kSeenEntries = 3006;
inline constexpr int32_t kPanelPictures = 3007;
inline constexpr int32_t kEventState = 3100;
inline constexpr int32_t kEndLogoCounter = 3101;
inline constexpr int32_t kSaverRunning = 3200;
inline constexpr int32_t kSaverIndex = 3201;
inline constexpr int32_t kSaverCount = 3202;
inline constexpr int32_t kSaverMessageLength = 3203;
inline constexpr int32_t kSkyLevel = 3300;
inline constexpr int32_t kBackgroundIndex = 3301;
inline constexpr int32_t kFramesInScene = 3302;
inline constexpr int32_t kLoopingLauncher = 3303;
inline constexpr int32_t kKeyManagersMade = 3700;

}  // namespace lumivar_test::probe
