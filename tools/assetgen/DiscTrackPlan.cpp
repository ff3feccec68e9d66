// The plans of the disc's music tracks, drawn deterministically from the piece's number. Every
// track runs 2:30 to 3:30 in sections (an intro, verses, choruses and a bridge in an order drawn
// per piece, an outro and a closing chord); the two long versions play the piece of the track they
// lengthen for 4:10 or more. Each piece draws its own tempo, metre, key, chords, tune, groove and
// instruments. The tracks a programme is scored against (2-6) take the beat grid that puts an
// accent on a beat well inside every beat window of the scoring's table.
#include "tools/assetgen/DiscTrackPlan.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/assetgen/DiscTrackGrid.hpp"
#include "tools/assetgen/DiscTrackStyle.hpp"

namespace assetgen::disc {

namespace {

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

// The scored tracks' beats may stray this far from the piece's own tempo to fit the windows.
constexpr double kTempoLatitude = 0.12;
// A crash rings on; an accent sooner than this after the last crash takes a splash instead.
constexpr double kCrashGapSeconds = 1.5;

int PieceOf(int track) {
    for (const LongVersion& v : kLongVersions)
        if (v.track == track) return v.of;
    return track;
}

// The accents of a scored piece and its beat grid, fitted once for all the plans that ask.
const BeatGrid& GridOfPiece(int piece) {
    static const std::array<BeatGrid, kLastTrack + 1> grids = [] {
        std::array<BeatGrid, kLastTrack + 1> all{};
        for (int p = kFirstTrack; p <= kLastTrack; ++p) {
            const std::vector<BeatWindow> windows = ScoredWindows(p);
            if (windows.empty()) continue;
            const double beat = 60.0 / TempoOfPiece(p);
            all[static_cast<size_t>(p)] = FitBeatGrid(windows, beat, beat * (1 - kTempoLatitude),
                                                      beat * (1 + kTempoLatitude));
        }
        return all;
    }();
    return grids[static_cast<size_t>(piece)];
}

std::vector<Accent> AccentsOf(const std::vector<double>& times) {
    std::vector<Accent> accents;
    double lastCrash = -kCrashGapSeconds;
    for (const double t : times) {
        const bool crash = t - lastCrash >= kCrashGapSeconds;
        if (crash) lastCrash = t;
        accents.push_back({t, crash});
    }
    return accents;
}

}  // namespace

Lcg LcgOf(uint32_t key) {
    // A finaliser that spreads every bit of the key over the whole state.
    uint32_t x = key + 0x9E3779B9u;
    x = (x ^ (x >> 16)) * 0x85EBCA6Bu;
    x = (x ^ (x >> 13)) * 0xC2B2AE35u;
    return Lcg{x ^ (x >> 16)};
}

const Section& TrackPlan::SectionOfBar(int bar) const {
    for (const Section& s : sections)
        if (bar < s.firstBar + s.bars) return s;
    return sections.back();
}

double TrackPlan::OffGrid(double seconds, int parts) const {
    const double step = beatSeconds / parts;
    const double offset = std::fmod(seconds - startSeconds, step);
    const double positive = offset < 0 ? offset + step : offset;
    return std::min(positive, step - positive);
}

int TrackPlan::DegreeOfBar(int bar) const {
    const Section& s = SectionOfBar(bar);
    const auto& cycle = chords[static_cast<size_t>(s.kind)];
    return cycle[static_cast<size_t>((bar - s.firstBar) % static_cast<int>(cycle.size()))];
}

TrackPlan PlanOfTrack(int track) {
    const int piece = PieceOf(track);
    TrackPlan plan;
    plan.piece = piece;
    Lcg rng = LcgOf(static_cast<uint32_t>(piece));
    DrawStyle(rng, plan);
    plan.beatSeconds = 60.0 / TempoOfPiece(piece);

    const BeatGrid& grid = GridOfPiece(piece);
    if (!grid.accents.empty()) {
        plan.beatSeconds = grid.beatSeconds;
        plan.startSeconds = grid.firstBeat;
        plan.accents = AccentsOf(grid.accents);
    }

    int seconds = kShortestSeconds + rng.Below(kSpreadSeconds);
    if (piece != track) {
        Lcg longer = LcgOf(static_cast<uint32_t>(track) * 40503u);
        seconds = kLongShortestSeconds + longer.Below(kLongSpreadSeconds);
    }
    const double wanted = (seconds - plan.closingSeconds - plan.startSeconds) / plan.BarSeconds();
    LayOutForm(rng, static_cast<int>(std::ceil(wanted)), plan);
    return plan;
}

}  // namespace assetgen::disc
