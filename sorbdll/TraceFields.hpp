// The fields the engine library adds to each line of the per-frame trace (LUMIVAR_TRACE; see
// engine/core/FrameTrace.hpp): what the simulation and the engine's own screens hold.
#pragma once

#include <string>

#include "engine/core/Engine.hpp"

namespace sorb_dll {

//     stars=<live star records> launches=<launches of the playing list> bursts=<shell bursts>
//     panelMode=<control panel mode> entry=<control panel entry> saverIndex=<saver rotation>
//     eventTick=<ticks of the event scene, 15 a second>   (only in scenes 144, 160, 161, 162)
void AppendTraceFields(const engine::Engine& engine, std::string& line);

}  // namespace sorb_dll
