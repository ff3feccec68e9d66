// The update and draw passes: integration with truncating division, a record's life frame by
// frame, visibility, colour stages, blinking, and the draws an update makes.
#include "tests/sim_pool/PoolFixture.hpp"

using simulation::StarParticle;
using simulation::StarPool;
using simulation::StarSpawn;
using simulation::StarSpawnBuilder;
namespace flag = simulation::star_flag;

namespace {

// A kind-9 star of `box` that runs through its colour stages (stage mode 1).
StarSpawnBuilder StagedStar(Hoshibako& box, Kayaku* stages, int32_t life, int32_t dt,
                            int32_t spawnKind) {
    StarSpawnBuilder b;
    b.Life(life, 9, dt).Box(&box, stages).Stages(1, spawnKind).ExplicitDrag();
    return b;
}

}  // namespace

TEST(StarPoolIntegrate, TruncatesTowardZero) {
    struct Case {
        int32_t dt, drag, vel, acc, pos;
        int32_t newVel, newPos;
    };
    const Case cases[] = {
        {100, 30, 1000, 0, 0, 970, 970},  // drag of 3 % per step
        {100, 30, -7, 0, 0, -7, -7},   // 30 × −7 / 1000 is 0, not −1 (floor would give −6)
        {50, 0, -7, 0, 0, -7, -3},     // 50 × −7 / 100 = −3, not −4
        {30, 0, 0, -5, 0, -1, 0},      // 30 × −5 / 100 = −1; then 30 × −1 / 100 = 0
        {100, 1000, 5, 0, 10, 0, 10},  // full drag stops the record
        {20, 30, 1000, 30, 0, 1000, 200},  // 20 × (30 − 30) / 100 = 0
    };
    for (const Case& c : cases) {
        StarParticle r;
        r.dt = static_cast<int16_t>(c.dt);
        r.drag = c.drag;
        r.vel = {c.vel, c.vel, c.vel};
        r.acc = {c.acc, c.acc, c.acc};
        r.pos = {c.pos, c.pos, c.pos};
        StarPool::Integrate(r);
        EXPECT_EQ(r.vel, (engine::Vec3i{c.newVel, c.newVel, c.newVel})) << c.dt << " " << c.vel;
        EXPECT_EQ(r.pos, (engine::Vec3i{c.newPos, c.newPos, c.newPos})) << c.dt << " " << c.vel;
    }
}

TEST_F(PoolTest, LifeCycleFrameByFrame) {
    pool->ResetProbeBudget();
    const int32_t i = SpawnFuseSpark(3);
    pool->Update();  // spawned in this frame: skipped
    EXPECT_FALSE(pool->TestFlags(i, flag::kVisible));
    pool->Draw();
    EXPECT_TRUE(hooks.fuseDraws.empty());
    EXPECT_EQ(pool->record(i).lifeLeft, 3);

    const int16_t expectedDisplay[] = {2, 1, 0};
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        ASSERT_EQ(hooks.fuseDraws.size(), size_t(frame + 1));
        EXPECT_EQ(hooks.fuseDraws.back(), expectedDisplay[frame]);
        EXPECT_EQ(pool->record(i).lifeLeft, 2 - frame);
    }
    EXPECT_TRUE(pool->record(i).IsFree());
    EXPECT_FALSE(pool->IsEmpty());  // the last update still saw it
    Frame();
    EXPECT_EQ(hooks.fuseDraws.size(), 3u);
    EXPECT_TRUE(pool->IsEmpty());
    EXPECT_FALSE(pool->IsFull());
}

TEST_F(PoolTest, ABurstingRecordBurstsInTheUpdateWhereItsLifeIsOne) {
    const StarSpawn s = StarSpawnBuilder()
                            .At({}, {0, 0, 200000})
                            .Life(4, 34, 100)
                            .BurstAtEnd()
                            .ExplicitDrag()
                            .Build();
    pool->ResetProbeBudget();
    const int32_t i = pool->SpawnStar(s);
    pool->Update();
    pool->Draw();
    for (int frame = 1; frame <= 4; ++frame) {
        pool->ResetProbeBudget();
        pool->Update();
        EXPECT_EQ(hooks.bursts.size(), frame == 4 ? 1u : 0u) << "frame " << frame;
        pool->Draw();
    }
    EXPECT_EQ(hooks.bursts.front(), i);
    EXPECT_TRUE(pool->record(i).IsFree());
}

TEST_F(PoolTest, OffScreenRecordsMoveAndAgeUndrawn) {
    // At z = 2f the projection halves x: 64002 → 32001 (outside), 64000 → 32000 (inside).
    const int32_t z = 2 * projection.FocalLength;
    pool->ResetProbeBudget();
    const int32_t outside = SpawnFuseSpark(5, {64002, 0, z});
    const int32_t inside = SpawnFuseSpark(5, {64000, 0, z});
    pool->record(outside).vel = {0, 0, 0};
    pool->Draw();
    Frame();
    EXPECT_EQ(pool->record(outside).screenPos.x, 32001);
    EXPECT_FALSE(pool->TestFlags(outside, flag::kVisible));
    EXPECT_TRUE(pool->TestFlags(inside, flag::kVisible));
    EXPECT_EQ(hooks.fuseDraws.size(), 1u);
    EXPECT_EQ(pool->record(outside).lifeLeft, 4);

    // Moving: a record behind the focal plane (depth below f) is hidden too.
    pool->record(outside).vel = {-100, 0, 0};
    Frame();
    EXPECT_EQ(pool->record(outside).pos.x, 64002 - 100);
    pool->record(inside).pos.z = projection.FocalLength;
    Frame();
    EXPECT_FALSE(pool->TestFlags(inside, flag::kVisible));
}

TEST_F(PoolTest, PlainStarWalksItsStagesAndPicksLampsBySparkColour) {
    // Stage 0 flame, 1 spark colour 2, 2 flame, 3 spark colour 2 (lamp 0), 4 spark colour 3
    // (lamp 1). Burn code 5 at size 0: 77 / 5 = 15 frames per stage of 75.
    std::array<Kayaku, 5> stages{
        {{1, 1, 4, 0, 0}, {2, 0, 4, 0, 0}, {3, 1, 4, 0, 0}, {2, 0, 4, 0, 0}, {3, 0, 4, 0, 0}}};
    Hoshibako box{};
    box.syurui = 9;
    box.kayaku = stages.data();
    const StarSpawn s =
        StagedStar(box, stages.data(), 75, 100, 4).Lamps({7, 8, 9}).At({}, {0, 0, 300000}).Build();
    pool->ResetProbeBudget();
    const int32_t i = pool->SpawnStar(s);
    const StarParticle& r = pool->record(i);
    ASSERT_EQ(StarPool::StarBurnFrames(box, stages.data(), 0, 0), 75);
    EXPECT_EQ(r.stageLength, 15);  // 15 × 75 / 75
    EXPECT_EQ(r.kind, 4);
    EXPECT_EQ(r.colour, 1);
    pool->Draw();

    std::vector<std::pair<int16_t, int16_t>> seen;  // (stage, kind) after each update
    for (int frame = 0; frame < 70; ++frame) {
        Frame();
        if (seen.empty() || seen.back().first != r.stage) seen.emplace_back(r.stage, r.kind);
        if (r.stage == 3) {
            EXPECT_EQ(r.lampSlot, 7);
        }
    }
    const std::vector<std::pair<int16_t, int16_t>> expected{{0, 4}, {1, 0}, {2, 4}, {3, 0}, {4, 0}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(r.firstSparkColour, 2);
    EXPECT_EQ(r.lampSlot, 8);  // stage 4 is a spark of another colour
    EXPECT_EQ(r.colour, 3);    // the last flame stage's colour
}

TEST_F(PoolTest, StageAdvancesWhenItsLengthInStepsIsReached) {
    // dt 50: a stage of 3 frames lasts 3 × 100 / 50 = 6 update steps.
    auto stages = Stages(1, 0, 0);  // slider 0 → column 9: 215 / 5 = 43 per stage
    Hoshibako box{};
    box.syurui = 9;
    // Stage length 43 × 15 / 215 = 3.
    const StarSpawn s = StagedStar(box, stages.data(), 15, 50, 1).At({}, {0, 0, 300000}).Build();
    pool->ResetProbeBudget();
    const int32_t i = pool->SpawnStar(s);
    pool->Draw();
    ASSERT_EQ(pool->record(i).stageLength, 3);
    for (int step = 0; step < 7; ++step) {
        Frame();
        EXPECT_EQ(pool->record(i).stage, step < 6 ? 0 : 1) << "step " << step;
    }
}

TEST_F(PoolTest, ZeroTimeStepStandsStill) {
    auto stages = Stages(1, 0, 4);
    Hoshibako box{};
    box.syurui = 9;
    const StarSpawn s = StagedStar(box, stages.data(), 30, 0, 1).Moving({5, 5, 5}).Build();
    pool->ResetProbeBudget();
    const int32_t i = pool->SpawnStar(s);
    pool->Draw();
    for (int f = 0; f < 5; ++f) Frame();
    EXPECT_EQ(pool->record(i).stage, 0);
    EXPECT_EQ(pool->record(i).stageFrames, 5);
    EXPECT_EQ(pool->record(i).pos, (engine::Vec3i{}));
}

TEST_F(PoolTest, BlinkHidesByDisplayLeftAndRandomWord) {
    // b = 2: hidden when (displayLeft + randomWord) % 5 = 0. b = 6: shown only when % 3 = 0.
    for (int32_t b : {2, 6}) {
        auto stages = Stages(1, 0, 4, b);
        pool->KillAll();
        pool->ResetProbeBudget();
        random.Script({0});
        const int32_t i = pool->SpawnStar(StarSpawnBuilder()
                                              .At({}, {0, 0, 300000})
                                              .Life(30, 1, 100)
                                              .Box(nullptr, stages.data())
                                              .ExplicitDrag()
                                              .Build());
        pool->Draw();
        for (int f = 0; f < 12; ++f) {
            const int32_t n = pool->record(i).displayLeft;  // randomWord is 0
            pool->ResetProbeBudget();
            pool->Update();
            const bool shown = b == 2 ? n % 5 != 0 : n % 3 == 0;
            EXPECT_EQ(pool->TestFlags(i, flag::kVisible), shown) << "b " << b << " n " << n;
            pool->Draw();
        }
    }
}

// An update that changes a plain star into a spark stage draws once (the spark's frame base);
// its brightness row is picked under the old kind, which draws nothing.
TEST_F(PoolTest, RandomDrawsOfAStageChangeInTheUpdate) {
    std::array<Kayaku, 5> stages{
        {{1, 1, 4, 0, 0}, {1, 0, 4, 0, 0}, {1, 1, 4, 0, 0}, {1, 1, 4, 0, 0}, {1, 1, 4, 0, 0}}};
    Hoshibako box{};
    box.syurui = 9;
    const StarSpawn s =
        StagedStar(box, stages.data(), 75, 100, 4).Look(0, 12).At({}, {0, 0, 300000}).Build();
    pool->ResetProbeBudget();
    const int32_t i = pool->SpawnStar(s);
    pool->Draw();
    for (int f = 0; f < 15; ++f) Frame();  // stage 0 lasts 15 steps
    random.ClearLog();
    random.Script({6});
    Frame();
    EXPECT_EQ(pool->record(i).stage, 1);
    EXPECT_EQ(random.count(), 1u);
    EXPECT_EQ(pool->record(i).frameBase, 2);  // spark[0][12][6]
    Frame();
    EXPECT_EQ(random.count(), 1u);  // a quiet frame draws nothing
}

TEST_F(PoolTest, KillAllFreesEverything) {
    pool->ResetProbeBudget();
    for (int k = 0; k < 100; ++k) SpawnFuseSpark(50);
    pool->Draw();
    pool->KillAll();
    Frame();
    EXPECT_TRUE(pool->IsEmpty());
    EXPECT_TRUE(hooks.fuseDraws.empty());
}

TEST_F(PoolTest, SetPieceLanceBurnsItsLayersForItsWholeLifeAndThenGoesOut) {
    // Lances as the main program hands them over: their layers are flame stages, a lance of
    // fewer than three layers is padded with zero records (read as orange spark stages). Size
    // class 7: burn code 5 gives 64 / 2 = 32 frames, code 2 gives 218 / 2 = 109.
    struct Case {
        int layers;
        int32_t life;
    };
    for (const Case c : {Case{1, 300}, Case{2, 450}, Case{3, 120}}) {
        std::array<Kayaku, 5> stages{};
        for (int k = 0; k < c.layers; ++k)
            stages[static_cast<size_t>(k)] = {k, 1, k == 1 ? 2 : 5, 0, 5};
        const StarParticle& r = pool->record(SpawnLance(stages.data(), c.life));
        int32_t lastLit = -1;
        int32_t layersSeen = 0;
        for (int32_t frame = 1; frame <= c.life + 5; ++frame) {
            Frame();
            if (r.lifeLeft == 0) break;
            EXPECT_EQ(r.kind, 1041) << c.layers << " layers, frame " << frame;
            lastLit = frame;
            layersSeen = std::max<int32_t>(layersSeen, r.stage + 1);
        }
        // Lit (a flame) until its life is nearly over, through every layer, then gone.
        EXPECT_GE(lastLit, c.life - 3) << c.layers << " layers";
        EXPECT_LE(lastLit, c.life) << c.layers << " layers";
        EXPECT_EQ(layersSeen, c.layers);
        EXPECT_EQ(r.lifeLeft, 0);
    }
}

// A layer the player left empty holds the blank powder: a stage of no powder (999) with the
// powder's own burn, dark for its share of the lance's life while the next flame layer lights
// after it. Only the all-zero padding after a lance's own layers ends it early.
TEST_F(PoolTest, LanceStaysDarkForAnEmptyLayerAndLightsItsFlameLayers) {
    constexpr Kayaku kDark{999, 999, 5, 0, 5};  // the blank powder of an empty layer
    constexpr Kayaku kFlame{2, 1, 5, 0, 5};
    constexpr Kayaku kPad{};
    constexpr int32_t kLife = 300;
    struct Case {
        const char* name;
        std::array<Kayaku, 5> stages;
        int32_t layers;           // its own layers, each 32 frames of burn
        std::array<bool, 3> lit;  // per own layer: a flame
    };
    const Case cases[] = {
        {"empty, flame, flame", {kDark, kFlame, kFlame, kPad, kPad}, 3, {false, true, true}},
        {"flame, empty, flame", {kFlame, kDark, kFlame, kPad, kPad}, 3, {true, false, true}},
        {"flame", {kFlame, kPad, kPad, kPad, kPad}, 1, {true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<Kayaku, 5> stages = c.stages;
        const StarParticle& r = pool->record(SpawnLance(stages.data(), kLife));
        std::array<int32_t, 3> first{-1, -1, -1}, last{-1, -1, -1};
        int32_t out = -1;
        for (int32_t frame = 1; frame <= kLife + 5 && out < 0; ++frame) {
            Frame();
            if (r.lifeLeft == 0) {
                out = frame;
                break;
            }
            ASSERT_GE(r.stage, 0);
            ASSERT_LT(r.stage, c.layers) << "frame " << frame << ": past its own layers";
            const auto k = static_cast<size_t>(r.stage);
            // Lit: a flame, drawn as one; dark: no kind that is drawn, no waterfall streak.
            EXPECT_EQ(r.kind, c.lit[k] ? 1041 : 999) << "frame " << frame;
            // Where stage colours add up, a lance lit after an empty first layer shows its
            // layer's colour: the blank powder's 999 never becomes part of it.
            if (!c.lit[0] && k == 1) {
                EXPECT_EQ(r.colour, kFlame.color) << "frame " << frame;
            }
            if (first[k] < 0) first[k] = frame;
            last[k] = frame;
        }
        // Every own layer takes its share of the life in turn (equal burns: a third or all).
        const int32_t share = kLife / c.layers;
        for (int32_t k = 0; k < c.layers; ++k) {
            const auto i = static_cast<size_t>(k);
            EXPECT_NEAR(first[i], 1 + k * share, 3) << "layer " << k + 1 << " starts";
            EXPECT_NEAR(last[i], (k + 1) * share, 3) << "layer " << k + 1 << " ends";
        }
        // Out at the end of its life, when its own layers are done.
        EXPECT_NEAR(out, kLife, 3);
        EXPECT_EQ(r.lifeLeft, 0);
    }
}
