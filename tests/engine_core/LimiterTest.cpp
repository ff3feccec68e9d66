#include "tests/engine_core/EngineFixture.hpp"

namespace engine::test {
namespace {

class LimiterTest : public EngineFixture {};

// Runs `frames` limiter passes; returns the last frame's length in ms.
uint32_t RunLimiter(Engine& en, int frames) {
    uint32_t last = en.lastFrameTime;
    uint32_t step = 0;
    for (int i = 0; i < frames; ++i) {
        en.LimitFrameRate();
        step = en.lastFrameTime - last;
        last = en.lastFrameTime;
    }
    return step;
}

TEST_F(LimiterTest, FrameLengthAndMeasuredRateFollowFrameNum) {
    struct Case {
        int32_t frameNum;
        uint32_t frameMs;     // 1000 / FrameNum, FrameNum below 1 counting as 1
        int32_t measured;     // after the first measurement
        int framesToMeasure;  // frames until more than 1000 ms accumulated
    };
    const std::vector<Case> cases = {
        {30, 33, 30, 31},   // 31 × 33 = 1023 ms: 31000 / 1023 = 30
        {60, 16, 62, 63},   // 63 × 16 = 1008 ms
        {99, 10, 99, 101},  // 101 × 10 = 1010 ms: 100, shown as 99
        {200, 5, 99, 201},  // from the settings file: 200 per second, shown as 99
        {1, 1000, 1, 2},   {0, 1000, 1, 2}, {-7, 1000, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameNum);
        TearDown();
        SetUp();
        e().FrameNum = c.frameNum;
        EXPECT_EQ(RunLimiter(e(), c.framesToMeasure - 1), c.frameMs);
        EXPECT_EQ(e().measuredFps, -1);  // nothing measured yet
        EXPECT_EQ(RunLimiter(e(), 1), c.frameMs);
        EXPECT_EQ(e().measuredFps, c.measured);
        EXPECT_EQ(e().framesCounted, 0);
        EXPECT_EQ(e().accumulatedMs, 0u);
    }
}

TEST_F(LimiterTest, SlowFrameIsNotStretchedAndWaitsErasingLampStrips) {
    OpenWindow();
    e().frameLog = &log;
    (void)RunLimiter(e(), 1);
    // A frame whose work took 40 ms does not wait at all.
    log.Clear();
    platform::clock::Advance(40);
    EXPECT_EQ(RunLimiter(e(), 1), 40u);
    EXPECT_EQ(LoggedSteps(), std::vector<std::string>{});
    // A quick frame waits the rest of its 33 ms, one erase step per millisecond of waiting.
    log.Clear();
    platform::clock::Advance(5);
    EXPECT_EQ(RunLimiter(e(), 1), 33u);
    EXPECT_EQ(log.size(), 28u);
    EXPECT_EQ(LoggedSteps(), std::vector<std::string>{"LimiterEraseStep"});
}

TEST_F(LimiterTest, WithBFrameTheRateAndFrameNumAreDrawnInTheDigitFont) {
    OpenWindow();
    // Digit cells filled with 100 + d, the minus cell (x 160) with 110.
    e().digitSurface = Engine::CreateSurface(176, 16);
    for (int32_t d = 0; d < 11; ++d) {
        for (int32_t y = 0; y < 16; ++y)
            for (int32_t x = 0; x < 16; ++x)
                e().digitSurface->view().at(16 * d + x, y) = static_cast<uint8_t>(100 + d);
    }
    e().FrameNum = 25;
    Settings().SetInt("bFrame", 1);
    (void)RunLimiter(e(), 26);  // 26 × 40 = 1040 ms: 25 frames per second
    ASSERT_EQ(e().measuredFps, 25);
    const auto back = e().backBuffer()->view();
    EXPECT_EQ(back.at(295, 10), 102);
    EXPECT_EQ(back.at(311, 25), 105);
    EXPECT_EQ(back.at(335, 10), 102);
    EXPECT_EQ(back.at(351, 10), 105);

    e().DrawNumber4(400, 100, -1234);
    EXPECT_EQ(back.at(384, 100), 110);  // minus 16 pixels left
    EXPECT_EQ(back.at(400, 100), 101);
    EXPECT_EQ(back.at(448, 100), 104);
    e().DrawNumber2(500, 100, 1234);  // tens and units only
    EXPECT_EQ(back.at(500, 100), 103);
    EXPECT_EQ(back.at(484, 100), 0);
}

}  // namespace
}  // namespace engine::test
