// The plans of the disc's music tracks, made deterministically from the track number. Every
// track runs 2:30 to 3:30 in sections (an intro, verses and choruses with a break between, an
// outro and a closing chord); the two long versions play the piece of the track they lengthen for
// 4:10 or more. The tracks a programme is scored against (2-6) carry an accent at the start of
// every beat window of the scoring's table, and take the tempo and the first bar's place on
// which most of those accents fall on a beat.
#include "tools/assetgen/DiscTrackPlan.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "gradex/EntryTables.hpp"

namespace assetgen::disc {

namespace {

constexpr int kProgressionCount = 6;
constexpr int kPatternCount = 4;

// The long versions and the tracks whose piece they lengthen.
struct LongVersion {
    int track;
    int of;
};
constexpr std::array<LongVersion, 2> kLongVersions{{{19, 6}, {20, 3}}};

constexpr int kShortestSeconds = 150;  // a track's length before rounding up to whole sections
constexpr int kSpreadSeconds = 36;
constexpr int kLongShortestSeconds = 250;
constexpr int kLongSpreadSeconds = 21;

// The scored tracks and the scoring's time unit.
constexpr int kFirstScoredTrack = 2;
constexpr int kLastScoredTrack = 6;
constexpr double kSlotUnitSeconds = 0.01;

// The tempo search for the scored tracks: beats of 0.42 to 0.70 s, an accent within 20 ms of a
// beat falls on it, and among equal fits the beat nearest half a second wins.
constexpr double kShortestBeat = 0.42;
constexpr double kLongestBeat = 0.70;
constexpr double kBeatStep = 0.0005;
constexpr double kOnBeatSeconds = 0.02;
constexpr double kPreferredBeat = 0.5;

// The form: an intro, then verse, chorus, verse, break, chorus again and again, then the outro.
constexpr int kIntroBars = 4;
constexpr int kOutroBars = 4;
struct FormStep {
    SectionKind kind;
    int bars;
};
constexpr std::array<FormStep, 5> kForm{{{SectionKind::Verse, 8},
                                         {SectionKind::Chorus, 8},
                                         {SectionKind::Verse, 8},
                                         {SectionKind::Break, 4},
                                         {SectionKind::Chorus, 8}}};

// The track whose piece `track` plays (itself but for the long versions).
int PieceOf(int track) {
    for (const LongVersion& v : kLongVersions)
        if (v.track == track) return v.of;
    return track;
}

bool IsLongVersion(int track) { return PieceOf(track) != track; }

// The starts of the scoring's beat windows of a scored track, in seconds; windows that can never
// count a launch (their start after their end) carry no accent.
std::vector<double> SlotStarts(int track) {
    std::vector<double> starts;
    if (track < kFirstScoredTrack || track > kLastScoredTrack) return starts;
    const auto index = static_cast<size_t>(track - kFirstScoredTrack);
    for (int s = 0; s < gradex::MusicSlotCount[index]; ++s) {
        const gradex::MusicSlot& slot = gradex::MusicSlots[index][static_cast<size_t>(s)];
        if (slot.from <= slot.to) starts.push_back(slot.from * kSlotUnitSeconds);
    }
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    return starts;
}

// Run for every beat and place tried: optimised even in the debug build.
__attribute__((optimize("O2"))) int OnBeatCount(const std::vector<double>& times, double beat,
                                                double start) {
    int count = 0;
    for (const double t : times) {
        const double offset = std::fmod(t - start + 64 * beat, beat);
        if (std::min(offset, beat - offset) <= kOnBeatSeconds) ++count;
    }
    return count;
}

// The beat and the first bar's place (within one beat of the start) that put most accents on a
// beat.
void FitTempo(const std::vector<double>& accents, TrackPlan& plan) {
    int best = -1;
    const int steps = static_cast<int>(std::lround((kLongestBeat - kShortestBeat) / kBeatStep));
    for (int i = 0; i <= steps; ++i) {
        const double beat = kShortestBeat + i * kBeatStep;
        for (const double t : accents) {
            const double start = std::fmod(t, beat);
            const int count = OnBeatCount(accents, beat, start);
            const bool nearer = std::abs(beat - kPreferredBeat) <
                                std::abs(plan.beatSeconds - kPreferredBeat) - kBeatStep / 2;
            if (count > best || (count == best && nearer)) {
                best = count;
                plan.beatSeconds = beat;
                plan.startSeconds = start;
            }
        }
    }
}

// Sections from the intro to the outro, at least `wanted` bars long in all.
void LayOutSections(int wanted, TrackPlan& plan) {
    plan.sections.clear();
    int bar = 0;
    const auto add = [&](SectionKind kind, int bars) {
        plan.sections.push_back(Section{kind, bar, bars});
        bar += bars;
    };
    add(SectionKind::Intro, kIntroBars);
    for (size_t step = 0; bar + kOutroBars < wanted; step = (step + 1) % kForm.size())
        add(kForm[step].kind, kForm[step].bars);
    add(SectionKind::Outro, kOutroBars);
    plan.bars = bar;
}

}  // namespace

const Section& TrackPlan::SectionOfBar(int bar) const {
    for (const Section& s : sections)
        if (bar < s.firstBar + s.bars) return s;
    return sections.back();
}

TrackPlan PlanOfTrack(int track) {
    const int piece = PieceOf(track);
    Lcg rng{static_cast<uint32_t>(piece) * 2654435761u};
    rng.Next();
    TrackPlan plan;
    plan.piece = piece;
    plan.beatSeconds = 60.0 / (84 + rng.Below(40));
    plan.root = 55 + rng.Below(10);
    plan.minor = rng.Below(3) == 0;
    plan.verseProgression = rng.Below(kProgressionCount);
    plan.chorusProgression =
        (plan.verseProgression + 1 + rng.Below(kProgressionCount - 1)) % kProgressionCount;
    plan.versePattern = rng.Below(kPatternCount);
    plan.chorusPattern = (plan.versePattern + 1 + rng.Below(kPatternCount - 1)) % kPatternCount;
    int seconds = kShortestSeconds + rng.Below(kSpreadSeconds);
    if (IsLongVersion(track)) {
        Lcg longer{static_cast<uint32_t>(track) * 40503u};
        seconds = kLongShortestSeconds + longer.Below(kLongSpreadSeconds);
    }

    plan.accents = SlotStarts(piece);
    if (!plan.accents.empty()) FitTempo(plan.accents, plan);
    const double wanted = (seconds - plan.closingSeconds - plan.startSeconds) / plan.BarSeconds();
    LayOutSections(static_cast<int>(std::ceil(wanted)), plan);
    return plan;
}

}  // namespace assetgen::disc
