// Read-only looks into the engine's state for tests, answered by the library's test export.
#pragma once

#include <cstdint>

namespace engine {

enum class EngineProbe : int32_t {
    FireworksQuality = 1,
    SoundQuality = 2,
    DiscKind = 3,
    ShowKind = 4,
    RunMode = 5,
    RandomDraw = 6,   // draws one number from the engine's generator
    DisplayOpen = 7,  // 1 while the engine's display exists
    Scene = 8,
    FrameNum = 9,
    LoadError = 10,
    PreviousScene = 11,
    FramesInShow = 12,
};

// The probed value; 0 for an unknown probe.
[[nodiscard]] int32_t ProbeEngine(EngineProbe what);

}  // namespace engine
