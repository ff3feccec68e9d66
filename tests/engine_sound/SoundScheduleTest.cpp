// The burst-sound schedule: delays by sky level, random volume and pitch by kind, pan from the
// burst's direction, one play per kind and frame, and the 512-slot limit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/sound/BurstPan.hpp"
#include "engine/sound/SoundManager.hpp"
#include "tests/engine_sound/SoundTestSupport.hpp"

namespace {

using engine::PendingSound;
using engine::SoundManager;
using engine::Vec3i;
namespace bank = engine::sound_bank;

// Each test drives a SoundManager frame by frame over loaded banks and a scripted context.
// Scheduling works out delay, volume, pan and pitch at once and stores them in a slot; Tick counts
// the delays down, plays what is due and frees the slot. Tests therefore read a slot before the
// sound is due, or the copy the bank played last afterwards. Sky level, run mode and draws must be
// set before scheduling, because later changes do not alter a filled slot.
class ScheduleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(banks.CreateDirectSound(0));
        for (int32_t b = 0; b < bank::kCount; ++b) {
            const auto& entry = engine::kSoundBankTable[static_cast<size_t>(b)];
            // The default clip runs at 22050, so the frequency checks below expect 22050 plus the
            // sound's offset.
            module.waves[entry.resource] = soundtest::Wav();
            ASSERT_TRUE(banks[b].Load(&module, entry.resource, entry.copies));
        }
    }

    // Ticks until bank `b` has played once more, at most `limit` frames; the frames it took.
    int FramesUntilPlayed(int32_t b, int limit = 100) {
        // Comparing with the count at the start makes this work for a bank that has played before,
        // so a test can call it repeatedly.
        const uint32_t before = banks[b].playCount();
        for (int frame = 1; frame <= limit; ++frame) {
            manager.Tick();
            if (banks[b].playCount() != before) return frame;
        }
        // No expected frame count is negative, so a sound that never plays fails the comparison.
        return -1;
    }

    // The copy a bank played last.
    const platform::sound::Buffer& LastPlayed(int32_t b) {
        // nextCopy names the copy the coming play will take, so the last one used lies just before
        // it. With eight copies, next = 0 wraps to copy 7. The result means something only after
        // the bank has played.
        const int32_t next = banks[b].nextCopy();
        return banks[b].copy(next == 0 ? banks[b].copyCount() - 1 : next - 1);
    }

    std::array<uint32_t, bank::kCount> PlayCounts() {
        std::array<uint32_t, bank::kCount> counts{};
        for (int32_t b = 0; b < bank::kCount; ++b)
            counts[static_cast<size_t>(b)] = banks[b].playCount();
        return counts;
    }

    soundtest::MemoryModule module;
    soundtest::ScriptedContext context;
    engine::SoundBanks banks;
    // Banks and context are handed over by reference and pointer, so both are declared before the
    // manager and outlive it.
    SoundManager manager{banks, &context};
    const Vec3i ahead{0, 0, 1000};
};

struct LevelCase {
    int32_t skyLevel;
    int32_t runMode;
    int frames;      // frames from scheduling to playing
    int32_t volume;  // with a volume draw of 37
};

TEST_F(ScheduleTest, SkyLevelSetsTravelDelayAndLevel) {
    const LevelCase cases[] = {
        {0, 0, 16, -37 - 512},  {1, 0, 9, -37 - 256}, {2, 0, 3, -37},
        {3, 0, 3, 0},   // level 3 adds 512, and louder than full plays at full
        {0, 8, 16, 0},  // run mode 8 plays at full volume
        {-1, 0, 16, -37 - 512}, {7, 0, 3, 0},  // out-of-table levels take the nearest row
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "sky " << c.skyLevel << " run mode " << c.runMode);
        context.skyLevel = c.skyLevel;
        context.runMode = c.runMode;
        // The first draw sets the volume and the second the pitch: 700 − 500 = 200, so 22250 is
        // expected in each case. Run mode 8 must take the volume draw too, or its pitch would come
        // from 37.
        context.draws = {37, 700};
        ASSERT_TRUE(manager.AddBurstSound(bank::kOver, ahead));
        // At level 0, −37 − 512 = −549. At level 3, −37 + 512 = 475, which is held at 0. Slot 0 is
        // free again for each case because the previous sound has played.
        EXPECT_EQ(manager.slot(0).volume, c.volume);
        EXPECT_EQ(FramesUntilPlayed(bank::kOver), c.frames);
        EXPECT_EQ(LastPlayed(bank::kOver).Volume(), c.volume);
        EXPECT_EQ(LastPlayed(bank::kOver).Frequency(), 22050u + 700 - 500);
        EXPECT_EQ(manager.PendingCount(), 0u);
    }
}

// The expected numbers fit remainders of the draws. For volume, 12345 leaves 145 over 200 for the
// quieter kinds, giving −800 − 145 = −945, and 45 over 100 for the others. For pitch, 23456 leaves
// 456 over 1000, giving 456 − 500 = −44, while thunder fits 1456 over 2000, giving 956. Delay is
// the 3 frames of sky level 2 plus the extra frames, except for PARA: thunder gets 3 + 10 = 13.
struct KindCase {
    int32_t kind;
    int32_t extra;
    int32_t volumeChange;
    uint16_t delay;
    int16_t volume;  // draws 12345 (volume) and 23456 (pitch), sky level 2
    int32_t offset;
};

TEST_F(ScheduleTest, VolumeAndPitchFollowTheKind) {
    const KindCase cases[] = {
        {bank::kPan, 0, 0, 3, -800 - 145, -44},     {bank::kFukiage, 0, 0, 3, -945, -44},
        {bank::kPara, 20, 0, 1, -945, -44},          // always next frame
        {bank::kRai, 10, -300, 13, -45 - 300, 956},  // thunder: wider pitch spread
        {bank::kOver, 0, 0, 3, -45, -44},           {bank::kFue, 8, -1000, 11, -1045, -44},
        {bank::kDon, -50, 0, 1, -45, -44},  // a delay never drops below one frame
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind);
        // Nothing ticks in this loop, so the slots have to be cleared for the next sound to land
        // in slot 0.
        manager.ClearScheduled();
        context.draws = {12345, 23456};
        context.drawCount = 0;
        ASSERT_TRUE(manager.ScheduleSound(c.kind, &ahead, c.extra, c.volumeChange));
        const PendingSound& s = manager.slot(0);
        // The number of draws is the same for each kind, including PARA, whose delay ignores its
        // extra frames.
        EXPECT_EQ(context.drawCount, 2);
        EXPECT_EQ(s.kind, c.kind);
        EXPECT_EQ(s.delay, c.delay);
        EXPECT_EQ(s.volume, c.volume);
        EXPECT_EQ(s.frequencyOffset, c.offset);
    }
}

TEST_F(ScheduleTest, WithoutDistanceDelayASoundWaitsItsExtraFramesPlusOne) {
    // Level 0 has the longest distance delay, which makes the two results far apart: 5 + 1 = 6
    // without it, 16 + 5 = 21 with it.
    context.skyLevel = 0;
    manager.DisableDistanceDelay();
    ASSERT_TRUE(manager.ScheduleSound(bank::kRai, &ahead, 5, 0));
    EXPECT_EQ(manager.slot(0).delay, 6);
    manager.EnableDistanceDelay();
    ASSERT_TRUE(manager.ScheduleSound(bank::kRai, &ahead, 5, 0));
    // The first sound is still waiting in slot 0, so the second takes slot 1.
    EXPECT_EQ(manager.slot(1).delay, 16 + 5);
}

TEST(BurstPanTest, PanFollowsTheDirectionToTheSide) {
    struct Case {
        Vec3i pos;
        int32_t pan;
    };
    // k is ten times the ratio of |x| to |z|, truncated, and picks an entry of the angle table;
    // the pan is that entry × 10000 / 64 with the sign of x. For k = 100 the entry is 59, and
    // 590000 / 64 truncates to 9218, while a larger k goes straight to 10000. The two extreme x
    // values need arithmetic wider than 32 bits, both for the factor of ten and for the absolute
    // value of the minimum.
    const Case cases[] = {
        {{0, 50, 1000}, 0},                                    // straight ahead
        {{500, 0, 0}, 0},                                      // z = 0 counts as ahead
        {{1000, 0, 1000}, 5000},                               // k = 10: 32 × 10000 / 64
        {{-1000, 0, 1000}, -5000},                             //
        {{-20000, 0, 1000}, -10000},                           // beyond k = 100
        {{10100, 0, 1000}, 10000},                             // k = 101
        {{10000, 0, 1000}, 9218},                              // k = 100: 59 × 10000 / 64
        {{15, 0, 100}, 625},                                   // k = 1: 4 × 10000 / 64
        {{9, 0, 100}, 0},                                      // k truncates to 0
        {{1000, 0, -1000}, 5000},                              // the sign is that of x
        {{std::numeric_limits<int32_t>::max(), 0, 1}, 10000},  // no overflow far to the side
        {{std::numeric_limits<int32_t>::min(), 0, 7}, -10000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::BurstPan(&c.pos), c.pan) << c.pos.x << "," << c.pos.z;
    }
    EXPECT_EQ(engine::BurstPan(nullptr), 0);
}

TEST(BurstPanTest, AngleTableIsTheArcTangentInSteps) {
    for (size_t i = 0; i < engine::kPanAngleTable.size(); ++i) {
        // In these steps a quarter turn is 64, which is why the pan divides by 64. Index i stands
        // for a ratio of i / 10, so entry 10 is 45 degrees, or 32.
        const double expected = std::floor(128.0 / M_PI * std::atan(static_cast<double>(i) / 10.0));
        EXPECT_EQ(engine::kPanAngleTable[i], static_cast<int32_t>(expected)) << i;
    }
}

TEST_F(ScheduleTest, DueSoundsPlayWithTheirPan) {
    const Vec3i right{1000, 0, 1000};
    ASSERT_TRUE(manager.AddBurstSound(bank::kDon, right));
    EXPECT_EQ(manager.slot(0).pan, 5000);
    ASSERT_EQ(FramesUntilPlayed(bank::kDon), 3);
    EXPECT_EQ(LastPlayed(bank::kDon).Pan(), 5000);
}

TEST_F(ScheduleTest, OneSoundOfAKindPerFrame) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(manager.AddBurstSound(bank::kOver, ahead));
    ASSERT_TRUE(manager.AddBurstSound(bank::kDon, ahead));
    // All four sounds have a delay of 3 and fall due in the third tick. One OVER plays and two are
    // dropped, while DON is counted separately and is not held back.
    for (int i = 0; i < 3; ++i) manager.Tick();
    EXPECT_EQ(banks[bank::kOver].playCount(), 1u);
    EXPECT_EQ(banks[bank::kDon].playCount(), 1u);
    // The dropped ones are gone, and the next frame's count starts from zero again.
    EXPECT_EQ(manager.PendingCount(), 0u);
    ASSERT_TRUE(manager.AddBurstSound(bank::kOver, ahead));
    for (int i = 0; i < 3; ++i) manager.Tick();
    EXPECT_EQ(banks[bank::kOver].playCount(), 2u);
}

TEST_F(ScheduleTest, OneStarBurstPlaysPanSeveralPlayPara) {
    context.draws = {10, 0};
    ASSERT_TRUE(manager.AddBurstSound(bank::kPan, Vec3i{-1000, 0, 1000}));
    for (int i = 0; i < 3; ++i) manager.Tick();
    EXPECT_EQ(banks[bank::kPan].playCount(), 1u);
    EXPECT_EQ(banks[bank::kPara].playCount(), 0u);

    // Two due in the same frame: "PARA" once with the first one's values, "PAN" not at all.
    context.draws = {20, 0, 90, 999};
    ASSERT_TRUE(manager.AddBurstSound(bank::kPan, Vec3i{-1000, 0, 1000}));
    ASSERT_TRUE(manager.AddBurstSound(bank::kPan, Vec3i{1000, 0, 1000}));
    // The counts are taken after scheduling and before the ticks, so the differences below come
    // from these two sounds alone.
    const auto before = PlayCounts();
    for (int i = 0; i < 3; ++i) manager.Tick();
    const auto after = PlayCounts();
    EXPECT_EQ(after[bank::kPan], before[bank::kPan]);
    EXPECT_EQ(after[bank::kPara], before[bank::kPara] + 1);
    // The first sound drew 20 and 0: −800 − 20 = −820, and a pitch offset of 0 − 500. The second
    // would have given −890, +499 and a pan of +5000, so each of the three checks tells the two
    // apart.
    EXPECT_EQ(LastPlayed(bank::kPara).Volume(), -820);
    EXPECT_EQ(LastPlayed(bank::kPara).Pan(), -5000);
    EXPECT_EQ(LastPlayed(bank::kPara).Frequency(), 22050u - 500);
}

TEST_F(ScheduleTest, FullScheduleRefusesWithoutDrawing) {
    for (size_t i = 0; i < SoundManager::kSlotCount; ++i)
        ASSERT_TRUE(manager.AddBurstSound(bank::kOver, ahead)) << i;
    EXPECT_EQ(manager.PendingCount(), 512u);
    // A refused sound must use up no random numbers, or the draws of later sounds would shift.
    const int32_t draws = context.drawCount;
    EXPECT_FALSE(manager.ScheduleSound(bank::kRai, &ahead, 4, 0));
    EXPECT_EQ(context.drawCount, draws);
    // The last slot still holds its old sound, so a refusal overwrites nothing.
    EXPECT_EQ(manager.slot(511).kind, bank::kOver);

    // Kinds that are no bank are refused the same way.
    manager.ClearScheduled();
    EXPECT_EQ(manager.PendingCount(), 0u);
    EXPECT_FALSE(manager.ScheduleSound(15, &ahead, 0, 0));
    EXPECT_FALSE(manager.ScheduleSound(-1, &ahead, 0, 0));
    EXPECT_EQ(context.drawCount, draws);
    EXPECT_EQ(manager.PendingCount(), 0u);
}

TEST_F(ScheduleTest, FreedSlotsAreReusedLowestFirst) {
    // 3 − 10 is below one, so the delay is raised to 1 and the first tick plays this sound and
    // frees slot 0.
    ASSERT_TRUE(manager.ScheduleSound(bank::kOver, &ahead, -10, 0));  // 1 frame
    ASSERT_TRUE(manager.ScheduleSound(bank::kRai, &ahead, 0, 0));     // 3 frames
    manager.Tick();
    // Without a position there is no direction to pan to, so the sound is centred.
    ASSERT_TRUE(manager.ScheduleSound(bank::kDon, nullptr, 0, 0));
    EXPECT_EQ(manager.slot(0).kind, bank::kDon);
    EXPECT_EQ(manager.slot(0).pan, 0);
    // The thunder in slot 1 went from 3 to 2 in the one tick and was not moved when slot 0 became
    // free.
    EXPECT_EQ(manager.slot(1).delay, 2);
}

TEST_F(ScheduleTest, QuietOnlyAfterATickFindsNothingPending) {
    EXPECT_TRUE(manager.IsQuiet());
    ASSERT_TRUE(manager.AddBurstSound(bank::kOver, ahead));  // 3 frames at sky level 2
    manager.Tick();
    EXPECT_FALSE(manager.IsQuiet());
    manager.Tick();
    manager.Tick();  // plays
    // The sound was still pending when this third tick began, so the manager becomes quiet one
    // tick after the play.
    EXPECT_FALSE(manager.IsQuiet());
    manager.Tick();
    EXPECT_TRUE(manager.IsQuiet());
}

TEST_F(ScheduleTest, LaunchSoundsGoThroughTheSinkInterface) {
    engine::BurstSoundSink& sink = manager;
    // A pitch draw of 500 cancels the fixed −500, so the sound would play at the clip's own rate.
    context.draws = {0, 500};
    sink.AddBurstSound(bank::kFukiage, ahead);
    ASSERT_EQ(manager.PendingCount(), 1u);
    EXPECT_EQ(manager.slot(0).kind, bank::kFukiage);
    EXPECT_EQ(FramesUntilPlayed(bank::kFukiage), 3);
}

TEST_F(ScheduleTest, InterfaceSoundsPlayAtOnceAtAFixedLevel) {
    // These settings stay on the bank and would give −3000 and 22950. PlayClick has to replace
    // them with its own on each call, or a click would depend on what used the bank before.
    banks[bank::kClick].SetVolume(-3000);
    banks[bank::kClick].SetFrequencyOffset(900);
    manager.PlayClick();
    EXPECT_EQ(banks[bank::kClick].playCount(), 1u);
    EXPECT_EQ(LastPlayed(bank::kClick).Volume(), -800);
    EXPECT_EQ(LastPlayed(bank::kClick).Pan(), 0);
    EXPECT_EQ(LastPlayed(bank::kClick).Frequency(), 22050u);
    manager.PlayPartyCancel();
    EXPECT_EQ(banks[bank::kPartyCancel].playCount(), 1u);
}

}  // namespace
