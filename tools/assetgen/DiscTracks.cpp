// The game's data disc in the program folder's "disc" folder: the music tracks "Track02.ogg" to
// "Track23.ogg" (track 1 is the disc's data track and has no music), the marker file
// "SorbelDx.1" by which the main program knows the disc, and "sys\sorbel.hsn", by which the
// engine knows it (a copy of the program's key file, written earlier: generators run in name
// order). Each track is gentle synthesised music played from its plan (a bass line, soft chord
// pads, an arpeggio, a simple tune and, in the choruses, light drums, with a light echo; a drum
// hit and a chord stab on every accent), made deterministically and stored as mono Ogg Vorbis at
// 22050 Hz. The tracks are made on several threads, and a track whose file already holds the
// same music is left as it is.
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/Fs.hpp"
#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/DiscTrackOgg.hpp"
#include "tools/assetgen/DiscTrackPlan.hpp"

namespace {

// The loops over samples run tens of millions of times at every build; they stay optimised in the
// unoptimised debug build so the assets are made in a few seconds.
#define DISC_SAMPLE_LOOP __attribute__((optimize("O2")))

constexpr int kRate = 22050;
constexpr double kTau = 6.283185307179586;

using assetgen::disc::Lcg;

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

// ---- Drums: noise and a falling sine ----

enum class Drum { Kick, Snare, Hat, Crash };

struct DrumSound {
    double seconds;  // length
    double level;
    double decay;      // per second, exponential
    double noise;      // share of white noise (high-passed for the hat and the crash)
    bool bright;       // high-passed noise
    double toneHz;     // the sine's pitch at the end of its fall, 0 for none
    double fallHz;     // how far above toneHz it starts
    double fallDecay;  // per second
};

constexpr std::array<DrumSound, 4> kDrums{{
    {0.35, 0.40, 9.0, 0.0, false, 50.0, 100.0, 30.0},  // kick
    {0.25, 0.16, 22.0, 0.7, false, 190.0, 0.0, 0.0},   // snare
    {0.08, 0.07, 70.0, 1.0, true, 0.0, 0.0, 0.0},      // hat
    {1.60, 0.10, 3.5, 1.0, true, 0.0, 0.0, 0.0},       // crash
}};

DISC_SAMPLE_LOOP void AddDrum(std::vector<float>& mix, double start, Drum drum, double velocity,
                              uint32_t seed) {
    const DrumSound& d = kDrums[static_cast<size_t>(drum)];
    const auto first = static_cast<size_t>(start * kRate);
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
            const float high = noise - previous;
            previous = noise;
            noise = 0.5f * high;
        }
        float tone = 0;
        if (d.toneHz > 0) {
            phase += (d.toneHz + sweep) / kRate;
            sweep *= pitchFall;
            tone = static_cast<float>(std::sin(kTau * phase));
        }
        out[i] += env * (noiseShare * noise + toneShare * tone);
        env *= fall;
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

using Plan = assetgen::disc::TrackPlan;
using assetgen::disc::SectionKind;

// The MIDI note of scale step `step` (any integer) above the tonic.
int ScaleNote(const Plan& p, int step) {
    const auto& scale = p.minor ? kMinor : kMajor;
    const int octave = step >= 0 ? step / 7 : (step - 6) / 7;
    return p.root + 12 * octave + scale[static_cast<size_t>(step - 7 * octave)];
}

// True when scale step `step` is a tone of the triad on `degree`.
bool IsChordTone(int step, int degree) {
    const int rel = ((step - degree) % 7 + 7) % 7;
    return rel == 0 || rel == 2 || rel == 4;
}

// The chord degree of bar `bar`: the verse's progression but in the chorus.
int DegreeOfBar(const Plan& p, int bar) {
    const assetgen::disc::Section& s = p.SectionOfBar(bar);
    const int index = s.kind == SectionKind::Chorus ? p.chorusProgression : p.verseProgression;
    return kProgressions[static_cast<size_t>(index)][static_cast<size_t>((bar - s.firstBar) % 4)];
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

class Composer {
  public:
    // A long version plays the tune and drums of the piece it lengthens, for longer.
    Composer(const assetgen::disc::TrackPlan& plan, const Instruments& it)
        : plan_(plan),
          rng_{static_cast<uint32_t>(plan.piece) * 40503u + 7u},
          seed_(static_cast<uint32_t>(plan.piece) * 977u),
          mix_(static_cast<size_t>(plan_.Seconds() * kRate), 0.0f),
          pad_{&it.soft, 0.45, 0.35, 0.055},
          arp_{&it.bell, 0.004, 3.2, 0.085},
          bass_{&it.round, 0.01, 1.4, 0.16},
          tune_{&it.flute, 0.03, 0.7, 0.10} {}

    std::vector<float> Play() {
        for (int b = 0; b < plan_.bars; ++b) PlayBar(b);
        for (size_t i = 0; i < plan_.accents.size(); ++i) PlayAccent(plan_.accents[i], i);
        PlayClosing();
        Finish(mix_, static_cast<size_t>(0.75 * plan_.beatSeconds * kRate));
        return std::move(mix_);
    }

  private:
    void PlayBar(int b) {
        const assetgen::disc::Section& section = plan_.SectionOfBar(b);
        const int inSection = b - section.firstBar;
        const double beat = plan_.beatSeconds;
        const double bar = plan_.BarSeconds();
        const double at = plan_.BarStart(b);
        const int degree = DegreeOfBar(plan_, b);
        const int tones[3] = {degree, degree + 2, degree + 4};
        // The outro thins out bar by bar.
        const double fade = section.kind == SectionKind::Outro
                                ? 1.0 - 0.18 * inSection
                                : (section.kind == SectionKind::Break ? 0.8 : 1.0);

        // The pads keep close to the tonic: chords from the fifth degree up sit an octave lower.
        const int padShift = degree >= 4 ? -7 : 0;
        for (const int t : tones)
            AddNote(mix_, pad_, at, bar + 0.35, ScaleNote(plan_, t + padShift), fade);

        const int bassNote = ScaleNote(plan_, degree - 7);
        if (section.kind == SectionKind::Break) {
            AddNote(mix_, bass_, at, bar, bassNote, 0.8);
        } else if (section.kind == SectionKind::Chorus) {
            for (int i = 0; i < 4; ++i)
                AddNote(mix_, bass_, at + i * beat, beat, i % 2 ? bassNote + 7 : bassNote);
        } else {
            AddNote(mix_, bass_, at, 2 * beat, bassNote, fade);
            AddNote(mix_, bass_, at + 2 * beat, 2 * beat,
                    ScaleNote(plan_, degree - 7 + (b % 2 ? 4 : 0)), fade);
        }

        const bool arpeggio = section.kind != SectionKind::Break &&
                              !(section.kind == SectionKind::Intro && inSection == 0);
        if (arpeggio) {
            const int patternIndex =
                section.kind == SectionKind::Chorus ? plan_.chorusPattern : plan_.versePattern;
            const auto& pattern = kPatterns[static_cast<size_t>(patternIndex)];
            for (int i = 0; i < 8; ++i) {
                const int p = pattern[static_cast<size_t>(i)];
                int step = tones[p % 3] + 7 * (p / 3) + 7;
                while (step > kHighestArpStep) step -= 7;  // no shrill notes
                AddNote(mix_, arp_, at + i * beat / 2, 0.9, ScaleNote(plan_, step),
                        (i % 2 ? 0.75 : 1.0) * fade);
            }
        }

        if (section.kind == SectionKind::Verse || section.kind == SectionKind::Chorus)
            PlayTune(at, degree, section.kind == SectionKind::Chorus);
        if (section.kind == SectionKind::Chorus) {
            for (int i = 0; i < 4; ++i)
                AddDrum(mix_, at + i * beat, i % 2 ? Drum::Snare : Drum::Kick, 1.0, NextSeed());
        }
        if (section.kind == SectionKind::Verse || section.kind == SectionKind::Chorus) {
            const double level = section.kind == SectionKind::Chorus ? 1.0 : 0.6;
            for (int i = 0; i < 8; ++i)
                AddDrum(mix_, at + i * beat / 2, Drum::Hat, i % 2 ? 0.6 * level : level,
                        NextSeed());
        }
    }

    // The tune: chord tones on the beats, a walk between; in the chorus higher and doubled by a
    // bell an octave up.
    void PlayTune(double at, int degree, bool chorus) {
        const int lowest = chorus ? 7 : 5;
        const int highest = chorus ? 14 : 13;
        tuneStep_ = std::clamp(tuneStep_, lowest, highest);
        for (int i = 0; i < 4; ++i) {
            if (rng_.Below(5) == 0) continue;  // a rest now and then
            if (i == 0 || i == 2) {            // move to the nearest chord tone
                const int toward = rng_.Below(2) == 0 ? 1 : -1;
                for (int d = 0; d < 3; ++d) {
                    if (IsChordTone(tuneStep_ + toward * d, degree)) {
                        tuneStep_ += toward * d;
                        break;
                    }
                    if (IsChordTone(tuneStep_ - toward * d, degree)) {
                        tuneStep_ -= toward * d;
                        break;
                    }
                }
            } else {
                tuneStep_ += rng_.Below(3) - 1;
            }
            tuneStep_ = std::clamp(tuneStep_, lowest, highest);
            const double beat = plan_.beatSeconds;
            const double length = rng_.Below(3) == 0 ? 2 * beat : beat;
            const int note = ScaleNote(plan_, tuneStep_) + 12;
            AddNote(mix_, tune_, at + i * beat, length, note);
            if (chorus) AddNote(mix_, arp_, at + i * beat, length, note + 12, 0.45);
        }
    }

    // A crash, a kick and the chord of the moment struck on the bell.
    void PlayAccent(double at, size_t index) {
        AddDrum(mix_, at, Drum::Crash, 1.0, NextSeed());
        AddDrum(mix_, at, Drum::Kick, 1.1, NextSeed());
        const int bar = std::clamp(static_cast<int>((at - plan_.startSeconds) / plan_.BarSeconds()),
                                   0, plan_.bars - 1);
        const int degree = DegreeOfBar(plan_, bar);
        const int octave = index % 2 ? 7 : 0;
        for (const int t : {degree, degree + 2, degree + 4})
            AddNote(mix_, arp_, at, 1.2, ScaleNote(plan_, t + octave), 1.3);
    }

    // The closing tonic chord, rolled upwards.
    void PlayClosing() {
        const double end = plan_.BarStart(plan_.bars);
        const double closing = plan_.closingSeconds;
        AddNote(mix_, bass_, end, closing, ScaleNote(plan_, -7));
        constexpr int kClosingSteps[4] = {0, 2, 4, 7};
        for (int i = 0; i < 4; ++i) {
            const int step = kClosingSteps[i];
            AddNote(mix_, pad_, end, closing, ScaleNote(plan_, step));
            AddNote(mix_, arp_, end + i * 0.09, closing - i * 0.09, ScaleNote(plan_, step + 7));
        }
        AddDrum(mix_, end, Drum::Crash, 0.8, NextSeed());
    }

    uint32_t NextSeed() { return seed_ = seed_ * 69069u + 1u; }

    Plan plan_;
    Lcg rng_;
    uint32_t seed_;
    std::vector<float> mix_;
    Instrument pad_, arp_, bass_, tune_;
    int tuneStep_ = 7 + 2 * (rng_.Below(2));  // the tune starts on the octave or the tenth
};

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

// Composes a track and writes it unless its file already holds the same music.
bool MakeTrack(const std::filesystem::path& disc, int track, const assetgen::disc::TrackPlan& plan,
               const Instruments& instruments) {
    const std::vector<float> music = Composer(plan, instruments).Play();
    const std::string fingerprint = assetgen::disc::Fingerprint(music, kRate);
    const std::filesystem::path file = disc / TrackFileName(track);
    if (assetgen::disc::HoldsFingerprint(file, fingerprint)) return true;
    const std::vector<uint8_t> ogg = assetgen::disc::EncodeOgg(music, kRate, track, fingerprint);
    if (ogg.empty()) {
        std::fprintf(stderr, "assetgen: the Vorbis encoder refused track %d\n", track);
        return false;
    }
    return WriteBytes(file, ogg);
}

constexpr unsigned kMostThreads = 8;

}  // namespace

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

    // The tracks, each made whole by one thread, the longest first.
    const Instruments instruments;
    struct PlannedTrack {
        int track;
        assetgen::disc::TrackPlan plan;
    };
    std::vector<PlannedTrack> tracks;
    for (int track = assetgen::disc::kFirstTrack; track <= assetgen::disc::kLastTrack; ++track)
        tracks.push_back({track, assetgen::disc::PlanOfTrack(track)});
    std::sort(tracks.begin(), tracks.end(), [](const PlannedTrack& a, const PlannedTrack& b) {
        return a.plan.Seconds() > b.plan.Seconds();
    });
    std::atomic<size_t> next{0};
    std::atomic<bool> allMade{true};
    const unsigned threadCount = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
    {
        std::vector<std::jthread> workers;
        for (unsigned t = 0; t < threadCount; ++t) {
            workers.emplace_back([&] {
                for (size_t i = next++; i < tracks.size(); i = next++)
                    if (!MakeTrack(disc, tracks[i].track, tracks[i].plan, instruments))
                        allMade = false;
            });
        }
    }
    return ok && allMade;
}
