// The real engine library, loaded through the platform loader from the program folder, with the
// exports the main program calls and the test probe (probe numbers in EngineProbes.hpp).
#pragma once

#include <cstdint>

#include "model/records/ShowRecords.hpp"
#include "platform/core/Library.hpp"

namespace lumivar_test {

// The engine's exports resolved from one load of the library; a missing export stays null.
struct EngineLibrary {
    using SorbelMainFn = int32_t (*)(int32_t);
    using SetConfigurationFn = int32_t (*)(int32_t, int32_t, int32_t);
    using SetProgramFn = int32_t (*)(ShowRequest*);
    using ProbeFn = int32_t (*)(int32_t);

    // The test probe of a library loaded elsewhere (the program's own load of the engine).
    static ProbeFn ProbeOf(const platform::library::Library& engine) {
        return reinterpret_cast<ProbeFn>(engine.Symbol("LumivarEngineProbe"));
    }

    platform::library::Library library = platform::library::Library::Load("Sorb_Dll.dll");
    SorbelMainFn sorbelMain = reinterpret_cast<SorbelMainFn>(library.Symbol("SorbelMain"));
    SetConfigurationFn setConfiguration =
        reinterpret_cast<SetConfigurationFn>(library.Symbol("SetConfiguration"));
    SetProgramFn setProgram = reinterpret_cast<SetProgramFn>(library.Symbol("SetProgram"));
    ProbeFn probe = ProbeOf(library);

    [[nodiscard]] bool loaded() const { return library.loaded(); }
    [[nodiscard]] bool complete() const {
        return sorbelMain != nullptr && setConfiguration != nullptr && setProgram != nullptr &&
               probe != nullptr;
    }
    void Unload() {
        library.Unload();
        sorbelMain = nullptr;
        setConfiguration = nullptr;
        setProgram = nullptr;
        probe = nullptr;
    }
    // One show as the main program runs it: default qualities, the request, then the run mode.
    int32_t Run(int32_t runMode, ShowRequest* request) {
        (void)setConfiguration(0, 1, 0);
        if (request != nullptr) (void)setProgram(request);
        return sorbelMain(runMode);
    }
    [[nodiscard]] int32_t Probe(int32_t what) const { return probe(what); }
};

}  // namespace lumivar_test
