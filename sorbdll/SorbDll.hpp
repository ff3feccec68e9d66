// The exports of the show engine library Sorb_Dll, found by name (SorbelMain is ordinal 1,
// SetConfiguration 2, SetProgram 3). The caller loads the library for every show, calls
// SetConfiguration, SetProgram and SorbelMain(0), and unloads it when SorbelMain returns; the
// opening is SorbelMain(1) alone.
#pragma once

#include <cstdint>

#include "model/records/ShowRecords.hpp"

#define SORB_DLL_API __attribute__((visibility("default")))

extern "C" {

// Runs the engine modally in the given run mode (0 show, 1 opening) and returns the run mode the
// run left behind.
SORB_DLL_API int32_t SorbelMain(int32_t runMode);

// Keeps the low 16 bits of both qualities and the game-disc flag for the coming show. Returns 0.
SORB_DLL_API int32_t SetConfiguration(int32_t fireworksQuality, int32_t soundQuality,
                                      int32_t gameDisc);

// Keeps the address of the show request; the records stay the caller's and must stay valid until
// SorbelMain returns. Returns 0.
SORB_DLL_API int32_t SetProgram(ShowRequest* request);

// For tests only: a look at the engine's state (see engine/core/EngineProbe.hpp; 3000-3999 the
// engine's own screens', see showscreens/glue/ScreenGlobals.hpp; from 100 on otherwise the
// simulation's, see simulation/glue/SimulationGlobals.hpp).
SORB_DLL_API int32_t LumivarEngineProbe(int32_t what);

}  // extern "C"
