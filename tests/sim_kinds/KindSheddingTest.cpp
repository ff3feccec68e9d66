// What stars shed: embers, bee trails and waterfall embers, with their random draws in order.
#include "tests/sim_kinds/KindFixture.hpp"

namespace kinds = simulation::kinds;

// Lets one star shed and checks the records it leaves behind. A test spawns the star, scripts the
// random values in the order the emitter draws them, calls the emitter or the whole step, and
// finds the new records with SpawnedAfter, which looks at higher indexes than the star's. The
// script order is part of what is checked: a draw added, dropped or moved in an emitter shifts the
// later values into the wrong fields.
TEST_F(KindTest, EmbersOfADragonTailLiveHalfAsLongWithTheSameDraws) {
    auto stages = FiveStages({Spark(1)});
    for (const int32_t kind : {6, 24}) {
        SCOPED_TRACE(kind);
        // Each kind starts with an emptied pool and a fresh probe budget, so embers of the kind
        // before are not counted again.
        pool->KillAll();
        pool->ResetProbeBudget();
        const int32_t i = Star(kind, 40, stages.data(), {-7, 9, 3});
        auto& r = pool->record(i);
        r.displayLeft = 30;
        // Quality 0: two embers. The first: life 50 mod 128 + 30, offsets 2000 − 2000 = 0,
        // 0 − 2000, 3999 − 2000, and one dropped draw.
        random.Script({50, 2000, 0, 3999, 12345});
        kinds::EmitEmbers(*pool, i, world());
        const std::vector<int32_t> embers = SpawnedAfter(i);
        ASSERT_EQ(embers.size(), 2u);
        const auto& e = pool->record(embers[0]);
        EXPECT_EQ(e.kind, 8);
        // Kind 24 gets half of the same drawn life: (50 mod 128 + 30) / 2 = 40.
        EXPECT_EQ(e.lifeAtSpawn, kind == 6 ? 80 : 40);
        // The offsets are subtracted from the star's position, so −2000 raises y by 2000 and 1999
        // lowers z by 1999.
        EXPECT_EQ(e.pos, (engine::Vec3i{r.pos.x, r.pos.y + 2000, r.pos.z - 1999}));
        // A third of the velocity, truncated (−7 / 3 = −2, not −3), stored doubled.
        EXPECT_EQ(e.vel, (engine::Vec3i{-4, 6, 2}));
        EXPECT_EQ(e.box, hooks->burst().boxes().emberBox);
        EXPECT_FALSE(Visible(embers[0]));
    }
}

// At quality 1 the first draw decides between one ember and two; at 2 and 3 nothing is scripted
// and the expected counts are 1 and 2.
TEST_F(KindTest, EmberCountsFollowTheQualityAndQualityThreeStaysInItsTables) {
    auto stages = FiveStages({Spark(1)});
    struct Case {
        int32_t quality;
        std::initializer_list<int32_t> script;
        size_t count;
    };
    const Case cases[] = {{1, {1}, 2}, {1, {0}, 1}, {2, {}, 1}, {3, {}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        pool->KillAll();
        pool->ResetProbeBudget();
        pool->context().scene.fireworksQuality = c.quality;
        const int32_t i = Star(6, 40, stages.data());
        // Scripted after the star is spawned, so that the first value goes to EmitEmbers.
        random.Script(c.script);
        kinds::EmitEmbers(*pool, i, world());
        EXPECT_EQ(SpawnedAfter(i).size(), c.count);
        for (int32_t e : SpawnedAfter(i)) {
            // The bound is 152 at quality 1 and 136 at 2 and 3; a life range read from beyond the
            // tables could exceed it.
            EXPECT_LT(pool->record(e).lifeAtSpawn, (c.quality == 1 ? 112 : 96) + 40);
        }
    }
}

TEST_F(KindTest, ABeeShedsTwoTrailRecordsWithTheirLampChoices) {
    auto stages = FiveStages({Spark(1)});
    const int32_t i = Star(2, 40, stages.data(), {100, 0, 0});
    auto& bee = pool->record(i);
    bee.lampChoices = {7, 8, 9};
    // Added by hand, since Star leaves the record with the visible flag alone.
    bee.flags |= simulation::star_flag::kBeeTrail;
    pool->context().scene.fireworksQuality = 1;
    kinds::EmitBeeTrail(*pool, i, world());
    const std::vector<int32_t> trail = SpawnedAfter(i);
    ASSERT_EQ(trail.size(), 2u);
    const auto& first = pool->record(trail[0]);
    const auto& second = pool->record(trail[1]);
    EXPECT_EQ(first.kind, 23);
    EXPECT_EQ(first.lampChoices, (std::array<int32_t, 3>{7, 5, 256}));
    // The bee's first lamp choice is carried over, but its 8 and 9 are not: the second slot is 5
    // in the first record and 2 in this one.
    EXPECT_EQ(second.lampChoices, (std::array<int32_t, 3>{7, 2, 256}));
    EXPECT_EQ(first.lifeAtSpawn, 5);
    EXPECT_EQ(first.pos, bee.pos);
    EXPECT_EQ(first.acc, (engine::Vec3i{0, 30, 0}));
    EXPECT_EQ(first.box, hooks->burst().boxes().beeTrailBox[0]);
    // Half a step ahead: v' = 100 + 100 × (0 − 30 × 100 / 2 / 1000) / 100 = 99 (drag 30 of
    // kind 2 at size class 2: 30 × 10 / 5 = 60 → 60 × 100 / 2 / 1000 = 3 → 97), then
    // x + 97 / 2 × 100 / 100 = 48.
    EXPECT_EQ(second.pos.x, bee.pos.x + (100 + 100 * (0 - bee.drag * 100 / 2 / 1000) / 100) / 2);
}

// The first draw is a gate, tried from both sides: 70 sheds nothing and 69 sheds one ember. The
// life is then 100 mod 96 = 4, without the 30 frames that EmitEmbers adds.
TEST_F(KindTest, AWaterfallSparkShedsEmbersByItsBrightness) {
    std::array<Kayaku, 5> stages = FiveStages({{0, 0, 5, 0, 2}});  // brightness 2: below 70
    simulation::SparkSpawn s;
    s.pos = {0, 0, 100000};
    s.life = 80;
    s.kind = 1040;
    s.dt = 100;
    s.stages = stages.data();
    const int32_t i = pool->SpawnSpark(s);
    auto& r = pool->record(i);
    // Set here as Star does it, because this record comes straight from SpawnSpark.
    r.flags = simulation::star_flag::kVisible;
    r.frameBase = 1;  // life range (1 + 2) × 32 = 96

    random.Script({70});  // 70 is not below (2 + 5) × 10
    kinds::StepKind(*pool, i, world());
    EXPECT_TRUE(SpawnedAfter(i).empty());

    random.Script({69, 100, 0, 2000, 3999, 1});  // life 4, offsets +2000, 0, −1999, dropped
    kinds::StepKind(*pool, i, world());
    const std::vector<int32_t> embers = SpawnedAfter(i);
    ASSERT_EQ(embers.size(), 1u);
    const auto& e = pool->record(embers[0]);
    EXPECT_EQ(e.kind, 8);
    EXPECT_EQ(e.lifeAtSpawn, 4);
    EXPECT_EQ(e.pos, (engine::Vec3i{2000, 0, 100000 - 1999}));
    EXPECT_EQ(e.acc, (engine::Vec3i{0, 120, 0}));
    EXPECT_EQ(e.lampChoices, (std::array<int32_t, 3>{0, 0, 0}));

    r.displayLeft = 9;  // below 80 / 8: no more embers, no draw
    random.ClearLog();
    kinds::StepKind(*pool, i, world());
    EXPECT_EQ(random.count(), 0u);
}
