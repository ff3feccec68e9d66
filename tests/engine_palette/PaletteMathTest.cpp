/*
 * Checks the integer arithmetic behind palette blending against fixed values: an easing curve in
 * thousandths, a curved and a straight blend, a blend over a range of entries, and lamp
 * brightness. The two blends run in opposite directions, from a to b and from b to a. Their
 * divisions truncate toward zero, so the sign of the difference affects the result.
 */
#include <gtest/gtest.h>

#include "engine/palette/PaletteMath.hpp"

namespace {

using engine::CurveLerp;
using engine::EasingCurve;

TEST(EasingCurve, PassesItsRowsAndRisesSteadily) {
    const std::pair<int, int> rows[] = {{0, 0},     {16, 74},   {32, 156},  {64, 341},
                                        {96, 526},  {128, 682}, {160, 800}, {192, 887},
                                        {224, 951}, {240, 977}, {256, 1000}};
    for (const auto& [index, value] : rows) EXPECT_EQ(EasingCurve[index], value) << index;
    // Equal neighbours are allowed; a drop would make a fade turn back for a step.
    for (size_t i = 1; i < EasingCurve.size(); ++i) EXPECT_GE(EasingCurve[i], EasingCurve[i - 1]);
}

TEST(CurveLerp, RunsFromAToBWithTruncation) {
    EXPECT_EQ(CurveLerp(200, 40, 10, 0), 200);
    EXPECT_EQ(CurveLerp(200, 40, 10, 10), 40);
    // i = 5 of 10: curve[128] = 682 → 160 × 318 / 1000 + 40 = 50.88 → 50 + 40.
    EXPECT_EQ(CurveLerp(200, 40, 10, 5), 90);
    // Falling towards a larger b truncates toward zero, not down: -160 × 318 / 1000 = -50.88.
    EXPECT_EQ(CurveLerp(40, 200, 10, 5), 150);
    // Indices past the ends hold the ends; a zero length never divides by zero.
    EXPECT_EQ(CurveLerp(200, 40, 10, 11), 40);
    EXPECT_EQ(CurveLerp(200, 40, 10, -3), 200);
    EXPECT_EQ(CurveLerp(200, 40, 0, 0), 200);
    EXPECT_EQ(CurveLerp(200, 40, 0, 1), 40);
}

TEST(LinearLerp, RunsFromBToA) {
    EXPECT_EQ(engine::LinearLerp(100, 0, 4, 0), 0);
    EXPECT_EQ(engine::LinearLerp(100, 0, 4, 3), 75);
    EXPECT_EQ(engine::LinearLerp(0, 100, 3, 1), 67);  // -100 / 3 = -33 → 67
    EXPECT_EQ(engine::LinearLerp(100, 0, 4, 4), 100);
    // A zero length gives the first argument, the end of the run, even at index 0.
    EXPECT_EQ(engine::LinearLerp(100, 7, 0, 0), 100);
}

TEST(LerpPaletteRange, BlendsOnlyTheRange) {
    platform::display::Palette a{}, b{}, target{};
    a.fill({200, 100, 40});
    b.fill({0, 0, 0});
    target.fill({1, 2, 3});
    // 250 + 10 would reach 260, so the blend has to stop after entry 255; step 1 of 2 halves 200,
    // 100 and 40.
    engine::LerpPaletteRange(target, a, b, 250, 10, 2, 1);
    EXPECT_EQ(target[249], (platform::display::Rgb{1, 2, 3}));
    EXPECT_EQ(target[250], (platform::display::Rgb{100, 50, 20}));
    EXPECT_EQ(target[255], (platform::display::Rgb{100, 50, 20}));
}

TEST(LampBrightness, DarkensKeepsAndBrightens) {
    struct Case {
        int v, k, expected;
    };
    // The expected values fit v × (k + 3) / 8 up to level 5 and v + (255 − v) × (k − 5) / 8 above
    // it, truncated: 255 × 3 / 8 = 95 and 200 + 55 / 8 = 206. Level 40 is held at 255.
    const Case cases[] = {{200, 0, 75},   {200, 4, 175}, {200, 5, 200}, {200, 6, 206},
                          {200, 13, 255}, {0, 13, 255},  {255, 0, 95},  {200, 40, 255}};
    for (const auto& c : cases) {
        EXPECT_EQ(engine::LampBrightness(c.v, c.k), c.expected) << c.v << " at " << c.k;
    }
}

}  // namespace
