// A rising shell: launch position and speed from the rise tables, the record it becomes in the
// pool, its climb frame by frame, its burst at the end of the rise, and the tube shell that
// bursts at once.
#include "gradex/RiseTables.hpp"
#include "tests/sim_launch/LauncherFixture.hpp"

namespace flag = simulation::star_flag;

namespace {

int32_t FindShell(simulation::StarPool& pool, const Hoshibako* body) {
    for (int32_t i = 0; i < simulation::StarPool::kRecordCount; ++i) {
        if (!pool.record(i).IsFree() && pool.record(i).box == body) return i;
    }
    return -1;
}

}  // namespace

TEST_F(LauncherTest, RisingShellClimbsAndBurstsAtTheEndOfItsRise) {
    TestShell shell(/*size=*/2, /*doukasen=*/0);
    Hoshibako tail;
    shell.dama.pKyokudou = &tail;
    MakeEntry({0}, &shell.dama);
    items[0].x = 10;
    // demo row, spread speed (replaced), the lift's random part 0, colour bit 1.
    random.Script({0, 0, 0, 1});
    launcher->Start(&entry, 0);

    pool->ResetProbeBudget();
    launcher->Update(1, 0);
    const int32_t i = FindShell(*pool, &shell.body);
    ASSERT_GE(i, 0);
    const simulation::StarParticle& r = pool->record(i);

    // x = item x × 280, z from the launch point; v = −6800 (lift 5) × 57 % (size 2) = −3876,
    // stored doubled.
    EXPECT_EQ(r.pos, (engine::Vec3i{2800, 0, 100000}));
    EXPECT_EQ(r.vel, (engine::Vec3i{0, -7752, 0}));
    EXPECT_EQ(r.acc, (engine::Vec3i{0, 30, 0}));
    EXPECT_EQ(r.lifeLeft, gradex::RiseFrameTable[2][0]);  // 19 frames
    EXPECT_EQ(r.generation, 1);
    EXPECT_EQ(r.colour, 3);
    EXPECT_EQ(r.kind, 32);
    EXPECT_EQ(r.drag, 30);  // fMyu
    EXPECT_EQ(r.sourceBox, &shell.star);
    EXPECT_TRUE(r.flags & flag::kBurstsAtEnd);

    ASSERT_EQ(sounds.sounds.size(), 1u);
    EXPECT_EQ(sounds.sounds[0].pos, r.pos);
    ASSERT_EQ(burster.tails.size(), 1u);
    EXPECT_EQ(burster.tails[0].box, &tail);
    EXPECT_EQ(burster.tails[0].vel, (engine::Vec3i{0, -3876, 0}));
    EXPECT_EQ(burster.tails[0].drag, 30);
    EXPECT_EQ(burster.tails[0].maxLife, 19);
    EXPECT_EQ(burster.tails[0].demoRow, launcher->demoRow());  // the row drawn for this launch
    EXPECT_GE(launcher->demoRow(), 1);

    pool->Update();
    pool->Draw();
    // Each step: v += (30 − 30 × v / 1000), y += v (time step one frame, drag 3 %).
    const int32_t expectedY[] = {-7490, -14726, -21715, -28465};
    const int32_t expectedV[] = {-7490, -7236, -6989, -6750};
    for (size_t f = 0; f < std::size(expectedY); ++f) {
        Frame(2);
        EXPECT_EQ(r.pos.y, expectedY[f]) << "frame " << f + 1;
        EXPECT_EQ(r.vel.y, expectedV[f]) << "frame " << f + 1;
        EXPECT_EQ(r.pos.x, 2800);
    }
    // Life 19: bursts in the update of the 19th frame after its spawn.
    for (int f = 5; f < 19; ++f) Frame(2);
    EXPECT_TRUE(poolBursts.bursts.empty());
    Frame(2);
    ASSERT_EQ(poolBursts.bursts.size(), 1u);
    EXPECT_EQ(poolBursts.bursts[0], i);
}

TEST_F(LauncherTest, LaunchSpeedFollowsTheLiftAndSize) {
    struct Case {
        int32_t size, ageyaku, lift;  // lift: the rand() % 300 part
        int32_t storedV;
    };
    const Case cases[] = {
        {2, 5, 0, 2 * (-6800 * 57 / 100)},
        {7, 0, 299, 2 * ((-5300 + 299) * 100 / 100)},
        {12, 9, 100, 2 * ((-8000 + 100) * 140 / 100)},
        {0, 42, 0, 2 * (-6800 * 30 / 100)},  // lift charge outside 0-9 counts as 5
    };
    for (const Case& c : cases) {
        TestShell shell(c.size, 5);
        shell.dama.ageyaku = c.ageyaku;
        MakeEntry({0}, &shell.dama);
        random.Script({0, 0, c.lift});
        launcher->Start(&entry, 0);
        pool->KillAll();
        pool->ResetProbeBudget();
        launcher->Update(1, 0);
        const int32_t i = FindShell(*pool, &shell.body);
        ASSERT_GE(i, 0);
        EXPECT_EQ(pool->record(i).vel.y, c.storedV) << c.size << " " << c.ageyaku;
        EXPECT_EQ(pool->record(i).lifeLeft, gradex::RiseFrames(c.size, 5));
    }
}

TEST_F(LauncherTest, TubeShellBurstsAtOnce) {
    TestShell shell(2, 5, 34);
    MakeEntry({0}, &shell.dama);
    launcher->Start(&entry, 0);
    pool->ResetProbeBudget();
    launcher->Update(1, 0);
    ASSERT_EQ(burster.bursts.size(), 1u);
    const simulation::StarParticle& r = pool->record(burster.bursts[0]);
    EXPECT_EQ(r.box, &shell.body);
    EXPECT_EQ(r.generation, 1);
    EXPECT_TRUE(r.IsFree());  // life 0: only its stars remain
    ASSERT_EQ(sounds.sounds.size(), 1u);
    EXPECT_EQ(sounds.sounds[0].kind, 6);
}

TEST_F(LauncherTest, FullPoolStillSoundsTheLaunchButStartsNoTail) {
    TestShell shell;
    Hoshibako tail;
    shell.dama.pKyokudou = &tail;
    MakeEntry({0}, &shell.dama);
    launcher->Start(&entry, 0);
    pool->ResetProbeBudget();
    for (int32_t k = 0; k < simulation::StarPool::kRecordCount; ++k) {
        simulation::SparkSpawn s;
        s.life = 100;
        ASSERT_GE(pool->SpawnSpark(s), 0);
    }
    launcher->Update(1, 0);
    EXPECT_EQ(sounds.sounds.size(), 1u);
    EXPECT_TRUE(burster.tails.empty());
}
