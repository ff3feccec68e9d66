#include "engine/sound/EngineWaveResources.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/core/Text.hpp"
#include "platform/media/Wave.hpp"

namespace engine {
namespace {

constexpr int32_t kRate = 22050;
constexpr size_t kHeaderBytes = 44;  // RIFF header, 16-byte "fmt " chunk, "data" header
constexpr double kTau = 6.283185307179586;

// A RIFF WAVE image of exactly `imageBytes` bytes: 16-bit mono PCM at 22050 Hz, sample i taken
// from `sample(t)` (t in seconds, result -1..1).
template <typename F>
std::vector<uint8_t> MakeImage(size_t imageBytes, F sample) {
    const auto frames = static_cast<uint32_t>((imageBytes - kHeaderBytes) / 2);
    std::vector<int16_t> samples;
    samples.reserve(frames);
    for (uint32_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The last 5 ms fade out so the clip never ends on a step.
        const double tail = std::min(1.0, static_cast<double>(frames - i) / (kRate / 200.0));
        const double v = std::clamp(sample(t) * tail, -1.0, 1.0);
        samples.push_back(static_cast<int16_t>(std::lround(v * 30000.0)));
    }
    return platform::sound::EncodeWave16(1, kRate, samples);
}

// Repeatable white noise, -1..1.
class Noise {
  public:
    double Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / 8388608.0 - 1.0;
    }

  private:
    uint32_t state_ = 0x1234567u;
};

// A bright, dry tick with a short ring.
std::vector<uint8_t> Click() {
    Noise noise;
    return MakeImage(EngineWaveResources::kClickBytes, [&](double t) {
        const double tick = noise.Next() * std::exp(-t * 420.0);
        const double ring = std::sin(kTau * 2400.0 * t) * std::exp(-t * 60.0);
        return 0.7 * tick + 0.3 * ring;
    });
}

// A hollow wooden knock.
std::vector<uint8_t> Click5() {
    Noise noise;
    return MakeImage(EngineWaveResources::kClick5Bytes, [&](double t) {
        const double body = std::sin(kTau * 820.0 * t) * std::exp(-t * 45.0);
        const double overtone = std::sin(kTau * 2050.0 * t) * std::exp(-t * 90.0);
        const double tick = noise.Next() * std::exp(-t * 600.0);
        return 0.55 * body + 0.2 * overtone + 0.25 * tick;
    });
}

}  // namespace

std::optional<std::vector<uint8_t>> EngineWaveResources::FindWave(std::string_view name) const {
    // Resource names compare without regard to case.
    if (platform::text::EqualsNoCaseUtf8(name, "CLICK")) return Click();
    if (platform::text::EqualsNoCaseUtf8(name, "CLICK5")) return Click5();
    return std::nullopt;
}

}  // namespace engine
