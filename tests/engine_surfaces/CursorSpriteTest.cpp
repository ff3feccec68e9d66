/*
 * Loads mouse cursor pictures by number, draws them on a 640 × 480 surface and tells from the
 * pixel index which file was used. The number selects a fn2_MouseCursor line in the settings file,
 * the registry values seen through DataPaths decide the folder, and a failed load goes to the
 * reporter. Draw needs both a loaded surface and an earlier Show; if one is lacking, the screen
 * stays as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/settings/DataPaths.hpp"
#include "engine/settings/SettingsCodec.hpp"
#include "engine/surfaces/CursorSprite.hpp"
#include "platform/core/Registry.hpp"
#include "tests/engine_pictures/PictureTestSupport.hpp"

using namespace engine_test;
using platform::display::Rect;
using platform::display::Surface;

namespace {

// A w × h picture of one index with a transparent top-left pixel.
platform::gdi::Bitmap8 Cursor(int32_t w, int32_t h, uint8_t index) {
    platform::gdi::Bitmap8 b;
    b.width = w;
    b.height = h;
    b.pixels.assign(static_cast<size_t>(w * h), index);
    b.pixels[0] = 0;
    return b;
}

class CursorSpriteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(CrateonLoaded::Api().ready());
        ASSERT_TRUE(folder_.ok());
        // Registry values are kept in a file and outlive a case; without this, a CD folder set by
        // one case could steer the loads of the next.
        std::filesystem::remove(platform::fs::HomeFolder() / "registry.txt");
        const std::vector<std::string> lines = {"fn2_MouseCursor0=cur0.bmp",
                                                "fn2_MouseCursor1=cur1.bmp"};
        WriteBytes(folder_.folder() / "sys" / "sorbel.hsn", settings::EncodeSettingsFile(lines));
        WriteBytes(folder_.folder() / "cur0.bmp", Encode(Cursor(32, 32, 40)));
        WriteBytes(folder_.folder() / "cur1.bmp", Encode(Cursor(8, 8, 41)));
        // The index tells the files apart: 40 is cur0.bmp, 41 the cur1.bmp in the main folder, 42
        // the one in cd. There is no cur0.bmp in cd.
        WriteBytes(folder_.folder() / "cd" / "cur1.bmp", Encode(Cursor(8, 8, 42)));
    }
    void TearDown() override {
        std::filesystem::remove(platform::fs::HomeFolder() / "registry.txt");
    }

    InFreshFolder folder_{"cursor"};
    RecordingReporter reporter_;
};

TEST_F(CursorSpriteTest, DrawsOnlyWhenShownAtTheMouseClippedToTheScreen) {
    const settings::DataPaths paths;
    engine::CursorSprite cursor;
    EXPECT_FALSE(cursor.visible());
    cursor.Load(0, CrateonLoaded::Api(), paths, reporter_);
    ASSERT_NE(cursor.surface(), nullptr);
    EXPECT_EQ(cursor.sourceRect(), (Rect{0, 0, 32, 32}));
    EXPECT_EQ(cursor.surface()->colorKey(), std::optional<uint8_t>(0));
    EXPECT_EQ(reporter_.reports, 0);

    Surface screen(640, 480);
    cursor.Draw(screen, 630, 100);
    EXPECT_EQ(screen.view().at(635, 110), 0);  // hidden

    cursor.Show();
    cursor.Draw(screen, 630, 100);
    EXPECT_EQ(screen.view().at(630, 100), 0);  // transparent corner
    EXPECT_EQ(screen.view().at(631, 100), 40);
    EXPECT_EQ(screen.view().at(638, 131), 40);
    EXPECT_EQ(screen.view().at(639, 101), 0);  // column 639 is never drawn

    cursor.Hide();
    cursor.Release();
    EXPECT_EQ(cursor.surface(), nullptr);
    // With the cursor shown again, only the missing surface can stop the drawing. The check reads
    // (1, 0) because the picture's (0, 0) is transparent and would stay 0 either way.
    cursor.Show();
    cursor.Draw(screen, 0, 0);  // no surface: nothing
    EXPECT_EQ(screen.view().at(1, 0), 0);
}

TEST_F(CursorSpriteTest, CursorsAboveZeroComeFromTheCdFolderWhenItsCategoryIsSet) {
    namespace reg = platform::registry;
    // This mask has every bit set except those of kCategoryKeyGameImages; with it, cursor 1 is
    // read from the CD folder.
    ASSERT_TRUE(
        reg::SetDword(settings::kProductKey, "LoadMode", ~settings::kCategoryKeyGameImages));
    ASSERT_TRUE(reg::SetString(settings::kProductKey, "Install Dir", "inst"));
    ASSERT_TRUE(reg::SetString(settings::kProductKey, "CD Dir", "cd\\"));
    const settings::DataPaths paths;
    ASSERT_EQ(paths.cdDirectory(), "cd\\");

    engine::CursorSprite cursor;
    cursor.Load(1, CrateonLoaded::Api(), paths, reporter_);
    ASSERT_NE(cursor.surface(), nullptr);
    EXPECT_EQ(cursor.surface()->view().at(1, 1), 42);

    // With the prefix this load would fail, as cd holds no such picture.
    cursor.Load(0, CrateonLoaded::Api(), paths, reporter_);  // image 0 never takes the prefix
    ASSERT_NE(cursor.surface(), nullptr);
    EXPECT_EQ(cursor.surface()->view().at(1, 1), 40);
    EXPECT_EQ(reporter_.reports, 0);
}

TEST_F(CursorSpriteTest, AMissingPictureIsReportedAndLeavesNoSurface) {
    const settings::DataPaths paths;
    engine::CursorSprite cursor;
    // A good load comes first, so the null surface below proves that a failed load also drops the
    // picture held before.
    cursor.Load(0, CrateonLoaded::Api(), paths, reporter_);
    ASSERT_NE(cursor.surface(), nullptr);

    std::filesystem::remove(folder_.folder() / "cur1.bmp");
    cursor.Load(1, CrateonLoaded::Api(), paths, reporter_);
    EXPECT_EQ(cursor.surface(), nullptr);
    EXPECT_EQ(reporter_.reports, 1);
    EXPECT_EQ(reporter_.fileName, "cur1.bmp");

    // A number without a settings line still makes one report, with an empty file name.
    cursor.Load(7, CrateonLoaded::Api(), paths, reporter_);  // no such key
    EXPECT_EQ(reporter_.reports, 2);
    EXPECT_EQ(reporter_.fileName, "");
}

}  // namespace
