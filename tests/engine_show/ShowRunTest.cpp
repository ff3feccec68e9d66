// A programme of three shells of different types (round, pokamono, throw-out) played by the real
// engine library, loaded through the platform loader from the program folder and run headless on
// the generated assets under the virtual clock, as the main program runs a show.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/records/ShowRecords.hpp"
#include "platform/core/Dialog.hpp"
#include "tests/support/CapturedFrames.hpp"
#include "tests/support/LibraryRunFixture.hpp"
#include "tests/support/ShellTrees.hpp"

namespace {

namespace probe = lumivar_test::probe;

constexpr int32_t kEscFrame = 900;  // long after the result screen opened
constexpr std::array<uint64_t, 3> kHashedFrames{20, 45, 90};

// The show tree as the main program builds it: every record its own allocation, freed by the
// builder after the engine is unloaded.
class ShellProgramme {
  public:
    ShellProgramme() {
        const std::array<int32_t, 3> bodies{32, 33, 34};  // round, pokamono, throw-out
        const std::array<int32_t, 3> times{0, 100, 200};
        for (size_t s = 0; s < 3; ++s) {
            const auto colour = static_cast<int32_t>(s);
            launches_[s].x = colour * 200 - 200;
            launches_[s].time = times[s];
            launches_[s].pTama = shells_.Add(bodies[s], colour, colour + 1);
        }
        entry_->numberLaunch = 3;
        entry_->pLaunch = launches_.data();
        entry_->result = -1;
        request_->numberEntry = 1;
        request_->pEntry = entry_.get();
        request_->kind = 8;  // the programme workshop
    }
    [[nodiscard]] ShowRequest* request() { return request_.get(); }
    [[nodiscard]] ShowEntry& entry() { return *entry_; }
    [[nodiscard]] Sorbeldama& shell(size_t i) { return shells_.shell(i); }
    [[nodiscard]] const Hoshibako* star(size_t i) const { return shells_.star(i); }
    [[nodiscard]] int32_t time(size_t i) const { return launches_[i].time; }

  private:
    lumivar_test::ShellTrees shells_;
    std::array<tagSorbel, 3> launches_{};
    std::unique_ptr<ShowEntry> entry_ = std::make_unique<ShowEntry>();
    std::unique_ptr<ShowRequest> request_ = std::make_unique<ShowRequest>();
};

struct RunResult {
    std::vector<uint64_t> hashes;
    // Pixels of each hashed frame in the night scene's colours (128-255) that are not black.
    std::vector<size_t> sceneryPixels;
    std::array<int32_t, 3> launchTimes{};
    std::array<int32_t, 3> burstStars{};
    int32_t shellBursts = 0;
    int32_t launchesMade = 0;
    int32_t sounds = 0;
    int32_t scene = 0;
    int32_t previousScene = 0;
    int32_t starsAlive = 0;
    int32_t builtinBeforeRun = -1;
};

class ShowRunTest : public lumivar_test::LibraryRunFixture {
  protected:
    void SetUp() override {
        LibraryRunFixture::SetUp();
        ScriptEscAt(kEscFrame);
    }

    // One show in a fresh load of the engine, from virtual time 0.
    RunResult RunShow(ShellProgramme& programme, int run) {
        const auto frames =
            Capture(lumivar_test::FrameList(kHashedFrames), "frames" + std::to_string(run));
        RunResult r;
        const auto engine = FreshLoad();
        if (!engine) return r;
        r.builtinBeforeRun = engine->Probe(probe::kBuiltinBuilt);
        EXPECT_EQ(engine->Run(0, programme.request()), 0);
        r.scene = engine->Probe(probe::kScene);
        r.previousScene = engine->Probe(probe::kPreviousScene);
        r.shellBursts = engine->Probe(probe::kShellBursts);
        r.launchesMade = engine->Probe(probe::kLaunchesMade);
        r.sounds = engine->Probe(probe::kSoundsAccepted);
        r.starsAlive = engine->Probe(probe::kStarsAlive);
        for (int i = 0; i < 3; ++i) {
            r.launchTimes[static_cast<size_t>(i)] = engine->Probe(probe::kLaunchTime + i);
            r.burstStars[static_cast<size_t>(i)] = engine->Probe(probe::kBurstStars + i);
        }
        engine->Unload();
        for (const uint64_t f : kHashedFrames) {
            auto picture = lumivar_test::CapturedFrame(frames, f);
            if (!picture) continue;
            r.hashes.push_back(lumivar_test::HashOf(*picture));
            size_t scenery = 0;
            for (const uint8_t p : picture->pixels) {
                const platform::display::Rgb c = picture->palette[p];
                if (p >= 128 && c.r + c.g + c.b > 0) ++scenery;
            }
            r.sceneryPixels.push_back(scenery);
        }
        return r;
    }
};

TEST_F(ShowRunTest, ThreeShellsLaunchBurstEndAndRepeatFrameForFrame) {
    auto programme = std::make_unique<ShellProgramme>();

    const RunResult first = RunShow(*programme, 0);
    EXPECT_EQ(first.builtinBeforeRun, 0);  // a fresh load
    // Every launch at its time: in the first frame after it (frames of 66 ms at the shipped 15 a
    // second, times in 1/100 s).
    EXPECT_EQ(first.launchesMade, 3);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(first.launchTimes[i], programme->time(i));
        EXPECT_LE(first.launchTimes[i], programme->time(i) + 7);
        EXPECT_GT(first.burstStars[i], 0) << "the shell did not burst into stars";
    }
    EXPECT_EQ(first.shellBursts, 3);
    EXPECT_GT(first.sounds, 3);  // the launch sounds and the bursts'
    // The show ended by the end rule: the result screen opened, then Esc quit from it.
    EXPECT_EQ(first.scene, -1);
    EXPECT_EQ(first.previousScene, 110);
    EXPECT_EQ(first.starsAlive, 0);
    // Written into the caller's tree before the show: the result and each dominant star.
    EXPECT_EQ(programme->entry().result, 100);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(programme->shell(i).pMainHoshi, programme->star(i));
    EXPECT_TRUE(platform::dialog::RecordedForTest().empty());

    // The same clock and seed give the same frames in a fresh load.
    const RunResult second = RunShow(*programme, 1);
    EXPECT_EQ(second.builtinBeforeRun, 0);
    ASSERT_EQ(first.hashes.size(), kHashedFrames.size());
    EXPECT_EQ(second.hashes, first.hashes);
    EXPECT_EQ(second.launchTimes, first.launchTimes);
    EXPECT_EQ(second.burstStars, first.burstStars);
    // The frames show the show: not all the same picture.
    EXPECT_NE(first.hashes[0], first.hashes[1]);
    // Every frame shows the fireworks over the programme's night scene (the player's default).
    for (const size_t pixels : first.sceneryPixels) EXPECT_GT(pixels, 640u * 480u / 20u);

    // The engine is gone; the tree it wrote into frees cleanly (the address sanitizer checks).
    programme.reset();
}

}  // namespace
