#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "engine/camera/Projection.hpp"
#include "engine/math/Truncate.hpp"

using namespace engine;

TEST(Projection, FocalLengthAtLoad) { EXPECT_EQ(Projection{}.FocalLength, 87900); }

TEST(Projection, WorkedValues) {
    struct Case {
        Vec3i point;
        int32_t focal;
        Vec3i expected;
    };
    const Case cases[] = {
        // A point at z = 0 keeps x and y, depth −F.
        {{123, -456, 0}, 87900, {123, -456, -87900}},
        {{0, 0, 0}, 87900, {0, 0, -87900}},
        {{1000, -1000, 87900}, 87900, {1000, -1000, 0}},
        // 87900 / 7 = 12557.14: truncated toward zero on both sides.
        {{1, -1, 7}, 87900, {12557, -12557, -87893}},
        // Behind the camera the signs flip, as the formula says.
        {{1, 1, -7}, 87900, {-12557, -12557, -87907}},
        // The show keys can take F to 0 or below.
        {{500, 500, 1000}, -2100, {-1050, -1050, 3100}},
        // Very close to z = 0 the result saturates.
        {{INT32_MAX, INT32_MIN, 1}, 87900, {INT32_MAX, INT32_MIN, 1 - 87900}},
        {{5, 5, INT32_MIN}, INT32_MAX, {-4, -4, INT32_MIN}},
    };
    for (const Case& c : cases) {
        const Vec3i out = ProjectPerspective(c.point, c.focal);
        EXPECT_EQ(out.x, c.expected.x);
        EXPECT_EQ(out.y, c.expected.y);
        EXPECT_EQ(out.z, c.expected.z);
        EXPECT_EQ(Projection{c.focal}.ProjectPerspective(c.point), out);
    }
}

// The projection as the formula reads: both divisions in double, truncated.
Vec3i DoubleFormula(const Vec3i& p, int32_t focal) {
    if (p.z == 0) return {p.x, p.y, SaturateToInt32(-int64_t{focal})};
    const double f = focal;
    return {TruncToInt32(f * p.x / p.z), TruncToInt32(f * p.y / p.z),
            SaturateToInt32(int64_t{p.z} - focal)};
}

TEST(Projection, GivesTheDoubleFormulasResultBitForBit) {
    std::mt19937_64 random(23);
    auto any = [&](int32_t bound) {
        return static_cast<int32_t>(static_cast<int64_t>(random() % (2 * uint64_t(bound) + 1)) -
                                    bound);
    };
    const int32_t focals[] = {87900, 87900 + 2000 * 7, 87900 - 2000 * 40, 1, -1,
                              -2100, INT32_MAX,        INT32_MIN};
    // Star ranges, points near the camera, the far range, and the full 32-bit range (where f·x
    // reaches the slow path).
    const int32_t bounds[] = {1000, 100000, 3000000, 1 << 24, INT32_MAX};
    for (const int32_t focal : focals) {
        for (const int32_t bound : bounds) {
            for (int i = 0; i < 20000; ++i) {
                Vec3i p{any(bound), any(bound), any(bound)};
                if (i % 4 == 0) p.z = any(40);  // small depths: the largest quotients
                if (i % 8 == 1) p.x = static_cast<int32_t>(int64_t{p.z} * any(1000) / 7);
                const Vec3i got = ProjectPerspective(p, focal);
                const Vec3i want = DoubleFormula(p, focal);
                ASSERT_EQ(got, want) << p.x << "," << p.y << "," << p.z << " f " << focal;
            }
        }
    }
    // Exact multiples and their neighbours, where a wrong rounding would show first.
    for (int32_t z : {3, 7, 87900, 1 << 20, -9, -(1 << 20)}) {
        for (int64_t k : {int64_t{1}, int64_t{12345}, int64_t{1} << 30}) {
            for (int32_t delta : {-1, 0, 1}) {
                const int64_t x = k * z / 87900 + delta;
                if (x < INT32_MIN || x > INT32_MAX) continue;
                const Vec3i p{static_cast<int32_t>(x), static_cast<int32_t>(-x), z};
                ASSERT_EQ(ProjectPerspective(p, 87900), DoubleFormula(p, 87900));
            }
        }
    }
}
