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
#include "simulation/glue/SimulationProbe.hpp"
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

}  // namespace simulation::glue
