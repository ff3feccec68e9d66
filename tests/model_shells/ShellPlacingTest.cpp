/*
 * Exercises the rules for placing stars in a shell: which points are refused, when a layer starts
 * or disappears, how a layer is filled and stepped through, and what copying and destroying a
 * shell do. Most tests open the fixture's shell as the global work shell and drop stars on the x
 * axis, where the distance from the centre becomes the layer radius. A star 22 pixels wide covers
 * 11 pixels either side of that radius, and the chosen radii either keep these bands apart or make
 * them collide on purpose.
 */
#include <gtest/gtest.h>

#include "tests/model_shells/ShellFixtures.hpp"

using model::TPoint;
using model::TSorbelTama;
using model::TTamaType;
using shells::Kake;

namespace {

// The member order matters. shell_ is destroyed first, while the stock behind the global asset
// link still exists, and guard_ last, so it clears the global pointers after both are gone. SetUp
// runs after guard_ has reset the globals, so the link set there lasts through the test.
class ShellPlacingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        model::SetGameMode(model::TGameMode::Free);
        model::SetShellAssetLink(&stock_);
    }
    void TearDown() override { model::SetGameMode(model::TGameMode::Unloaded); }

    // A new shell of the type and size, open in the workshop.
    TSorbelTama& Open(TTamaType type, int32_t size) {
        // Type and size are set before the shell becomes the work shell, so the globals never
        // refer to a half-prepared one.
        shell_.SetType(type);
        shell_.SetSize(size);
        model::SetWorkTama(&shell_);
        return shell_;
    }

    // Places a fresh star like `Kake(id, starSize)` at the point.
    bool Drop(TPoint p, int32_t starSize = 5) {
        auto star = Kake(7, starSize);
        return shell_.PutStar(star, p, 2) != nullptr;
    }

    shells::ShellStateGuard guard_;
    shells::CountingStock stock_;
    TSorbelTama shell_;
};

}  // namespace

TEST(PokaEllipse, SizeFiveOpeningRefusesInsideAndAcceptsBelow) {
    // Half-axes 70 across and 50 down around (0, -60) for c = 20.
    EXPECT_TRUE(model::PokaEllipseRefuses(5, 20, {0, -60}));
    EXPECT_FALSE(model::PokaEllipseRefuses(5, 20, {0, 20}));
    // Points one pixel apart fix the edge on both axes: 69 across is inside the half-axis of 70,
    // and y = -11 is 49 below the centre, inside the 50.
    EXPECT_TRUE(model::PokaEllipseRefuses(5, 20, {69, -60}));
    EXPECT_FALSE(model::PokaEllipseRefuses(5, 20, {70, -60}));  // on the boundary: accepted
    EXPECT_FALSE(model::PokaEllipseRefuses(5, 20, {0, -10}));   // 50 below the centre
    EXPECT_TRUE(model::PokaEllipseRefuses(5, 20, {0, -11}));
}

TEST_F(ShellPlacingTest, PokamonoRefusesStarsInItsOpening) {
    Open(TTamaType::Pokamono, 5);
    auto star = std::make_unique<model::TStar>(3, model::TStarType::STAR_UCHIBOSHI, "打");
    star->SetSize(5);  // 36 × 36: c = 16
    // A refused star stays with the caller, which is why the same pointer can be offered again on
    // the next line.
    EXPECT_EQ(shell_.PutStar(star, {0, -60}, 2), nullptr);
    EXPECT_NE(shell_.PutStar(star, {0, 20}, 2), nullptr);
    EXPECT_EQ(shell_.TotalStarCount(), 1);
}

TEST_F(ShellPlacingTest, AFifthLayerNeedsASizeFiftyShellAfterAllContests) {
    Open(TTamaType::Warimono, 8);
    for (const int32_t r : {20, 45, 70, 95}) ASSERT_TRUE(Drop({r, 0})) << r;
    EXPECT_EQ(shell_.LayerCount(), 4);
    // The band 109..131 is clear of the fourth layer's 84..106, so the distance between layers is
    // not what refuses this star.
    EXPECT_FALSE(Drop({120, 0}));
    EXPECT_EQ(shell_.LayerCount(), 4);

    TSorbelTama big;
    big.SetType(TTamaType::Warimono);
    big.SetSize(50);
    model::SetWorkTama(&big);
    auto dropBig = [&big](int32_t r) {
        auto star = Kake(9, 30);  // 27 × 27 in a size-50 shell
        return big.PutStar(star, {r, 0}, 2) != nullptr;
    };
    for (const int32_t r : {20, 50, 80, 110}) ASSERT_TRUE(dropBig(r)) << r;
    EXPECT_FALSE(dropBig(140));
    // This flag is the only difference between the refused and the accepted drop at 140.
    stock_.contestsDone = true;
    EXPECT_TRUE(dropBig(140));
    EXPECT_EQ(big.LayerCount(), 5);
    EXPECT_FALSE(dropBig(170));
}

TEST_F(ShellPlacingTest, LayersStaySortedAndTooCloseStarsStartNoLayer) {
    Open(TTamaType::Warimono, 8);
    ASSERT_TRUE(Drop({0, 90}));
    ASSERT_TRUE(Drop({30, 0}));
    ASSERT_EQ(shell_.LayerCount(), 2);
    // The star at 90 was dropped first, yet the layer of radius 30 comes first: layers are ordered
    // by radius, not by time. The selection follows the latest drop.
    EXPECT_EQ(shell_.layers[0]->radius, 30);
    EXPECT_EQ(shell_.layers[1]->radius, 90);
    EXPECT_EQ(shell_.selection, 30);
    EXPECT_FALSE(Drop({50, 0}));   // 39..61 would cut into the band 19..41
    EXPECT_FALSE(Drop({144, 0}));  // does not fit into the shell
    EXPECT_EQ(model::GetPlaceState(), model::kPlaceRefused);
}

TEST_F(ShellPlacingTest, TakingTheLastStarOfALayerDeletesIt) {
    Open(TTamaType::Warimono, 8);
    ASSERT_TRUE(Drop({50, 0}));
    TPoint at;
    uint8_t kind = 0;
    auto star = shell_.PickStar({50, 0}, at, kind);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(shell_.LayerCount(), 0);
    // The selection keeps the radius of the layer that was just deleted, while the star's entry in
    // the list goes with it.
    EXPECT_EQ(shell_.selection, 50);
    EXPECT_TRUE(shell_.stars.empty());
}

TEST_F(ShellPlacingTest, FillingARoundShellLayerAndNotAFlatShell) {
    Open(TTamaType::Warimono, 8);
    ASSERT_TRUE(Drop({100, 0}));
    const int32_t rings = shell_.layers[0]->RingCount();
    EXPECT_GT(rings, 1);
    const int32_t placed = shell_.FillSlot(*Kake(7));
    // A circle of radius 100 is about 628 pixels long and holds 28 stars of 22 pixels side by
    // side. One is already there, so without overlaps more than 27 new ones need other rings too.
    EXPECT_GT(placed, 27);
    EXPECT_EQ(shell_.TotalStarCount(), placed + 1);
    // Only the stars added by the fill are taken back; the one dropped by hand stays.
    shell_.ReturnNewStars();
    EXPECT_EQ(shell_.TotalStarCount(), 1);

    for (const TTamaType flat : {TTamaType::Uchidashi, TTamaType::Katamono}) {
        TSorbelTama other;
        other.SetType(flat);
        other.SetSize(8);
        model::SetWorkTama(&other);
        auto star = Kake(7);
        ASSERT_NE(other.PutStar(star, {0, 0}, 2), nullptr);
        EXPECT_EQ(other.FillSlot(*Kake(7)), 0);
    }
}

TEST_F(ShellPlacingTest, NextSlotOnASingleRingLayerStaysAtTheEquator) {
    Open(TTamaType::Warimono, 8);
    ASSERT_TRUE(Drop({8, 0}));  // narrower than the star: one ring
    ASSERT_EQ(shell_.layers[0]->RingCount(), 1);
    EXPECT_EQ(shell_.NextSlot(), 0);

    ASSERT_TRUE(Drop({100, 0}));
    shell_.SelectLayer(0);  // the outermost layer
    // SelectLayer counts from the outside and currentLayer from the inside, so 0 selects index 1
    // of the two layers.
    EXPECT_EQ(shell_.currentLayer, 1);
    EXPECT_EQ(shell_.NextSlot(), 2);
    shell_.viewSide = 0;
    shell_.SetSlotIndex(0);
    EXPECT_EQ(shell_.NextSlot(), 1);
    EXPECT_EQ(shell_.PrevSlot(), 0);
}

TEST_F(ShellPlacingTest, ChargesByTypeAndMode) {
    struct Case {
        TTamaType type;
        int32_t wari, age, kawa, douka, angle;
    };
    for (const Case& c :
         {Case{TTamaType::Warimono, 5, 5, 5, 5, 2}, Case{TTamaType::Pokamono, 3, 3, 3, 3, 2},
          Case{TTamaType::Shikake, 0, 0, 0, 0, 2}, Case{TTamaType::Uchidashi, 5, 5, 10, 5, 2}}) {
        TSorbelTama shell;
        // 7 differs from the 2 that Uchidashi sets, so the other types can be seen to leave the
        // angle alone.
        shell.angle = 7;
        shell.SetType(c.type);
        EXPECT_EQ(shell.wariyaku, c.wari);
        EXPECT_EQ(shell.ageyaku, c.age);
        EXPECT_EQ(shell.tamakawa, c.kawa);
        EXPECT_EQ(shell.doukasen, c.douka);
        EXPECT_EQ(shell.angle, c.type == TTamaType::Uchidashi ? 2 : 7);
    }
    model::SetGameMode(model::TGameMode::ApprenticeTest);
    TSorbelTama test;
    test.SetType(TTamaType::Pokamono);
    // In this mode the four charges add up to 4, where free mode gives a Pokamono 4 × 3 = 12.
    EXPECT_EQ(test.wariyaku + test.ageyaku + test.tamakawa + test.doukasen, 4);
}

TEST_F(ShellPlacingTest, ACopyPointsIntoItsOwnStarListAndOutlivesTheSource) {
    Open(TTamaType::Warimono, 8);
    ASSERT_TRUE(Drop({60, 0}));
    ASSERT_GT(shell_.FillSlot(*Kake(7)), 0);
    auto copy = std::make_unique<TSorbelTama>(shell_);
    // The source is emptied before the copy is examined, so the copy has to stand on its own
    // layers and star list.
    shell_.DeleteAllLayers();
    shell_.stars.clear();
    ASSERT_EQ(copy->LayerCount(), 1);
    const auto& placed = copy->layers[0]->rings[0]->stars;
    ASSERT_FALSE(placed.empty());
    EXPECT_EQ(placed[0]->star, copy->stars[0]->star);
    EXPECT_EQ(copy->TotalStarCount(), copy->layers[0]->StarCount());
}

TEST_F(ShellPlacingTest, AFreedWorkShellClearsWorkTama) {
    {
        TSorbelTama temporary;
        model::SetWorkTama(&temporary);
    }
    EXPECT_EQ(model::WorkTama, nullptr);
    // Without a work shell the size falls back to 8.
    EXPECT_EQ(model::WorkTamaShellSize(), 8);
}
