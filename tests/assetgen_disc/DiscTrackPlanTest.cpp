#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "gradex/EntryTables.hpp"
#include "gradex/Gradex.hpp"
#include "tests/gradex/ShowTree.hpp"
#include "tools/assetgen/DiscTrackPlan.hpp"

namespace disc = assetgen::disc;

namespace {

constexpr int kFirstScoredTrack = 2;
constexpr int kLastScoredTrack = 6;
constexpr int kMusicTimingMode = 3;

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
            const bool held = std::any_of(plan.accents.begin(), plan.accents.end(), [&](double t) {
                const double at = t * 100;  // the table's 1/100 s
                return at >= slot.from - 1e-6 && at <= slot.to + 1e-6;
            });
            EXPECT_TRUE(held) << "track " << track << " window " << slot.from << "-" << slot.to;
        }
        for (const double t : plan.accents)
            EXPECT_LT(t, plan.BarStart(plan.bars))
                << "track " << track << " accent after the music";
    }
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
        EXPECT_NE(plan.verseProgression, plan.chorusProgression) << "track " << track;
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
            const double t = plan.accents[i * plan.accents.size() / kLaunches];
            tree.Launch(nullptr, static_cast<int32_t>(std::lround(t * 100)));
        }
        const int32_t onAccents = GetShootingTimingScore(tree.Entry(track), kMusicTimingMode);

        const auto last = static_cast<int32_t>(std::lround(plan.accents.back() * 100));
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
