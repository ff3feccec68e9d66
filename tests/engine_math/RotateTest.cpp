#include <gtest/gtest.h>

#include <climits>

#include "engine/math/EngineMath.hpp"

using namespace engine;

namespace {
struct RotateCase {
    Vec3i in;
    Angles3 angles;
    Vec3i expected;
};
}  // namespace

namespace engine {
void PrintTo(const Vec3i& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace engine

TEST(RotateByAngles, ZeroAnglesAreIdentity) {
    for (const Vec3i v : {Vec3i{0, 0, 0}, Vec3i{1000, -2000, 3000}, Vec3i{-1, -1, -1},
                          Vec3i{123457, -987, 5}, Vec3i{INT32_MAX, INT32_MIN, 0}}) {
        EXPECT_EQ(RotateByAngles(v, {0, 0, 0}), v);
        EXPECT_EQ(RotateByAngles(v, {256, -256, 512}), v);  // the same angles, wrapped
    }
}

TEST(RotateByAngles, WorkedValues) {
    const RotateCase cases[] = {
        // Quarter turn by the second angle: x goes to z.
        {{1000, 0, 0}, {0, 64, 0}, {0, 0, 1000}},
        // Quarter turn by the third angle: x goes to −y.
        {{1000, 0, 0}, {0, 0, 64}, {0, -1000, 0}},
        // Quarter turn by the first angle: y goes to −z, z to y.
        {{0, 1000, 0}, {64, 0, 0}, {0, 0, -1000}},
        {{0, 0, 1000}, {64, 0, 0}, {0, 1000, 0}},
        // Eighth turn: 1000 × 724 / 1024 = 707.03.
        {{1000, 0, 0}, {0, 32, 0}, {707, 0, 707}},
        // Negative results truncate toward zero: −707.03 → −707 (floor would give −708) ...
        {{-1000, 0, 0}, {0, 32, 0}, {-707, 0, -707}},
        // ... and −0.707 → 0 (floor would give −1).
        {{-1, 0, 0}, {0, 32, 0}, {0, 0, 0}},
    };
    for (const RotateCase& c : cases) {
        EXPECT_EQ(RotateByAngles(c.in, c.angles), c.expected)
            << "angles " << c.angles.first << "," << c.angles.second << "," << c.angles.third;
    }
}

TEST(RotateByAngles, ResultsBeyond32BitsSaturate) {
    // z' = (x + z) × 724 / 1024 ≈ 3.04e9 for the largest inputs.
    const Vec3i out = RotateByAngles({INT32_MAX, 0, INT32_MAX}, {0, 32, 0});
    EXPECT_EQ(out.z, INT32_MAX);
    EXPECT_EQ(out.x, 0);
    const Vec3i neg = RotateByAngles({INT32_MIN, 0, INT32_MIN}, {0, 32, 0});
    EXPECT_EQ(neg.z, INT32_MIN);
}
