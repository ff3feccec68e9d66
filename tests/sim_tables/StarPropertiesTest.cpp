// Burn times, jitter, drag, burst quality, frames, geometry helpers and the direction index.
#include <gtest/gtest.h>

#include <array>

#include "../sim_pool/ScriptedRandom.hpp"
#include "simulation/pool/StarPool.hpp"
#include "simulation/pool/StarProperties.hpp"

using namespace simulation;

namespace {

std::array<Kayaku, 5> Codes(std::array<int32_t, 5> codes) {
    std::array<Kayaku, 5> s{};
    for (size_t i = 0; i < 5; ++i) s[i] = {0, 1, codes[i], 0, 0};
    return s;
}

int32_t Burn(int32_t kind, std::array<int32_t, 5> codes, int32_t size, int32_t runMode = 0) {
    auto stages = Codes(codes);
    return StarPool::StarBurnFramesOfKind(kind, stages.data(), size, runMode);
}

}  // namespace

TEST(StarBurn, StageBurnFrames) {
    EXPECT_EQ(StarPool::StageBurnFrames(0, 9, 0), 22 / 5);   // slider 9 reads column 0
    EXPECT_EQ(StarPool::StageBurnFrames(0, 9, 1), 215 / 5);  // run mode 1 reads column 9
    EXPECT_EQ(StarPool::StageBurnFrames(5, 9256, 0), 64);
    EXPECT_EQ(StarPool::StageBurnFrames(5, 256, 0), 64);
    EXPECT_EQ(StarPool::StageBurnFrames(5, 9257, 0), 128);
    EXPECT_EQ(StarPool::SetPieceStageBurnFrames(12, 0, 0), 370 / 2);
    // Codes beyond the table are clamped: 12 reads column 0, −3 column 9.
    EXPECT_EQ(StarPool::StageBurnFrames(0, 12, 0), 22 / 5);
    EXPECT_EQ(StarPool::StageBurnFrames(0, -3, 0), 215 / 5);
    EXPECT_EQ(StarPool::StageBurnFrames(40, 9, 0), 37 / 5);  // size class clamped to 12
}

TEST(StarBurn, StarBurnFramesByKind) {
    EXPECT_EQ(Burn(9, {9, 9, 9, 9, 9}, 0), 20);                     // 5 × (22 / 5)
    EXPECT_EQ(Burn(9, {0, 0, 9256, 0, 0}, 0), 64);                  // whatever was summed before
    EXPECT_EQ(Burn(9, {0, 9257, 9256, 0, 0}, 0), 128);              // the walk stops at the first
    EXPECT_EQ(Burn(0x30000 + 9, {9, 9, 9, 9, 9}, 0), 20);           // style bits ignored
    EXPECT_EQ(Burn(1041, {9, 9, 9, 9256, 9256}, 0), 3 * (22 / 2));  // three stages only
    EXPECT_EQ(Burn(1040, {0, 0, 0, 0, 0}, 0), 215 / 2 * 3);
    EXPECT_EQ(Burn(1040, {256, 0, 0, 0, 0}, 0), 64);
    EXPECT_EQ(Burn(13, {0, 0, 0, 0, 0}, 0), 16);  // min(215, SplitStarLife[0])
    EXPECT_EQ(Burn(19, {9, 0, 0, 0, 0}, 2), 24);  // min(27 / 5 × 5, SplitStarLife[2])
    EXPECT_EQ(Burn(13, {10, 0, 0, 0, 0}, 5), 32);
    EXPECT_EQ(Burn(20, {10, 0, 0, 0, 0}, 5), 32);
    EXPECT_EQ(Burn(5, {7, 0, 0, 0, 0}, 1), 38 / 5);
    EXPECT_EQ(Burn(22, {0, 0, 0, 0, 0}, 1), 10);
    EXPECT_EQ(Burn(6, {9, 0, 0, 0, 0}, 3), 29 / 5 * 5);
    EXPECT_EQ(Burn(6, {0, 0, 0, 0, 0}, 3), 64);      // at most 64
    EXPECT_EQ(Burn(6, {40, 0, 0, 0, 0}, 3, 1), 40);  // run mode 1: the raw code
    // Without stages: one stage of code 9256.
    EXPECT_EQ(StarPool::StarBurnFramesOfKind(9, nullptr, 4, 0), 64);
    EXPECT_EQ(StarPool::StarBurnFramesOfKind(1040, nullptr, 4, 0), 64);
}

TEST(StarBurn, JitterDuration) {
    ScriptedRandom random;
    settings::EngineSettings settings;
    engine::Projection projection;
    StarPoolContext context;
    context.settings = &settings;
    context.projection = &projection;
    context.random = &random;
    StarPool pool(context);
    // JitterDuration(8) = 8 − (0 or 1) − 1, plus 1 one time in eight.
    random.Script({0, 1, 1, 1, 0, 8, 1, 16});
    EXPECT_EQ(pool.JitterDuration(8), 7);
    EXPECT_EQ(pool.JitterDuration(8), 6);
    EXPECT_EQ(pool.JitterDuration(8), 8);
    EXPECT_EQ(pool.JitterDuration(8), 7);
    for (int i = 0; i < 200; ++i) {
        const int32_t d = pool.JitterDuration(8);
        EXPECT_TRUE(d >= 6 && d <= 8) << d;
    }
    EXPECT_EQ(StarPool::MinJitteredDuration(48), 48 - 8 - 6);
    random.Script({5, 1});
    EXPECT_EQ(pool.JitterDuration(-8), -8 - 0 - (-1));  // a range of 0 stands as 1
}

TEST(StarDragTest, ByKindAndSize) {
    ScriptedRandom random;
    StarParticle r;
    r.sizeClass = 0;
    r.kind = 32;
    for (uint16_t size : {0, 6, 12}) {
        r.sizeClass = size;
        EXPECT_EQ(StarDrag(r, 30, 0, random), 30);
    }
    r.sizeClass = 0;
    r.kind = 7;
    EXPECT_EQ(StarDrag(r, 30, 0, random), 60 * 10 / 3);
    r.kind = 18;
    EXPECT_EQ(StarDrag(r, 30, 0, random), 2400 * 10 / 3);
    r.kind = 1;
    r.sizeClass = 12;
    EXPECT_EQ(StarDrag(r, 30, 0, random), 300 / 50);
    r.demoRow = 3;
    EXPECT_EQ(StarDrag(r, 30, 1, random), 300 / 6);  // demo row outside run modes 0 and 8
    EXPECT_EQ(StarDrag(r, 30, 8, random), 300 / 50);
    EXPECT_EQ(random.count(), 0u);
    r.kind = 8;
    random.Script({250});  // 250 % 120 + 30 = 40
    EXPECT_EQ(StarDrag(r, 30, 0, random), 120 * 40 / 100);
    EXPECT_EQ(random.count(), 1u);
}

TEST(BurstQuality, NibbleLookup) {
    EXPECT_EQ(NibbleTableLookup(0, 2, 5, 0), 1);  // a dud
    EXPECT_EQ(NibbleTableLookup(0, 2, 5, 1), 0);
    EXPECT_EQ(NibbleTableLookup(2, 9, 9, 9), 1);  // band 3, 0xf1f0
    EXPECT_EQ(NibbleTableLookup(3, 9, 9, 9), 0xf);
    EXPECT_EQ(NibbleTableLookup(1, 9, 9, 9), 0xf);
    EXPECT_EQ(NibbleTableLookup(4, 9, 9, 9), 0);
    EXPECT_EQ(NibbleTableLookup(-1, 9, 9, 9), 0);
    // Run mode 1: size 2 reads (7, 6) of band 0 = 0x2040.
    EXPECT_EQ(NibbleTableLookup(3, 2, 0, 0, 1), 2);
    EXPECT_EQ(NibbleTableLookup(2, 2, 0, 0, 1), 0);
    EXPECT_EQ(NibbleTableLookup(1, 2, 0, 0, 1), 4);
    EXPECT_EQ(DemoSizeRow(4), 7);
    EXPECT_EQ(DemoSizeRow(6), 6);
    EXPECT_EQ(DemoSizeRow(9), 4);
    EXPECT_EQ(DemoSizeColumn(7), 3);
}

TEST(StarFrames, FlameTrailAndBee) {
    StarParticle r;
    r.lifeAtSpawn = 2;  // a = 0: the divisor is 0 × 1024 / 17 + 1 = 1
    r.displayLeft = 0;
    EXPECT_EQ(StarPool::FlameFrame(r), 0);
    r.lifeAtSpawn = 36;
    r.displayLeft = 17;  // a = 34: 17 × 1024 / 2049 = 8, plus parity 1
    EXPECT_EQ(StarPool::FlameFrame(r), 9);
    r.displayLeft = 0;
    EXPECT_EQ(StarPool::FlameFrame(r), 34 * 1024 / (34 * 1024 / 17 + 1));
    r.lifeAtSpawn = 44;
    r.displayLeft = 43;
    EXPECT_EQ(StarPool::TrailFrame(r), 0 + 1);
    r.displayLeft = 0;
    EXPECT_EQ(StarPool::TrailFrame(r), 4);
    r.lifeAtSpawn = 40;
    for (const auto& [age, frame] :
         {std::pair{0, 0}, {5, 3}, {6, 6}, {19, 7}, {20, 8}, {23, 11}, {24, 4}, {30, 6}}) {
        r.displayLeft = static_cast<int16_t>(40 - age);
        EXPECT_EQ(StarPool::BeeFrame(r), frame) << age;
    }
}

TEST(StarGeometry, SphericalAndAxisRotation) {
    EXPECT_EQ(SphericalToCartesian(1000, 0, 0), (engine::Vec3i{0, 0, 1000}));
    EXPECT_EQ(SphericalToCartesian(1000, 64, 0), (engine::Vec3i{1000, 0, 0}));
    EXPECT_EQ(SphericalToCartesian(1000, 0, 64), (engine::Vec3i{0, 1000, 0}));
    EXPECT_EQ(SphericalToCartesian(-1000, 64, 0), (engine::Vec3i{-1000, 0, 0}));
    // Turning a vector about its own direction keeps it (up to the 1024 steps).
    EXPECT_EQ(RotateAboutAxis({0, 0, 1000}, 64), (engine::Vec3i{0, 0, 1000}));
    EXPECT_EQ(RotateAboutAxis({0, 0, 0}, 64), (engine::Vec3i{}));
    const engine::Vec3i v = RotateAboutAxis({0, 600, 800}, 37);  // |v| 1000, measured exactly
    EXPECT_EQ(v.x, 0);
    EXPECT_NEAR(v.y, 600, 4);
    EXPECT_NEAR(v.z, 800, 4);
    // A square beyond 32 bits is measured on the halved vector; the result stays on the axis.
    const engine::Vec3i big = RotateAboutAxis({100000, 0, 0}, 10);
    EXPECT_GT(big.x, 90000);
    EXPECT_LE(big.x, 100000);
    EXPECT_EQ(big.y, 0);
    EXPECT_EQ(big.z, 0);
    EXPECT_EQ(IsValidLampSlot(18, 19), true);
    EXPECT_EQ(IsValidLampSlot(19, 19), false);
    EXPECT_EQ(IsValidLampSlot(-1, 19), false);
}

TEST(StarGeometry, DirectionIndex32) {
    struct Case {
        ScreenPoint a, b;
        int32_t row;
    };
    const Case cases[] = {
        {{5, 5}, {5, 5}, 0},                                  // equal points
        {{0, -10}, {0, 0}, 0},                                // straight up: base 0
        {{0, 10}, {0, 0}, 16},                                // straight down: base 16
        {{100, 0}, {0, 0}, 8},                                // slope 0
        {{-100, 0}, {0, 0}, 24},                              // slope 0, leftwards
        {{100, 50}, {0, 0}, 10},                              // 50 × 1000 / 100 / 100 = 5
        {{100, -50}, {0, 0}, 6},                              // −5
        {{-100, 50}, {0, 0}, 22},                             // −5 leftwards: 6 + 16
        {{1, 200}, {0, 0}, 16},                               // slope 2000: beyond 101, the base
        {{1, -200}, {0, 0}, 0},   {{100, 1000}, {0, 0}, 15},  // slope 100
        {{30, -7}, {0, 0}, 7},  // −7000 / 30 = −233 → −2 (floor would give −3)
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DirectionIndex32(c.a, c.b), c.row) << c.a.x << "," << c.a.y;
    }
}
