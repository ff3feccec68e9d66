#include <gtest/gtest.h>

#include <climits>

#include "engine/camera/Projection.hpp"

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
