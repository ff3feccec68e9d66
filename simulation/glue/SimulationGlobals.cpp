/*
 * Builds, rebuilds, destroys and probes the one set of simulation objects behind g_simulation.
 * Construction wires the pool and the launcher to the engine's objects but leaves their burst
 * links open; BuildBuiltin fills these in once the fireworks exist. The engine reaches the
 * simulation through a raw pointer to its show member, which is set on creation and withdrawn
 * before destruction. ProbeSimulation reads the counters and lists that these objects keep.
 */
#include "simulation/glue/SimulationGlobals.hpp"

#include <algorithm>

#include "engine/core/EngineGlobals.hpp"
#include "engine/core/LibrarySlot.hpp"

namespace simulation::glue {

namespace {

constinit engine::LibrarySlot<SimulationGlobals> g_simulation;

// Runs from the constructor's initialiser list, so it may only point at members declared before
// the pool, as random, drawer and lampSlots are.
StarPoolContext PoolContext(SimulationGlobals& g) {
    engine::Engine& e = engine::TheEngine();
    StarPoolContext c;
    c.settings = &engine::Settings();
    c.projection = &e.projection;
    c.random = &g.random;
    c.drawer = &g.drawer;
    c.sprites = &e.spriteSets;
    c.lamps = &g.lampSlots;
    return c;  // the hooks and the letter star join with the built-in fireworks
}

// Needs the pool built already, which its place before the launcher in the struct ensures.
LauncherContext LaunchContext(SimulationGlobals& g) {
    engine::Engine& e = engine::TheEngine();
    LauncherContext c;
    c.pool = &g.pool;
    c.camera = &e.camera;
    c.projection = &e.projection;
    c.settings = &engine::Settings();
    c.random = &g.random;
    c.sounds = &g.sounds;
    return c;  // the burster and the built-in shells join with the built-in fireworks
}

}  // namespace

// Members are built in the header's declaration order, whatever the order of this list. The
// engine's globals must exist by now, because the initialisers take references and pointers to
// them.
SimulationGlobals::SimulationGlobals()
    : random(engine::Values().random),
      sounds(engine::Sounds()),
      lampSlots(engine::Palettes()),
      pool(PoolContext(*this)),
      launcher(LaunchContext(*this)),
      show(*this) {}

void SimulationGlobals::BuildBuiltin() {
    engine::Engine& e = engine::TheEngine();
    // Take back the raw pointers before freeing their targets. The bursts hold a reference to the
    // hooks, so they go first, and both are gone before the assignment to builtin frees the old
    // fireworks.
    pool.context().hooks = nullptr;
    launcher.context().burster = nullptr;
    launcher.context().builtin = nullptr;
    bursts.reset();
    hooks.reset();

    builtin = builtin::BuildBuiltinFireworks(engine::Settings(), random, e.camera,
                                             engine::Values().BackgroundIndex);
    BurstServices services;
    services.camera = &e.camera;
    services.skyFlash = &skyFlash;
    services.glow = &glow;
    services.palette = &engine::Palettes();
    services.sounds = &sounds;
    for (int32_t s = 0; s < builtin::kSkyLevels; ++s) {
        services.gravityBySkyLevel[static_cast<size_t>(s)] = builtin->GravityBySkyLevel(s);
    }
    hooks =
        std::make_unique<StarKindHooks>(services, builtin->MakeBurstBoxes(), engine::Settings());
    bursts = std::make_unique<ShowBursts>(*hooks);
    // Pool and launcher share this one object, so shells bursting by either route land in the same
    // counts.
    pool.context().hooks = bursts.get();
    pool.context().letterStarBox = &builtin->letterStarBox;
    launcher.context().burster = bursts.get();
    launcher.context().builtin = builtin.get();
}

void CreateSimulationGlobals() {
    // Clear the old set first: Reset alone would build the new objects while the old ones were
    // still alive.
    DestroySimulationGlobals();
    g_simulation.Reset(std::make_unique<SimulationGlobals>());
    engine::TheEngine().simulation = &g_simulation->show;
}

void DestroySimulationGlobals() {
    if (!g_simulation) return;
    // The engine's globals may already be gone, so they are touched only if they exist. The view
    // is cleared before the object it points into is destroyed.
    if (engine::EngineGlobalsExist()) engine::TheEngine().simulation = nullptr;
    g_simulation.Reset();
}

// Creates the globals on first use, so even a probe can build them. The reference lasts only until
// the next create or destroy.
SimulationGlobals& Simulation() {
    if (!g_simulation) CreateSimulationGlobals();
    return *g_simulation;
}

int32_t ProbeSimulation(int32_t what) {
    const SimulationGlobals& g = Simulation();
    // Probe 1005 reads item 5; an item past the end of the list gives -1, the same as one not yet
    // launched.
    if (what >= probe::kLaunchTime && what < probe::kLaunchTime + probe::kItemLimit) {
        const auto i = static_cast<size_t>(what - probe::kLaunchTime);
        return i < g.launchTimes.size() ? g.launchTimes[i] : -1;
    }
    // Probe 2003 asks for item 3. The count is kept per shell body, so items that share a body all
    // report the same sum. The answer is -1 without burst code, entry, item or shell, and also
    // while the body has not burst.
    if (what >= probe::kBurstStars && what < probe::kBurstStars + probe::kItemLimit) {
        const int32_t i = what - probe::kBurstStars;
        const ShowEntry* entry = g.launcher.entry();
        if (g.bursts == nullptr || entry == nullptr || entry->pLaunch == nullptr ||
            i >= entry->numberLaunch) {
            return -1;
        }
        const Sorbeldama* shell = entry->pLaunch[i].pTama;
        if (shell == nullptr || shell->pSorbeldama == nullptr) return -1;
        return g.bursts->StarsOfBody(shell->pSorbeldama->pHoshibako);
    }
    switch (what) {
        case probe::kBuiltinBuilt:
            return g.builtin != nullptr ? 1 : 0;
        case probe::kStarsAlive: {
            int32_t n = 0;
            for (int32_t i = 0; i < StarPool::kRecordCount; ++i)
                n += g.pool.record(i).IsFree() ? 0 : 1;
            return n;
        }
        case probe::kShellBursts:
            return g.bursts != nullptr ? g.bursts->shellBursts() : 0;
        case probe::kLaunchesMade:
            // A launch at time 0 counts; only the -1 of an unlaunched item is left out.
            return static_cast<int32_t>(std::count_if(g.launchTimes.begin(), g.launchTimes.end(),
                                                      [](int32_t t) { return t >= 0; }));
        case probe::kSoundsAccepted:
            return static_cast<int32_t>(g.sounds.accepted());
        case probe::kSoundsPending:
            return static_cast<int32_t>(g.sounds.pending());
        case probe::kSetPieceShow:
            return g.setPieces != nullptr ? 1 : 0;
        case probe::kSetPieceSlots:
            return g.setPieces != nullptr ? static_cast<int32_t>(g.setPieces->slots().size()) : 0;
        case probe::kSetPiecesFinished:
            // A show without set pieces counts as finished.
            return g.setPieces == nullptr || g.setPieces->IsFinished() ? 1 : 0;
        case probe::kSetPieceVerticesDone: {
            if (g.setPieces == nullptr) return 0;
            int32_t n = 0;
            for (const SetPieceSlot& slot : g.setPieces->slots()) {
                for (const SetPieceVertex& v : slot.graph().vertices()) n += v.done ? 1 : 0;
            }
            return n;
        }
        case probe::kSetPieceSparks:
            return g.setPieceEffects.sparks();
        case probe::kSetPieceStars:
            return g.setPieceEffects.stars();
        default:
            return 0;
    }
}

}  // namespace simulation::glue
