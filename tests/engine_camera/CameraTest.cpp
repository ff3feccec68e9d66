#include <gtest/gtest.h>

#include <climits>

#include "engine/camera/Camera.hpp"

using namespace engine;

namespace engine {
void PrintTo(const Vec3i& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace engine

TEST(Camera, LoadState) {
    const Camera camera;
    EXPECT_EQ(camera.position(), (Vec3i{0, 0, 0}));
    EXPECT_EQ(camera.firstAngle, 8);
    EXPECT_EQ(camera.secondAngle, 0);
    EXPECT_EQ(camera.thirdAngle, 0);
}

TEST(Camera, BackgroundPresets) {
    struct Case {
        int32_t skyLevel, background;
        Vec3i position;
        int32_t firstAngle;
    };
    const Case cases[] = {
        {0, 5, {0, 0, -1440000}, 9},
        {0, 10, {0, 144000, -1440000}, 9},
        {1, 12, {0, 40000, -800000}, 9},
        {1, 9, {0, 0, -800000}, 9},
        {1, 13, {0, 40000, -800000}, 9},
        {1, 14, {0, 0, -800000}, 9},
        {2, 11, {0, 0, -240000}, 32},
        {2, 6, {0, 0, -240000}, 32},
        {3, 10, {0, 0, -240000}, 32},  // reachable through the show keys
        {3, 17, {0, 0, -240000}, 32},
        {4, 12, {0, 0, -240000}, 32},        // clamped to the last row
        {-1, 12, {0, 144000, -1440000}, 9},  // clamped to the first row
    };
    for (const Case& c : cases) {
        Camera camera;
        camera.secondAngle = 77;
        camera.thirdAngle = 5;
        camera.ApplyBackgroundPreset(c.skyLevel, c.background);
        EXPECT_EQ(camera.position(), c.position) << c.skyLevel << "/" << c.background;
        EXPECT_EQ(camera.firstAngle, c.firstAngle) << c.skyLevel << "/" << c.background;
        EXPECT_EQ(camera.secondAngle, 0);
        EXPECT_EQ(camera.thirdAngle, 0);
    }
}

TEST(Camera, ZeroAnglesTranslateAndKeepDirections) {
    Camera camera;
    camera.x = 100;
    camera.y = -200;
    camera.z = -800000;
    camera.firstAngle = 256;  // ≡ 0
    for (const Vec3i p : {Vec3i{0, 0, 0}, Vec3i{-1, -1, -1}, Vec3i{12345, -678, 91011}}) {
        EXPECT_EQ(camera.WorldToCamera(p), (Vec3i{p.x - 100, p.y + 200, p.z + 800000}));
        EXPECT_EQ(camera.RotateToCamera(p), p);
    }
}

TEST(Camera, WorldToCameraWorkedValues) {
    struct Case {
        Vec3i camera;
        int32_t first, second;
        Vec3i point, expected;
    };
    const Case cases[] = {
        // Sky level 1 on background 12; sin 9 = 224, cos 9 = 999.
        // y' = idiv(idiv(800000 × 224) × 1024) = 175000; z' = idiv(idiv(800000 × 999) × 1024).
        {{0, 40000, -800000}, 9, 0, {0, 40000, 0}, {0, 175000, 780468}},
        // Negative products truncate toward zero: −224000 / 1024 = −218.75 → −218 and
        // −999000 / 1024 = −975.6 → −975 (a shift would give −219 and −976).
        {{0, 0, 0}, 9, 0, {0, 0, -1000}, {0, -218, -975}},
        // Yaw by a quarter turn: x' = −idiv(z × 1024), z' = x × cos a / 1024 × 1024 / 1024.
        {{0, 0, 0}, 0, 64, {1000, 0, 500}, {-500, 0, 1000}},
        // The real terms are summed before truncation: 1000 × 999 / 1024 × 724 / 1024 = 689.8.
        {{0, 0, 0}, 9, 32, {1000, 0, 0}, {707, 154, 689}},
    };
    for (const Case& c : cases) {
        Camera camera;
        camera.x = c.camera.x;
        camera.y = c.camera.y;
        camera.z = c.camera.z;
        camera.firstAngle = c.first;
        camera.secondAngle = c.second;
        EXPECT_EQ(camera.WorldToCamera(c.point), c.expected);
    }
}

TEST(Camera, RotateToCameraTruncatesTowardZero) {
    Camera camera;
    camera.firstAngle = 0;
    camera.secondAngle = 32;  // sin = cos = 724
    EXPECT_EQ(camera.RotateToCamera({1000, 0, 0}), (Vec3i{707, 0, 707}));
    EXPECT_EQ(camera.RotateToCamera({-1000, 0, 0}), (Vec3i{-707, 0, -707}));
    EXPECT_EQ(camera.RotateToCamera({-1, 0, 0}), (Vec3i{0, 0, 0}));
}

TEST(Camera, FarPointsSaturateInsteadOfWrapping) {
    Camera camera;
    camera.firstAngle = 0;
    camera.z = -800000;
    // p − camera leaves 32 bits; the 32-bit form would wrap to a large negative depth.
    EXPECT_EQ(camera.WorldToCamera({0, 0, INT32_MAX}).z, INT32_MAX);
    camera.z = 0;
    // 2^31 × 1024 does not fit 32 bits before the idiv; computed wide it gives the vector back.
    EXPECT_EQ(camera.RotateToCamera({INT32_MAX, INT32_MIN, INT32_MAX}),
              (Vec3i{INT32_MAX, INT32_MIN, INT32_MAX}));
}
