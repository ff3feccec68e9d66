// The engine library's own "WAVE" resources: "CLICK" (19,416 bytes) and "CLICK5" (24,114 bytes),
// 16-bit mono clips at 22050 Hz made in memory when first asked for.
#pragma once

#include "engine/sound/WaveResources.hpp"

namespace engine {

class EngineWaveResources final : public WaveResourceModule {
  public:
    static constexpr size_t kClickBytes = 19416;
    static constexpr size_t kClick5Bytes = 24114;

    [[nodiscard]] std::optional<std::vector<uint8_t>> FindWave(
        std::string_view name) const override;
};

}  // namespace engine
