// Shared pieces of the sound manager tests: an in-memory resource module, a scripted context and
// WAV images.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/sound/SoundScheduleContext.hpp"
#include "engine/sound/WaveResources.hpp"
#include "tests/support/WavBuilder.hpp"

namespace soundtest {

// A 16-bit PCM image of `frames` frames of a quiet ramp.
inline std::vector<uint8_t> Wav(uint32_t rate = 22050, uint16_t channels = 1,
                                uint32_t frames = 2205) {
    std::vector<uint8_t> data;
    for (uint32_t i = 0; i < frames * channels; ++i) testwav::Put16(data, (i * 37u) & 0x0FFFu);
    testwav::Format format;
    format.channels = channels;
    format.rate = rate;
    return testwav::Wav(format, data);
}

// Resources by name.
class MemoryModule final : public engine::WaveResourceModule {
  public:
    std::map<std::string, std::vector<uint8_t>> waves;
    [[nodiscard]] std::optional<std::vector<uint8_t>> FindWave(
        std::string_view name) const override {
        const auto it = waves.find(std::string(name));
        if (it == waves.end()) return std::nullopt;
        return it->second;
    }
};

// Sky level and run mode as set; random draws from a script (then 0), counted.
class ScriptedContext final : public engine::SoundScheduleContext {
  public:
    int32_t skyLevel = 2;
    int32_t runMode = 0;
    std::deque<int32_t> draws;
    int32_t drawCount = 0;

    [[nodiscard]] int32_t SkyLevel() const override { return skyLevel; }
    [[nodiscard]] int32_t RunMode() const override { return runMode; }
    [[nodiscard]] int32_t Rand() override {
        ++drawCount;
        if (draws.empty()) return 0;
        const int32_t r = draws.front();
        draws.pop_front();
        return r;
    }
};

}  // namespace soundtest
