// Run mode 8 through the real engine library with input scripted by frame under the virtual
// clock: the single-shell menu hands over to free composing, a composed shell goes up over the
// show scene, a click and the back button return to the menu, and the menu hands over to the
// imitation test, whose first question sends up its model.
#include <string>
#include <vector>

#include "tests/support/FrameTrace.hpp"
#include "tests/support/LibraryRunFixture.hpp"

namespace showscreens::test {
namespace {

using namespace lumivar_test;

struct Traced {
    int32_t frame = 0, scene = 0, stars = 0;
};

std::vector<Traced> ReadFrames(const std::filesystem::path& file) {
    std::vector<Traced> frames;
    for (const TraceLine& line : ReadTrace(file)) {
        frames.push_back({static_cast<int32_t>(FieldOf(line, "frame")),
                          static_cast<int32_t>(FieldOf(line, "scene")),
                          static_cast<int32_t>(FieldOf(line, "stars"))});
    }
    return frames;
}

// Where the engine window takes a click on screen point (x, y): 7 pixels further left.
std::string ClickAt(int32_t frame, int32_t x, int32_t y) {
    const std::string at = " " + std::to_string(x - 7) + " " + std::to_string(y);
    return "frame " + std::to_string(frame) + " mouse down left" + at + "\nframe " +
           std::to_string(frame) + " mouse up left" + at + "\n";
}

std::string KeyAt(int32_t frame, const std::string& key) {
    return "frame " + std::to_string(frame) + " key press " + key + "\n";
}

using ComposeLibraryTest = LibraryRunFixture;

TEST_F(ComposeLibraryTest, TheMenuHandsOverToBothGamesAndComposedShellsGoUp) {
    std::string script = ClickAt(20, 120, 374);  // top menu: single-shell games
    script += ClickAt(45, 350, 244);             // free composing
    script += ClickAt(80, 530, 374);             // its start button
    for (const char* key : {"1", "2", "3", "VK_RETURN"}) script += KeyAt(110, key);
    script += ClickAt(300, 320, 100);  // back to the start menu
    script += ClickAt(330, 560, 439);  // and out to the menu
    script += ClickAt(360, 350, 179);  // the imitation test
    script += KeyAt(390, "A");         // its first question
    script += "frame 520 close\n";
    Script(script);
    const std::filesystem::path trace = scratch / "trace.txt";
    Trace(trace);
    {
        EngineLibrary engine;
        ASSERT_TRUE(engine.complete());
        (void)engine.Run(8, nullptr);
        EXPECT_EQ(engine.Probe(probe::kLoadError), 0);
    }
    unsetenv("LUMIVAR_TRACE");
    const std::vector<Traced> frames = ReadFrames(trace);
    ASSERT_GT(frames.size(), 500u);
    const auto at = [&](int32_t frame) {
        for (const Traced& t : frames) {
            if (t.frame == frame) return t;
        }
        return Traced{};
    };
    // The menus and the compose start menu in scene 1024; play over the show scene.
    EXPECT_EQ(at(70).scene, 1024);
    EXPECT_EQ(at(100).scene, 100);
    EXPECT_EQ(at(100).stars, 0);
    // The shell composed of stars 1-3 rises and bursts.
    int32_t firstStars = -1;
    for (const Traced& t : frames) {
        if (t.frame > 110 && t.frame < 300 && t.stars > 0) {
            firstStars = t.frame;
            break;
        }
    }
    EXPECT_GT(firstStars, 110);
    EXPECT_EQ(at(320).scene, 1024);
    EXPECT_EQ(at(350).scene, 1024);
    // The imitation test runs over the show scene; its first model goes up after the key.
    EXPECT_EQ(at(385).scene, 100);
    EXPECT_EQ(at(385).stars, 0);
    int32_t modelStars = -1;
    for (const Traced& t : frames) {
        if (t.frame > 390 && t.stars > 0) {
            modelStars = t.frame;
            break;
        }
    }
    EXPECT_GT(modelStars, 390);
}

}  // namespace
}  // namespace showscreens::test
