// The burst of a shell: stars with their worked directions and speeds, lamps, glow, sky flash and
// sounds; duds and gaps; and the random draws in their order.
#include "tests/sim_burst/BurstFixture.hpp"

using simulation::StarParticle;
namespace flag = simulation::star_flag;

namespace {

// A round shell of size class 2, casing 5 and charge 5 (no dud, no gaps, no shape or speed
// noise: burst power 1250 per mille) with two layers: a thunder star and two stars of a spark
// pattern in the first, two flame stars in the second.
struct RoundShell {
    std::array<Kayaku, 5> aStages = FiveStages({Flame(0), Spark(1), Spark(3)});
    std::array<Kayaku, 5> bStages = FiveStages({Flame(2)});
    std::array<Kayaku, 5> tStages = FiveStages({Flame(0)});
    Hoshibako a{0, 2, 2, 9, aStages.data()};
    Hoshibako b{0, 2, 2, 9, bStages.data()};
    Hoshibako thunder{0, 2, 3, 14, tStages.data()};
    std::array<Sorbelhoshi, 5> place{{
        {{0, 0, 0}, 0, 1, &thunder},
        {{1000, 0, 0}, 1000, 1, &a},
        {{-1000, 0, 0}, 1000, 1, &a},
        {{0, 500, 0}, 500, 2, &b},
        {{0, 0, 500}, 500, 2, &b},
    }};
    std::array<int32_t, 5> hiki{-1, 0, 0, -1, -1};
    Hoshibako body{0, 5, 2, 32, &kBodyStage, 0, 5, place.data(), 2, hiki.data(), 5, 5};
};

}  // namespace

TEST_F(BurstTest, RoundShellOfTwoLayersSpawnsItsStarsWithLampsGlowFlashAndSounds) {
    RoundShell shell;
    const int32_t r = SpawnShell(shell.body, &shell.a);
    Frame();  // the shell's first frame
    ASSERT_EQ(pool->record(r).vel, (engine::Vec3i{0, -200, 0}));
    const engine::Vec3i burstPos = pool->record(r).pos;
    random.ClearLog();
    random.Script({0,             // colour variant
                   24, 24, 24,    // burst angles a, b, c: 0
                   7, 7,          // the burst sound's volume and pitch
                   0, 0,          // second angles d, e
                   2, 1,          // thunder delay: 28 − 2 − 3
                   7, 7,          // the thunder's volume and pitch
                   16, 16, 16});  // the first star's shape noise
    pool->ResetProbeBudget();
    hooks->Burst(*pool, r);

    // Sounds: the round shell's "OVER" and the thunder star, 23 frames later and quieter.
    ASSERT_EQ(sounds.sounds().size(), 2u);
    EXPECT_EQ(sounds.sounds()[0], (simulation::ScheduledSound{1, true, burstPos, 0, 0}));
    EXPECT_EQ(sounds.sounds()[1], (simulation::ScheduledSound{9, true, burstPos, 23, -800}));

    // Four stars (the thunder star has no particle), in placement order.
    const std::vector<int32_t> stars = LiveExcept(r);
    ASSERT_EQ(stars.size(), 4u);
    struct Expected {
        engine::Vec3i vel;  // stored doubled: 2 × (placement × 4 × 1.25 + shell velocity)
        int16_t kind;       // 4 flies across the view, 1 towards or away from it
        std::array<int32_t, 3> lamps;
        uint16_t colour;
    };
    const Expected expected[] = {
        {{10000, -400, 0}, 4, {0, 1, 256}, 0},
        {{-10000, -400, 0}, 4, {0, 1, 256}, 0},
        {{0, 4600, 0}, 4, {256, 256, 256}, 2},
        {{0, -400, 5000}, 1, {256, 256, 256}, 2},  // depth speed 2500 > 500 / 2
    };
    for (size_t i = 0; i < stars.size(); ++i) {
        const StarParticle& s = pool->record(stars[i]);
        SCOPED_TRACE(i);
        EXPECT_EQ(s.pos, burstPos);
        EXPECT_EQ(s.vel, expected[i].vel);
        EXPECT_EQ(s.kind, expected[i].kind);
        EXPECT_EQ(s.lampChoices, expected[i].lamps);
        EXPECT_EQ(s.colour, expected[i].colour);
        EXPECT_EQ(s.generation, 2);
        EXPECT_EQ(s.acc, (engine::Vec3i{0, 30, 0}));
        EXPECT_EQ(s.dt, 100);
        EXPECT_EQ(s.stageMode, 1);
        EXPECT_TRUE(pool->TestFlags(stars[i], flag::kSpawnedNow));
        EXPECT_FALSE(pool->TestFlags(stars[i], flag::kVisible));
        EXPECT_FALSE(pool->TestFlags(stars[i], flag::kBurstsAtEnd));
    }
    // The first star's life: 138 burn frames jittered.
    const int16_t life = pool->record(stars[0]).lifeAtSpawn;
    EXPECT_GE(life, 138 - 23 - 17);
    EXPECT_LE(life, 138 - 17 + 17);

    // The spark pattern's two lamps (gold, then silver), running for 138 + 22 frames.
    EXPECT_EQ(palette.SlotState(0), engine::LampState::Running);
    EXPECT_EQ(palette.SlotState(1), engine::LampState::Running);
    EXPECT_EQ(palette.SlotState(2), engine::LampState::Free);

    // Glow and sky flash at the burst.
    EXPECT_EQ(glow.GlowSlot(0).state, 2);
    EXPECT_EQ(glow.GlowSlot(0).position, pool->record(r).screenPos);
    EXPECT_GT(skyFlash.FlashSlot(0).framesLeft, 0);
    EXPECT_EQ(skyFlash.FlashSlot(0).colour, 0);
    EXPECT_EQ(skyFlash.FlashSlot(1).framesLeft, 0);
    EXPECT_EQ(random.scriptLeft(), 0u);
}

TEST_F(BurstTest, ADudShellDrawsItsColourVariantAndNothingElse) {
    // Size class 2, casing 5, charge 0: the dud flag is set.
    RoundShell shell;
    shell.body.wariyaku = 0;
    const int32_t r = SpawnShell(shell.body, &shell.a);
    Frame();
    random.ClearLog();
    pool->ResetProbeBudget();
    hooks->Burst(*pool, r);
    EXPECT_EQ(random.count(), 1u);
    EXPECT_TRUE(sounds.sounds().empty());
    EXPECT_TRUE(LiveExcept(r).empty());
    EXPECT_EQ(glow.GlowSlot(0).state, 0);
    EXPECT_EQ(skyFlash.FlashSlot(0).framesLeft, 0);
    EXPECT_EQ(palette.SlotState(0), engine::LampState::Free);

    shell.body.wariyaku = 1;  // charge 1: bursts
    hooks->Burst(*pool, r);
    EXPECT_EQ(LiveExcept(r).size(), 4u);
}

TEST_F(BurstTest, GapsLeaveOutTheFirstStarsOfEverySixteen) {
    // Size class 0, casing 1, charge 3: three stars of every sixteen are left out.
    std::array<Kayaku, 5> stages = FiveStages({Flame(1)});
    std::array<Hoshibako, 40> boxes{};
    std::array<Sorbelhoshi, 40> place{};
    for (int32_t j = 0; j < 40; ++j) {
        boxes[j] = {0, 2, 0, 9, stages.data()};
        place[j] = {{1000, 0, 0}, 1000, 1, &boxes[j]};
    }
    Hoshibako body{0, 5, 0, 32, &kBodyStage, 0, 40, place.data(), 0, nullptr, 3, 1};
    const int32_t r = SpawnShell(body, &boxes[0]);
    Frame();
    pool->ResetProbeBudget();
    hooks->Burst(*pool, r);

    std::vector<int32_t> spawned;
    for (int32_t i : LiveExcept(r)) {
        spawned.push_back(static_cast<int32_t>(pool->record(i).sourceBox - boxes.data()));
    }
    std::vector<int32_t> expected;
    for (int32_t j = 0; j < 40; ++j) {
        if (j % 16 >= 3) expected.push_back(j);
    }
    EXPECT_EQ(spawned, expected);
}

TEST_F(BurstTest, AFullPoolRefusesTheBurstWhole) {
    RoundShell shell;
    const int32_t r = SpawnShell(shell.body, &shell.a);
    // Fill every other record, then let the draw pass find no free one.
    for (int32_t i = 0; i < simulation::StarPool::kRecordCount; ++i) {
        if (i == r) continue;
        pool->record(i).lifeLeft = 100;
    }
    pool->Draw();
    ASSERT_TRUE(pool->IsFull());
    random.ClearLog();
    hooks->Burst(*pool, r);
    EXPECT_EQ(random.count(), 0u);
    EXPECT_TRUE(sounds.sounds().empty());
}

TEST_F(BurstTest, ATubeShellThatIsAlreadyFreeBurstsFromItsOwnFields) {
    // A tube shell bursts with life 0: its record is already free, and when the pool's search
    // comes round to it the first star takes it over. The later stars still burst from the
    // shell's own fields.
    RoundShell shell;
    shell.body.syurui = 34;
    shell.thunder.syurui = 9;  // no sound-only star here
    const int32_t r = SpawnShell(shell.body, &shell.a, {0, 0, 0});
    ASSERT_EQ(r, 0);
    simulation::SparkSpawn filler;
    filler.life = 5;
    while (pool->nextIndex() != 0) ASSERT_NE(pool->SpawnSpark(filler), -1);
    pool->KillAll();  // the search starts at the free shell record
    pool->ResetProbeBudget();
    hooks->Burst(*pool, r);

    int32_t count = 0;
    for (int32_t i = 0; i < simulation::StarPool::kRecordCount; ++i) {
        const StarParticle& s = pool->record(i);
        if (s.IsFree()) continue;
        ++count;
        EXPECT_EQ(s.generation, 2) << i;
        EXPECT_EQ(s.pos, (engine::Vec3i{0, 0, 100000})) << i;
    }
    EXPECT_EQ(count, 5);
    EXPECT_EQ(pool->record(r).sourceBox, &shell.thunder);
}
