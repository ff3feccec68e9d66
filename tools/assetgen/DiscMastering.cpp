/*
 * Finishes a mix in place, and the order of its steps matters. Echo and fades come first, so that
 * the loudness is measured on what will be heard. The measured value sets one gain for the whole
 * track, and the limiter then holds down the peaks which that gain lifts.
 */
#include "tools/assetgen/DiscMastering.hpp"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/DiscLoudness.hpp"

#define DISC_SAMPLE_LOOP __attribute__((optimize("O2")))

namespace assetgen::disc {

namespace {

constexpr float kEchoShare = 0.28f;
constexpr double kFadeInSeconds = 0.02;
constexpr double kFadeOutSeconds = 1.5;
constexpr double kLimiterAttackSeconds = 0.004;
constexpr double kLimiterReleaseSeconds = 0.15;

DISC_SAMPLE_LOOP void EchoAndFade(std::vector<float>& mix, int rate, size_t delay) {
    float* const m = mix.data();
    const size_t n = mix.size();
    // Running forwards, this reads samples that already carry their echo, so the echo repeats:
    // 0.28 of the sound, then about 0.08, then 0.02.
    for (size_t i = delay; i < n; ++i) m[i] += kEchoShare * m[i - delay];
    const auto fadeIn = static_cast<size_t>(kFadeInSeconds * rate);
    const auto fadeOut = static_cast<size_t>(kFadeOutSeconds * rate);
    for (size_t i = 0; i < n; ++i) {
        float g = 1.0f;
        if (i < fadeIn) g *= static_cast<float>(i) / static_cast<float>(fadeIn);
        if (n - i < fadeOut) g *= static_cast<float>(n - i) / static_cast<float>(fadeOut);
        m[i] *= g;
    }
}

// Scales the mix by `gain`, then lowers it wherever a sample would pass the ceiling: the gain
// falls in a short ramp before such a sample and climbs back slowly after it.
DISC_SAMPLE_LOOP void ScaleAndLimit(std::vector<float>& mix, int rate, float gain) {
    const auto ceiling = static_cast<float>(std::pow(10.0, kPeakCeilingDb / 20));
    const size_t n = mix.size();
    std::vector<float> g(n);
    for (size_t i = 0; i < n; ++i) {
        const float a = std::abs(mix[i] * gain);
        g[i] = a > ceiling ? ceiling / a : 1.0f;
    }
    const auto release = static_cast<float>(1.0 / (kLimiterReleaseSeconds * rate));
    const auto attack = static_cast<float>(1.0 / (kLimiterAttackSeconds * rate));
    // Both passes only ever lower the gain, so the ceiling still holds after them. A peak needing
    // 0.5 makes the gain start down 2 ms ahead and takes 75 ms to recover.
    for (size_t i = 1; i < n; ++i) g[i] = std::min(g[i], g[i - 1] + release);
    for (size_t i = n - 1; i-- > 0;) g[i] = std::min(g[i], g[i + 1] + attack);
    for (size_t i = 0; i < n; ++i) mix[i] *= gain * g[i];
}

}  // namespace

void Master(std::vector<float>& mix, int rate, size_t echoDelay) {
    EchoAndFade(mix, rate, echoDelay);
    const double loudness = IntegratedLoudness(mix, rate);
    // A track at -26 LUFS needs 6 dB, a gain of about 2.
    const auto gain = static_cast<float>(std::pow(10.0, (kTrackLoudness - loudness) / 20));
    ScaleAndLimit(mix, rate, gain);
}

}  // namespace assetgen::disc
