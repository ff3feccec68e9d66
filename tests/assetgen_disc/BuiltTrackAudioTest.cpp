// The built music tracks as a listener hears them, decoded by the game's own reader: the scored
// tracks strike each beat window's accent on their beat grid, inside the window and far enough in
// that a launch set on the heard accent at the chart's steps counts; every track plays at one
// loudness with headroom to spare.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "gradex/EntryTables.hpp"
#include "tests/assetgen_disc/TrackAudio.hpp"
#include "tools/assetgen/DiscLoudness.hpp"
#include "tools/assetgen/DiscTrackPlan.hpp"

namespace disc = assetgen::disc;
namespace audio = assetgen_disc_test;

namespace {

constexpr int kFirstScoredTrack = 2;
constexpr int kLastScoredTrack = 6;
constexpr double kSlotUnit = 0.01;  // the scoring table's time unit
constexpr double kChartStep = 0.2;  // the programme chart places launches at these steps
constexpr double kLeadIn = 0.15;    // an accent this far into its window, or a third of it
constexpr double kOnGrid = 0.025;   // an onset this near a grid point falls on it
constexpr double kLoudnessSpread = 1.0;
constexpr double kHighestPeak = -1.0;

struct Window {
    double from, to;
};

// The windows of the scoring table that can count a launch.
std::vector<Window> CountableWindows(int track) {
    std::vector<Window> windows;
    const auto index = static_cast<size_t>(track - kFirstScoredTrack);
    for (int s = 0; s < gradex::MusicSlotCount[index]; ++s) {
        const gradex::MusicSlot& slot = gradex::MusicSlots[index][static_cast<size_t>(s)];
        if (slot.from <= slot.to) windows.push_back({slot.from * kSlotUnit, slot.to * kSlotUnit});
    }
    return windows;
}

struct AccentCounts {
    int windows = 0, inside = 0, farEnoughIn = 0, chartCounts = 0, onBeat = 0, onGrid = 0;
};

AccentCounts MeasureAccents(int track, const audio::TrackAudio& decoded) {
    const disc::TrackPlan plan = disc::PlanOfTrack(track);
    AccentCounts c;
    for (const Window& w : CountableWindows(track)) {
        ++c.windows;
        const double lead = std::min(kLeadIn, (w.to - w.from) / 3);
        const double onset = audio::StrongestOnset(decoded, w.from, w.to);
        const double step = std::round(onset / kChartStep) * kChartStep;
        const bool inside = onset >= w.from && onset <= w.to;
        c.inside += inside;
        c.farEnoughIn += inside && onset >= w.from + lead - kOnGrid;
        c.chartCounts += step >= w.from - 1e-9 && step <= w.to + 1e-9;
        c.onBeat += plan.OffGrid(onset, 1) <= kOnGrid;
        c.onGrid += plan.OffGrid(onset) <= kOnGrid;
        EXPECT_TRUE(inside && onset >= w.from + lead - kOnGrid)
            << "track " << track << ": window " << w.from << "-" << w.to << ", accent at " << onset;
        EXPECT_LE(plan.OffGrid(onset), kOnGrid)
            << "track " << track << ": accent at " << onset << " off the grid";
    }
    return c;
}

}  // namespace

TEST(BuiltTrackAudio, TheScoredTracksStrikeEveryAccentOnTheirGridWellInsideItsWindow) {
    std::printf(
        "| track | tempo (bpm) | windows | strongest onset inside | well inside | "
        "chart step inside | on a beat | on the grid |\n");
    for (int track = kFirstScoredTrack; track <= kLastScoredTrack; ++track) {
        const audio::TrackAudio decoded = audio::DecodeTrack(track);
        ASSERT_FALSE(decoded.samples.empty()) << "track " << track;
        const AccentCounts c = MeasureAccents(track, decoded);
        std::printf("| %d | %.1f | %d | %d | %d | %d | %d | %d |\n", track,
                    60 / disc::PlanOfTrack(track).beatSeconds, c.windows, c.inside, c.farEnoughIn,
                    c.chartCounts, c.onBeat, c.onGrid);
    }
}

TEST(BuiltTrackAudio, EveryTrackPlaysAtOneLoudnessWithHeadroom) {
    double quietest = 0, loudest = -100;
    std::printf("| track | loudness (LUFS) | peak (dBFS) |\n");
    for (int track = disc::kFirstTrack; track <= disc::kLastTrack; ++track) {
        const audio::TrackAudio decoded = audio::DecodeTrack(track);
        ASSERT_FALSE(decoded.samples.empty()) << "track " << track;
        const double loudness = disc::IntegratedLoudness(decoded.samples, decoded.rate);
        const double peak = audio::PeakDbfs(decoded);
        std::printf("| %d | %.1f | %.1f |\n", track, loudness, peak);
        quietest = std::min(quietest, loudness);
        loudest = std::max(loudest, loudness);
        EXPECT_LT(peak, kHighestPeak) << "track " << track;
    }
    EXPECT_LE(loudest - quietest, kLoudnessSpread);
}
