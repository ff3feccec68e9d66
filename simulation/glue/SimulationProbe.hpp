// The simulation's part of the engine library's test export: what each probe number reads.
#pragma once

#include <cstdint>

namespace simulation::glue {

// Probe numbers of the simulation's part of the engine's test export.
namespace probe {
inline constexpr int32_t kFirst = 100;
inline constexpr int32_t kBuiltinBuilt = 100;  // 1 once the built-in fireworks exist
inline constexpr int32_t kStarsAlive = 101;    // live records of the pool
inline constexpr int32_t kShellBursts = 102;   // shell bursts so far
inline constexpr int32_t kLaunchesMade = 103;  // items of the playing list launched so far
inline constexpr int32_t kSoundsAccepted = 104;
inline constexpr int32_t kSoundsPending = 105;
inline constexpr int32_t kSetPieceShow = 106;       // 1 when the show has set pieces
inline constexpr int32_t kSetPieceSlots = 107;      // set pieces of the playing entry
inline constexpr int32_t kSetPiecesFinished = 108;  // 1 when every one has burnt out
inline constexpr int32_t kSetPieceVerticesDone = 109;
inline constexpr int32_t kSetPieceSparks = 110;  // fuse sparks started so far
inline constexpr int32_t kSetPieceStars = 111;   // vertex stars started so far
inline constexpr int32_t kLaunchTime = 1000;     // + item: its launch time, 1/100 s; -1 none
inline constexpr int32_t kBurstStars = 2000;     // + item: records its shell's bursts spawned
inline constexpr int32_t kItemLimit = 1000;
}  // namespace probe

// The probed value; 0 for an unknown probe.
[[nodiscard]] int32_t ProbeSimulation(int32_t what);

}  // namespace simulation::glue
