// The night scenes leave the sky where shells burst in sight. A standard show is played through
// the real engine library at every scene with pictures (6-15) and every sky level, on a copy of
// the engine's data whose night-scene pictures are transparent: its burst pixels are those the
// stars draw over the cleared sky. The scene's front layers, drawn by the engine's scenery from
// the generated pictures at each sampled frame, may cover under a tenth of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/settings/DataPaths.hpp"
#include "model/records/ShowRecords.hpp"
#include "platform/media/Bmp.hpp"
#include "tests/engine_scenery/SceneryTestSupport.hpp"
#include "tests/support/CapturedFrames.hpp"
#include "tests/support/LibraryRunFixture.hpp"
#include "tests/support/ShellTrees.hpp"

namespace {

namespace fs = std::filesystem;
using platform::display::Surface;

constexpr int32_t kFirstScene = 6;
constexpr int32_t kLastScene = 15;
constexpr std::array<int32_t, 3> kSkyLevels{2, 1, 0};              // the buttons 空 近 遠
constexpr std::array<const char*, 3> kSkyNames{"遠", "近", "空"};  // by sky level
// Frames of the show sampled: every shell has burst, its stars spread and fall.
constexpr std::array<uint64_t, 5> kSampledFrames{62, 68, 74, 80, 86};
constexpr int kEscFrame = 87;
constexpr int32_t kFuseAtTheTop = 5;  // a shell of any size bursts near the top of its climb
constexpr uint8_t kSkyIndex = 127;    // the cleared frame: the sky where no picture is
constexpr uint8_t kUncovered = 1;     // an entry no scene picture uses

// A show as a show designer would set it: shells of every kind and of 5 to 20 号, launched
// together across the sky, their fuses cut to burst near the top of their climb, a 型物 heart in
// the middle.
class StandardShow {
  public:
    StandardShow() {
        struct Launch {
            int32_t x;
            int32_t body;  // 0: the heart
            int32_t size;  // size code
            int32_t lift;
        };
        constexpr std::array<Launch, 6> kLaunches{{{-400, 32, 2, 3},
                                                   {-240, 33, 5, 6},
                                                   {-80, 34, 4, 4},
                                                   {0, 0, 5, 5},
                                                   {160, 32, 9, 7},
                                                   {400, 33, 3, 4}}};
        for (size_t i = 0; i < kLaunches.size(); ++i) {
            const Launch& l = kLaunches[i];
            const auto colour = static_cast<int32_t>(i % 4);
            Sorbeldama* shell =
                l.body == 0 ? shells_.AddHeart(1, 1) : shells_.Add(l.body, colour, colour + 1);
            shell->ageyaku = l.lift;
            shell->pSorbeldama->pHoshibako->size = l.size;
            shell->pSorbeldama->pHoshibako->doukasen = kFuseAtTheTop;
            launches_[i].x = l.x;
            launches_[i].time = 0;
            launches_[i].pTama = shell;
        }
        entry_->numberLaunch = static_cast<int32_t>(launches_.size());
        entry_->pLaunch = launches_.data();
        entry_->result = -1;
        request_->numberEntry = 1;
        request_->pEntry = entry_.get();
        request_->kind = 8;  // the programme workshop: the player's night scene and sky level
    }
    [[nodiscard]] ShowRequest* request() { return request_.get(); }

  private:
    lumivar_test::ShellTrees shells_;
    std::array<tagSorbel, 6> launches_{};
    std::unique_ptr<ShowEntry> entry_ = std::make_unique<ShowEntry>();
    std::unique_ptr<ShowRequest> request_ = std::make_unique<ShowRequest>();
};

struct Share {
    size_t burst = 0;   // burst pixels of the sampled frames
    size_t hidden = 0;  // of them, covered by the scene's front layers
    [[nodiscard]] double percent() const { return burst == 0 ? 0.0 : 100.0 * hidden / burst; }
};

class SceneryBurstShareTest : public lumivar_test::LibraryRunFixture {
  protected:
    // The sampled frames of the standard show at a scene and sky level, played from `program`.
    std::vector<platform::gdi::Bitmap8> Play(int32_t scene, int32_t level,
                                             const fs::path& program) {
        std::vector<platform::gdi::Bitmap8> frames;
        settings::WriteDefaultBackground(scene, level);
        const fs::path folder =
            Capture(lumivar_test::FrameList(kSampledFrames),
                    "frames" + std::to_string(scene) + "_" + std::to_string(level));
        {
            const platform::fs::ScopedCurrentDirectory inProgram(program);
            EXPECT_TRUE(inProgram.ok());
            const auto engine = FreshLoad();
            if (!engine) return frames;
            EXPECT_EQ(engine->Run(0, show_.request()), 0);
            engine->Unload();
        }
        for (const uint64_t f : kSampledFrames) {
            auto frame = lumivar_test::CapturedFrame(folder, f);
            if (frame) frames.push_back(std::move(*frame));
        }
        return frames;
    }

    // A copy of the engine data whose night-scene pictures are all transparent (their colour
    // tables kept, so each scene keeps its palette and flashes).
    fs::path TransparentScenes() {
        const fs::path program = CopyOfEngineData();
        for (const auto& file : fs::directory_iterator(program / "data" / "sorb" / "haikei")) {
            if (file.path().filename().string().rfind("bg", 0) != 0) continue;
            auto picture = platform::gdi::LoadBmp8(file.path());
            EXPECT_TRUE(picture.ok()) << file.path();
            if (!picture.ok()) continue;
            std::fill(picture.value.pixels.begin(), picture.value.pixels.end(), uint8_t{0});
            EXPECT_TRUE(platform::gdi::SaveBmp8(file.path(), picture.value)) << file.path();
        }
        return program;
    }

    StandardShow show_;
};

// The burst pixels of `frames` (the stars' entries over the sky) and those of them that the
// front layers of the loaded scene cover, drawn with the scenery's counter at each frame.
Share HiddenShare(const std::vector<platform::gdi::Bitmap8>& frames, engine::Scenery& scenery,
                  int32_t level) {
    Share share;
    Surface front(640, 480);
    engine::EngineRandom random;
    for (size_t f = 0; f < frames.size(); ++f) {
        front.view().Fill(kUncovered);
        scenery.setFrameCounter(static_cast<int32_t>(kSampledFrames[f]));
        scenery.DrawFrontLayers(front, level, random);
        const std::vector<uint8_t>& shown = frames[f].pixels;
        for (size_t i = 0; i < shown.size() && i < 640u * 480u; ++i) {
            if (shown[i] == 0 || shown[i] >= kSkyIndex) continue;
            ++share.burst;
            if (front.pixels()[i] != kUncovered) ++share.hidden;
        }
    }
    return share;
}

TEST_F(SceneryBurstShareTest, EverySceneAtEverySkyLevelHidesUnderATenthOfTheBursts) {
    ScriptEscAt(kEscFrame);
    const fs::path bare = TransparentScenes();
    std::string table = "scene     空      近      遠\n";
    for (int32_t scene = kFirstScene; scene <= kLastScene; ++scene) {
        char row[64];
        std::snprintf(row, sizeof row, "%5d", scene);
        table += row;
        for (const int32_t level : kSkyLevels) {
            SCOPED_TRACE("scene " + std::to_string(scene) + " at " +
                         kSkyNames[static_cast<size_t>(level)]);
            const auto frames = Play(scene, level, bare);
            ASSERT_EQ(frames.size(), kSampledFrames.size());
            auto program = std::make_unique<scenery_test::ProgramScenery>();
            ASSERT_TRUE(program->parameterFileRead);
            program->scenery.SetBackground(scene, level, program->Context());
            ASSERT_TRUE(program->reporter.failed.empty()) << program->reporter.failed.front();
            const Share share = HiddenShare(frames, program->scenery, level);
            EXPECT_GT(share.burst, 1000u) << "the show bursts in sight";
            EXPECT_LT(share.hidden * 10, share.burst) << share.percent() << "% hidden";
            std::snprintf(row, sizeof row, "  %5.1f%%", share.percent());
            table += row;
        }
        table += "\n";
    }
    std::printf("Burst pixels hidden by the night scene's front layers:\n%s", table.c_str());
}

}  // namespace
