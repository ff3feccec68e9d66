// The twelve interface sounds of the main program, "data\Se\<name>.wav": short synthesised
// clicks, blips, sweeps and chimes, 16-bit mono PCM at 22050 Hz.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/BinIo.hpp"
#include "platform/core/Fs.hpp"
#include "platform/media/Wave.hpp"
#include "tools/assetgen/AssetRegistry.hpp"

namespace {

constexpr int kRate = 22050;
constexpr double kTau = 6.283185307179586;

struct Voice {
    std::vector<double> samples;

    // A tone gliding from f0 to f1 Hz, starting at `start` s, with an attack and an exponential
    // decay; bell adds the inharmonic partials of a small chime.
    void Tone(double start, double length, double f0, double f1, double level, double decay,
              bool bell = false) {
        const size_t first = static_cast<size_t>(start * kRate);
        const size_t count = static_cast<size_t>(length * kRate);
        if (samples.size() < first + count) samples.resize(first + count, 0.0);
        double phase = 0;
        for (size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double f = f0 + (f1 - f0) * (t / length);
            phase += kTau * f / kRate;
            const double env = std::min(1.0, t / 0.004) * std::exp(-t * decay);
            double v = std::sin(phase);
            if (bell) v = 0.6 * v + 0.25 * std::sin(phase * 2.76) + 0.15 * std::sin(phase * 5.4);
            samples[first + i] += level * env * v;
        }
    }
    // A short filtered noise tick.
    void Tick(double start, double length, double level, uint32_t seed) {
        const size_t first = static_cast<size_t>(start * kRate);
        const size_t count = static_cast<size_t>(length * kRate);
        if (samples.size() < first + count) samples.resize(first + count, 0.0);
        double low = 0;
        for (size_t i = 0; i < count; ++i) {
            seed = seed * 1664525u + 1013904223u;
            const double noise = (static_cast<double>(seed >> 8) / 8388608.0) - 1.0;
            low += 0.35 * (noise - low);
            const double t = static_cast<double>(i) / kRate;
            samples[first + i] += level * std::exp(-t * 300.0) * (noise - low);
        }
    }
};

std::vector<uint8_t> Wave(const Voice& voice) {
    // A few milliseconds of fade at the end so no sound stops with a click.
    std::vector<double> s = voice.samples;
    const size_t fade = std::min<size_t>(s.size(), kRate / 200);
    for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= static_cast<double>(i) / fade;

    std::vector<int16_t> samples;
    samples.reserve(s.size());
    for (const double v : s) {
        samples.push_back(static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32000.0)));
    }
    return platform::sound::EncodeWave16(1, kRate, samples);
}

Voice Make(const std::string& name) {
    Voice v;
    if (name == "hoshi1") {  // a star dropped into place: a soft falling pop
        v.Tone(0, 0.12, 900, 420, 0.55, 30);
    } else if (name == "hoshi2") {  // a fill: a quick rising sparkle
        v.Tone(0.00, 0.09, 1047, 1047, 0.35, 25, true);
        v.Tone(0.05, 0.09, 1319, 1319, 0.35, 25, true);
        v.Tone(0.10, 0.16, 1568, 1568, 0.35, 20, true);
    } else if (name == "hoshi3") {  // picking a star up: a short high blip
        v.Tone(0, 0.07, 1200, 1500, 0.45, 40);
    } else if (name == "spoit1") {  // powder taken with the pipette: a rising sweep
        v.Tone(0, 0.16, 300, 950, 0.45, 12);
    } else if (name == "spoit2") {  // powder put down: a falling sweep
        v.Tone(0, 0.16, 950, 300, 0.45, 12);
    } else if (name == "sorbel") {  // a shell picked: a two-note chime
        v.Tone(0.00, 0.35, 1319, 1319, 0.4, 9, true);
        v.Tone(0.08, 0.40, 1976, 1976, 0.35, 8, true);
    } else if (name == "click") {
        v.Tick(0, 0.025, 0.7, 7);
        v.Tone(0, 0.02, 2000, 1800, 0.25, 200);
    } else if (name == "click2") {
        v.Tone(0, 0.03, 1500, 1400, 0.45, 150);
    } else if (name == "click5") {  // a wood-block knock
        v.Tone(0, 0.05, 820, 760, 0.55, 90);
        v.Tick(0, 0.02, 0.3, 11);
    } else if (name == "cancel") {  // two falling tones
        v.Tone(0.00, 0.10, 660, 660, 0.4, 18);
        v.Tone(0.09, 0.14, 440, 440, 0.4, 16);
    } else if (name == "StarTNG") {  // a finished star: a bright arpeggio
        const double notes[] = {1047, 1319, 1568, 2093};
        for (int i = 0; i < 4; ++i) v.Tone(i * 0.07, 0.45, notes[i], notes[i], 0.28, 7, true);
    } else if (name == "error") {  // a refusal: a low, soft double buzz
        for (int i = 0; i < 2; ++i) {
            v.Tone(i * 0.12, 0.09, 180, 170, 0.35, 10);
            v.Tone(i * 0.12, 0.09, 360, 340, 0.15, 10);
        }
    }
    return v;
}

}  // namespace

ASSETGEN_GENERATOR(model_interface_sounds) {
    const std::filesystem::path folder = programFolder / "data" / "Se";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    bool ok = true;
    for (const char* name : {"hoshi1", "hoshi2", "hoshi3", "spoit1", "spoit2", "sorbel", "click",
                             "click2", "click5", "cancel", "StarTNG", "error"}) {
        const std::vector<uint8_t> bytes = Wave(Make(name));
        if (!platform::fs::WriteFileAtomic(folder / (std::string(name) + ".wav"), bytes)) {
            std::fprintf(stderr, "assetgen: cannot write data/Se/%s.wav\n", name);
            ok = false;
        }
    }
    return ok;
}
