#include "tools/assetgen/DiscComposer.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "tools/assetgen/DiscMastering.hpp"
#include "tools/assetgen/DiscSynth.hpp"
#include "tools/assetgen/DiscTrackStyle.hpp"

namespace assetgen::disc {

namespace {

constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};

// Arpeggio patterns over the chord's tones 0-2 and their octaves 3-5, one to an eighth (a bar of
// three beats plays the first six).
constexpr std::array<std::array<int, 8>, kArpPatternCount> kPatterns = {{
    {0, 1, 2, 3, 4, 5, 4, 3},
    {0, 2, 1, 3, 2, 4, 3, 5},
    {0, 1, 2, 1, 3, 2, 4, 2},
    {2, 1, 0, 1, 2, 3, 4, 3},
    {0, 3, 1, 4, 2, 5, 1, 4},
    {3, 2, 1, 0, 1, 2, 3, 5},
}};

// Drum grooves, an eighth to a letter: the kick, the snare (S) or rim (R), the hat (h).
struct Groove {
    std::string_view kick, snare, hat;
};
constexpr std::array<Groove, kGrooveCount> kFourGrooves{{
    {"K...K.K.", "..S...S.", "hhhhhhhh"},  // backbeat
    {"K.K.K.K.", "..S...S.", ".h.h.h.h"},  // four to the floor
    {"K......K", "....S...", "h.h.h.h."},  // half time
    {"K..KK..K", "R..R..R.", "hhhhhhhh"},  // clave-like
}};
constexpr std::array<Groove, kGrooveCount> kThreeGrooves{{
    {"K.....", "..S.S.", "hhhhhh"},  // waltz
    {"K...K.", "..S...", "h.h.h."},
    {"K..K..", "..R..R", "hhhhhh"},
    {"K.....", "R.R.R.", ".h.h.h"},
}};

// The tune's register in scale steps above the tonic, and where each phrase begins.
constexpr int kTuneLow[2] = {4, 7};  // verse, chorus
constexpr int kTuneHigh[2] = {11, 14};
constexpr int kTuneStart[2] = {7, 9};
constexpr int kHighestArpStep = 14;
// How far the band drops back before an accent, and how soon before the beat it starts to.
constexpr float kHoldBackGain = 0.5f;
constexpr double kHoldBackLead = 0.04;

class Composer {
  public:
    explicit Composer(const TrackPlan& plan)
        : plan_(plan),
          seed_(static_cast<uint32_t>(plan.piece) * 977u),
          mix_(static_cast<size_t>(plan.Seconds() * kRate), 0.0f),
          pad_(plan.pad),
          arp_(plan.arp),
          bass_(plan.bass),
          lead_(plan.lead) {}

    std::vector<float> Play() {
        for (int b = 0; b < plan_.bars; ++b) PlayBar(b);
        for (const Accent& accent : plan_.accents) HoldBack(accent.seconds);
        for (size_t i = 0; i < plan_.accents.size(); ++i) PlayAccent(plan_.accents[i], i);
        PlayClosing();
        Master(mix_, kRate, static_cast<size_t>(0.75 * plan_.beatSeconds * kRate));
        return std::move(mix_);
    }

  private:
    int ScaleNote(int step) const {
        const auto& scale = plan_.minor ? kMinor : kMajor;
        const int octave = step >= 0 ? step / 7 : (step - 6) / 7;
        return plan_.root + 12 * octave + scale[static_cast<size_t>(step - 7 * octave)];
    }

    static bool IsChordTone(int step, int degree) {
        const int rel = ((step - degree) % 7 + 7) % 7;
        return rel == 0 || rel == 2 || rel == 4;
    }

    int Eighths() const { return 2 * plan_.beatsPerBar; }
    double Eighth() const { return plan_.beatSeconds / 2; }

    void PlayBar(int b) {
        const Section& section = plan_.SectionOfBar(b);
        const int inSection = b - section.firstBar;
        const double at = plan_.BarStart(b);
        const int degree = plan_.DegreeOfBar(b);
        const int tones[3] = {degree, degree + 2, degree + 4};
        const bool outro = section.kind == SectionKind::Outro;
        const bool bridge = section.kind == SectionKind::Bridge;
        const double fade = outro ? 1.0 - 0.18 * inSection : (bridge ? 0.8 : 1.0);

        // The pads keep close to the tonic: chords from the fifth degree up sit an octave lower.
        const int padShift = degree >= 4 ? -7 : 0;
        for (const int t : tones)
            AddNote(mix_, pad_, at, plan_.BarSeconds() + 0.35, ScaleNote(t + padShift), fade);

        PlayBass(section, at, degree, b, fade);
        const bool arpeggio = !bridge && !(section.kind == SectionKind::Intro && inSection == 0);
        if (arpeggio) {
            const auto& pattern = kPatterns[static_cast<size_t>(
                plan_.arpPatterns[static_cast<size_t>(section.kind)])];
            for (int i = 0; i < Eighths(); ++i) {
                const int p = pattern[static_cast<size_t>(i)];
                int step = tones[p % 3] + 7 * (p / 3) + 7;
                while (step > kHighestArpStep) step -= 7;  // no shrill notes
                AddNote(mix_, arp_, at + i * Eighth(), 0.9, ScaleNote(step),
                        (i % 2 ? 0.7 : 1.0) * fade);
            }
        }
        if (section.kind == SectionKind::Verse || section.kind == SectionKind::Chorus)
            PlayTune(section, inSection, at, degree);
        PlayDrums(section, at, fade);
    }

    void PlayBass(const Section& section, double at, int degree, int b, double fade) {
        const int note = ScaleNote(degree - 7);
        const double beat = plan_.beatSeconds;
        const int beats = plan_.beatsPerBar;
        if (section.kind == SectionKind::Bridge) {
            AddNote(mix_, bass_, at, plan_.BarSeconds(), note, 0.8);
        } else if (section.kind == SectionKind::Chorus) {
            for (int i = 0; i < beats; ++i)
                AddNote(mix_, bass_, at + i * beat, beat, i % 2 ? note + 7 : note);
        } else {
            // The root for two beats, then the root or the fifth for the rest of the bar.
            AddNote(mix_, bass_, at, 2 * beat, note, fade);
            AddNote(mix_, bass_, at + 2 * beat, (beats - 2) * beat,
                    ScaleNote(degree - 7 + (b % 2 ? 4 : 0)), fade);
        }
    }

    // The section's phrase over each pair of bars: its rhythm and its contour, the notes on the
    // beats drawn to the nearest tone of the chord; in the chorus higher and doubled by the
    // arpeggio's instrument.
    void PlayTune(const Section& section, int inSection, double at, int degree) {
        const bool chorus = section.kind == SectionKind::Chorus;
        const Phrase& phrase = chorus ? plan_.chorusTune : plan_.verseTune;
        const int half = inSection % 2;
        if (half == 0) tuneStep_ = kTuneStart[chorus];
        const int eighths = Eighths();
        for (int i = 0; i < eighths; ++i) {
            const auto slot = static_cast<size_t>(half * eighths + i);
            if (!phrase.starts[slot]) continue;
            tuneStep_ += phrase.moves[slot];
            if (i % 2 == 0) {
                for (int d = 0; d < 3 && !IsChordTone(tuneStep_, degree); ++d)
                    tuneStep_ += IsChordTone(tuneStep_ - 1, degree) ? -1 : 1;
            }
            tuneStep_ = std::clamp(tuneStep_, kTuneLow[chorus], kTuneHigh[chorus]);
            int length = 1;
            while (i + length < eighths && length < 4 &&
                   !phrase.starts[slot + static_cast<size_t>(length)])
                ++length;
            const int note = ScaleNote(tuneStep_) + 12;
            const double start = at + i * Eighth();
            AddNote(mix_, lead_, start, length * Eighth() + 0.05, note);
            if (chorus) AddNote(mix_, arp_, start, length * Eighth(), note, 0.4);
        }
    }

    void PlayDrums(const Section& section, double at, double fade) {
        if (section.kind == SectionKind::Intro) return;
        const auto& grooves = plan_.beatsPerBar == 3 ? kThreeGrooves : kFourGrooves;
        const Groove& g = grooves[static_cast<size_t>(plan_.groove)];
        const bool full = section.kind == SectionKind::Chorus;
        const double level = full ? 1.0 : (section.kind == SectionKind::Bridge ? 0.35 : 0.6) * fade;
        for (int i = 0; i < Eighths(); ++i) {
            const auto s = static_cast<size_t>(i);
            const double t = at + i * Eighth();
            if (g.hat[s] == 'h')
                AddDrum(mix_, t, Drum::Hat, (i % 2 ? 0.6 : 1.0) * level, NextSeed());
            if (section.kind == SectionKind::Bridge) continue;
            if (g.kick[s] == 'K') AddDrum(mix_, t, Drum::Kick, full ? 1.0 : 0.6 * fade, NextSeed());
            if (!full) continue;
            if (g.snare[s] == 'S') AddDrum(mix_, t, Drum::Snare, 1.0, NextSeed());
            if (g.snare[s] == 'R') AddDrum(mix_, t, Drum::Rim, 1.0, NextSeed());
        }
    }

    // The band drops back for the beat before an accent, so that the accent stands out as the
    // strongest hit around it.
    void HoldBack(double at) {
        const double from = at - plan_.beatSeconds - kHoldBackLead;
        const auto first = static_cast<size_t>(std::max(0.0, from) * kRate);
        const auto last = std::min(mix_.size(), static_cast<size_t>(std::max(0.0, at) * kRate));
        const auto ramp = static_cast<size_t>(kHoldBackLead * kRate);
        for (size_t i = first; i < last; ++i) {
            const float into =
                std::min(1.0f, static_cast<float>(i - first) / static_cast<float>(ramp));
            mix_[i] *= 1.0f - (1.0f - kHoldBackGain) * into;
        }
    }

    // A crash (or a short splash while the last crash rings), a kick and the chord of the moment
    // struck on the arpeggio's instrument.
    void PlayAccent(const Accent& accent, size_t index) {
        AddDrum(mix_, accent.seconds, accent.crash ? Drum::Crash : Drum::Splash, 1.0, NextSeed());
        AddDrum(mix_, accent.seconds, Drum::Kick, 1.25, NextSeed());
        const int bar =
            std::clamp(static_cast<int>((accent.seconds - plan_.startSeconds) / plan_.BarSeconds()),
                       0, plan_.bars - 1);
        const int degree = plan_.DegreeOfBar(bar);
        const int octave = index % 2 ? 7 : 0;
        for (const int t : {degree, degree + 2, degree + 4})
            AddNote(mix_, arp_, accent.seconds, 1.2, ScaleNote(t + octave), 1.5);
    }

    // The closing tonic chord, rolled upwards.
    void PlayClosing() {
        const double end = plan_.BarStart(plan_.bars);
        const double closing = plan_.closingSeconds;
        AddNote(mix_, bass_, end, closing, ScaleNote(-7));
        constexpr int kClosingSteps[4] = {0, 2, 4, 7};
        for (int i = 0; i < 4; ++i) {
            const int step = kClosingSteps[i];
            AddNote(mix_, pad_, end, closing, ScaleNote(step));
            AddNote(mix_, arp_, end + i * 0.09, closing - i * 0.09, ScaleNote(step + 7));
        }
        AddDrum(mix_, end, Drum::Crash, 0.8, NextSeed());
    }

    uint32_t NextSeed() { return seed_ = seed_ * 69069u + 1u; }

    const TrackPlan& plan_;
    uint32_t seed_;
    std::vector<float> mix_;
    VoiceTables pad_, arp_, bass_, lead_;
    int tuneStep_ = kTuneStart[0];
};

}  // namespace

std::vector<float> Compose(const TrackPlan& plan) { return Composer(plan).Play(); }

}  // namespace assetgen::disc
