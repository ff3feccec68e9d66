/*
 * Checks the run mode functions against a table of expected answers, and the engine's random
 * numbers against a known sequence and their range.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/EngineRandom.hpp"
#include "engine/base/RunModes.hpp"
#include "model/records/ShowRecords.hpp"

namespace engine {
namespace {

TEST(RunModes, ShowKindAndStoredRunModeFollowTheTable) {
    ShowRequest request;
    request.kind = 3;
    struct Case {
        int32_t runMode;
        const ShowRequest* request;
        int32_t showKind;
        int32_t stored;
        bool loadsSprites;
    };
    // The request counts in mode 0, where its kind 3 replaces the default 5; modes 1, 5 and 9 get
    // one too and still give 5. Modes 2 and 3 are stored as 1, modes 9 and 12 as 0, and the other
    // rows keep their number, even 42.
    const std::vector<Case> cases = {
        {0, &request, 3, 0, true},   {0, nullptr, 5, 0, true},    {1, &request, 5, 1, false},
        {2, nullptr, 5, 1, true},    {3, nullptr, 5, 1, true},    {5, &request, 5, 5, false},
        {8, nullptr, 12, 8, true},   {9, &request, 5, 0, true},   {12, nullptr, 5, 0, true},
        {16, nullptr, 8, 16, true},  {17, nullptr, 11, 17, true}, {18, nullptr, 8, 18, true},
        {19, nullptr, 11, 19, true}, {4, nullptr, 5, 4, false},   {42, nullptr, 5, 42, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runMode);
        EXPECT_EQ(ShowKindForRunMode(c.runMode, c.request), c.showKind);
        EXPECT_EQ(StoredRunMode(c.runMode), c.stored);
        EXPECT_EQ(LoadsSpritesAtStart(c.runMode), c.loadsSprites);
    }
}

TEST(EngineRandom, StartsFromItsLoadTimeStateAndTakesBits16To30) {
    EngineRandom random;
    // 41 follows from a state of 1: 214013 + 2531011 = 2745024, and shifting that right by 16
    // gives 41.
    const std::vector<int32_t> first = {41, 18467, 6334, 26500, 19169};
    for (const int32_t expected : first) EXPECT_EQ(random.Next(), expected);
    random.Seed(0xFFFFFFFFu);
    // (2^32 - 1) × 214013 + 2531011 mod 2^32 = 2316998, whose bits 16-30 are 35.
    EXPECT_EQ(random.Next(), 35);
    for (int i = 0; i < 1000; ++i) {
        const int32_t n = random.Next();
        ASSERT_GE(n, 0);
        ASSERT_LE(n, EngineRandom::kMax);
    }
}

}  // namespace
}  // namespace engine
