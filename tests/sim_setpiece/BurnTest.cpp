// The fire of a set piece frame by frame: ignition times, fuse speeds, spark points, fire that
// runs on through a vertex with what is left of its frame's budget, the finished flag, Trigger,
// and a frame's work staying bounded on graphs that would recurse deeply.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "simulation/setpiece/SetPieceShow.hpp"
#include "simulation/setpiece/SetPieceSlot.hpp"
#include "tests/support/SetPieceGraph.hpp"

namespace {

using namespace simulation;
using GraphBytes = lumivar_test::Bytes;

struct Recorder final : SetPieceEffects {
    std::vector<std::pair<int32_t, int32_t>> sparks;
    std::vector<std::pair<const Hoshibako*, int32_t>> stars;  // star and its vertex x
    void FuseSpark(int32_t x, int32_t y) override { sparks.emplace_back(x, y); }
    void IgniteStar(Hoshibako& star, int32_t x, int32_t) override { stars.emplace_back(&star, x); }
    void Clear() {
        sparks.clear();
        stars.clear();
    }
};

struct Body {
    Hoshibako stars[3]{};
    Sorbelhoshi placements[3]{};
    Hoshibako body{};
    Body() {
        for (int i = 0; i < 3; ++i) placements[i].pHoshibako = &stars[i];
        body.numberHoshi = 3;
        body.pSorbelhoshi = placements;
    }
};

std::vector<int32_t> Xs(const Recorder& r) {
    std::vector<int32_t> xs;
    for (const auto& [x, y] : r.sparks) xs.push_back(x);
    return xs;
}

// Vertex 0 at x 0 lit at 0 s, a type-2 fuse of length 100 to vertex 1, from which a type-1 fuse
// of length 200 runs on to vertex 2. Stars 0, 1, 2 at the vertices.
class ChainTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GraphBytes b;
        b.ascii("shikake1").i32(3).vertex(0, 0, 0, 0).vertex(100, 0, -1, 1).vertex(300, 0, -1, 2);
        b.i32(2).fuse(0, 1, 2).fuse(2, 1, 1);
        ASSERT_EQ(slot.graph().Parse(b.v, {&body.body, 0, 0, 0}), GraphLoad::Loaded);
    }
    void Frame(int32_t now) {
        fx.Clear();
        slot.Update(now, fx);
    }
    Body body;
    SetPieceSlot slot;
    Recorder fx;
};

TEST_F(ChainTest, FireRunsAtTheFuseSpeedWithASparkEvery16Units) {
    Frame(0);  // vertex 0 lights; its fuse burns from the next frame on
    EXPECT_EQ(fx.stars, (std::vector<std::pair<const Hoshibako*, int32_t>>{{&body.stars[0], 0}}));
    EXPECT_TRUE(fx.sparks.empty());
    EXPECT_EQ(slot.graph().fuses()[0].state, FuseState::Burning1To2);

    Frame(3);
    EXPECT_EQ(Xs(fx), (std::vector<int32_t>{16, 32}));
    EXPECT_EQ(slot.graph().fuses()[0].progress, 44);
    Frame(6);
    EXPECT_EQ(Xs(fx), (std::vector<int32_t>{48, 64, 80}));
    EXPECT_EQ(slot.graph().fuses()[0].progress, 88);
    EXPECT_FALSE(slot.finished());

    // Spark at 96, the far vertex lights, and the next fuse (end 2 is vertex 1) burns 32 at once.
    Frame(10);
    EXPECT_EQ(Xs(fx), (std::vector<int32_t>{96, 100, 116, 132}));
    EXPECT_EQ(fx.stars, (std::vector<std::pair<const Hoshibako*, int32_t>>{{&body.stars[1], 100}}));
    EXPECT_EQ(slot.graph().fuses()[0].state, FuseState::Burnt);
    EXPECT_EQ(slot.graph().fuses()[0].progress, 100);
    EXPECT_EQ(slot.graph().fuses()[1].state, FuseState::Burning2To1);
    EXPECT_EQ(slot.graph().fuses()[1].progress, 32);
}

TEST_F(ChainTest, VerticesLightInTheFrameTheFireReachesThemAndThenTheSlotFinishes) {
    // Fire times in frames of 1/30 s: vertex 1 after 3 frames of burning (100 / 44 rounded up),
    // vertex 2 after (200 - 32) / 10 rounded up = 17 more.
    std::vector<int32_t> litFrame(3, -1);
    int32_t finishedFrame = -1;
    for (int32_t frame = 0; frame < 40; ++frame) {
        Frame(frame * 100 / 30);
        for (const auto& [star, x] : fx.stars)
            litFrame[static_cast<size_t>(star - body.stars)] = frame;
        if (slot.finished() && finishedFrame < 0) finishedFrame = frame;
    }
    EXPECT_EQ(litFrame, (std::vector<int32_t>{0, 3, 20}));
    // Done is judged at the start of a frame, before its fuses burn.
    EXPECT_EQ(finishedFrame, 21);
}

TEST_F(ChainTest, TriggerBurnsABurntSetPieceAgainAtOnce) {
    for (int32_t frame = 0; frame < 25; ++frame) Frame(frame * 3);
    ASSERT_TRUE(slot.finished());
    slot.Trigger();
    EXPECT_FALSE(slot.finished());
    EXPECT_EQ(slot.graph().fuses()[1].state, FuseState::Idle);
    Frame(75);
    EXPECT_EQ(fx.stars, (std::vector<std::pair<const Hoshibako*, int32_t>>{{&body.stars[0], 0}}));
}

TEST(SetPieceBurn, IgnitionTimesCountFromTheLaunchAndTheShowStart) {
    // A vertex lit at 2 s in a set piece launched at 10 s, in a show started at clock 5000.
    GraphBytes b;
    b.ascii("shikake1").i32(2).vertex(0, 0, 2).vertex(10, 0, -2).i32(0);
    Recorder fx;
    SetPieceShow show(fx, {});
    ShowEntry none;
    show.Build(none, 5000);  // the launcher's start: clock 5000
    show.slots().emplace_back();
    ASSERT_EQ(show.slots().back().graph().Parse(b.v, {nullptr, 1000, 0, 0}), GraphLoad::Loaded);
    show.Update(5000 + 1199);
    EXPECT_FALSE(show.slots()[0].graph().vertices()[0].done);
    EXPECT_FALSE(show.IsFinished());
    show.Disable();
    show.Update(5000 + 1200);
    EXPECT_FALSE(show.slots()[0].graph().vertices()[0].done);  // paused
    show.Enable();
    show.Update(5000 + 1200);
    EXPECT_TRUE(show.slots()[0].graph().vertices()[0].done);
    // Every vertex is done now (the other never burns); the next frame sees it.
    show.Update(5000 + 1203);
    EXPECT_TRUE(show.IsFinished());
}

TEST(SetPieceBurn, SetPieceWithNothingToBurnIsFinishedAfterItsFirstFrame) {
    GraphBytes b;
    b.ascii("shikake1").i32(2).vertex(0, 0, -2).vertex(10, 0, -2).i32(1).fuse(0, 1, 1);
    Recorder fx;
    SetPieceSlot slot;
    ASSERT_EQ(slot.graph().Parse(b.v, {}), GraphLoad::Loaded);
    slot.Update(0, fx);
    EXPECT_TRUE(slot.finished());
    slot.Trigger();  // never-lit vertices stay done
    slot.Update(1, fx);
    EXPECT_TRUE(slot.finished());
    EXPECT_TRUE(fx.sparks.empty());
    EXPECT_TRUE(SetPieceSlot{}.finished());  // an empty set piece
}

TEST(SetPieceBurn, LongChainsOfZeroLengthFusesStayWithinTheFrameBudget) {
    // Every vertex on one point: the fire would pass the whole chain in one frame through one
    // recursion per fuse. The frame stops after its step budget; the rest burns on later.
    const int32_t n = SetPieceSlot::kMaxBurnSteps + 1000;
    GraphBytes b;
    b.ascii("shikake1").i32(n).vertex(5, 5, 0);
    for (int32_t i = 1; i < n; ++i) b.vertex(5, 5, -1);
    b.i32(n - 1);
    for (int32_t i = 0; i + 1 < n; ++i) b.fuse(i, i + 1, 1);
    Recorder fx;
    SetPieceSlot slot;
    ASSERT_EQ(slot.graph().Parse(b.v, {}), GraphLoad::Loaded);
    slot.Update(0, fx);  // vertex 0
    slot.Update(1, fx);  // the chain, up to the budget
    EXPECT_LE(fx.sparks.size(), static_cast<size_t>(SetPieceSlot::kMaxBurnSteps));
    EXPECT_FALSE(slot.graph().vertices().back().done);
    for (int32_t frame = 2; frame < 6 && !slot.finished(); ++frame) slot.Update(frame, fx);
    EXPECT_TRUE(slot.finished());
    EXPECT_EQ(fx.sparks.size(), static_cast<size_t>(n - 1));
}

}  // namespace
