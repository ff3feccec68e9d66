// The game's data disc in the program folder's "disc" folder: the music tracks "Track02.ogg" to
// "Track23.ogg" (track 1 is the disc's data track and has no music), the marker file
// "SorbelDx.1" by which the main program knows the disc, and "sys\sorbel.hsn", by which the
// engine knows it (a copy of the program's key file, written earlier: generators run in name
// order). Each track is 20 to 40 s of gentle synthesised music (a bass line, soft chord pads, an
// arpeggio and a simple tune over a four-chord progression, with a light echo), made
// deterministically from its track number and stored as mono Ogg Vorbis at 22050 Hz.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/Fs.hpp"
#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/DiscTrackPlan.hpp"

namespace {

// The loops over samples run tens of millions of times at every build; they stay optimised in the
// unoptimised debug build so the assets are made in a few seconds.
#define DISC_SAMPLE_LOOP __attribute__((optimize("O2")))

constexpr int kRate = 22050;
constexpr int kFirstTrack = 2;
constexpr int kLastTrack = 23;
constexpr float kVorbisQuality = 0.1f;  // -0.1 (smallest) to 1.0
constexpr double kTau = 6.283185307179586;

// ---- Deterministic choices ----

struct Lcg {
    uint32_t state;
    uint32_t Next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
};

// ---- Instruments: a single-cycle wave, an attack and an exponential decay ----

constexpr int kTableBits = 12;
constexpr int kTableSize = 1 << kTableBits;
using Wavetable = std::array<float, kTableSize>;

// One cycle holding the given harmonic amplitudes (harmonic 1 first).
Wavetable MakeTable(std::initializer_list<double> harmonics) {
    Wavetable table{};
    for (int i = 0; i < kTableSize; ++i) {
        double v = 0;
        int h = 1;
        for (const double a : harmonics) v += a * std::sin(kTau * h++ * i / kTableSize);
        table[static_cast<size_t>(i)] = static_cast<float>(v);
    }
    return table;
}

struct Instrument {
    const Wavetable* table;
    double attack;  // seconds
    double decay;   // per second, exponential
    double level;
};

double Hz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Adds one note to the mix; it ends with a short fade so nothing clicks.
DISC_SAMPLE_LOOP void AddNote(std::vector<float>& mix, const Instrument& in, double start,
                              double length, int midi, double velocity = 1.0) {
    const auto first = static_cast<size_t>(start * kRate);
    if (first >= mix.size()) return;
    const size_t count = std::min(static_cast<size_t>(length * kRate), mix.size() - first);
    const size_t attack = std::max<size_t>(1, static_cast<size_t>(in.attack * kRate));
    const size_t release = std::min<size_t>(count, kRate / 40);
    const auto step = static_cast<uint32_t>(Hz(midi) / kRate * 4294967296.0);
    const auto fall = static_cast<float>(std::exp(-in.decay / kRate));
    const auto peak = static_cast<float>(in.level * velocity);
    float* out = mix.data() + first;
    const float* wave = in.table->data();
    uint32_t phase = 0;
    float env = peak;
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

// Adds a light echo `delay` samples late, fades in over 20 ms and out over the last 1.5 s, and
// scales the peak to 0.7.
DISC_SAMPLE_LOOP void Finish(std::vector<float>& mix, size_t delay) {
    // Plain pointers and arithmetic: the standard library's helpers would not be inlined here.
    float* const m = mix.data();
    const size_t n = mix.size();
    for (size_t i = delay; i < n; ++i) m[i] += 0.28f * m[i - delay];
    float peak = 1e-6f;
    for (size_t i = 0; i < n; ++i) {
        const float a = m[i] < 0 ? -m[i] : m[i];
        if (a > peak) peak = a;
    }
    const float scale = 0.7f / peak;
    const size_t fadeIn = kRate / 50;
    const size_t fadeOut = kRate * 3 / 2;
    for (size_t i = 0; i < n; ++i) {
        float g = scale;
        if (i < fadeIn) g *= static_cast<float>(i) / fadeIn;
        if (n - i < fadeOut) g *= static_cast<float>(n - i) / fadeOut;
        m[i] *= g;
    }
}

// ---- Harmony ----

constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};

// Four-chord progressions as scale degrees (0 = tonic).
constexpr std::array<std::array<int, 4>, 6> kProgressions = {{
    {0, 4, 5, 3},  // I V vi IV
    {5, 3, 0, 4},  // vi IV I V
    {0, 5, 3, 4},  // I vi IV V
    {1, 4, 0, 5},  // ii V I vi
    {0, 3, 4, 3},  // I IV V IV
    {3, 4, 2, 5},  // IV V iii vi
}};

// Arpeggio patterns over the chord's tones 0-2 and their octaves 3-5, eight to a bar.
constexpr std::array<std::array<int, 8>, 4> kPatterns = {{
    {0, 1, 2, 3, 4, 5, 4, 3},
    {0, 2, 1, 3, 2, 4, 3, 5},
    {0, 1, 2, 1, 3, 2, 4, 2},
    {2, 1, 0, 1, 2, 3, 4, 3},
}};

struct Style {
    double bpm;
    int root;  // MIDI note of the tonic, around middle C
    bool minor;
    int progression;
    int pattern;
    double seconds;  // wanted length before the closing chord
};

Style StyleOf(int track) {
    Lcg rng{static_cast<uint32_t>(track) * 2654435761u};
    rng.Next();
    Style s;
    s.bpm = 84 + rng.Below(40);
    s.root = 55 + rng.Below(10);
    s.minor = rng.Below(3) == 0;
    s.progression = rng.Below(static_cast<int>(kProgressions.size()));
    s.pattern = rng.Below(static_cast<int>(kPatterns.size()));
    s.seconds = 17 + rng.Below(12);
    return s;
}

// The MIDI note of scale step `step` (any integer) above the tonic.
int ScaleNote(const Style& s, int step) {
    const auto& scale = s.minor ? kMinor : kMajor;
    const int octave = step >= 0 ? step / 7 : (step - 6) / 7;
    return s.root + 12 * octave + scale[static_cast<size_t>(step - 7 * octave)];
}

// True when scale step `step` is a tone of the triad on `degree`.
bool IsChordTone(int step, int degree) {
    const int rel = ((step - degree) % 7 + 7) % 7;
    return rel == 0 || rel == 2 || rel == 4;
}

// ---- A track ----

// The arpeggio's highest scale step: two octaves above the tonic.
constexpr int kHighestArpStep = 14;

struct Instruments {
    Wavetable soft = MakeTable({1.0, 0.25, 0.08, 0.03});
    Wavetable bell = MakeTable({1.0, 0.45, 0.0, 0.18, 0.0, 0.06});
    Wavetable flute = MakeTable({1.0, 0.12, 0.05});
    Wavetable round = MakeTable({1.0, 0.5, 0.15});
};

std::vector<float> Compose(int track, const Instruments& it) {
    const Style s = StyleOf(track);
    Lcg rng{static_cast<uint32_t>(track) * 40503u + 7u};
    const assetgen::disc::TrackPlan plan = assetgen::disc::PlanOfTrack(track);
    const double beat = plan.beatSeconds;
    const double bar = 4 * beat;
    const int bars = plan.bars;
    const double closing = plan.closingSeconds;
    std::vector<float> mix(static_cast<size_t>((bars * bar + closing) * kRate), 0.0f);

    const Instrument pad{&it.soft, 0.45, 0.35, 0.055};
    const Instrument arp{&it.bell, 0.004, 3.2, 0.085};
    const Instrument bass{&it.round, 0.01, 1.4, 0.16};
    const Instrument tune{&it.flute, 0.03, 0.7, 0.10};
    const auto& progression = kProgressions[static_cast<size_t>(s.progression)];
    const auto& pattern = kPatterns[static_cast<size_t>(s.pattern)];

    int tuneStep = 7 + 2 * rng.Below(2);  // the tune starts on the octave or the tenth
    for (int b = 0; b < bars; ++b) {
        const double at = b * bar;
        const int degree = progression[static_cast<size_t>(b % 4)];
        const int tones[3] = {degree, degree + 2, degree + 4};
        // The pads keep close to the tonic: chords from the fifth degree up sit an octave lower.
        const int padShift = degree >= 4 ? -7 : 0;
        for (const int t : tones) AddNote(mix, pad, at, bar + 0.35, ScaleNote(s, t + padShift));
        AddNote(mix, bass, at, 2 * beat, ScaleNote(s, degree - 7));
        AddNote(mix, bass, at + 2 * beat, 2 * beat, ScaleNote(s, degree - 7 + (b % 2 ? 4 : 0)));
        if (b >= 1) {  // the arpeggio comes in after the first bar
            for (int i = 0; i < 8; ++i) {
                const int p = pattern[static_cast<size_t>(i)];
                int step = tones[p % 3] + 7 * (p / 3) + 7;
                while (step > kHighestArpStep) step -= 7;  // no shrill notes
                AddNote(mix, arp, at + i * beat / 2, 0.9, ScaleNote(s, step), i % 2 ? 0.75 : 1.0);
            }
        }
        if (b >= 4 && b < bars - 2) {  // the tune: chord tones on the beats, a walk between
            for (int i = 0; i < 4; ++i) {
                if (rng.Below(5) == 0) continue;  // a rest now and then
                if (i == 0 || i == 2) {           // move to the nearest chord tone
                    const int toward = rng.Below(2) == 0 ? 1 : -1;
                    for (int d = 0; d < 3; ++d) {
                        if (IsChordTone(tuneStep + toward * d, degree)) {
                            tuneStep += toward * d;
                            break;
                        }
                        if (IsChordTone(tuneStep - toward * d, degree)) {
                            tuneStep -= toward * d;
                            break;
                        }
                    }
                } else {
                    tuneStep += rng.Below(3) - 1;
                }
                tuneStep = std::clamp(tuneStep, 5, 13);
                const double length = rng.Below(3) == 0 ? 2 * beat : beat;
                AddNote(mix, tune, at + i * beat, length, ScaleNote(s, tuneStep) + 12);
            }
        }
    }
    // The closing tonic chord, rolled upwards.
    const double end = bars * bar;
    AddNote(mix, bass, end, closing, ScaleNote(s, -7));
    constexpr int kClosingSteps[4] = {0, 2, 4, 7};
    for (int i = 0; i < 4; ++i) {
        const int step = kClosingSteps[i];
        AddNote(mix, pad, end, closing, ScaleNote(s, step));
        AddNote(mix, arp, end + i * 0.09, closing - i * 0.09, ScaleNote(s, step + 7));
    }

    Finish(mix, static_cast<size_t>(0.75 * beat * kRate));
    return mix;
}

// ---- Ogg Vorbis ----

struct VorbisEncoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    bool ready = false;

    explicit VorbisEncoder(int serial) {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
        if (vorbis_encode_init_vbr(&info, 1, kRate, kVorbisQuality) != 0) return;
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, serial);
        ready = true;
    }
    ~VorbisEncoder() {
        if (ready) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;
};

void AppendPage(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// The samples (mono, -1 to 1) as an Ogg Vorbis file; empty when the encoder refuses.
std::vector<uint8_t> EncodeOgg(std::span<const float> samples, int serial) {
    VorbisEncoder e(serial);
    std::vector<uint8_t> out;
    if (!e.ready) return out;
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &comments, &codebooks);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &comments);
    ogg_stream_packetin(&e.stream, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&e.stream, &page) != 0) AppendPage(out, page);

    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
            vorbis_analysis(&e.block, nullptr);
            vorbis_bitrate_addblock(&e.block);
            while (vorbis_bitrate_flushpacket(&e.dsp, &packet) != 0) {
                ogg_stream_packetin(&e.stream, &packet);
                while (ogg_stream_pageout(&e.stream, &page) != 0) AppendPage(out, page);
            }
        }
    };
    constexpr size_t kChunk = 8192;
    for (size_t at = 0; at < samples.size(); at += kChunk) {
        const size_t n = std::min(kChunk, samples.size() - at);
        float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
        std::memcpy(buffer[0], samples.data() + at, n * sizeof(float));
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
        drain();
    }
    vorbis_analysis_wrote(&e.dsp, 0);
    drain();
    while (ogg_stream_flush(&e.stream, &page) != 0) AppendPage(out, page);
    return out;
}

bool WriteBytes(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
    if (platform::fs::WriteFileAtomic(file, bytes)) return true;
    std::fprintf(stderr, "assetgen: cannot write %s\n", file.string().c_str());
    return false;
}

std::string TrackFileName(int track) {
    char name[16];
    std::snprintf(name, sizeof name, "Track%02d.ogg", track % 100);
    return name;
}

}  // namespace

assetgen::disc::TrackPlan assetgen::disc::PlanOfTrack(int track) {
    const Style s = StyleOf(track);
    TrackPlan plan;
    plan.beatSeconds = 60.0 / s.bpm;
    const double bar = 4 * plan.beatSeconds;
    plan.bars = std::max(4, static_cast<int>(std::lround(s.seconds / bar / 4)) * 4);
    return plan;
}

ASSETGEN_GENERATOR(music_disc) {
    const std::filesystem::path disc = programFolder / "disc";
    std::error_code error;
    std::filesystem::create_directories(disc / "sys", error);
    bool ok = true;

    // The marker file of the game disc; its contents are not read.
    const std::string marker = "Lumivar\r\n";
    ok &= WriteBytes(disc / "SorbelDx.1",
                     std::span(reinterpret_cast<const uint8_t*>(marker.data()), marker.size()));

    const auto keyFile = platform::fs::ReadFile(programFolder / "sys" / "sorbel.hsn");
    if (keyFile) {
        ok &= WriteBytes(disc / "sys" / "sorbel.hsn", *keyFile);
    } else {
        std::fprintf(stderr, "assetgen: no sys/sorbel.hsn to put on the disc\n");
        ok = false;
    }

    const Instruments instruments;
    for (int track = kFirstTrack; track <= kLastTrack; ++track) {
        const std::vector<float> music = Compose(track, instruments);
        const std::vector<uint8_t> ogg = EncodeOgg(music, track);
        if (ogg.empty()) {
            std::fprintf(stderr, "assetgen: the Vorbis encoder refused track %d\n", track);
            ok = false;
            continue;
        }
        ok &= WriteBytes(disc / TrackFileName(track), ogg);
    }
    return ok;
}
