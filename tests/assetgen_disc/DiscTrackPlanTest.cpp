#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "gradex/EntryTables.hpp"
#include "gradex/Gradex.hpp"
#include "tests/gradex/ShowTree.hpp"
#include "tools/assetgen/DiscTrackGrid.hpp"
#include "tools/assetgen/DiscTrackPlan.hpp"
#include "tools/assetgen/DiscTrackRecipe.hpp"

namespace disc = assetgen::disc;

namespace {

constexpr int kFirstScoredTrack = 2;
constexpr int kLastScoredTrack = 6;
constexpr int kMusicTimingMode = 3;
constexpr double kCrashGapSeconds = 1.5;
const std::map<int, int> kLongVersions{{19, 6}, {20, 3}};

std::vector<gradex::MusicSlot> UsedSlots(int track) {
    const auto index = static_cast<size_t>(track - kFirstScoredTrack);
    const auto& slots = gradex::MusicSlots[index];
    return {slots.begin(), slots.begin() + gradex::MusicSlotCount[index]};
}

}  // namespace

TEST(DiscTrackPlan, EveryBeatWindowOfTheScoredTracksHoldsAnAccent) {
    for (int track = kFirstScoredTrack; track <= kLastScoredTrack; ++track) {
        const disc::TrackPlan plan = disc::PlanOfTrack(track);
        for (const gradex::MusicSlot& slot : UsedSlots(track)) {
            if (slot.from > slot.to) continue;  // never counts a launch
            const bool held = std::any_of(plan.accents.begin(), plan.accents.end(), [&](auto a) {
                const double at = a.seconds * 100;  // the table's 1/100 s
                return at >= slot.from - 1e-6 && at <= slot.to + 1e-6;
            });
            EXPECT_TRUE(held) << "track " << track << " window " << slot.from << "-" << slot.to;
        }
        for (const disc::Accent& a : plan.accents)
            EXPECT_LT(a.seconds, plan.BarStart(plan.bars))
                << "track " << track << " accent after the music";
    }
}

// Each window's accent lies on the track's grid, far enough inside that the chart's step nearest
// to it counts; crashes ring out before the next.
TEST(DiscTrackPlan, AccentsFallOnTheGridWellInsideTheirWindows) {
    for (int track = kFirstScoredTrack; track <= kLastScoredTrack; ++track) {
        const disc::TrackPlan plan = disc::PlanOfTrack(track);
        for (const disc::BeatWindow& w : disc::ScoredWindows(track)) {
            EXPECT_TRUE(std::any_of(plan.accents.begin(), plan.accents.end(),
                                    [&](auto a) { return disc::AccentFitsWindow(a.seconds, w); }))
                << "track " << track << " window " << w.from << "-" << w.to;
        }
        double lastCrash = -kCrashGapSeconds;
        for (const disc::Accent& a : plan.accents) {
            EXPECT_LT(plan.OffGrid(a.seconds), 1e-6) << "track " << track << " at " << a.seconds;
            if (!a.crash) continue;
            EXPECT_GE(a.seconds - lastCrash, kCrashGapSeconds) << "track " << track;
            lastCrash = a.seconds;
        }
    }
    // An accent at a window's very opening, or whose nearest chart step lies outside, does not fit.
    EXPECT_FALSE(disc::AccentFitsWindow(2.56, {2.56, 3.06}));
    EXPECT_FALSE(disc::AccentFitsWindow(2.68, {2.56, 3.06}));  // the step at 2.6 is, but too soon
    EXPECT_TRUE(disc::AccentFitsWindow(2.75, {2.56, 3.06}));
    EXPECT_FALSE(disc::AccentFitsWindow(10.45, {10.0, 10.5}));  // too near the close
}

// No two pieces share a tempo or a sound; a long version plays its piece's music, for much longer.
TEST(DiscTrackPlan, EachPieceIsItsOwnAndTheLongVersionsPlayTheirPiece) {
    std::vector<disc::TrackPlan> plans;
    for (int track = disc::kFirstTrack; track <= disc::kLastTrack; ++track)
        plans.push_back(disc::PlanOfTrack(track));
    for (size_t i = 0; i < plans.size(); ++i) {
        for (size_t j = i + 1; j < plans.size(); ++j) {
            const disc::TrackPlan& a = plans[i];
            const disc::TrackPlan& b = plans[j];
            const auto names = "tracks " + std::to_string(i + 2) + " and " + std::to_string(j + 2);
            if (a.piece == b.piece) {
                EXPECT_GT(std::abs(a.Seconds() - b.Seconds()), 30) << names;
                continue;
            }
            EXPECT_GT(std::abs(60 / a.beatSeconds - 60 / b.beatSeconds), 1.5) << names;
            EXPECT_NE(a.chords, b.chords) << names;
            EXPECT_NE(a.verseTune.moves, b.verseTune.moves) << names;
            EXPECT_NE(a.lead.harmonics, b.lead.harmonics) << names;
        }
    }
    for (const auto& [track, of] : kLongVersions) {
        const disc::TrackPlan& longer = plans[static_cast<size_t>(track - disc::kFirstTrack)];
        const disc::TrackPlan& piece = plans[static_cast<size_t>(of - disc::kFirstTrack)];
        EXPECT_EQ(longer.piece, of);
        EXPECT_EQ(longer.beatSeconds, piece.beatSeconds);
        EXPECT_EQ(longer.chords, piece.chords);
        EXPECT_EQ(longer.verseTune.moves, piece.verseTune.moves);
        EXPECT_EQ(longer.chorusTune.starts, piece.chorusTune.starts);
        EXPECT_EQ(longer.lead.harmonics, piece.lead.harmonics);
        // The long version plays the piece's sections first (the piece may cut its last one
        // short before the outro), then more.
        ASSERT_GT(longer.sections.size(), piece.sections.size());
        for (size_t s = 0; s + 1 < piece.sections.size(); ++s) {
            EXPECT_EQ(longer.sections[s].kind, piece.sections[s].kind) << "track " << track;
            if (s + 2 < piece.sections.size()) {
                EXPECT_EQ(longer.sections[s].bars, piece.sections[s].bars) << "track " << track;
            }
        }
    }
}

// The recipe by which the build knows an unchanged track: the same for the same plan, another
// for another track or for a plan changed anywhere.
TEST(DiscTrackPlan, TheRecipeFollowsEveryChangeOfThePlan) {
    const disc::TrackPlan plan = disc::PlanOfTrack(3);
    EXPECT_EQ(disc::MusicRecipe(plan), disc::MusicRecipe(disc::PlanOfTrack(3)));
    EXPECT_NE(disc::MusicRecipe(plan), disc::MusicRecipe(disc::PlanOfTrack(20)));
    disc::TrackPlan moved = plan;
    moved.accents.back().seconds += 0.01;
    EXPECT_NE(disc::MusicRecipe(plan), disc::MusicRecipe(moved));
    disc::TrackPlan retuned = plan;
    retuned.chorusTune.moves[5] += 1;
    EXPECT_NE(disc::MusicRecipe(plan), disc::MusicRecipe(retuned));
    disc::TrackPlan revoiced = plan;
    revoiced.bass.decay *= 1.01;
    EXPECT_NE(disc::MusicRecipe(plan), disc::MusicRecipe(revoiced));
}

TEST(DiscTrackPlan, SectionsCoverTheBarsFromIntroToOutro) {
    for (int track = disc::kFirstTrack; track <= disc::kLastTrack; ++track) {
        const disc::TrackPlan plan = disc::PlanOfTrack(track);
        ASSERT_GE(plan.sections.size(), 5u) << "track " << track;
        EXPECT_EQ(plan.sections.front().kind, disc::SectionKind::Intro) << "track " << track;
        EXPECT_EQ(plan.sections.back().kind, disc::SectionKind::Outro) << "track " << track;
        int bar = 0;
        bool chorus = false;
        for (const disc::Section& s : plan.sections) {
            EXPECT_EQ(s.firstBar, bar) << "track " << track;
            bar += s.bars;
            chorus |= s.kind == disc::SectionKind::Chorus;
        }
        EXPECT_EQ(bar, plan.bars) << "track " << track;
        EXPECT_TRUE(chorus) << "track " << track;
        EXPECT_NE(plan.chords[static_cast<size_t>(disc::SectionKind::Verse)],
                  plan.chords[static_cast<size_t>(disc::SectionKind::Chorus)])
            << "track " << track;
    }
}

// Launches fired on what the player hears (the accents) earn the music's share of the timing
// score; as many launches fired at random times over the same span earn less on average.
TEST(DiscTrackPlan, LaunchesOnTheAccentsOutscoreRandomLaunches) {
    constexpr size_t kLaunches = 8;
    constexpr int kRandomShows = 200;
    std::mt19937 random(12345);
    for (int track = kFirstScoredTrack; track <= kLastScoredTrack; ++track) {
        const disc::TrackPlan plan = disc::PlanOfTrack(track);
        ASSERT_GE(plan.accents.size(), kLaunches) << "track " << track;
        gradex_test::ShowTree tree;
        for (size_t i = 0; i < kLaunches; ++i) {
            const double t = plan.accents[i * plan.accents.size() / kLaunches].seconds;
            tree.Launch(nullptr, static_cast<int32_t>(std::lround(t * 100)));
        }
        const int32_t onAccents = GetShootingTimingScore(tree.Entry(track), kMusicTimingMode);

        const auto last = static_cast<int32_t>(std::lround(plan.accents.back().seconds * 100));
        std::uniform_int_distribution<int32_t> time(0, last);
        double randomSum = 0;
        for (int show = 0; show < kRandomShows; ++show) {
            std::vector<int32_t> times(kLaunches);
            for (int32_t& t : times) t = time(random);
            std::sort(times.begin(), times.end());
            for (const int32_t t : times) tree.Launch(nullptr, t);
            randomSum += GetShootingTimingScore(tree.Entry(track), kMusicTimingMode);
        }
        EXPECT_GT(onAccents, randomSum / kRandomShows + 5) << "track " << track;
    }
}
