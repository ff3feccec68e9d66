/*
 * Tests elapsed time, waiting and time conversion; the clock tests run on virtual time, so their
 * results are exact.
 */
#include <gtest/gtest.h>

#include "engine/clock/EngineClock.hpp"
#include "platform/core/Clock.hpp"

namespace clk = platform::clock;

namespace {

class EngineClockTest : public ::testing::Test {
  protected:
    void SetUp() override { clk::SetVirtual(true); }
    // The virtual switch is global to the process, so it is put back for later tests.
    void TearDown() override { clk::SetVirtual(false); }
};

TEST_F(EngineClockTest, ElapsedCountsFromConstructionAcrossTheWrap) {
    clk::SetVirtualTime(5000);
    const engine::EngineClock clock;
    EXPECT_EQ(clock.start(), 5000u);
    EXPECT_EQ(clock.Elapsed(), 0u);
    clk::Advance(33);
    EXPECT_EQ(clock.Elapsed(), 33u);

    // 0xFFFFFFF0 + 0x30 wraps to 0x20, yet the unsigned difference from the start is still 0x30.
    clk::SetVirtualTime(0xFFFFFFF0u);
    const engine::EngineClock nearWrap;
    clk::Advance(0x30);
    EXPECT_EQ(clk::Milliseconds(), 0x20u);
    EXPECT_EQ(nearWrap.Elapsed(), 0x30u);

    // An explicit start of 0x10 is measured against the current 0x20.
    const engine::EngineClock loadedEarlier(0x10);
    EXPECT_EQ(loadedEarlier.Elapsed(), 0x10u);
}

TEST_F(EngineClockTest, WaitMovesVirtualTimeByExactlyTheWait) {
    clk::SetVirtualTime(100);
    const engine::EngineClock clock;
    engine::WaitMilliseconds(clock, 33);
    EXPECT_EQ(clock.Elapsed(), 33u);
    engine::WaitMilliseconds(clock, 0);
    EXPECT_EQ(clock.Elapsed(), 33u);
}

TEST(ToMilliseconds, MinutesSecondsHundredths) {
    // 60000 + 2000 + 30; the static_assert also keeps the function usable at compile time.
    static_assert(engine::ToMilliseconds(1, 2, 3) == 62030);
    EXPECT_EQ(engine::ToMilliseconds(0, 0, 0), 0);
    EXPECT_EQ(engine::ToMilliseconds(3, 59, 99), 239990);
}

}  // namespace
