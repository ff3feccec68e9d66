// Where and when programme shells burst with the shipped parameter file: inside the view at every
// sky level and night scene, and after the rise time the programme workshop shows.
#include <gtest/gtest.h>

#include <string>

#include "LauncherFixture.hpp"
#include "gradex/RiseTables.hpp"
#include "platform/core/Fs.hpp"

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
        const auto bytes = platform::fs::ReadFile(platform::fs::ProgramFolder() / "sys" / "dudidar.hsn");
        ASSERT_TRUE(bytes.has_value()) << "the generated parameter file";
        settings.LoadParameterBytes(*bytes);
        pool->context().hooks = &places;
    }

    // Launches one shell with the depth spread drawn as `depthDraw` and runs frames of the
    // shipped rate until it bursts; the burst's screen position, or nothing.
    std::optional<engine::Vec3i> LaunchAndBurst(TestShell& shell, int32_t depthDraw) {
        places.places.clear();
        MakeEntry({0}, &shell.dama);
        // demo row, width spread (replaced), depth spread, the speed's own draw (replaced), the
        // lift's random part, colour.
        random.Script({0, 0, depthDraw, 0, 150, 0});
        launcher->Start(&entry, 0);
        for (int frame = 0; frame < 400 && places.places.empty(); ++frame) Frame(1 + frame);
        pool->KillAll();
        if (places.places.empty()) return std::nullopt;
        return places.places.front();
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

// Sky levels 0 and 1 look at the whole climb. Sky level 2 looks steeply up at the high sky, where
// the two biggest sizes burst; the others climb to an eighth to four fifths of their height, which
// no depth puts in a view that narrow, and burst below its bottom edge (never above its top or
// behind the lens).
bool BurstsInTheHighSky(int32_t size) { return size == 10 || size == 11; }

TEST_F(BurstView, ShellsOfEverySizeBurstInsideTheViewAtEverySkyLevel) {
    const int32_t spread = settings.Int("rndposition_z_uchiage");
    ASSERT_GE(spread, 1);
    for (int32_t sky = 0; sky < kSkyLevels; ++sky) {
        for (int32_t scene = kFirstScene; scene <= kLastScene; ++scene) {
            camera.ApplyBackgroundPreset(sky, scene);
            const int32_t offsetY = simulation::StarPool::DrawOffsetY(scene, sky);
            for (int32_t size = 0; size <= kLastSize; ++size) {
                for (const int32_t depthDraw : {0, spread - 1}) {  // nearest and farthest mortar
                    SCOPED_TRACE("sky " + std::to_string(sky) + " scene " + std::to_string(scene) +
                                 " size " + std::to_string(size) + " depth draw " +
                                 std::to_string(depthDraw));
                    TestShell shell(size, FuseAtTheTop(size));
                    const auto at = LaunchAndBurst(shell, depthDraw);
                    ASSERT_TRUE(at.has_value()) << "no burst";
                    EXPECT_GT(at->z, projection.FocalLength) << "behind the lens";
                    const int32_t x = at->x / 100 + kViewWidth / 2;
                    const int32_t y = at->y / 100 + kViewHeight / 2 + offsetY;
                    EXPECT_GE(x, kMargin);
                    EXPECT_LT(x, kViewWidth - kMargin);
                    EXPECT_GE(y, kMargin);
                    if (sky < 2) {
                        EXPECT_LT(y, kViewHeight - kMargin);
                    }
                    if (sky == 2 && BurstsInTheHighSky(size)) {
                        EXPECT_LT(y, kViewHeight);
                    }
                }
            }
        }
    }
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
