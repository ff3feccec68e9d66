// Steering and kicks: bees, dragons and falling leaves, with truncating integer arithmetic.
#include "tests/sim_kinds/KindFixture.hpp"

namespace kinds = simulation::kinds;

// Checks how bees, dragons and leaves change their velocity and acceleration, with settings small
// enough to work out by hand. The constructor writes the settings first and then rebuilds the
// hooks, whose world the tests hand to the steps. Tests script the random draws, call one steering
// function and compare the record's vectors exactly, so both the order of the draws and truncation
// toward zero matter.
class KindMotionTest : public KindTest {
  protected:
    KindMotionTest() {
        settings.SetInt("rnd_hachi", 4);
        settings.SetInt("acc_hachi", 100);
        settings.SetInt("dash_hachi", 12);
        settings.SetInt("acc_ryu", 100);
        settings.SetInt("acc_yoraku", 50);
        settings.SetInt("dash_yoraku", 20);
        RebuildHooks();
    }
};

// The first draw is the chance and the next two are angles. Steering replaces the acceleration {1,
// 2, 3} instead of adding to it, and leaves the velocity alone.
TEST_F(KindMotionTest, ABeeSteersWhenItsChanceComesUpAndDashesOnce) {
    auto stages = FiveStages({Spark(1)});
    const int32_t i = Star(2, 40, stages.data(), {10, -20, 30});
    auto& r = pool->record(i);
    r.acc = {1, 2, 3};
    r.displayLeft = 30;
    random.Script({5});  // 5 mod 4 ≠ 0: no steering
    kinds::SteerBee(*pool, i, world());
    EXPECT_EQ(r.acc, (engine::Vec3i{1, 2, 3}));

    // t1 = 32 (sin 724), t2 = 160 (sin and cos −724): 100 × 724 / 1024 = 70, then
    // 70 × −724 / 1024 = −49 (truncated; floor would give −50); plus gravity (0, 30, 0).
    random.Script({8, 32, 160});
    kinds::SteerBee(*pool, i, world());
    EXPECT_EQ(r.acc, (engine::Vec3i{-49, -49 + 30, 70}));
    EXPECT_EQ(r.vel, (engine::Vec3i{10, -20, 30}));

    r.displayLeft = 12;  // dash_hachi
    // 1 mod 4 is not 0, so nothing is steered and the dash shows alone: the velocity is tripled.
    random.Script({1});
    kinds::SteerBee(*pool, i, world());
    EXPECT_EQ(r.vel, (engine::Vec3i{30, -60, 90}));
}

TEST_F(KindMotionTest, ABeeWithExplicitDragNeitherSteersNorDraws) {
    auto stages = FiveStages({Spark(1)});
    const int32_t i = Star(21, 40, stages.data());
    pool->SetFlags(i, simulation::star_flag::kExplicitDrag);
    random.ClearLog();
    kinds::SteerBee(*pool, i, world());
    EXPECT_EQ(random.count(), 0u);
}

TEST_F(KindMotionTest, ADragonIsKickedExactlyOnceWhenTenFramesAreLeft) {
    auto stages = FiveStages({Spark(1)});
    const int32_t i = Star(12, 40, stages.data(), {-5, 7, 0});
    auto& r = pool->record(i);
    r.acc = {0, 30, 0};
    int kicks = 0;
    for (int16_t left = 13; left >= 8; --left) {
        r.displayLeft = left;
        // The log is cleared for each frame because a kick is recognised by its having drawn.
        random.ClearLog();
        if (left == 10) random.Script({64, 0});  // straight along x
        kinds::KickDragon(*pool, i, world());
        if (random.count() > 0) ++kicks;
    }
    EXPECT_EQ(kicks, 1);
    // The angle 64 puts the full 100 on x, while y keeps its 30.
    EXPECT_EQ(r.acc, (engine::Vec3i{100, 30, 0}));
    EXPECT_EQ(r.vel, (engine::Vec3i{-7, 10, 0}));  // −15 / 2 truncates to −7
}

TEST_F(KindMotionTest, ALeafSwaysSidewaysLateInLife) {
    auto stages = FiveStages({Flame(1)});
    const int32_t i = Star(7, 40, stages.data());
    auto& r = pool->record(i);
    r.acc = {1, 30, 3};
    r.displayLeft = 20;  // not yet below dash_yoraku
    random.ClearLog();
    kinds::SwayLeaf(*pool, i, world());
    EXPECT_EQ(random.count(), 0u);
    r.displayLeft = 19;
    // One draw serves both axes, sine for x and cosine for z; the old 1 and 3 are replaced.
    random.Script({96});  // sin 96 = 724, cos 96 = −724
    kinds::SwayLeaf(*pool, i, world());
    EXPECT_EQ(r.acc, (engine::Vec3i{35, 30, -35}));  // −36200 / 1024 truncates to −35, not −36
}
