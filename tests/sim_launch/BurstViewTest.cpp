// Where and when shells burst with the shipped parameter file: inside the view at sky levels 0-2
// and every night scene, and programme shells after the rise time the programme workshop shows.
#include <gtest/gtest.h>

#include <string>

#include "gradex/RiseTables.hpp"
#include "platform/core/Fs.hpp"
#include "simulation/launch/BurstInView.hpp"
#include "tests/sim_launch/LauncherFixture.hpp"

namespace {

// The scenes with their own camera and drawing offset, and the sky levels a show can have.
constexpr int32_t kFirstScene = 6;
constexpr int32_t kLastScene = 15;
constexpr int32_t kSkyLevels = 3;
constexpr int32_t kLastSize = 12;
constexpr int32_t kViewWidth = 640;
constexpr int32_t kViewHeight = 480;
// A burst centre this close to an edge shows well under half of its stars.
constexpr int32_t kMargin = 32;

// Records the screen position of every shell burst.
struct BurstPlaces : simulation::StarPoolHooks {
    void Burst(simulation::StarPool& pool, int32_t index) override {
        places.push_back(pool.record(index).screenPos);
    }
    std::vector<engine::Vec3i> places;
};

class BurstView : public LauncherTest {
  protected:
    void SetUp() override {
        const auto bytes =
            platform::fs::ReadFile(platform::fs::ProgramFolder() / "sys" / "dudidar.hsn");
        ASSERT_TRUE(bytes.has_value()) << "the generated parameter file";
        settings.LoadParameterBytes(*bytes);
        pool->context().hooks = &places;
    }

    // Runs frames of the shipped rate until the launched shell bursts; its screen position, or
    // nothing.
    std::optional<engine::Vec3i> RunToBurst() {
        for (int frame = 0; frame < 400 && places.places.empty(); ++frame) Frame(1 + frame);
        pool->KillAll();
        if (places.places.empty()) return std::nullopt;
        return places.places.front();
    }

    // A programme launch with the depth spread drawn as `depthDraw`.
    std::optional<engine::Vec3i> LaunchAndBurst(TestShell& shell, int32_t depthDraw) {
        places.places.clear();
        MakeEntry({0}, &shell.dama);
        // demo row, width spread (replaced), depth spread, the speed's own draw (replaced), the
        // lift's random part, colour.
        random.Script({0, 0, depthDraw, 0, 150, 0});
        launcher->Start(&entry, 0);
        return RunToBurst();
    }

    // A random launch (show kind 11 or 12) with its own width and depth drawn as given.
    std::optional<engine::Vec3i> RandomLaunchAndBurst(TestShell& shell, int32_t showKind,
                                                      int32_t widthDraw, int32_t depthDraw) {
        places.places.clear();
        MakeEntry({0}, &shell.dama);
        launcher->context().showKind = showKind;
        // demo row, width and depth spreads and the speed's own draw (all replaced), the
        // random width and depth, the lift's random part, colour.
        random.Script({0, 0, 0, 0, widthDraw, depthDraw, 150, 0});
        launcher->LaunchItem(items[0]);
        launcher->context().showKind = 8;
        return RunToBurst();
    }

    BurstPlaces places;
};

// The fuse a player gives a shell of `size`: the one whose burst the rise model finds nearest to
// the top of the climb.
int32_t FuseAtTheTop(int32_t size) {
    int32_t best = 0;
    int64_t bestSpeed = INT64_MAX;
    for (int32_t fuse = 0; fuse < 10; ++fuse) {
        int64_t v = (150 - gradex::LaunchSpeed(gradex::kLaunchSpeedRow, 5)) *
                    gradex::SizeSpeed(size) / 100 * 2;
        for (int32_t n = 1; n < gradex::RiseFrames(size, fuse); ++n) v = v + (-40 * v / 1000) + 40;
        if (std::llabs(v) < bestSpeed) {
            bestSpeed = std::llabs(v);
            best = fuse;
        }
    }
    return best;
}

// Sky levels 0 and 1 look at the whole climb from afar; sky level 2 looks steeply up from near
// the mortars, and a shell whose burst would lie below that view goes up from nearer.
TEST_F(BurstView, ShellsOfEverySizeBurstInsideTheViewAtSkyLevelsZeroToTwo) {
    const int32_t spread = settings.Int("rndposition_z_uchiage");
    ASSERT_GE(spread, 1);
    struct Launch {
        const char* what;
        int32_t showKind;  // 8 a programme item, 11 and 12 random and key launches
        int32_t widthDraw, depthDraw;
    };
    const Launch launches[] = {{"nearest programme mortar", 8, 0, 0},
                               {"farthest programme mortar", 8, 0, spread - 1},
                               {"random, far left and near", 11, 0, 0},
                               {"key launch, far right and far", 12, 2799, 199}};
    for (int32_t sky = 0; sky < kSkyLevels; ++sky) {
        for (int32_t scene = kFirstScene; scene <= kLastScene; ++scene) {
            camera.ApplyBackgroundPreset(sky, scene);
            const int32_t offsetY = simulation::StarPool::DrawOffsetY(scene, sky);
            for (int32_t size = 0; size <= kLastSize; ++size) {
                for (const Launch& launch : launches) {
                    SCOPED_TRACE("sky " + std::to_string(sky) + " scene " + std::to_string(scene) +
                                 " size " + std::to_string(size) + " " + launch.what);
                    TestShell shell(size, FuseAtTheTop(size));
                    const auto at = launch.showKind == 8
                                        ? LaunchAndBurst(shell, launch.depthDraw)
                                        : RandomLaunchAndBurst(shell, launch.showKind,
                                                               launch.widthDraw, launch.depthDraw);
                    ASSERT_TRUE(at.has_value()) << "no burst";
                    EXPECT_GT(at->z, projection.FocalLength) << "behind the lens";
                    const int32_t x = at->x / 100 + kViewWidth / 2;
                    const int32_t y = at->y / 100 + kViewHeight / 2 + offsetY;
                    EXPECT_GE(x, kMargin);
                    EXPECT_LT(x, kViewWidth - kMargin);
                    EXPECT_GE(y, kMargin);
                    EXPECT_LT(y, kViewHeight - kMargin);
                }
            }
        }
    }
}

// The mortar is raised only where the view needs it, by the least height that shows the burst.
TEST(MortarSeeingTheBurst, RaisesOnlyWhatTheSteepViewMissesAndNoMore) {
    engine::Projection lens;
    const engine::Vec3i mortar{-50000, 0, 490000};
    // The smallest shell's climb: launch speed 6800 less the lift's mean draw, 30 % of it.
    const engine::Vec3i rise =
        simulation::RiseDisplacement({0, -6650 * 30 / 100, 0}, {0, 40, 0}, 40, 100, 43);
    ASSERT_LT(rise.y, -40000);
    auto seenY = [&](const engine::Camera& camera, const engine::Vec3i& from) {
        const engine::Vec3i burst{from.x + rise.x, from.y + rise.y, from.z + rise.z};
        return lens.ProjectPerspective(camera.WorldToCamera(burst)).y;
    };
    for (int32_t sky = 0; sky < 2; ++sky) {
        engine::Camera camera;
        camera.ApplyBackgroundPreset(sky, 9);
        EXPECT_EQ(simulation::MortarSeeingTheBurst(mortar, rise, camera, lens), mortar) << sky;
    }
    engine::Camera steep;
    steep.ApplyBackgroundPreset(2, 9);
    ASSERT_GT(seenY(steep, mortar), simulation::kLowestBurstY);
    const engine::Vec3i raised = simulation::MortarSeeingTheBurst(mortar, rise, steep, lens);
    EXPECT_EQ(raised.x, mortar.x);
    EXPECT_EQ(raised.z, mortar.z);
    EXPECT_LT(raised.y, mortar.y);
    EXPECT_LE(seenY(steep, raised), simulation::kLowestBurstY);
    EXPECT_GT(seenY(steep, {raised.x, raised.y + 1, raised.z}), simulation::kLowestBurstY);
    // A camera looking level along the depth sees no more of a burst from a higher mortar.
    engine::Camera level;
    level.firstAngle = 0;
    const engine::Vec3i behind{0, 0, 100};
    EXPECT_EQ(simulation::MortarSeeingTheBurst(behind, rise, level, lens), behind);
}

TEST_F(BurstView, ProgrammeShellBurstsWithinAFrameOfTheWorkshopsBurstTime) {
    const int32_t framesPerSecond = settings.Int("FrameNum");
    ASSERT_GE(framesPerSecond, 1);
    const int32_t frameMs = 1000 / framesPerSecond;
    for (const auto& [size, fuse] : {std::pair{2, 0}, std::pair{5, 4}, std::pair{10, 9}}) {
        SCOPED_TRACE(std::to_string(size) + "/" + std::to_string(fuse));
        TestShell shell(size, fuse);
        MakeEntry({0}, &shell.dama);
        launcher->Start(&entry, 0);
        // Frames at the shipped rate; the clock in 1/100 s, as the launcher reads it.
        int32_t burstMs = -1;
        for (int frame = 1; frame < 600 && burstMs < 0; ++frame) {
            Frame(frame * frameMs / 10);
            if (!places.places.empty()) burstMs = frame * frameMs;
        }
        pool->KillAll();
        places.places.clear();
        ASSERT_GE(burstMs, 0) << "no burst";
        // The workshop's time: GetExplosionTime, the rise frames at 15 a second.
        const int32_t programmed = gradex::RiseFrames(size, fuse) * 1000 / 15;
        EXPECT_LE(std::abs(burstMs - programmed), frameMs) << burstMs << " ms, not " << programmed;
    }
}

}  // namespace
