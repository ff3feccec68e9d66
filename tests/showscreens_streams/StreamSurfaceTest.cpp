// A film played from generated pictures: each group's picture drawn at its place and zoom for its
// frames, the step results, the palette taken and given back, and the refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/Library.hpp"
#include "platform/media/Bmp.hpp"
#include "showscreens/streams/StreamSurface.hpp"

namespace showscreens {
namespace {

namespace fs = std::filesystem;
using platform::display::Rgb;

class StreamSurfaceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::dialog::ClearRecordedForTest();
        folder = fs::temp_directory_path() / ("lumivar_stream_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        here.emplace(folder);
        crateon = platform::library::Library::Load("Crateon.dll");
        ASSERT_TRUE(crateon.loaded());
        context.crateon = engine::ResolveCrateon(crateon);
        context.paletteCopy = &engineCopy;
        context.writeDisplay = [this](const Palette& p) {
            shown = p;
            ++writes;
        };
        engineCopy.fill(Rgb{1, 2, 3});
    }
    void TearDown() override {
        here.reset();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    // A w × h picture filled with `index`, whose colour table is grey steps with entry 200 red.
    void Picture(const std::string& name, int32_t w, int32_t h, uint8_t index) {
        platform::gdi::Bitmap8 b;
        b.width = w;
        b.height = h;
        for (int i = 0; i < 256; ++i)
            b.palette[static_cast<size_t>(i)] = Rgb{uint8_t(i), uint8_t(i), uint8_t(i)};
        b.palette[200] = Rgb{255, 0, 0};
        b.pixels.assign(static_cast<size_t>(w * h), index);
        ASSERT_TRUE(platform::gdi::SaveBmp8(folder / name, b));
    }
    void List(const std::string& text) { std::ofstream(folder / "film.txt") << text; }

    fs::path folder;
    std::optional<platform::fs::ScopedCurrentDirectory> here;
    platform::library::Library crateon;
    StreamContext context;
    Palette engineCopy{};
    Palette shown{};
    int writes = 0;
    Surface target{640, 480};
    Surface frame{640, 480};
};

TEST_F(StreamSurfaceTest, GroupsDrawAtTheirPlaceAndZoomForTheirFrames) {
    Picture("a.bmp", 10, 8, 200);
    Picture("b.bmp", 4, 4, 7);
    List("film 1\r\n2\r\na.bmp 3 40 30 2\r\nb.bmp 2 1 2 1\r\n");
    {
        StreamSurface film(target, frame, 0, 0, "film.txt", false, nullptr, context);
        ASSERT_EQ(film.flags() & stream_flags::kFailed, 0);
        EXPECT_EQ(film.totalFrames(), 5);
        // The first picture's colour table became the palette of the engine and the display.
        EXPECT_EQ(shown[200], (Rgb{255, 0, 0}));
        EXPECT_EQ(engineCopy[200], (Rgb{255, 0, 0}));
        std::vector<int32_t> steps;
        for (int i = 0; i < 5; ++i) steps.push_back(film.Step());
        EXPECT_EQ(steps, (std::vector<int32_t>{1, 1, 1, 1, 0}));
        // a.bmp doubled with its corner at (80, 60); b.bmp at (1, 2).
        EXPECT_EQ(target.view().at(80, 60), 200);
        EXPECT_EQ(target.view().at(99, 75), 200);
        EXPECT_EQ(target.view().at(100, 76), 0);
        EXPECT_EQ(target.view().at(79, 60), 0);
        EXPECT_EQ(target.view().at(1, 2), 7);
        // Once ended a step draws nothing.
        target.view().Fill(0);
        EXPECT_EQ(film.Step(), 0);
        EXPECT_EQ(target.view().at(1, 2), 0);
    }
    // Destroyed: the palette it replaced is back.
    EXPECT_EQ(engineCopy[200], (Rgb{1, 2, 3}));
    EXPECT_EQ(shown[200], (Rgb{1, 2, 3}));
}

TEST_F(StreamSurfaceTest, AGivenPaletteAndAMissingPicture) {
    Picture("a.bmp", 4, 4, 9);
    List("film 1\r\n2\r\nmissing.bmp 2 0 0 1\r\na.bmp 1 0 0 1\r\n");
    Palette given{};
    given[9] = Rgb{0, 200, 0};
    StreamSurface film(target, frame, stream_flags::kGivenPalette, 0, "film.txt", false, &given,
                       context);
    EXPECT_EQ(shown[9], (Rgb{0, 200, 0}));
    // The missing picture draws nothing but its frames count.
    EXPECT_EQ(film.Step(), 1);
    EXPECT_EQ(film.Step(), 1);
    EXPECT_EQ(target.view().at(0, 0), 0);
    EXPECT_EQ(film.Step(), 0);
    EXPECT_EQ(target.view().at(0, 0), 9);
}

TEST_F(StreamSurfaceTest, UnreadableNewerOrEmptyListsChangeNothing) {
    struct Case {
        std::string list;  // empty: no file
        bool message;
    };
    const Case cases[] = {
        {"", false}, {"film 2\r\n1\r\na.bmp 1 0 0 1\r\n", true}, {"film 1\r\n0\r\n", false}};
    for (const Case& c : cases) {
        fs::remove(folder / "film.txt");
        if (!c.list.empty()) List(c.list);
        platform::dialog::ClearRecordedForTest();
        writes = 0;
        {
            StreamSurface film(target, frame, 0, 0, "film.txt", false, nullptr, context);
            EXPECT_NE(film.flags() & stream_flags::kFailed, 0);
            EXPECT_EQ(film.Step(), 0);
        }
        EXPECT_EQ(writes, 0);  // no palette taken, none given back
        EXPECT_EQ(engineCopy[0], (Rgb{1, 2, 3}));
        const auto boxes = platform::dialog::RecordedForTest();
        EXPECT_EQ(boxes.size(), c.message ? 1u : 0u);
        if (c.message && !boxes.empty()) {
            EXPECT_EQ(boxes[0].text, "バージョンが違います！");
        }
    }
}

}  // namespace
}  // namespace showscreens
