// The set-piece workshop's editing by holding mode: chains of stars, fuses and their speeds,
// ignition points, the fire-time line, the view, undo, the rubber band and the test launch's
// working name.
#include <gtest/gtest.h>

#include "model/common/CommonUtilities.hpp"
#include "tests/screens_setpieceworkshop/SetPieceFixture.hpp"

namespace {

using namespace setpiece_test;

class ShikakeEditTest : public SetPieceTest {};

TEST_F(ShikakeEditTest, ThreeClicksWithAStarMakeAChainLitFromTheFirstAtTheDelay) {
    workshop->FireEditChange(2);
    ASSERT_EQ(workshop->IgnitionDelay(), 60);
    TakeStar();
    ASSERT_EQ(workshop->BringItem(), kHoldStar);
    sounds.clear();
    for (const QPoint p : kChain) ClickAt(p);

    ASSERT_EQ(Work().VertexCount(), 3);
    EXPECT_EQ(sounds, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(workshop->OldVertex(), 2);
    EXPECT_EQ(workshop->BringItem(), kHoldStar);  // the star stays held for the next copy
    const model::TShikakeData& graph = Work().Graph();
    ASSERT_EQ(graph.SideCount(), 2);
    EXPECT_EQ(graph.FindSide(0, 1), 0);
    EXPECT_EQ(graph.FindSide(1, 2), 1);
    EXPECT_EQ(Work().GetSideType(0), kFuseMedium);
    // Model x 66, 265, 464 on one row: 199 units of a medium fuse (22 a tick) take 9 ticks.
    EXPECT_TRUE(Work().isSetChakkaten(0));
    EXPECT_EQ(Work().Getchakkaten(0), 60);
    EXPECT_EQ(Work().GetFireTime(0), 60);
    EXPECT_EQ(Work().GetFireTime(1), 69);
    EXPECT_EQ(Work().GetFireTime(2), 78);
    EXPECT_FALSE(Work().IsModified());
    EXPECT_EQ(Work().TotalStarCount(), 3);
    EXPECT_EQ(workshop->Changed(), 2);
    EXPECT_TRUE(workshop->KanseiEnabled());
    EXPECT_TRUE(workshop->TestEnabled());
    EXPECT_FALSE(workshop->RecalcEnabled());
}

TEST_F(ShikakeEditTest, ARightClickEndsTheChainAndASecondOneGivesTheStarBack) {
    TakeStar();
    for (const QPoint p : kChain) ClickAt(p);
    ASSERT_FALSE(host.lines.empty());  // the band follows the cursor from the last star
    RightAt({300, 250});
    EXPECT_EQ(workshop->OldVertex(), RET_NONE);
    EXPECT_NE(model::HeldStar, nullptr);
    EXPECT_TRUE(host.lines.empty());
    // A star placed now stands alone.
    ClickAt({100, 250});
    EXPECT_EQ(Work().VertexCount(), 4);
    EXPECT_EQ(Work().Graph().SideCount(), 2);
    RightAt({300, 250});
    RightAt({300, 250});
    EXPECT_EQ(host.returned, 1);
    EXPECT_EQ(model::HeldStar, nullptr);
    EXPECT_EQ(workshop->BringItem(), kHoldNothing);
    EXPECT_TRUE(host.lines.empty());
}

TEST_F(ShikakeEditTest, TheFuseToolLinksAndChangesOnlyAFuseOfAnotherSpeed) {
    workshop->btnLineSelectClick(kFuseSlow);
    ThreeInAChain();
    ASSERT_EQ(Work().GetSideType(0), kFuseSlow);
    workshop->btnLineSelectClick(kFuseFast);
    workshop->BtnDoukasenClick();
    ASSERT_EQ(workshop->BringItem(), kHoldFuse);
    EXPECT_EQ(LastSound(), 6);
    EXPECT_TRUE(view->visible);  // the fuse cursor

    ClickAt(kChain[0]);
    ClickAt(kChain[1]);
    EXPECT_EQ(Work().GetSideType(0), kFuseFast);
    EXPECT_EQ(workshop->OldVertex(), 1);
    EXPECT_TRUE(workshop->RecalcEnabled());
    // From 1, a click on 0 again with 速 selected: already that speed, nothing changes.
    sounds.clear();
    ClickAt(kChain[0]);
    EXPECT_TRUE(sounds.empty());
    // On to 2 along the slow fuse, which becomes fast; 2 and 0 are not joined: a new fast fuse.
    ClickAt(kChain[2]);
    EXPECT_EQ(Work().GetSideType(1), kFuseFast);
    ClickAt(kChain[0]);
    EXPECT_EQ(Work().Graph().SideCount(), 3);
    const int32_t closing = Work().GetSideNo(2, 0);
    EXPECT_EQ(Work().GetSideType(closing), kFuseFast);
    // With 遅 selected: from 0 back to 2 the fast fuse becomes slow; back again changes nothing.
    workshop->btnLineSelectClick(kFuseSlow);
    sounds.clear();
    ClickAt(kChain[2]);
    EXPECT_EQ(Work().GetSideType(closing), kFuseSlow);
    ClickAt(kChain[0]);
    EXPECT_EQ(Work().GetSideType(closing), kFuseSlow);
    EXPECT_EQ(sounds, std::vector<int>{1});
    RightAt({300, 250});
    EXPECT_EQ(workshop->BringItem(), kHoldNothing);
    EXPECT_FALSE(view->visible);
    EXPECT_TRUE(host.lines.empty());
}

TEST_F(ShikakeEditTest, AnIgnitionPointIsLiftedAndDroppedAndTheFireTimesWaitForRecalc) {
    ThreeInAChain();
    ClickAt(kChain[0]);  // nothing held: the ignition point comes up
    EXPECT_EQ(workshop->BringItem(), kHoldFire);
    EXPECT_FALSE(Work().isSetChakkaten(0));
    EXPECT_TRUE(view->visible);
    RightAt({300, 250});
    EXPECT_EQ(workshop->BringItem(), kHoldNothing);
    EXPECT_FALSE(Work().isSetChakkaten(0));
    EXPECT_TRUE(workshop->RecalcEnabled());
    // The fire tool lights the last star at the delay; 再計算 brings the times up to date.
    workshop->FireEditChange(1);
    workshop->BtnFireClick();
    ClickAt(kChain[2]);
    EXPECT_TRUE(Work().isSetChakkaten(2));
    EXPECT_EQ(workshop->BringItem(), kHoldNothing);
    workshop->BtnRecalcClick();
    EXPECT_FALSE(workshop->RecalcEnabled());
    EXPECT_EQ(Work().GetFireTime(2), 30);
    EXPECT_EQ(Work().GetFireTime(1), 39);
    EXPECT_EQ(Work().GetFireTime(0), 48);
    EXPECT_TRUE(host.enabled);
}

TEST_F(ShikakeEditTest, TheFireTimeLineTellsTheSecondsOrThatARecalcIsDue) {
    workshop->FireEditChange(12);
    ASSERT_EQ(workshop->IgnitionDelay(), 360);
    TakeStar();
    // Model x 66 and 396: 330 units of medium fuse are 15 ticks after 360.
    ClickAt({40, 140});
    ClickAt({239, 140});
    RightAt({300, 250});
    RightAt({300, 250});
    ASSERT_EQ(Work().GetFireTime(1), 375);
    workshop->LargeImageMouseMove({239, 140});
    const TFireTimeLine& line = workshop->FireTimeLine();
    EXPECT_TRUE(line.shown);
    EXPECT_EQ(line.label3, "この星には");
    EXPECT_TRUE(line.fireTimeShown);
    EXPECT_EQ(line.fireTime, "12.5");
    EXPECT_EQ(line.label5, "秒後に火が付きます。");
    workshop->LargeImageMouseMove({150, 250});
    EXPECT_FALSE(workshop->FireTimeLine().shown);

    // A star moved: the times are stale until 再計算.
    ClickAt({239, 140});
    ASSERT_EQ(workshop->BringItem(), kHoldLifted);
    ClickAt({239, 200});
    EXPECT_EQ(workshop->BringItem(), kHoldNothing);
    workshop->LargeImageMouseMove({239, 200});
    EXPECT_EQ(workshop->FireTimeLine().label3, "この仕掛花火は");
    EXPECT_FALSE(workshop->FireTimeLine().fireTimeShown);
    EXPECT_EQ(workshop->FireTimeLine().label5, "再計算が必要です。");
    workshop->BtnRecalcClick();
    workshop->LargeImageMouseMove({239, 200});
    EXPECT_EQ(workshop->FireTimeLine().label5, "秒後に火が付きます。");
}

TEST_F(ShikakeEditTest, TheZoomButtonsFollowTheView) {
    EXPECT_TRUE(workshop->ZoomInEnabled());
    EXPECT_FALSE(workshop->ZoomOutEnabled());
    workshop->ViewButtonClick(0);
    EXPECT_EQ(Work().GetRect(), (model::TRect{0, 0, 457, 343}));
    EXPECT_TRUE(workshop->ZoomOutEnabled());
    workshop->ViewButtonClick(1);
    EXPECT_EQ(Work().GetRect(), (model::TRect{0, 0, 640, 480}));
    EXPECT_TRUE(workshop->ZoomOutEnabled());
    workshop->ViewButtonClick(1);
    EXPECT_FALSE(workshop->ZoomOutEnabled());
    EXPECT_TRUE(workshop->ZoomInEnabled());
    for (int i = 0; i < 3; ++i) workshop->ViewButtonClick(0);
    EXPECT_FALSE(workshop->ZoomInEnabled());
    workshop->ScrollView(100, 60);
    EXPECT_EQ(Work().GetRect().left, 100);
    EXPECT_EQ(Work().GetRect().top, 60);
}

TEST_F(ShikakeEditTest, UndoIsRefusedWhileAStarIsLiftedAndTakesTheLastStarOtherwise) {
    ThreeInAChain();
    ClickAt(kChain[2]);
    ASSERT_EQ(workshop->BringItem(), kHoldLifted);
    ASSERT_EQ(workshop->OldVertex(), 2);
    EXPECT_EQ(host.lines.size(), 1u);  // a band from its one neighbour
    workshop->UndoStar();
    EXPECT_EQ(LastSound(), 12);
    EXPECT_EQ(Work().VertexCount(), 3);
    EXPECT_EQ(workshop->BringItem(), kHoldLifted);
    RightAt({300, 250});  // put back where it was
    EXPECT_EQ(model::HeldStar, nullptr);
    EXPECT_TRUE(host.lines.empty());

    workshop->UndoStar();
    EXPECT_EQ(Work().VertexCount(), 2);
    EXPECT_EQ(workshop->OldVertex(), 1);
    EXPECT_EQ(Work().TotalStarCount(), 2);
}

TEST_F(ShikakeEditTest, AStarMovedOutToTheWarehouseLeavesNoStaleSelection) {
    ThreeInAChain();
    ClickAt(kChain[1]);
    ASSERT_EQ(workshop->BringItem(), kHoldLifted);
    EXPECT_EQ(host.lines.size(), 2u);  // bands from both neighbours
    const int returnedBefore = host.returned;
    workshop->FormClick();  // beside the grid: the warehouse takes it
    EXPECT_EQ(host.returned, returnedBefore + 1);
    EXPECT_EQ(Work().VertexCount(), 2);
    EXPECT_EQ(Work().Graph().SideCount(), 0);
    EXPECT_EQ(workshop->OldVertex(), RET_NONE);
    EXPECT_EQ(workshop->BringItem(), kHoldNothing);
    EXPECT_TRUE(host.lines.empty());
    // The next star stands alone instead of joining a vertex number that moved.
    TakeStar();
    ClickAt({150, 250});
    EXPECT_EQ(Work().VertexCount(), 3);
    EXPECT_EQ(Work().Graph().SideCount(), 0);
}

TEST_F(ShikakeEditTest, AnUnnamedPieceFliesAsTheTestNameAndGetsItsNameBackEvenWhenTheLaunchFails) {
    ThreeInAChain();
    workshop->btnTestClick();
    EXPECT_EQ(host.launchedNames, std::vector<std::string>{"$shikake"});
    EXPECT_EQ(Work().name, "");
    EXPECT_EQ(host.hidden, 1);
    EXPECT_EQ(host.shownAgain, 1);
    EXPECT_FALSE(fs::exists(model::GetTempDir() / "$shikake.sk~"));
    // No thumbnail of the test name lands in the warehouse.
    EXPECT_FALSE(fs::exists(model::PathIn(model::FreeWarehouseFolder, "$shikake.bmp")));

    host.launchThrows = true;
    EXPECT_THROW(workshop->btnTestClick(), std::runtime_error);
    EXPECT_EQ(Work().name, "");
    EXPECT_EQ(host.shownAgain, 2);
    EXPECT_TRUE(host.enabled);
    EXPECT_FALSE(fs::exists(model::GetTempDir() / "$shikake.sk~"));

    // Nothing flies while something is held.
    TakeStar();
    workshop->btnTestClick();
    EXPECT_EQ(host.launchedNames.size(), 2u);
}

}  // namespace
