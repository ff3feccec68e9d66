/*
 * Mixes notes and drum hits into a mono buffer. A voice's wavetables are built once, and each note
 * then reads the one table that suits its pitch, while drums are made sample by sample from a sine
 * and noise. Both add to what the buffer holds, move a start before zero to zero and cut off at
 * the buffer's end without lengthening it.
 */
#include "tools/assetgen/DiscSynth.hpp"

#include <algorithm>
#include <cmath>

// The loops over samples run tens of millions of times at every build; they stay optimised in the
// unoptimised debug build so the assets are made in a few seconds.
#define DISC_SAMPLE_LOOP __attribute__((optimize("O2")))

namespace assetgen::disc {

namespace {

constexpr double kTau = 6.283185307179586;
// Harmonics are kept up to this share of half the sample rate.
constexpr double kHighestShare = 0.9;

struct DrumSound {
    double seconds;  // length
    double level;
    double decay;      // per second, exponential
    double noise;      // share of white noise
    bool bright;       // high-passed noise
    double toneHz;     // the sine's pitch at the end of its fall, 0 for none
    double fallHz;     // how far above toneHz it starts
    double fallDecay;  // per second
};

// The rows are looked up by the value of Drum, so their order must follow that enum. A hit stops
// at its length with no release, so the decay has to make it quiet by then: the kick ends at
// exp(-9 * 0.35), about 4% of its level.
constexpr std::array<DrumSound, 6> kDrums{{
    {0.35, 0.40, 9.0, 0.0, false, 50.0, 100.0, 30.0},  // kick
    {0.25, 0.16, 22.0, 0.7, false, 190.0, 0.0, 0.0},   // snare
    {0.08, 0.07, 70.0, 1.0, true, 0.0, 0.0, 0.0},      // hat
    {1.60, 0.13, 3.5, 1.0, true, 0.0, 0.0, 0.0},       // crash
    {0.50, 0.09, 7.0, 1.0, true, 0.0, 0.0, 0.0},       // splash
    {0.06, 0.10, 60.0, 0.5, true, 800.0, 0.0, 0.0},    // rim
}};

}  // namespace

VoiceTables::VoiceTables(const Voice& voice) : voice_(voice) {
    // Table k sums the first k + 1 harmonics, which lets ForPitch choose by count.
    for (size_t count = 1; count <= voice.harmonics.size(); ++count) {
        Wavetable& table = tables_.emplace_back();
        for (int i = 0; i < kTableSize; ++i) {
            double v = 0;
            for (size_t h = 0; h < count; ++h)
                v += voice.harmonics[h] *
                     std::sin(kTau * static_cast<double>(h + 1) * i / kTableSize);
            table[static_cast<size_t>(i)] = static_cast<float>(v);
        }
    }
}

const Wavetable& VoiceTables::ForPitch(double hz) const {
    // How many harmonics stay below the limit; higher ones would fold back as false tones. A pitch
    // of a tenth of kRate gives 4.5, so four are used. The fundamental is kept however high the
    // note.
    const double fits = kHighestShare * kRate / 2 / hz;
    const auto count = std::clamp<size_t>(static_cast<size_t>(fits), 1, tables_.size());
    return tables_[count - 1];
}

double Hz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

DISC_SAMPLE_LOOP void AddNote(std::vector<float>& mix, const VoiceTables& voice, double start,
                              double length, int midi, double velocity) {
    const Voice& in = voice.GetVoice();
    const auto first = static_cast<size_t>(std::max(0.0, start) * kRate);
    if (first >= mix.size()) return;
    const size_t count = std::min(static_cast<size_t>(length * kRate), mix.size() - first);
    // At least one sample, because the ramp divides by it.
    const size_t attack = std::max<size_t>(1, static_cast<size_t>(in.attack * kRate));
    // A fortieth of a second, or the whole note if that is shorter, fades the end so that it does
    // not click.
    const size_t release = std::min<size_t>(count, kRate / 40);
    const double hz = Hz(midi);
    // The phase is a 32-bit fraction of a cycle, so its unsigned overflow is the wrap to the next
    // cycle and its top kTableBits are the table index. A pitch of a quarter of kRate steps by
    // 2^30, four samples to a cycle.
    const auto step = static_cast<uint32_t>(hz / kRate * 4294967296.0);
    const auto fall = static_cast<float>(std::exp(-in.decay / kRate));
    const auto peak = static_cast<float>(in.level * velocity);
    float* out = mix.data() + first;
    const float* wave = voice.ForPitch(hz).data();
    uint32_t phase = 0;
    float env = peak;
    // The decay waits until the attack is over. In a short note the attack and the release may
    // overlap, and then both factors apply.
    for (size_t i = 0; i < count; ++i, phase += step) {
        float gain = env;
        if (i < attack)
            gain *= static_cast<float>(i) / static_cast<float>(attack);
        else
            env *= fall;
        if (i + release > count)
            gain *= static_cast<float>(count - i) / static_cast<float>(release);
        out[i] += gain * wave[phase >> (32 - kTableBits)];
    }
}

DISC_SAMPLE_LOOP void AddDrum(std::vector<float>& mix, double start, Drum drum, double velocity,
                              uint32_t seed) {
    const DrumSound& d = kDrums[static_cast<size_t>(drum)];
    const auto first = static_cast<size_t>(std::max(0.0, start) * kRate);
    if (first >= mix.size()) return;
    const size_t count = std::min(static_cast<size_t>(d.seconds * kRate), mix.size() - first);
    const auto fall = static_cast<float>(std::exp(-d.decay / kRate));
    const auto pitchFall = static_cast<float>(std::exp(-d.fallDecay / kRate));
    float env = static_cast<float>(d.level * velocity);
    float sweep = static_cast<float>(d.fallHz);
    const auto noiseShare = static_cast<float>(d.noise);
    const float toneShare = 1.0f - noiseShare;
    Lcg rng{seed};
    float previous = 0;
    double phase = 0;
    float* out = mix.data() + first;
    for (size_t i = 0; i < count; ++i) {
        float noise = static_cast<float>(rng.Next() & 0xFFFF) / 32768.0f - 1.0f;
        if (d.bright) {
            // The difference between neighbouring samples weakens the low frequencies. It can
            // reach twice the noise's range, hence the half.
            const float high = noise - previous;
            previous = noise;
            noise = 0.5f * high;
        }
        float tone = 0;
        if (d.toneHz > 0) {
            // The phase is summed in cycles, so the falling pitch bends the sine without jumps.
            // The kick starts at 150 Hz and is near 55 Hz after 0.1 s.
            phase += (d.toneHz + sweep) / kRate;
            sweep *= pitchFall;
            tone = static_cast<float>(std::sin(kTau * phase));
        }
        out[i] += env * (noiseShare * noise + toneShare * tone);
        env *= fall;
    }
}

}  // namespace assetgen::disc
