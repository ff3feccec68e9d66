// The firework simulation's global objects of one load of the engine library, in their fixed
// order, and the engine's view of them (EngineShowSimulation). The library builds them right
// after the engine's globals when it is loaded and destroys them first when it is unloaded, so
// every show starts from load-time state. Members are built in declaration order and destroyed in
// reverse. The built-in fireworks and the burst code that reads their boxes are built by the
// engine's run (once the settings file is read, before the generator is seeded).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/RandomSource.hpp"
#include "engine/palette/PaletteLampSlots.hpp"
#include "engine/sprites/SpriteDrawer.hpp"
#include "simulation/builtin/BuiltinFireworks.hpp"
#include "simulation/burst/BurstServices.hpp"
#include "simulation/glue/EngineShowSimulation.hpp"
#include "simulation/glue/ShowBursts.hpp"
#include "simulation/glue/ShowSetPieceEffects.hpp"
#include "simulation/glue/ShowSounds.hpp"
#include "simulation/kinds/StarKindHooks.hpp"
#include "simulation/launch/ShowLauncher.hpp"
#include "simulation/pool/StarPool.hpp"
#include "simulation/scoring/ShowScorer.hpp"
#include "simulation/setpiece/SetPieceShow.hpp"
#include "simulation/setpiece/SetPieceSparkDrawing.hpp"
#include "simulation/skyflash/BurstGlow.hpp"
#include "simulation/skyflash/SkyFlash.hpp"

namespace simulation::glue {

struct SimulationGlobals {
    SimulationGlobals();
    SimulationGlobals(const SimulationGlobals&) = delete;
    SimulationGlobals& operator=(const SimulationGlobals&) = delete;

    // BuildBuiltinFireworks: the built-in fireworks, then the burst code over their boxes.
    void BuildBuiltin();

    engine::EngineRandomSource random;  // the engine's one generator
    // The burst sounds go to the engine's sound manager, which draws a volume and a pitch from
    // the engine's generator for every sound it accepts.
    ShowSounds sounds;
    SkyFlash skyFlash;
    ShowScorer scorer;
    engine::SpriteDrawer drawer;
    engine::PaletteLampSlots lampSlots;
    BurstGlow glow;
    StarPool pool;
    std::unique_ptr<builtin::BuiltinFireworks> builtin;
    std::unique_ptr<StarKindHooks> hooks;
    std::unique_ptr<ShowBursts> bursts;
    ShowLauncher launcher;
    // When each item of the playing list was launched (1/100 s after the list's start; -1 not
    // yet), for the engine's test probe.
    std::vector<int32_t> launchTimes;
    // The set pieces of the show, when its request has any (CreateSetPieceShow); the launcher
    // builds and clears them.
    ShowSetPieceEffects setPieceEffects{*this};
    std::unique_ptr<SetPieceShow> setPieces;
    // How their fuse and waterfall sparks look (created with them, handed to the star kinds).
    std::unique_ptr<SetPieceSparkDrawing> setPieceDrawing;
    EngineShowSimulation show;
};

// Builds the globals (after the engine's) and hands the engine its view of them; Destroy takes
// the view back and destroys them.
void CreateSimulationGlobals();
void DestroySimulationGlobals();
[[nodiscard]] SimulationGlobals& Simulation();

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
