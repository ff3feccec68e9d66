/*
 * Checks how a shell layer is divided into rings and how a ring takes stars, by filling or by
 * single drops, and gives them back. Ring shapes and fill counts are pure geometry and are tested
 * with worked numbers. The tests on RingTest go through global state: the open shell, whose
 * section flag decides a star's measured size, and the stock, which can end a fill early. Stars on
 * a ring share the object held by their list entry, so the entry's count has to move with each
 * star placed or returned.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "model/shells/Layer.hpp"
#include "model/shells/Slot.hpp"
#include "tests/model_shells/ShellFixtures.hpp"

using model::RingShape;
using model::TLayer;
using model::TSlot;
using model::TSorbelStar;
using shells::Kake;

namespace {

// Slots and layers measure their stars in the open shell: a round shell of size 8.
class RingTest : public ::testing::Test {
  protected:
    // The shell and the stock are registered by address, so both have to live as long as anything
    // measures or returns stars.
    void SetUp() override {
        shell_.SetType(model::TTamaType::Warimono);
        shell_.SetSize(8);
        model::SetWorkTama(&shell_);
        model::SetShellAssetLink(&stock_);
    }

    // Members are destroyed in reverse order, so being declared first keeps the guard alive until
    // the shell, stock and list are gone.
    shells::ShellStateGuard guard_;
    model::TSorbelTama shell_;
    shells::CountingStock stock_;
    model::TEachStarList list_;
};

// Distance from the centre of the shell, which is the origin of star positions.
double Distance(const TSorbelStar& s) { return std::hypot(s.x, s.y); }

}  // namespace

// Each shape is radius, inner edge, outer edge and height. At angle s the radius is 100 cos s = 98
// and the height 100 sin s = 20; the edges lie 10 to either side. The pairs are 1.1 s apart and
// end at 7.6 s = 1.52 rad, since 8.7 s = 1.74 would pass the pole at π/2.
TEST(RingShapes, StarOfHalfWidthTenAtRadiusHundredGetsSevenPairs) {
    // Pairs at s, 2.1 s, ... 7.6 s with s = 2 atan2(10, √9900) ≈ 0.2003 rad.
    const std::vector<RingShape> expected = {
        {100, 90, 110, 0},  {98, 88, 108, 20}, {98, 88, 108, -20}, {91, 81, 101, 41},
        {91, 81, 101, -41}, {80, 70, 90, 60},  {80, 70, 90, -60},  {65, 55, 75, 76},
        {65, 55, 75, -76},  {47, 37, 57, 88},  {47, 37, 57, -88},  {27, 17, 37, 96},
        {27, 17, 37, -96},  {5, -5, 15, 100},  {5, -5, 15, -100}};
    EXPECT_EQ(TLayer::RingShapes(100, 10), expected);
}

TEST(RingShapes, AStarAsWideAsTheLayerOrWithoutWidthGetsOnlyTheEquator) {
    EXPECT_EQ(TLayer::RingShapes(10, 10), (std::vector<RingShape>{{10, 0, 20, 0}}));
    EXPECT_EQ(TLayer::RingShapes(8, 12).size(), 1u);
    EXPECT_EQ(TLayer::RingShapes(100, 0).size(), 1u);  // would never reach the pole
}

// The half angle is asin(10 / 100) = 0.1002, and a full turn holds π / 0.1002 = 31.4 stars, cut to
// 31. A star as wide as the ring's radius covers the whole turn, and one without width counts as 0
// instead of dividing by zero.
TEST(RingFill, WorkedCountsForAnEmptyRing) {
    EXPECT_NEAR(model::HalfCoverAngle(10, 100), 0.1002, 1e-4);
    EXPECT_EQ(model::RingFillCount(10, 100), 31);
    EXPECT_EQ(model::RingFillCount(11, 100), 28);
    EXPECT_DOUBLE_EQ(model::HalfCoverAngle(100, 100), std::numbers::pi);
    EXPECT_EQ(model::RingFillCount(0, 100), 0);
}

TEST_F(RingTest, FillingAnEmptyRingPlacesCountedFillStarsOnTheRing) {
    TSlot ring(100, 89, 111, 0);
    const auto star = Kake(7);  // 22 × 22: b = 11
    EXPECT_EQ(ring.Fill(*star, {100, 0}, list_), 28);
    ASSERT_EQ(ring.StarCount(), 28);
    ASSERT_EQ(list_.size(), 1u);
    EXPECT_EQ(list_[0]->count, 28);
    for (const auto& placed : ring.stars) {
        EXPECT_EQ(placed->kind, TSorbelStar::kByFill);
        // Positions are whole pixels. Rounding moves each coordinate by up to 0.5 and so the
        // distance by up to 0.71.
        EXPECT_NEAR(Distance(*placed), 100.0, 0.75);
        EXPECT_EQ(placed->star, list_[0]->star);  // shared with the list entry
    }
    EXPECT_EQ(ring.stars[0]->x, 100);
    EXPECT_EQ(ring.stars[0]->y, 0);
}

TEST_F(RingTest, FillingAroundAnEqualStarAddsTheRestAndAroundAnotherLeavesAGap) {
    TSlot same(100, 89, 111, 0);
    auto seed = Kake(7);
    ASSERT_NE(same.PutStar(seed, {0, 100}, TSorbelStar::kByPlayer, list_), nullptr);
    // The ring holds 28 of these stars, and the seed takes one of the places.
    EXPECT_EQ(same.Fill(*Kake(7), {0, 0}, list_), 27);

    model::TEachStarList other;
    TSlot around(100, 89, 111, 0);
    auto big = Kake(8, 10, "大星");  // 45 × 45
    ASSERT_NE(around.PutStar(big, {100, 0}, TSorbelStar::kByPlayer, other), nullptr);
    const auto small = Kake(7);
    const int32_t placed = around.Fill(*small, {0, 0}, other);
    // The big star takes about 0.44 rad of the turn; the remaining 5.84 has room for some 26 stars
    // of 0.22 each, so 20 is a loose lower limit.
    EXPECT_GT(placed, 20);
    const TSorbelStar& existing = *around.stars[0];
    // The gap holds on both sides, up to the rounding of positions to pixels (the tolerance a
    // single drop has too).
    for (size_t i = 1; i < around.stars.size(); ++i) {
        EXPECT_FALSE(existing.Overlaps(*small, around.stars[i]->Point(), -2)) << i;
    }
    for (size_t i = 1; i < around.stars.size(); ++i) {
        const double a = std::atan2(around.stars[i]->y, around.stars[i]->x);
        // Two stars that just touch are asin(0.22) + asin(0.11) = 0.33 rad apart, and 0.3 leaves
        // room for rounding.
        EXPECT_GT(std::abs(a), 0.3) << i;  // nothing new next to the existing star at angle 0
    }
}

// Fill takes no flag itself but reads it from the open shell. Both values of b agree with a
// quarter of width plus height, cut: (35 + 38) / 4 = 18 and (38 + 45) / 4 = 20.
TEST_F(RingTest, FillMeasuresStarsWithTheShellsSectionFlag) {
    // A 小割 of size 5 is 35 × 38 from the front (b = 18) and 38 × 45 from the side (b = 20).
    auto kowari = [] {
        auto star = std::make_unique<model::TStar>(9, model::TStarType::STAR_KOWARI, "小割");
        star->SetSize(5);
        star->layers.push_back(model::TKayakuWork::Create(0, 1));
        return star;
    };
    struct Case {
        uint8_t section;
        int32_t expected;
    };
    for (const Case c :
         {Case{0, model::RingFillCount(18, 100)}, Case{1, model::RingFillCount(20, 100)}}) {
        SCOPED_TRACE(c.section);
        shell_.SetSectionView(c.section);
        TSlot ring(100, 80, 120, 0);
        model::TEachStarList list;
        EXPECT_EQ(ring.Fill(*kowari(), {100, 0}, list), c.expected);
    }
    // The cases above take their expected values from RingFillCount itself, so the plain numbers
    // are fixed here.
    EXPECT_EQ(model::RingFillCount(18, 100), 17);
    EXPECT_EQ(model::RingFillCount(20, 100), 15);
}

TEST_F(RingTest, FillStopsWhenTheStockRunsOut) {
    model::SetGameMode(model::TGameMode::Game);
    // Five stars are in stock while the empty ring would take 28, so the stock ends the fill.
    stock_.left = 5;
    TSlot ring(100, 89, 111, 0);
    EXPECT_EQ(ring.Fill(*Kake(7), {0, 0}, list_), 5);
    EXPECT_EQ(ring.StarCount(), 5);
    // The game mode is global and has to be put back for the tests that follow.
    model::SetGameMode(model::TGameMode::Unloaded);
}

TEST_F(RingTest, PuttingAStarAtTheCentreTakesARandomAngle) {
    // 0x40000000 is a quarter of the 32-bit range, so the angle is π/2 and the star lands at (0,
    // 5). The centre itself has no direction to take an angle from.
    model::MainRandom::SetSourceForTest([] { return 0x40000000u; });  // a quarter turn
    // The inner edge is negative, so the band includes the centre and the drop is not refused.
    TSlot ring(5, -6, 16, 0);
    auto star = Kake(7);
    const TSorbelStar* placed = ring.PutStar(star, {0, 0}, TSorbelStar::kByPlayer, list_);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Point(), (model::TPoint{0, 5}));
    EXPECT_EQ(star, nullptr);  // counted into the list
}

// PutStar takes the pointer by reference and empties it on success. After a refusal the caller
// still owns the star and can try again, as the third drop does.
TEST_F(RingTest, PutStarRefusesOffTheBandAndOnAnOverlapAndLeavesTheStarWithTheCaller) {
    TSlot ring(100, 89, 111, 0);
    auto first = Kake(7);
    ASSERT_NE(ring.PutStar(first, {100, 0}, 2, list_), nullptr);
    auto second = Kake(7);
    EXPECT_EQ(ring.PutStar(second, {50, 0}, 2, list_), nullptr);    // off the band
    EXPECT_EQ(ring.PutStar(second, {100, 10}, 2, list_), nullptr);  // on the first star
    EXPECT_NE(second, nullptr);
    // The drop is moved onto the ring, to about (98, 21). That is 21 above the first star, where
    // 22 would be needed to clear it, so they overlap by one pixel.
    EXPECT_NE(ring.PutStar(second, {100, 21}, 2, list_),
              nullptr);  // up to two pixels of overlap pass
    EXPECT_EQ(list_[0]->count, 2);
}

TEST_F(RingTest, ReturningNewStarsKeepsPlacedOnesAndClearingEmptiesTheRing) {
    TSlot ring(100, 89, 111, 0);
    auto mine = Kake(7);
    ASSERT_NE(ring.PutStar(mine, {100, 0}, TSorbelStar::kByPlayer, list_), nullptr);
    const int32_t filled = ring.Fill(*Kake(7), {0, 0}, list_);
    ASSERT_EQ(filled, 27);
    // The 27 stars placed by filling go back to the stock and the entry's count falls from 28 to
    // 1; the star set by the player stays.
    ring.ReturnNewStars(list_);
    ASSERT_EQ(ring.StarCount(), 1);
    EXPECT_EQ(ring.stars[0]->kind, TSorbelStar::kByPlayer);
    EXPECT_EQ(stock_.returned.size(), 27u);
    EXPECT_EQ(list_[0]->count, 1);

    ring.ReturnAllStars(list_);
    EXPECT_EQ(ring.StarCount(), 0);
    EXPECT_TRUE(list_.empty());
    EXPECT_EQ(stock_.returned.size(), 28u);
}

TEST_F(RingTest, PickingAStarGivesACopyAndTheStarOutlivesItsEntry) {
    TSlot ring(100, 89, 111, 0);
    auto star = Kake(7);
    ASSERT_NE(ring.PutStar(star, {100, 0}, TSorbelStar::kByPlayer, list_), nullptr);
    const std::shared_ptr<model::TStar> shared = ring.stars[0]->star;
    uint8_t kind = 0;
    model::TPoint at;
    // The point need not be the star's centre: (98, 3) lies within the star at (100, 0), and that
    // centre is what comes back in the last argument.
    auto picked = ring.PickStar({98, 3}, list_, 0, kind, at);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(kind, TSorbelStar::kByPlayer);
    EXPECT_EQ(at, (model::TPoint{100, 0}));
    EXPECT_TRUE(list_.empty());
    EXPECT_EQ(shared->name, "赤星");  // still alive, though its entry is gone
}

TEST(RingZones, BandAndSectionZones) {
    const TSlot ring(100, 89, 111, 0);
    // Both edges of the band belong to it.
    EXPECT_TRUE(ring.InBand({89, 0}));
    EXPECT_TRUE(ring.InBand({0, -111}));
    EXPECT_FALSE(ring.InBand({112, 0}));
    EXPECT_EQ(ring.SectionZone({50, 0}), 1);
    EXPECT_EQ(ring.SectionZone({100, 0}), 0);
    EXPECT_EQ(ring.SectionZone({120, 0}), 2);
    // Distances are compared squared, and small rings get a wider centre zone. Here the limit is
    // 15² = 225, so 14² = 196 is inside, though 14 lies beyond the inner edge of 4.
    EXPECT_EQ(TSlot(15, 4, 26, 0).SectionZone({14, 0}), 1);   // radius below 20: radius²
    EXPECT_EQ(TSlot(30, 10, 50, 0).SectionZone({19, 0}), 1);  // inner below 20: 400
    // The limit itself is outside the centre zone: 20² = 400 is not below 400, while 19² = 361 is.
    EXPECT_EQ(TSlot(30, 10, 50, 0).SectionZone({20, 0}), 0);
}
