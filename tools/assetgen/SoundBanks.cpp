// The engine's burst sounds, one folder per sound set beside the program: "tidebank1" (22050 Hz
// mono), "tidebank2" (44100 Hz mono) and "tidebank3" (44100 Hz stereo), each holding FUE, OVER,
// LARGE, DON, PAN, PARA, FUKIAGE and RAI as <name>.wav, 16-bit PCM. Synthesised from seeded noise,
// filters and gliding tones, so every build writes the same bytes.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/BinIo.hpp"
#include "platform/core/Fs.hpp"
#include "platform/media/Wave.hpp"
#include "tools/assetgen/AssetRegistry.hpp"

namespace {

constexpr double kTau = 6.283185307179586;

struct SoundSet {
    const char* folder;
    int rate;
    int channels;
};
constexpr std::array<SoundSet, 3> kSoundSets{{
    {"tidebank1", 22050, 1},
    {"tidebank2", 44100, 1},
    {"tidebank3", 44100, 2},
}};

constexpr std::array<const char*, 8> kSoundNames{"FUE", "OVER", "LARGE",   "DON",
                                                 "PAN", "PARA", "FUKIAGE", "RAI"};

// One channel of a sound being built at a given rate.
class Synth {
  public:
    Synth(int rate, uint32_t seed) : rate_(rate), seed_(seed) {}

    // White noise, -1..1, from the synth's own seed.
    double Noise() {
        seed_ = seed_ * 1664525u + 1013904223u;
        return static_cast<double>(seed_ >> 8) / 8388608.0 - 1.0;
    }

    // A low boom: a sine falling from f0 to f1 Hz under low-passed noise, with a fast attack and
    // an exponential decay (`decay` per second).
    void Boom(double start, double length, double f0, double f1, double level, double decay) {
        double phase = 0, low1 = 0, low2 = 0;
        Each(start, length, [&](double t, double& out) {
            const double f = f1 + (f0 - f1) * std::exp(-t * 6.0);
            phase += kTau * f / rate_;
            const double a = Coefficient(180.0 + 900.0 * std::exp(-t * 8.0));
            low1 += a * (Noise() - low1);
            low2 += a * (low1 - low2);
            const double env = std::min(1.0, t / 0.003) * std::exp(-t * decay);
            out += level * env * (0.55 * std::sin(phase) + 1.6 * low2);
        });
    }

    // Noise through a low-pass whose cutoff glides from c0 to c1 Hz; `high` removes what is below
    // the cutoff instead (a hiss). Envelope: linear attack over `attack` s, then the decay.
    void Hiss(double start, double length, double c0, double c1, double level, double attack,
              double decay, bool high) {
        double low1 = 0, low2 = 0;
        Each(start, length, [&](double t, double& out) {
            const double c = c0 * std::pow(c1 / c0, t / length);
            const double a = Coefficient(c);
            const double n = Noise();
            low1 += a * (n - low1);
            low2 += a * (low1 - low2);
            const double v = high ? n - low2 : low2 * 2.5;
            const double env = (attack > 0 ? std::min(1.0, t / attack) : 1.0) *
                               std::exp(-std::max(0.0, t - attack) * decay);
            out += level * env * v;
        });
    }

    // A sharp crack: a few milliseconds of bright noise with a quick ring-down.
    void Crack(double start, double level, double decay) {
        double low = 0;
        Each(start, 0.25, [&](double t, double& out) {
            const double n = Noise();
            low += Coefficient(2500.0) * (n - low);
            out += level * std::exp(-t * decay) * (0.6 * n + 0.8 * low);
        });
    }

    // `count` small pops scattered over `length` s, louder early and thinning out: the crackle of
    // many stars.
    void Crackle(double start, double length, int count, double level) {
        for (int i = 0; i < count; ++i) {
            const double u = (Noise() + 1.0) / 2.0;
            const double at = start + length * u * u;
            const double loud = level * (0.4 + 0.6 * (Noise() + 1.0) / 2.0) * (1.0 - 0.6 * u);
            Crack(at, loud, 180.0 + 120.0 * (Noise() + 1.0));
        }
    }

    // A whistle: a tone gliding from f0 to f1 Hz with a fast warble and a breathy edge.
    void Whistle(double start, double length, double f0, double f1, double level) {
        double phase = 0;
        Each(start, length, [&](double t, double& out) {
            const double x = t / length;
            const double f = f0 + (f1 - f0) * std::sqrt(x) + 25.0 * std::sin(kTau * 28.0 * t);
            phase += kTau * f / rate_;
            const double env = std::min(1.0, t / 0.08) * std::min(1.0, (length - t) / 0.25);
            const double tone = std::sin(phase) + 0.25 * std::sin(2.0 * phase);
            out += level * env * (tone + 0.12 * Noise());
        });
    }

    [[nodiscard]] std::vector<double>& samples() { return samples_; }

  private:
    // One-pole low-pass coefficient for a cutoff in Hz.
    [[nodiscard]] double Coefficient(double cutoff) const {
        return 1.0 - std::exp(-kTau * std::min(cutoff, rate_ * 0.45) / rate_);
    }

    template <typename F>
    void Each(double start, double length, F f) {
        const auto first = static_cast<size_t>(start * rate_);
        const auto count = static_cast<size_t>(length * rate_);
        if (samples_.size() < first + count) samples_.resize(first + count, 0.0);
        for (size_t i = 0; i < count; ++i) f(static_cast<double>(i) / rate_, samples_[first + i]);
    }

    int rate_;
    uint32_t seed_;
    std::vector<double> samples_;
};

// One channel of sound `name`; `seed` differs per channel so a stereo set gets a wide tail.
std::vector<double> Make(const std::string& name, int rate, uint32_t seed) {
    Synth s(rate, seed);
    if (name == "FUE") {  // whistle: a screaming tone that rises as it flies
        s.Whistle(0.0, 1.6, 900.0, 2700.0, 0.45);
        s.Hiss(0.0, 1.6, 3000.0, 7000.0, 0.08, 0.2, 1.0, true);
    } else if (name == "OVER") {  // a round shell bursting overhead: boom and a rolling echo
        s.Boom(0.0, 2.6, 140.0, 45.0, 0.9, 2.2);
        s.Crack(0.0, 0.5, 90.0);
        s.Hiss(0.05, 2.4, 600.0, 150.0, 0.25, 0.15, 1.6, false);
    } else if (name == "LARGE") {  // a great shell: a deeper, longer boom
        s.Boom(0.0, 3.4, 110.0, 32.0, 1.0, 1.4);
        s.Crack(0.0, 0.6, 70.0);
        s.Hiss(0.1, 3.2, 500.0, 100.0, 0.3, 0.3, 1.1, false);
    } else if (name == "DON") {  // a pokamono shell splitting: a short punchy thud
        s.Boom(0.0, 1.4, 180.0, 60.0, 0.95, 4.5);
        s.Crack(0.0, 0.35, 140.0);
    } else if (name == "PAN") {  // one star burst: a dry crack with a little body
        s.Crack(0.0, 0.9, 45.0);
        s.Boom(0.0, 0.8, 260.0, 110.0, 0.4, 9.0);
    } else if (name == "PARA") {  // many bursts at once: a crackling rattle
        s.Crack(0.0, 0.6, 60.0);
        s.Crackle(0.02, 1.3, 48, 0.45);
    } else if (name == "FUKIAGE") {  // a launch: the mortar's thump, then a rising hiss
        s.Boom(0.0, 0.5, 120.0, 55.0, 0.7, 10.0);
        s.Hiss(0.05, 1.5, 700.0, 6500.0, 0.55, 0.9, 5.0, true);
    } else if (name == "RAI") {  // thunder: a hard crack, then a long rumble
        s.Crack(0.0, 1.0, 25.0);
        s.Crackle(0.0, 0.35, 10, 0.5);
        s.Boom(0.02, 2.8, 90.0, 35.0, 0.8, 1.3);
        s.Hiss(0.1, 2.7, 300.0, 80.0, 0.45, 0.5, 1.2, false);
    }
    return std::move(s.samples());
}

// Every channel scaled together to the given peak, with a short fade at the end so no sound
// stops on a step.
void Finish(std::vector<std::vector<double>>& channels, int rate, double level) {
    double peak = 0;
    for (const auto& c : channels)
        for (const double v : c) peak = std::max(peak, std::abs(v));
    const double gain = peak > 0 ? level / peak : 0.0;
    for (auto& c : channels) {
        for (double& v : c) v *= gain;
        const size_t fade = std::min<size_t>(c.size(), static_cast<size_t>(rate / 100));
        for (size_t i = 0; i < fade; ++i) c[c.size() - 1 - i] *= static_cast<double>(i) / fade;
    }
}

std::vector<uint8_t> Wave(const SoundSet& set, const std::string& name) {
    std::vector<std::vector<double>> channels{Make(name, set.rate, 0x5EED1u)};
    if (set.channels == 2) {
        // The same sound with another noise draw, each side mixed a little into the other so both
        // keep the attack while the tails differ.
        std::vector<double> other = Make(name, set.rate, 0x5EED2u);
        std::vector<double>& left = channels[0];
        other.resize(left.size(), 0.0);
        std::vector<double> right(left.size());
        for (size_t i = 0; i < left.size(); ++i) {
            const double a = left[i], b = other[i];
            left[i] = 0.75 * a + 0.25 * b;
            right[i] = 0.75 * b + 0.25 * a;
        }
        channels.push_back(std::move(right));
    }
    // The whistle holds its level for its whole flight; a lower peak keeps it from drowning the
    // bursts around it.
    Finish(channels, set.rate, name == "FUE" ? 0.55 : 0.9);

    const auto frames = static_cast<uint32_t>(channels[0].size());
    const auto sample = [](double v) {
        return static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
    };
    std::vector<int16_t> samples;
    samples.reserve(static_cast<size_t>(frames) * channels.size());
    for (uint32_t i = 0; i < frames; ++i) {
        for (const auto& c : channels) samples.push_back(sample(c[i]));
    }
    return platform::sound::EncodeWave16(static_cast<uint16_t>(set.channels),
                                         static_cast<uint32_t>(set.rate), samples);
}

}  // namespace

ASSETGEN_GENERATOR(engine_sound_banks) {
    bool ok = true;
    for (const SoundSet& set : kSoundSets) {
        const std::filesystem::path folder = programFolder / set.folder;
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        for (const char* name : kSoundNames) {
            const std::vector<uint8_t> bytes = Wave(set, name);
            if (!platform::fs::WriteFileAtomic(folder / (std::string(name) + ".wav"), bytes)) {
                std::fprintf(stderr, "assetgen: cannot write %s/%s.wav\n", set.folder, name);
                ok = false;
            }
        }
    }
    return ok;
}
