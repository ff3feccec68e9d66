/*
 * Appends simulation and screen values to a trace line the engine is building. The library's load
 * hook stores AppendTraceFields in the engine's traceFields pointer, so its signature must match
 * that pointer. Values come through the same probe functions that LumivarEngineProbe uses.
 */
#include "sorbdll/TraceFields.hpp"

#include "engine/core/FrameTrace.hpp"
#include "engine/core/SceneId.hpp"
#include "showscreens/glue/ScreenGlobals.hpp"
#include "showscreens/scenes/EventScenes.hpp"
#include "simulation/glue/SimulationGlobals.hpp"

namespace sorb_dll {

namespace sim_probe = simulation::glue::probe;
namespace screen_probe = showscreens::glue::probe;

void AppendTraceFields(const engine::Engine& e, std::string& line) {
    using engine::AppendTraceField;
    AppendTraceField(line, "stars", simulation::glue::ProbeSimulation(sim_probe::kStarsAlive));
    AppendTraceField(line, "launches", simulation::glue::ProbeSimulation(sim_probe::kLaunchesMade));
    AppendTraceField(line, "bursts", simulation::glue::ProbeSimulation(sim_probe::kShellBursts));
    AppendTraceField(line, "panelMode", showscreens::glue::ProbeScreens(screen_probe::kPanelMode));
    AppendTraceField(line, "entry", showscreens::glue::ProbeScreens(screen_probe::kEntryIndex));
    AppendTraceField(line, "saverIndex",
                     showscreens::glue::ProbeScreens(screen_probe::kSaverIndex));
    // A length, not the text: two messages of equal length look the same in the trace.
    AppendTraceField(line, "saverMessage",
                     showscreens::glue::ProbeScreens(screen_probe::kSaverMessageLength));
    // The tick is counted from the start time of the current scene and is written for these four
    // scenes only. Other lines lack the field, so find it by name, not by position.
    switch (e.scene) {
        case engine::scene::kStoryMessage:
        case engine::scene::kEnding:
        case engine::scene::kDemo:
        case engine::scene::kStaffRoll:
            AppendTraceField(line, "eventTick", showscreens::EventScenes::Ticks(e.sceneStartTime));
            break;
        default:
            break;
    }
    // The key-launch games add their fields here once they exist: the key-mode manager's state,
    // chosen button and lock, and the running key screen's score, remaining shells and timer.
}

}  // namespace sorb_dll
