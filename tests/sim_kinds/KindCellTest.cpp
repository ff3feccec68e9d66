// Sprite cells and hiding of the star kinds.
#include "tests/sim_kinds/KindFixture.hpp"

namespace kinds = simulation::kinds;

// Steps single stars of several kinds by hand and checks which sprite or glow rectangle they take
// and when they are hidden. A test spawns a record with Star, overwrites the fields that choose
// the cell, and sets the age as the spawn life less displayLeft. It then calls StepKind or one
// kind's own update and reads the rectangle, the anchor or the visible flag back from the record.
// A step can clear that flag, so tests that check visibility over several steps raise it again
// first.
TEST_F(KindTest, ATrailStarStaysHiddenForItsRandomStartDelay) {
    auto stages = FiveStages({Spark(1)});
    const int32_t i = Star(0, 80, stages.data());
    auto& r = pool->record(i);
    r.randomWord = 7;  // delay 7 mod (80 / 8 + 1) = 7
    r.frameBase = 5;   // trail cell 30
    r.screenPos = {100, 0, 0};
    r.prevScreenPos = {0, 0, 0};  // one pixel to the right per frame: direction row 8
    for (int32_t age = 0; age <= 7; ++age) {
        r.displayLeft = static_cast<int16_t>(80 - age);
        r.flags |= simulation::star_flag::kVisible;
        // Drops the draws logged so far, so that the count below belongs to this one step.
        random.ClearLog();
        kinds::StepKind(*pool, i, world());
        EXPECT_EQ(Visible(i), age >= 7) << age;
        EXPECT_EQ(random.count(), age >= 7 ? 1u : 0u) << age;  // the spark draw
    }
    // Length: 8 × (1² + 0²) = 8 → 3 pixels, at least 4; column TrailFrame = 0 + 73 mod 2 = 1.
    EXPECT_EQ(r.spriteRect,
              (platform::display::Rect{1 * 30 + 13, 8 * 30 + 13, 1 * 30 + 17, 8 * 30 + 17}));
    // Half of the 4-pixel sprite, which itself sits in the middle of its 30-pixel cell: (30 − 4) /
    // 2 = 13.
    EXPECT_EQ(r.anchor, (simulation::Point2i{2, 2}));
}

// The first draw is tested against the rate: 16 mod 8 = 0 sheds a spark, 17 mod 8 = 1 does not.
// The spark takes over the lamp choices and counts one generation more than its star.
TEST_F(KindTest, ATrailStarShedsASparkWhenTheDrawIsAMultipleOfItsRate) {
    auto stages = FiveStages({Spark(1)});
    const int32_t i = Star(0, 80, stages.data(), {10, 20, 30});
    auto& r = pool->record(i);
    r.randomWord = 0;
    r.displayLeft = 60;  // age 20 > 80 / 8
    r.lampChoices = {3, 4, 256};
    random.Script({16, 3, 1});  // 16 is a multiple of the steady rate 8; then the life's jitter
    kinds::UpdateTrailStar(*pool, i, world());
    const std::vector<int32_t> spawned = SpawnedAfter(i);
    ASSERT_EQ(spawned.size(), 1u);
    const auto& s = pool->record(spawned[0]);
    EXPECT_EQ(s.kind, 18);
    EXPECT_EQ(s.dt, 20);
    EXPECT_EQ(s.lampChoices, r.lampChoices);
    EXPECT_EQ(s.generation, r.generation + 1);
    // Life: jitter of 80 − 20 × 2 / 8 = 75: 75 − 3 mod 13 − 9 = 63.
    EXPECT_EQ(s.lifeAtSpawn, 63);
    EXPECT_FALSE(Visible(spawned[0]));

    random.Script({17});  // not a multiple: nothing
    kinds::UpdateTrailStar(*pool, i, world());
    // Still one, because the spark of the first update stays in the pool; a second spark would
    // make it two.
    EXPECT_EQ(SpawnedAfter(i).size(), 1u);
}

TEST_F(KindTest, AFlameStarIsHiddenBelowAgeTwoThenTakesItsCell) {
    auto stages = FiveStages({Flame(1)});
    const int32_t i = Star(1, 20, stages.data());
    auto& r = pool->record(i);
    r.frameBase = 4;  // flame cell 2, glow cell 12
    r.brightnessRow = 2;
    r.displayLeft = 19;  // age 1
    kinds::StepKind(*pool, i, world());
    EXPECT_FALSE(Visible(i));

    // The step at age 1 cleared the flag, so it is raised again as the update would do before a
    // step.
    r.flags |= simulation::star_flag::kVisible;
    r.displayLeft = 18;  // age 2: column (18 − 18) × … + 0 = 0, row 1
    kinds::StepKind(*pool, i, world());
    EXPECT_TRUE(Visible(i));
    EXPECT_EQ(r.spriteRect, (platform::display::Rect{0, 2, 2, 4}));
    // Row 1 again, but in 12-pixel glow cells, so top 12 and bottom 24; the sprite takes the same
    // row in 2-pixel cells.
    EXPECT_EQ(r.glowRect, (platform::display::Rect{0, 12, 12, 24}));
}

TEST_F(KindTest, AWideFlameTakesItsGlowFromTheWideTables) {
    auto stages = FiveStages({Flame(1)});
    const int32_t i = Star(4, 40, stages.data());
    auto& r = pool->record(i);
    r.frameBase = 18;  // wide row 1
    r.brightnessRow = 1;
    // Here a is the life of 40 less 2, and 18 is 38 − 20. The + 1 in the divisor keeps the column
    // below 17 even with no frames left: 38912 / 2289 = 16.
    r.displayLeft = 20;  // a = 38: 18 × 1024 / (38 × 1024 / 17 + 1) = 8, + 0
    kinds::StepKind(*pool, i, world());
    EXPECT_EQ(r.glowRect, (platform::display::Rect{216, 0, 256, 40}));
}

// The table sits on both limits. At age 5 a sideways speed of 100 against a depth speed of 10 is
// still shown, so age exempts the bee from the speed rule; age 24 hides even a bee with no
// sideways speed.
TEST_F(KindTest, ABeeHidesWhenOldOrMovingSidewaysFasterThanHalfItsDepthSpeed) {
    struct Case {
        int32_t age;
        engine::Vec3i vel;
        bool visible;
    };
    const Case cases[] = {
        {5, {100, 100, 10}, true},                             // young: always shown
        {6, {50, 50, 100}, true},                              // 2 × 50 ≤ 100
        {6, {51, 0, 100}, false},                              // sideways
        {6, {0, -51, 100}, false},                             // vertically
        {6, {-50, 50, -100}, true},                            // magnitudes count
        {23, {0, 0, 100}, true},    {24, {0, 0, 100}, false},  // too old
    };
    auto stages = FiveStages({Spark(1)});
    for (const Case& c : cases) {
        const int32_t i = Star(2, 40, stages.data(), c.vel);
        auto& r = pool->record(i);
        r.displayLeft = static_cast<int16_t>(40 - c.age);
        kinds::UpdateBee(*pool, i);
        EXPECT_EQ(Visible(i), c.visible) << c.age << " " << c.vel.x << " " << c.vel.y;
        // Ends this star before the next case spawns its own into the same pool.
        r.lifeLeft = 0;
    }
}

// The velocity and acceleration start nonzero, so finding them zero afterwards shows that the step
// itself clears them.
TEST_F(KindTest, ASparkStandsStillAndTakesAOnePixelCell) {
    const int32_t i = Star(18, 30, nullptr, {5, 6, 7});
    auto& r = pool->record(i);
    r.acc = {1, 2, 3};
    r.randomWord = 13;  // column 3
    r.displayLeft = 9;  // row 1 + 2 × brightness row
    // Adds 2 × 1 to the row 1 that comes from the frames left, which gives row 3 of one-pixel
    // cells: top 3, bottom 4.
    r.brightnessRow = 1;
    kinds::StepKind(*pool, i, world());
    EXPECT_EQ(r.vel, (engine::Vec3i{}));
    EXPECT_EQ(r.acc, (engine::Vec3i{}));
    EXPECT_EQ(r.spriteRect, (platform::display::Rect{3, 3, 4, 4}));
}

// Both columns come from the age. The ember spreads six columns over its life, so 2.5 is cut to 2,
// while the bee trail at age 5 is simply in column 5.
TEST_F(KindTest, EmberAndBeeTrailFramesFollowTheirAge) {
    const int32_t e = Star(8, 60, nullptr);
    auto& ember = pool->record(e);
    ember.frameBase = 2;     // 3-pixel cells
    ember.displayLeft = 35;  // age 25: 25 × 6 / 60 = 2
    kinds::StepKind(*pool, e, world());
    EXPECT_EQ(ember.spriteRect, (platform::display::Rect{6, 0, 9, 3}));

    const int32_t t = Star(23, 6, nullptr);
    auto& trail = pool->record(t);
    trail.frameBase = 1;  // 8-pixel cells
    // Row 2 of 8-pixel cells puts the top at 2 × 8 = 16; column 5 puts the left edge at 5 × 8 =
    // 40.
    trail.brightnessRow = 2;
    trail.displayLeft = 1;  // age 5
    kinds::StepKind(*pool, t, world());
    EXPECT_EQ(trail.spriteRect, (platform::display::Rect{40, 16, 48, 24}));
}
