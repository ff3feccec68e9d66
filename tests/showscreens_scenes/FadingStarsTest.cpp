// Stars fading out in the scenes that clear with their own sky (entry 127: night blue in the
// key-launch screens and in the story), through the real engine library: a fading star's lamp
// colours go towards that sky, so no star pixel turns black over it, and the purple, blue and
// silver the star sprites draw in keep their colours under the scene's own palette.
#include <iterator>
#include <string>
#include <vector>

#include "platform/media/Bmp.hpp"
#include "platform/media/Capture.hpp"
#include "tests/support/CapturedFrames.hpp"
#include "tests/support/LibraryRunFixture.hpp"

namespace showscreens::test {
namespace {

using namespace lumivar_test;

constexpr uint8_t kSkyEntry = 127;
constexpr uint8_t kFirstLamp = 10;

// Where the engine window takes a click on screen point (x, y): 7 pixels further left.
std::string ClickAt(int32_t frame, int32_t x, int32_t y) {
    const std::string at = " " + std::to_string(x - 7) + " " + std::to_string(y);
    return "frame " + std::to_string(frame) + " mouse down left" + at + "\nframe " +
           std::to_string(frame) + " mouse up left" + at + "\n";
}

struct Counted {
    int lampPixels = 0;   // star pixels (the lamps' entries)
    int blackPixels = 0;  // of them, black over a sky that is not
};

Counted CountFrame(const std::filesystem::path& file, uint8_t lastLamp, int skyBottom) {
    Counted c;
    const auto picture = platform::gdi::LoadBmp8(file);
    EXPECT_TRUE(picture.ok()) << file;
    if (!picture.ok()) return c;
    const auto& palette = picture.value.palette;
    const platform::display::Rgb sky = palette[kSkyEntry];
    EXPECT_NE(sky, platform::display::Rgb{}) << file;
    const auto& pixels = picture.value.pixels;
    for (size_t i = 0; i < static_cast<size_t>(skyBottom) * 640 && i < pixels.size(); ++i) {
        const uint8_t p = pixels[i];
        if (p < kFirstLamp || p > lastLamp) continue;
        ++c.lampPixels;
        c.blackPixels += palette[p] == platform::display::Rgb{} ? 1 : 0;
    }
    return c;
}

// The star sprites' inks in entries 124-126.
constexpr platform::display::Rgb kStarInks[] = {{184, 96, 255}, {80, 128, 255}, {224, 224, 232}};

void ExpectStarInks(const std::filesystem::path& file) {
    const auto picture = platform::gdi::LoadBmp8(file);
    ASSERT_TRUE(picture.ok()) << file;
    for (size_t k = 0; k < std::size(kStarInks); ++k) {
        EXPECT_EQ(picture.value.palette[124 + k], kStarInks[k]) << file << " entry " << 124 + k;
    }
}

struct Scene {
    const char* name;
    int32_t runMode;
    std::string script;
    std::vector<int> frames;  // captured while stars burn out
    uint8_t lastLamp;         // the lamp slots the scene leaves the stars
    int skyBottom;            // rows of the sky, above the screen's own pictures
};

using FadingStarsTest = LibraryRunFixture;

TEST_F(FadingStarsTest, StarsFadeIntoTheScenesOwnSkyAndKeepTheirInks) {
    // Free composing: key menu, single-shell games, free composing, its start button, then three
    // shells of three key stars each.
    std::string compose = ClickAt(20, 120, 374) + ClickAt(45, 350, 244) + ClickAt(80, 530, 374);
    for (const int shell : {0, 1, 2}) {
        const std::string frame = "frame " + std::to_string(110 + 40 * shell);
        for (int k = 1; k <= 3; ++k)
            compose += frame + " key press " + std::to_string(3 * shell + k) + "\n";
        compose += frame + " key press VK_RETURN\n";
    }
    compose += "frame 600 close\n";
    const std::vector<Scene> scenes{
        {"story", 3, "", {360, 380, 400, 420, 440, 460}, 111, 480},
        {"compose", 8, compose, {240, 260, 300, 340, 380, 420, 460}, 93, 280},
    };
    for (const Scene& s : scenes) {
        Script(s.script);
        Capture(FrameList(s.frames));
        {
            EngineLibrary engine;
            ASSERT_TRUE(engine.complete());
            (void)engine.Run(s.runMode, nullptr);
            EXPECT_EQ(engine.Probe(probe::kLoadError), 0) << s.name;
        }
        Counted all;
        for (const int f : s.frames) {
            const auto file =
                platform::display::CaptureFilePath(scratch / "frames", static_cast<uint64_t>(f));
            const Counted c = CountFrame(file, s.lastLamp, s.skyBottom);
            ExpectStarInks(file);
            all.lampPixels += c.lampPixels;
            all.blackPixels += c.blackPixels;
        }
        EXPECT_GT(all.lampPixels, 1000) << s.name;  // the stars were there
        EXPECT_EQ(all.blackPixels, 0) << s.name;
        std::filesystem::remove_all(scratch / "frames");
    }
}

}  // namespace
}  // namespace showscreens::test
