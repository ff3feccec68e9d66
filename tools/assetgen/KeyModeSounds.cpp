// The key-launch games' sounds in the resource folder "Chimebox" beside the program: PARTY_PUT
// (a star symbol placed), PARTY_ERROR, PATRY_CANCEL (the library's own spelling), PARTY_MOVE and
// PARTY_OK, as <name>.wav, 16-bit mono PCM at 22050 Hz. Short bell tones built from sines, so
// every build writes the same bytes.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Fs.hpp"
#include "platform/media/Wave.hpp"
#include "tools/assetgen/AssetRegistry.hpp"

namespace {

constexpr double kTau = 6.283185307179586;
constexpr int kRate = 22050;

struct Note {
    double start;   // s
    double length;  // s
    double freq;    // Hz
    double level;
};

struct KeySound {
    const char* name;
    std::vector<Note> notes;
    bool buzz;  // a square-ish tone instead of a bell
};

std::vector<int16_t> Render(const KeySound& s) {
    double end = 0;
    for (const Note& n : s.notes) end = std::max(end, n.start + n.length);
    std::vector<double> mix(static_cast<size_t>(end * kRate) + 1, 0.0);
    for (const Note& n : s.notes) {
        const auto first = static_cast<size_t>(n.start * kRate);
        const auto count = static_cast<size_t>(n.length * kRate);
        for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double env = std::min(1.0, t / 0.004) * std::exp(-t * 9.0) *
                               std::min(1.0, (n.length - t) / 0.01);
            const double p = kTau * n.freq * t;
            const double tone =
                s.buzz ? std::tanh(3.0 * std::sin(p))
                       : std::sin(p) + 0.35 * std::sin(2.76 * p) + 0.15 * std::sin(5.4 * p);
            mix[first + i] += n.level * env * tone;
        }
    }
    double peak = 0;
    for (double v : mix) peak = std::max(peak, std::abs(v));
    const double gain = peak > 0 ? 0.8 / peak : 0.0;
    std::vector<int16_t> out;
    out.reserve(mix.size());
    for (double v : mix)
        out.push_back(static_cast<int16_t>(std::lround(std::clamp(v * gain, -1.0, 1.0) * 32767)));
    return out;
}

}  // namespace

ASSETGEN_GENERATOR(key_mode_sounds) {
    const std::array<KeySound, 5> sounds{{
        {"PARTY_PUT", {{0.0, 0.25, 1318.5, 1.0}}, false},
        {"PARTY_ERROR", {{0.0, 0.12, 196.0, 1.0}, {0.13, 0.2, 174.6, 1.0}}, true},
        {"PATRY_CANCEL", {{0.0, 0.15, 987.8, 1.0}, {0.08, 0.22, 659.3, 0.9}}, false},
        {"PARTY_MOVE", {{0.0, 0.12, 1760.0, 0.7}}, false},
        {"PARTY_OK",
         {{0.0, 0.2, 1046.5, 1.0}, {0.09, 0.25, 1318.5, 1.0}, {0.18, 0.45, 1568.0, 1.0}},
         false},
    }};
    const std::filesystem::path folder = programFolder / "Chimebox";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    bool ok = true;
    for (const KeySound& s : sounds) {
        const std::vector<uint8_t> bytes = platform::sound::EncodeWave16(1, kRate, Render(s));
        if (!platform::fs::WriteFileAtomic(folder / (std::string(s.name) + ".wav"), bytes)) {
            std::fprintf(stderr, "assetgen: cannot write Chimebox/%s.wav\n", s.name);
            ok = false;
        }
    }
    return ok;
}
