// The plan of a music track of the disc: its tempo, its sections of bars, its harmony and the
// accents it carries, so that the composer plays it and other generators write files that follow
// the music (the rhythm game's timing tables).
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen::disc {

// The deterministic choices of the music: a linear congruential generator, its high bits.
struct Lcg {
    uint32_t state;
    uint32_t Next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
};

inline constexpr int kFirstTrack = 2;
inline constexpr int kLastTrack = 23;

// What a stretch of bars plays: the intro (pads, bass, then the arpeggio), the verse (the first
// progression and the tune), the chorus (the second progression, the tune an octave up and the
// drums), the break (pads and a held bass) and the outro (the first progression, thinning out).
enum class SectionKind { Intro, Verse, Chorus, Break, Outro };

struct Section {
    SectionKind kind = SectionKind::Verse;
    int firstBar = 0;
    int bars = 0;
};

struct TrackPlan {
    int piece = kFirstTrack;    // the track whose music this plays: itself, or the one it lengthens
    double beatSeconds = 0.5;   // four beats to the bar
    double startSeconds = 0.0;  // where the first bar begins
    int bars = 4;               // bars before the closing chord
    double closingSeconds = 3.5;
    std::vector<Section> sections;  // in order, covering bars 0 to bars - 1

    // The harmony: the tonic's MIDI note, the scale, two four-chord progressions and two
    // arpeggio patterns (indices into the composer's tables).
    int root = 60;
    bool minor = false;
    int verseProgression = 0;
    int chorusProgression = 1;
    int versePattern = 0;
    int chorusPattern = 1;

    // Seconds from the start at which a drum hit and a chord stab mark the music.
    std::vector<double> accents;

    [[nodiscard]] double BarSeconds() const { return 4 * beatSeconds; }
    [[nodiscard]] double BarStart(int bar) const { return startSeconds + bar * BarSeconds(); }
    // The music's length in seconds.
    [[nodiscard]] double Seconds() const { return BarStart(bars) + closingSeconds; }
    // The section that plays bar `bar`.
    [[nodiscard]] const Section& SectionOfBar(int bar) const;
};

// Track 2-23 of the disc.
[[nodiscard]] TrackPlan PlanOfTrack(int track);

}  // namespace assetgen::disc
