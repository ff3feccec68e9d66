// Spawning into the pool: probing budget, full pool, what a spawn stores, and the order of the
// random draws inside a spawn.
#include "model/records/RecordCodes.hpp"
#include "tests/sim_pool/PoolFixture.hpp"

using simulation::StarPool;
using simulation::StarSpawn;
namespace flag = simulation::star_flag;

namespace {

StarSpawn PlainSpawn(int32_t kind, Kayaku* stages, int32_t life = 40) {
    return simulation::StarSpawnBuilder()
        .Lamps({3, 4, 5})
        .Look(0, 2)
        .At({}, {100, 200, 300000})
        .Moving({10, -20, 30}, {0, 30, 0})
        .Life(life, kind, 100)
        .Box(nullptr, stages)
        .Stages(0, 1)
        .Build();
}

}  // namespace

TEST_F(PoolTest, FullPoolSpendsOneBudgetAndRefusesEverySpawnOfTheFrame) {
    pool->ResetProbeBudget();
    for (int i = 0; i < StarPool::kRecordCount; ++i) ASSERT_EQ(SpawnFuseSpark(10), i);
    EXPECT_EQ(pool->nextIndex(), 0);                         // 4096 wraps to 0
    EXPECT_EQ(pool->probeBudget(), StarPool::kRecordCount);  // free records cost nothing

    EXPECT_EQ(SpawnFuseSpark(10), StarPool::kNoRecord);
    EXPECT_EQ(pool->probeBudget(), 0);
    EXPECT_EQ(SpawnFuseSpark(10), StarPool::kNoRecord);
    EXPECT_EQ(pool->nextIndex(), 0);  // the wrap-around brought it back

    pool->Draw();  // spawn flags cleared; records of their first frame are not counted
    EXPECT_TRUE(pool->IsFull());
    pool->Draw();
    EXPECT_TRUE(pool->IsFull());

    pool->ResetProbeBudget();
    EXPECT_EQ(SpawnFuseSpark(10), StarPool::kNoRecord);
    EXPECT_EQ(pool->probeBudget(), 0);
}

TEST_F(PoolTest, OccupiedRecordsCostTheBudgetUntilAFreeOneIsFound) {
    pool->ResetProbeBudget();
    for (int i = 0; i < StarPool::kRecordCount - 1; ++i) ASSERT_GE(SpawnFuseSpark(10), 0);
    pool->ResetProbeBudget();
    // nextIndex is 4095 (free); the next spawn takes it without cost, then wraps to 0.
    EXPECT_EQ(SpawnFuseSpark(10), StarPool::kRecordCount - 1);
    EXPECT_EQ(pool->probeBudget(), StarPool::kRecordCount);

    // All 4096 live; record 4094 freed. From 0 the probe pays for 4094 occupied records.
    pool->record(4094).lifeLeft = 0;
    pool->ResetProbeBudget();
    EXPECT_EQ(SpawnFuseSpark(10), 4094);
    EXPECT_EQ(pool->probeBudget(), 2);
    EXPECT_EQ(SpawnFuseSpark(10), StarPool::kNoRecord);  // 4095 and 0 spend the rest
    EXPECT_EQ(pool->probeBudget(), 0);
    EXPECT_EQ(pool->nextIndex(), 1);
}

TEST_F(PoolTest, ProbeWrapsAroundToAFreedRecord) {
    pool->ResetProbeBudget();
    for (int i = 0; i < StarPool::kRecordCount; ++i) ASSERT_GE(SpawnFuseSpark(10), 0);
    pool->record(7).lifeLeft = 0;
    pool->ResetProbeBudget();
    EXPECT_EQ(SpawnFuseSpark(10), 7);
    EXPECT_EQ(pool->probeBudget(), StarPool::kRecordCount - 7);
    EXPECT_EQ(pool->nextIndex(), 8);
}

TEST_F(PoolTest, SpawnStarStoresDoubledVelocityAndSparkStoresNone) {
    auto stages = Stages(1, 2, 5);
    pool->ResetProbeBudget();
    const int32_t star = pool->SpawnStar(PlainSpawn(4, stages.data()));
    const auto& r = pool->record(star);
    EXPECT_EQ(r.vel, (engine::Vec3i{20, -40, 60}));
    EXPECT_EQ(r.acc, (engine::Vec3i{0, 30, 0}));
    EXPECT_EQ(r.generation, 1);
    EXPECT_EQ(r.lampSlot, 3);
    EXPECT_TRUE(pool->TestFlags(star, flag::kSpawnedNow));
    EXPECT_FALSE(pool->TestFlags(star, flag::kBurstsAtEnd));
    EXPECT_EQ(r.drag, 30 * 10 / 5);  // fMyu × 10 / DragDivisor[2]

    const int32_t spark = SpawnFuseSpark(9, {5, 6, 7});
    const auto& s = pool->record(spark);
    EXPECT_EQ(s.vel, (engine::Vec3i{}));
    EXPECT_EQ(s.acc, (engine::Vec3i{}));
    EXPECT_EQ(s.drag, 0);
    EXPECT_EQ(s.lifeLeft, 9);
    EXPECT_EQ(s.box, nullptr);
    EXPECT_EQ(s.stageMode, 0);
}

TEST_F(PoolTest, SpawnKindConversions) {
    struct Case {
        int32_t kind;
        int32_t firstSyurui;
        int16_t stored;
    };
    const Case cases[] = {
        {2, 1, 21},  {2, 0, 2},   {13, 999, 1000}, {13, 0, 13},           {19, 999, 1001},
        {22, 0, 25}, {22, 1, 22}, {7, 999, 7},     {0x40000 + 20, 1, 20},  // style bits dropped
    };
    for (const Case& c : cases) {
        auto stages = Stages(c.firstSyurui, 1, 5);
        pool->KillAll();
        pool->ResetProbeBudget();
        const int32_t i = pool->SpawnStar(PlainSpawn(c.kind, stages.data()));
        EXPECT_EQ(pool->record(i).kind, c.stored) << "kind " << c.kind;
    }
}

// Kind 13: randomWord, the frame-base pick, then the two draws of the split-star life jitter.
TEST_F(PoolTest, RandomDrawOrderOfASplitStarSpawn) {
    auto stages = Stages(1, 0, 5);
    random.Script({1234, 7 + 8 * 3, 5, 16});
    pool->ResetProbeBudget();
    const int32_t i = pool->SpawnStar(PlainSpawn(13, stages.data(), 50));
    ASSERT_EQ(random.count(), 4u);
    const auto& r = pool->record(i);
    EXPECT_EQ(r.randomWord, 1234u);
    // Flame first stage: even(default[SkyLevel 0][size 2][7]) − 0 = even(3) = 2.
    EXPECT_EQ(r.frameBase, 2);
    // JitterDuration(SplitStarLife[2] = 24): 24 − 5 % 5 − 3, plus 3 since 16 % 8 = 0.
    EXPECT_EQ(r.lifeLeft, 24);
    EXPECT_EQ(r.displayLeft, 50);  // the passed life: drawn 50 frames, alive 24
    EXPECT_EQ(r.drag, 30 * 3 / 4 * 10 / 5);
}

// Kind 9: randomWord; the first stage's picks (kind 1 draws the pick and a column); then the
// spawn's own picks again (two draws).
TEST_F(PoolTest, RandomDrawOrderOfAPlainStarSpawn) {
    auto stages = Stages(1, 4, 5, 0, 0);
    random.Script({99, 0, 3, 0, 1});
    pool->ResetProbeBudget();
    StarSpawn spawn = PlainSpawn(9, stages.data());
    spawn.stageMode = 1;
    const int32_t i = pool->SpawnStar(spawn);
    ASSERT_EQ(random.count(), 5u);
    const auto& r = pool->record(i);
    EXPECT_EQ(r.randomWord, 99u);
    EXPECT_EQ(r.kind, 1);    // the flame stage takes the spawn kind
    EXPECT_EQ(r.colour, 4);  // run mode 0: the stage colour
    // Last pick: column 1 of default[0][2] = 1 → even(1) = 0.
    EXPECT_EQ(r.frameBase, 0);
    EXPECT_EQ(r.brightnessRow, 3);  // BrightTable[0][99 % 8]
}

TEST_F(PoolTest, SparkStarsAtSkyLevelZeroDrawForTheirRow) {
    auto stages = Stages(0, 1, 5, 0, 9);
    random.Script({8, 0, 0});  // randomWord 8 → pick 0; rand() % 3 = 0 → + 1; frame pick
    pool->ResetProbeBudget();
    StarSpawn s = PlainSpawn(18, stages.data());
    s.explicitDrag = true;
    const int32_t i = pool->SpawnStar(s);
    EXPECT_EQ(random.count(), 3u);
    EXPECT_EQ(pool->record(i).brightnessRow, 2 - 2 + 1);  // BrightTableSpark[9][0] = 2
}

// A record that a star or spark takes over keeps nothing of the star that had it before, but for
// the frame base that a split tip reads when its parent is that same record.
class ReusedRecordTest : public PoolTest {
  protected:
    // Record 0 as an old bee left it, freed, with the search back at it.
    void LeaveOldBeeInRecordZero() {
        pool->ResetProbeBudget();
        while (pool->nextIndex() != 0) ASSERT_NE(SpawnFuseSpark(10), StarPool::kNoRecord);
        pool->KillAll();
        pool->ResetProbeBudget();
        simulation::StarParticle& old = pool->record(0);
        old.flags = flag::kVisible | flag::kBeeTrail | flag::kBurstsAtEnd | flag::kExplicitDrag;
        old.spriteRect = {8, 8, 24, 24};
        old.glowRect = {0, 0, 40, 40};
        old.anchor = {8, 8};
        old.stageLength = 77;
        old.stage = 3;
        old.frameBase = 20;
    }
};

TEST_F(ReusedRecordTest, StarsAndSparksStartFromACleanRecord) {
    auto stages = Stages(kStageFlame, 1, 5);
    for (const bool asStar : {true, false}) {
        SCOPED_TRACE(asStar ? "star" : "spark");
        LeaveOldBeeInRecordZero();
        ASSERT_EQ(asStar ? pool->SpawnStar(PlainSpawn(1, stages.data())) : SpawnFuseSpark(10), 0);
        const simulation::StarParticle& r = pool->record(0);
        EXPECT_EQ(r.flags, flag::kSpawnedNow);
        EXPECT_TRUE(r.spriteRect.empty());
        EXPECT_TRUE(r.glowRect.empty());
        EXPECT_EQ(r.anchor, (simulation::Point2i{0, 0}));
        EXPECT_EQ(r.stageLength, 0);
        EXPECT_EQ(r.stage, 0);
    }
}

TEST_F(ReusedRecordTest, ASplitTipTakingItsParentsRecordSizesByTheParentsFrameBase) {
    auto stages = Stages(kStageFlame, 1, 5);
    // The same tip from a parent of frame base 20 elsewhere in the pool.
    pool->ResetProbeBudget();
    const int32_t parent = SpawnFuseSpark(10);
    pool->record(parent).frameBase = 20;
    const int32_t elsewhere = pool->SpawnStar(simulation::StarSpawnBuilder()
                                                  .Life(40, records::kStarKindSakiwariFlash, 100)
                                                  .Box(nullptr, stages.data())
                                                  .Generation(2, 0, parent)
                                                  .Build());
    const int16_t expected = pool->record(elsewhere).frameBase;
    ASSERT_GT(expected, 0);  // a parent of frame base 0 would give 0

    LeaveOldBeeInRecordZero();
    ASSERT_EQ(pool->SpawnStar(simulation::StarSpawnBuilder()
                                  .Life(40, records::kStarKindSakiwariFlash, 100)
                                  .Box(nullptr, stages.data())
                                  .Generation(2, 0, 0)
                                  .Build()),
              0);
    EXPECT_EQ(pool->record(0).frameBase, expected);
}
