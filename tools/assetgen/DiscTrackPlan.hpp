// The plan of a music track of the disc: its tempo and metre, its sections of bars, its harmony,
// tune, groove and instruments, and the accents it carries, so that the composer plays it and
// other generators write files that follow the music (the rhythm game's timing tables). Every
// choice is drawn per piece, so no two pieces sound alike.
#pragma once

#include <array>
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
    // A number from `low` to `high`.
    double Between(double low, double high) {
        return low + (high - low) * (Next() % 65536) / 65535.0;
    }
};

// A generator whose sequence is unrelated to that of any neighbouring `key`.
[[nodiscard]] Lcg LcgOf(uint32_t key);

inline constexpr int kFirstTrack = 2;
inline constexpr int kLastTrack = 23;
// Accents fall on the beat or on its halves or quarters.
inline constexpr int kBeatParts = 4;

// What a stretch of bars plays: the intro (pads and bass, then the arpeggio), the verse (the
// verse's chords and tune), the chorus (the chorus's chords, the tune higher and the full
// groove), the bridge (its own chords, pads and a held bass) and the outro (the verse's chords,
// thinning out).
enum class SectionKind { Intro, Verse, Chorus, Bridge, Outro };
inline constexpr int kSectionKinds = 5;

struct Section {
    SectionKind kind = SectionKind::Verse;
    int firstBar = 0;
    int bars = 0;
};

// An instrument: the strengths of its first eight harmonics and its envelope.
struct Voice {
    std::array<float, 8> harmonics{};
    double attack = 0.01;  // seconds
    double decay = 1.0;    // per second, exponential
    double level = 0.1;
};

// A tune's phrase over two bars: the eighths on which a note starts and the scale steps it moves
// by from the note before.
struct Phrase {
    std::array<bool, 16> starts{};
    std::array<int8_t, 16> moves{};
};

struct Accent {
    double seconds = 0;
    bool crash = true;  // a crash cymbal, or a short splash when the last crash still rings
};

struct TrackPlan {
    int piece = kFirstTrack;  // the track whose music this plays: itself, or the one it lengthens
    double beatSeconds = 0.5;
    int beatsPerBar = 4;
    double startSeconds = 0.0;  // where the first bar begins
    int bars = 4;               // bars before the closing chord
    double closingSeconds = 3.5;
    std::vector<Section> sections;  // in order, covering bars 0 to bars - 1

    // The harmony: the tonic's MIDI note, the scale and, by section kind, the chord degree of
    // each bar of an eight-bar cycle.
    int root = 60;
    bool minor = false;
    std::array<std::array<int8_t, 8>, kSectionKinds> chords{};

    // The arrangement: the arpeggio's pattern over the chord's tones by section kind (indices into
    // the composer's table), the drum groove, the phrases of the verse and chorus tunes and the
    // four instruments.
    std::array<int, kSectionKinds> arpPatterns{};
    int groove = 0;
    Phrase verseTune, chorusTune;
    Voice pad, arp, bass, lead;

    // The accents, in order: a drum hit and a chord stab mark the music there.
    std::vector<Accent> accents;

    [[nodiscard]] double BarSeconds() const { return beatsPerBar * beatSeconds; }
    [[nodiscard]] double BarStart(int bar) const { return startSeconds + bar * BarSeconds(); }
    // The music's length in seconds.
    [[nodiscard]] double Seconds() const { return BarStart(bars) + closingSeconds; }
    // How far `seconds` lies from the nearest point of the grid of beats divided in `parts`.
    [[nodiscard]] double OffGrid(double seconds, int parts = kBeatParts) const;
    // The section that plays bar `bar`.
    [[nodiscard]] const Section& SectionOfBar(int bar) const;
    // The chord degree of bar `bar`.
    [[nodiscard]] int DegreeOfBar(int bar) const;
};

// Track 2-23 of the disc.
[[nodiscard]] TrackPlan PlanOfTrack(int track);

}  // namespace assetgen::disc
