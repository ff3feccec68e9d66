// Probe numbers of the engine library's test export (LumivarEngineProbe), as the library names
// them: the engine's own, the simulation's (100-2999) and the engine screens' (3000-3999).
#pragma once

#include <cstdint>

#include "engine/core/EngineProbe.hpp"
#include "showscreens/glue/ScreenProbe.hpp"
#include "simulation/glue/SimulationProbe.hpp"

namespace lumivar_test::probe {

constexpr int32_t Number(engine::EngineProbe what) { return static_cast<int32_t>(what); }

// The engine.
inline constexpr int32_t kFireworksQuality = Number(engine::EngineProbe::FireworksQuality);
inline constexpr int32_t kSoundQuality = Number(engine::EngineProbe::SoundQuality);
inline constexpr int32_t kDiscKind = Number(engine::EngineProbe::DiscKind);
inline constexpr int32_t kShowKind = Number(engine::EngineProbe::ShowKind);
inline constexpr int32_t kRunMode = Number(engine::EngineProbe::RunMode);
inline constexpr int32_t kRandomDraw = Number(engine::EngineProbe::RandomDraw);
inline constexpr int32_t kDisplayOpen = Number(engine::EngineProbe::DisplayOpen);
inline constexpr int32_t kScene = Number(engine::EngineProbe::Scene);
inline constexpr int32_t kLoadError = Number(engine::EngineProbe::LoadError);
inline constexpr int32_t kPreviousScene = Number(engine::EngineProbe::PreviousScene);
inline constexpr int32_t kFramesInShow = Number(engine::EngineProbe::FramesInShow);

// The simulation and the engine's screens.
using namespace simulation::glue::probe;
using namespace showscreens::glue::probe;

}  // namespace lumivar_test::probe
