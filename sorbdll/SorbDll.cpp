#include "sorbdll/SorbDll.hpp"

#include <cstdlib>

#include "engine/core/EngineGlobals.hpp"
#include "engine/core/EngineProbe.hpp"
#include "engine/core/EngineRun.hpp"
#include "platform/core/Ordinals.hpp"
#include "showscreens/glue/ScreenGlobals.hpp"
#include "simulation/glue/SimulationGlobals.hpp"
#include "sorbdll/TraceFields.hpp"

LUMIVAR_ORDINAL_TABLE({1, "SorbelMain"}, {2, "SetConfiguration"}, {3, "SetProgram"})

namespace {

// Set by an exit handler of this library. The handlers of a library run before its unload hook
// when the process exits with the library loaded, and after it when the library is unloaded.
bool g_processExiting = false;

void NoteProcessExit() { g_processExiting = true; }

// Loading the library builds every global object of the engine, then the simulation's, then
// those of the engine's own screens; unloading destroys them in reverse, so every show starts
// from load-time state.
__attribute__((constructor)) void LoadEngineLibrary() {
    engine::CreateEngineGlobals();
    simulation::glue::CreateSimulationGlobals();
    showscreens::glue::CreateScreenGlobals();
    engine::TheEngine().traceFields = &sorb_dll::AppendTraceFields;
    (void)std::atexit(&NoteProcessExit);
}
// A host that returns from main with the library loaded: the static objects of this library and
// of the libraries it uses are gone by now, so the engine's objects, which use them, are left to
// the end of the process.
__attribute__((destructor)) void UnloadEngineLibrary() {
    if (g_processExiting) return;
    showscreens::glue::DestroyScreenGlobals();
    simulation::glue::DestroySimulationGlobals();
    engine::DestroyEngineGlobals();
}

}  // namespace

extern "C" {

int32_t SorbelMain(int32_t runMode) { return engine::SorbelMain(runMode); }

int32_t SetConfiguration(int32_t fireworksQuality, int32_t soundQuality, int32_t gameDisc) {
    return engine::SetConfiguration(fireworksQuality, soundQuality, gameDisc);
}

int32_t SetProgram(ShowRequest* request) { return engine::SetProgram(request); }

int32_t LumivarEngineProbe(int32_t what) {
    if (what >= showscreens::glue::probe::kFirst && what <= showscreens::glue::probe::kLast) {
        return showscreens::glue::ProbeScreens(what);
    }
    if (what >= simulation::glue::probe::kFirst) return simulation::glue::ProbeSimulation(what);
    return engine::ProbeEngine(static_cast<engine::EngineProbe>(what));
}

}  // extern "C"
