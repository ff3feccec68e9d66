/*
 * Checks how registry values decide which data paths get the CD directory in front, and how the
 * default background is packed in one DWORD. Tests that need values store them first and build a
 * DataPaths afterwards, then pass a path through ApplyCdDir, which edits the string in place. The
 * background goes through a pair of free functions instead.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/settings/DataPaths.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/Registry.hpp"

using namespace settings;
namespace reg = platform::registry;

namespace {
class DataPathsTest : public ::testing::Test {
  protected:
    // The registry values live in this file, so removing it starts each test with no keys; a file
    // that is already absent is no error.
    void SetUp() override { std::filesystem::remove(platform::fs::HomeFolder() / "registry.txt"); }
    // A failed ASSERT leaves only this helper, and the calling test carries on.
    void Install(uint32_t loadMode, const char* cdDir) {
        ASSERT_TRUE(reg::SetDword(kProductKey, "LoadMode", loadMode));
        ASSERT_TRUE(reg::SetString(kProductKey, "Install Dir", "/opt/lumivar"));
        ASSERT_TRUE(reg::SetString(kProductKey, "CD Dir", cdDir));
    }
};
}  // namespace

TEST_F(DataPathsTest, NoKeyMeansNoPrefix) {
    const DataPaths paths;
    EXPECT_EQ(paths.categoryMask(), 0xFFFFFFFFu);
    EXPECT_TRUE(paths.cdDirectory().empty());
    std::string p = "data\\x.bmp";
    paths.ApplyCdDir(p, kCategoryKeyGameImages);
    EXPECT_EQ(p, "data\\x.bmp");
    EXPECT_FALSE(paths.startDirectory().empty());
}

TEST_F(DataPathsTest, LoadModeIsStoredAsTheComplementOfTheMask) {
    // The stored value is 0xFFFFFFF7, whose complement leaves only bit 0x8 set, so only categories
    // with that bit get the prefix.
    Install(~0x8u, "/media/disc/");
    const DataPaths paths;
    EXPECT_EQ(paths.categoryMask(), 0x8u);
    std::string keyGame = "data\\k.bmp";
    paths.ApplyCdDir(keyGame, kCategoryKeyGameImages);
    EXPECT_EQ(keyGame, "/media/disc/data\\k.bmp");
    std::string scene = "data\\e.bmp";
    paths.ApplyCdDir(scene, kCategoryEventScenes | kCategoryStreamLists);
    EXPECT_EQ(scene, "data\\e.bmp");

    // The complement is now 0, so even a request naming all category bits leaves the path alone.
    Install(0xFFFFFFFFu, "/media/disc/");
    const DataPaths none;
    EXPECT_EQ(none.categoryMask(), 0u);
    std::string p = "data\\k.bmp";
    none.ApplyCdDir(p, 0xFFFFFFFFu);
    EXPECT_EQ(p, "data\\k.bmp");
}

TEST_F(DataPathsTest, AMissingValueResetsEverything) {
    // Install Dir is left out on purpose: one absent value discards the other two, valid as they
    // are.
    ASSERT_TRUE(reg::SetDword(kProductKey, "LoadMode", ~0x8u));
    ASSERT_TRUE(reg::SetString(kProductKey, "CD Dir", "/media/disc/"));
    const DataPaths paths;
    EXPECT_EQ(paths.categoryMask(), 0xFFFFFFFFu);
    EXPECT_TRUE(paths.cdDirectory().empty());
}

TEST_F(DataPathsTest, DefaultBackgroundFallsBackAndRoundTrips) {
    const DefaultBackground none = ReadDefaultBackground();
    EXPECT_EQ(none.skyLevel, 1);
    EXPECT_EQ(none.backgroundIndex, 6);

    // The high word is the sky level, the low word the background index. Sky 2 and index 17 are
    // accepted; sky 3 or index 18 rejects the whole pair, so (3 << 16) | 4 gives 1 and 6 and does
    // not keep the 4.
    const struct {
        uint32_t stored;
        int32_t sky, background;
    } cases[] = {{(2u << 16) | 17u, 2, 17},
                 {(3u << 16) | 4u, 1, 6},
                 {(0u << 16) | 5u, 0, 5},
                 {(1u << 16) | 18u, 1, 6}};
    for (const auto& c : cases) {
        ASSERT_TRUE(reg::SetDword(kProductKey, "DefaultBG", c.stored));
        const DefaultBackground bg = ReadDefaultBackground();
        EXPECT_EQ(bg.skyLevel, c.sky) << std::hex << c.stored;
        EXPECT_EQ(bg.backgroundIndex, c.background) << std::hex << c.stored;
    }

    // The background comes first here, the reverse of the packed order: 12 and 2 are stored as
    // 0x2000C.
    WriteDefaultBackground(12, 2);
    uint32_t value = 0;
    ASSERT_EQ(reg::QueryDword(kProductKey, "DefaultBG", value), reg::Status::Ok);
    EXPECT_EQ(value, (2u << 16) | 12u);
}
