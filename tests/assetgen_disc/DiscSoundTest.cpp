// The sound of the disc's music before it is encoded: loudness measured as a listener hears it,
// every track mastered to one loudness under the peak ceiling, and notes that play no overtone
// above half the sample rate (which would fold back as a stray off-key tone).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/assetgen/DiscLoudness.hpp"
#include "tools/assetgen/DiscMastering.hpp"
#include "tools/assetgen/DiscSynth.hpp"

namespace disc = assetgen::disc;

namespace {

constexpr double kTau = 6.283185307179586;

std::vector<float> Sine(double hz, double amplitude, double seconds) {
    std::vector<float> s(static_cast<size_t>(seconds * disc::kRate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(amplitude *
                                  std::sin(kTau * hz * static_cast<double>(i) / disc::kRate));
    return s;
}

// The amplitude of the `hz` component of `samples` (Goertzel).
double Component(const std::vector<float>& samples, double hz) {
    const double k = 2 * std::cos(kTau * hz / disc::kRate);
    double s1 = 0, s2 = 0;
    for (const float x : samples) {
        const double s0 = x + k * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - k * s1 * s2;
    return 2 * std::sqrt(std::max(0.0, power)) / static_cast<double>(samples.size());
}

double PeakDb(const std::vector<float>& samples) {
    float peak = 1e-9f;
    for (const float s : samples) peak = std::max(peak, std::abs(s));
    return 20 * std::log10(peak);
}

}  // namespace

TEST(DiscSound, LoudnessOfASineIsItsLevelLessThreeDecibels) {
    EXPECT_NEAR(disc::IntegratedLoudness(Sine(1000, 1.0, 5), disc::kRate), -3.0, 0.3);
    EXPECT_NEAR(disc::IntegratedLoudness(Sine(1000, 0.1, 5), disc::kRate), -23.0, 0.3);
    // Silence after the music does not pull the figure down: the gate leaves it out.
    std::vector<float> withSilence = Sine(1000, 0.1, 5);
    withSilence.resize(withSilence.size() * 3, 0.0f);
    EXPECT_NEAR(disc::IntegratedLoudness(withSilence, disc::kRate), -23.0, 0.3);
    EXPECT_LE(disc::IntegratedLoudness(std::vector<float>(disc::kRate * 2, 0.0f), disc::kRate),
              -70.0);
}

TEST(DiscSound, MasteringBringsQuietAndLoudMusicToOneLoudnessUnderTheCeiling) {
    for (const double amplitude : {0.01, 0.3}) {
        std::vector<float> mix = Sine(220, amplitude, 6);
        // A loud hit in the middle, as an accent would be.
        for (size_t i = 0; i < 2000; ++i)
            mix[3 * disc::kRate + i] += static_cast<float>(8 * amplitude);
        disc::Master(mix, disc::kRate, disc::kRate / 4);
        EXPECT_NEAR(disc::IntegratedLoudness(mix, disc::kRate), disc::kTrackLoudness, 0.5)
            << "amplitude " << amplitude;
        EXPECT_LE(PeakDb(mix), disc::kPeakCeilingDb + 0.01) << "amplitude " << amplitude;
    }
}

TEST(DiscSound, AHighNoteFoldsNoOvertoneBackBelowIt) {
    disc::Voice bright;
    bright.harmonics = {1, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f};
    bright.attack = 0.001;
    bright.decay = 0.1;
    const disc::VoiceTables tables(bright);
    constexpr int kHighE = 112;  // 5274 Hz: its fourth harmonic would fold back to 954 Hz
    std::vector<float> mix(disc::kRate, 0.0f);
    disc::AddNote(mix, tables, 0, 1, kHighE);
    const double note = Component(mix, disc::Hz(kHighE));
    const double folded = Component(mix, disc::kRate - 4 * disc::Hz(kHighE));
    EXPECT_GT(note, 0.01);
    EXPECT_LT(folded, note / 1000);
    // A low note keeps all its harmonics.
    std::fill(mix.begin(), mix.end(), 0.0f);
    disc::AddNote(mix, tables, 0, 1, 45);
    EXPECT_GT(Component(mix, 8 * disc::Hz(45)), Component(mix, disc::Hz(45)) / 20);
}
