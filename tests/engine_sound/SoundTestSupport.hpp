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

namespace soundtest {

inline void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
inline void PutId(std::vector<uint8_t>& out, const char* id) { out.insert(out.end(), id, id + 4); }

// A 16-bit PCM image of `frames` frames of a quiet ramp.
inline std::vector<uint8_t> Wav(uint32_t rate = 22050, uint16_t channels = 1,
                                uint32_t frames = 2205) {
    const uint32_t align = channels * 2u;
    std::vector<uint8_t> out;
    PutId(out, "RIFF");
    Put32(out, 36 + frames * align);
    PutId(out, "WAVE");
    PutId(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, channels);
    Put32(out, rate);
    Put32(out, rate * align);
    Put16(out, align);
    Put16(out, 16);
    PutId(out, "data");
    Put32(out, frames * align);
    for (uint32_t i = 0; i < frames * channels; ++i) Put16(out, (i * 37u) & 0x0FFFu);
    return out;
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
