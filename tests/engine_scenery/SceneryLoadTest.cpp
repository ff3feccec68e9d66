// Loading a background: which pictures and palettes each background takes at each sky level, what
// it asks of the engine and in which order, and what a missing picture does.
#include <gtest/gtest.h>

#include "engine/settings/DataPaths.hpp"
#include "platform/core/Registry.hpp"
#include "tests/engine_scenery/SceneryTestSupport.hpp"

namespace {

using scenery_test::MarkedPictures;
using scenery_test::SceneryFixture;

// Gives the shared fixture a suite name of its own for the loading tests.
class SceneryLoad : public SceneryFixture {};

// What one background at one sky level must load. Back layers are list entries from 0 and animated
// layers follow them; lit and dark are the numbers of the flash palette pictures. Background 6 at
// sky level 1 takes its colours from entry 1 of newhaikei11, back layers from entries 0 and 1,
// animated layers from entries 2 to 6, and its flash from P2 and P3.
struct CaseRow {
    int32_t background;
    int32_t skyLevel;
    const char* list;  // nullptr: nothing loaded, no picture palette
    int paletteEntry;
    int backLayers;
    int animatedLayers;
    int lit;  // -1: flash stays off
    int dark;
};

// Sky levels 2 and 3 of backgrounds 6-15 load nothing; 5, 16 and 17 load the same at every level.
constexpr CaseRow kCaseRows[] = {
    {5, 0, "newhaikei10", 0, 0, 0, -1, -1},  {5, 3, "newhaikei10", 0, 0, 0, -1, -1},
    {6, 0, "newhaikei10", 0, 2, 0, 0, 1},    {6, 1, "newhaikei11", 1, 2, 5, 2, 3},
    {6, 2, nullptr, 0, 0, 0, -1, -1},        {7, 0, "newhaikei20", 0, 2, 0, 4, 5},
    {7, 1, "newhaikei21", 0, 2, 0, 6, 7},    {8, 0, "newhaikei30", 0, 1, 5, 8, 9},
    {8, 1, "newhaikei31", 0, 1, 15, 10, 11}, {9, 0, "newhaikei40", 0, 1, 0, 12, 13},
    {9, 1, "newhaikei41", 0, 1, 0, 14, 15},  {10, 0, "newhaikei50", 0, 2, 0, 16, 17},
    {10, 1, "newhaikei51", 0, 1, 5, 18, 19}, {10, 3, nullptr, 0, 0, 0, -1, -1},
    {11, 0, "newhaikei60", 0, 2, 0, 22, 23}, {11, 1, "newhaikei61", 0, 2, 0, 24, 25},
    {12, 0, "newhaikei70", 0, 2, 0, 27, 28}, {12, 1, "newhaikei71", 0, 2, 0, 29, 30},
    {13, 0, "newhaikei80", 0, 1, 0, 31, 32}, {13, 1, "newhaikei81", 0, 2, 0, 33, 34},
    {14, 0, "newhaikei90", 0, 2, 0, 36, 37}, {14, 1, "newhaikei91", 0, 1, 0, 38, 39},
    {15, 0, "newhaikeia0", 0, 2, 0, 40, 41}, {15, 1, "newhaikeia1", 0, 2, 0, 42, 43},
    {15, 2, nullptr, 0, 0, 0, -1, -1},       {16, 2, "newhaikei10", 0, 0, 0, 0, 1},
    {17, 0, "newhaikei10", 0, 0, 0, 0, 1},   {-1, 1, nullptr, 0, 0, 0, -1, -1},
    {4, 1, nullptr, 0, 0, 0, -1, -1},        {18, 0, nullptr, 0, 0, 0, -1, -1},
    {24, 1, nullptr, 0, 0, 0, -1, -1},
};

// Reads pixel 1 because column 0 of every picture is transparent. A layer that did not load gives
// 0.
uint8_t Marker(const platform::display::Surface* s) { return s == nullptr ? 0 : s->pixels()[1]; }

TEST_F(SceneryLoad, EveryCaseTakesItsPicturesAndPalettes) {
    for (const CaseRow& row : kCaseRows) {
        SCOPED_TRACE("background " + std::to_string(row.background) + " sky level " +
                     std::to_string(row.skyLevel));
        // A known colour in every entry before each row shows which entries the load left alone
        // and keeps the previous row's colours from passing as new ones.
        entries.fill({1, 2, 3});
        scenery.SetBackground(row.background, row.skyLevel, Context());
        EXPECT_TRUE(reporter.failed.empty());
        EXPECT_EQ(scenery.background(), row.background);
        // The counts are asserted first because the loops below index the layers by them.
        ASSERT_EQ(scenery.backLayerCount(), row.backLayers);
        ASSERT_EQ(scenery.animatedLayerCount(), row.animatedLayers);
        for (int i = 0; i < row.backLayers; ++i)
            EXPECT_EQ(Marker(scenery.BackLayer(i)), Pictures().Marker(row.list, i)) << i;
        for (int i = 0; i < row.animatedLayers; ++i) {
            EXPECT_EQ(Marker(scenery.AnimatedLayer(i)),
                      Pictures().Marker(row.list, row.backLayers + i))
                << i;
        }
        // Entries 0-126 stay the engine's; 127-255 are the palette picture's.
        EXPECT_EQ(entries[126], (scenery_test::Rgb{1, 2, 3}));
        // The first, an inner and the last entry of the picture's range.
        for (int e : {127, 200, 255}) {
            const scenery_test::Rgb expected =
                row.list == nullptr ? scenery_test::Rgb{1, 2, 3}
                                    : MarkedPictures::PictureColour(
                                          Pictures().Marker(row.list, row.paletteEntry), e);
            EXPECT_EQ(entries[static_cast<size_t>(e)], expected) << e;
        }
        // The display gets the whole engine copy at the end.
        EXPECT_EQ(host.display, entries);
        EXPECT_EQ(host.flashEnabled, row.lit >= 0);
        if (row.lit >= 0) {
            EXPECT_EQ(scenery.LitPalette()[140], MarkedPictures::FlashColour(row.lit, 140));
            EXPECT_EQ(scenery.DarkPalette()[140], MarkedPictures::FlashColour(row.dark, 140));
        }
    }
}

// The numbers after "entries" are a start and a count: "10 118" covers 10 to 127 and "127 129"
// covers 127 to 255. Those after "camera" are the sky level and the background. The flash goes off
// before any colours are set and comes on again only after the picture's colours are in, with the
// whole palette sent last.
TEST_F(SceneryLoad, AsksTheEngineInLoadingOrder) {
    scenery.SetBackground(8, 1, Context());
    const std::vector<std::string> loaded{"blank",        "flash off",       "entries 10 118",
                                          "camera 1 8",   "entries 127 129", "flash on",
                                          "entries 0 256"};
    EXPECT_EQ(host.calls, loaded);

    host.calls.clear();
    scenery.SetBackground(5, 0, Context());
    // Background 5 takes a picture palette but has no flash palettes, so "flash on" is missing.
    const std::vector<std::string> paletteOnly{"blank",      "flash off",       "entries 10 118",
                                               "camera 0 5", "entries 127 129", "entries 0 256"};
    EXPECT_EQ(host.calls, paletteOnly);

    host.calls.clear();
    scenery.SetBackground(24, 1, Context());
    // With no picture at all the 127 129 step drops out as well, yet the whole palette is still
    // sent.
    const std::vector<std::string> nothing{"blank", "flash off", "entries 10 118", "camera 1 24",
                                           "entries 0 256"};
    EXPECT_EQ(host.calls, nothing);
    EXPECT_EQ(scenery.backLayerCount() + scenery.animatedLayerCount(), 0);
}

TEST_F(SceneryLoad, ReloadAtAnotherSkyLevelBringsTheLayersBack) {
    // Sky level 2 loads nothing for this background, so the layers found after the reload can only
    // come from the reload.
    scenery.SetBackground(6, 2, Context());
    EXPECT_EQ(scenery.backLayerCount() + scenery.animatedLayerCount(), 0);
    EXPECT_FALSE(host.flashEnabled);
    scenery.ReloadBackground(6, 1, Context());
    EXPECT_EQ(scenery.backLayerCount(), 2);
    EXPECT_EQ(scenery.animatedLayerCount(), 5);
    EXPECT_TRUE(host.flashEnabled);
    scenery.Release();
    EXPECT_EQ(scenery.backLayerCount() + scenery.animatedLayerCount(), 0);
    // Asking for a layer beyond the count gives null.
    EXPECT_EQ(scenery.BackLayer(0), nullptr);
}

TEST_F(SceneryLoad, MirrorTileCountIsFixedAtLoad) {
    const struct {
        int32_t frame;
        // The expected counts follow 2 + (frame / 300) % 4 with the counter read as unsigned: 1199
        // / 300 = 3 gives 5, and 1200 / 300 = 4 starts again at 2. A counter of -1 reads as
        // 4294967295, which divided by 300 is 14316557, remainder 1 by 4, so 3.
        int32_t tiles;
    } rows[] = {{0, 2}, {299, 2}, {300, 3}, {1199, 5}, {1200, 2}, {-1, 3}};
    for (const auto& row : rows) {
        scenery.setFrameCounter(row.frame);
        scenery.SetBackground(16, 0, Context());
        EXPECT_EQ(scenery.tileCount(), row.tiles) << row.frame;
        // From 299 this moves the counter to 300, where a fresh load would give 3 tiles; the count
        // must stay at 2 until the next load.
        scenery.CountFrame();
        EXPECT_EQ(scenery.tileCount(), row.tiles);
    }
    // The counter wraps instead of overflowing.
    scenery.setFrameCounter(INT32_MAX);
    scenery.CountFrame();
    EXPECT_EQ(scenery.frameCounter(), INT32_MIN);
}

// A folder holding only some of the pictures: the rest fail one by one.
class SceneryMissing : public SceneryFixture {
  protected:
    // Starts from a full copy for each test, so pictures deleted by one test are back for the next
    // and the shared folder keeps its own.
    static std::filesystem::path Prepare() {
        const std::filesystem::path partial = Folder() / "partial";
        std::filesystem::remove_all(partial);
        std::filesystem::create_directories(partial);
        std::filesystem::copy(Folder() / "pics", partial / "pics");
        return partial;
    }
    // The initialiser runs before the test body, so the relative picture paths already resolve
    // inside the copy when a test loads a background.
    platform::fs::ScopedCurrentDirectory inPartial{Prepare()};
};

TEST_F(SceneryMissing, EveryLayerIsAskedForAndEachMissingOneReported) {
    const auto pics = Folder() / "partial" / "pics";
    // Entry 0 is the only back layer, so entry 7 is animated layer 7 - 1 = 6.
    std::filesystem::remove(pics / "L31_0.bmp");
    std::filesystem::remove(pics / "L31_7.bmp");
    scenery.SetBackground(8, 1, Context());
    ASSERT_EQ(reporter.failed.size(), 2u);
    EXPECT_EQ(reporter.failed[0], "pics\\L31_0.bmp");
    EXPECT_EQ(reporter.failed[1], "pics\\L31_7.bmp");
    // A missing picture keeps its slot as null instead of closing the gap. The counts stay
    // complete and later layers keep their index, which the animation steps rely on.
    EXPECT_EQ(scenery.backLayerCount(), 1);
    EXPECT_EQ(scenery.animatedLayerCount(), 15);
    EXPECT_EQ(scenery.BackLayer(0), nullptr);
    EXPECT_EQ(scenery.AnimatedLayer(6), nullptr);
    EXPECT_NE(scenery.AnimatedLayer(7), nullptr);
    // Drawing every frame of the cycles skips the missing pictures.
    platform::display::Surface back(640, 480);
    engine::EngineRandom random;
    // The longest cycle here is 20 steps of 4 frames, so 100 frames reach the empty slot of layer
    // 6 on the way up and on the way down.
    for (int i = 0; i < 100; ++i) {
        scenery.CountFrame();
        scenery.DrawFrontLayers(back, 1, random);
    }
}

TEST_F(SceneryMissing, MissingPalettePicturesKeepThePreviousColours) {
    const auto pics = Folder() / "partial" / "pics";
    // A complete load first, so that there are known colours and flash palettes to keep.
    scenery.SetBackground(7, 0, Context());
    const auto previous = entries;
    // Plain auto makes copies; references would follow the second load and the comparisons would
    // prove nothing.
    const auto lit = scenery.LitPalette();
    const auto dark = scenery.DarkPalette();
    std::filesystem::remove(pics / "L21_0.bmp");  // palette picture and back layer 0
    std::filesystem::remove(pics / "P6.bmp");
    std::filesystem::remove(pics / "P7.bmp");
    scenery.SetBackground(7, 1, Context());
    EXPECT_EQ(entries, previous);
    EXPECT_EQ(scenery.LitPalette(), lit);
    EXPECT_EQ(scenery.DarkPalette(), dark);
    // The picture serves as palette and as layer but is reported once, and the missing flash
    // palettes are not reported at all.
    EXPECT_EQ(reporter.failed, std::vector<std::string>{"pics\\L21_0.bmp"});
    // The flash is still switched on, with the palettes kept from the previous load.
    EXPECT_TRUE(host.flashEnabled);
}

TEST_F(SceneryLoad, ShowKindChoosesTheBackground) {
    (void)platform::registry::DeleteValue(settings::kProductKey, "DefaultBG");
    // With no stored default, kinds 7 and 12 fall back to background 6 at sky level 1. Kinds 4, 6
    // and 13 have no background and give -1.
    const struct {
        int32_t kind;
        int32_t background;
        int32_t skyLevel;
    } rows[] = {{0, 6, 0}, {3, 9, 0}, {4, -1, 0}, {6, -1, 0}, {7, 6, 1}, {12, 6, 1}, {13, -1, 0}};
    for (const auto& row : rows) {
        int32_t skyLevel = 0;
        // A value no row expects, so the test notices if the index is not written, also when the
        // result is -1.
        int32_t index = 99;
        EXPECT_EQ(scenery.SetBackgroundForKind(row.kind, skyLevel, index, Context()),
                  row.background)
            << row.kind;
        EXPECT_EQ(index, row.background);
        EXPECT_EQ(scenery.background(), row.background);
        EXPECT_EQ(skyLevel, row.skyLevel) << row.kind;
    }

    // A stored default replaces the fallback for kind 9 and supplies both background and sky
    // level.
    settings::WriteDefaultBackground(17, 2);
    int32_t skyLevel = 0;
    int32_t index = 0;
    // Emptied so that front() is the first call of this load.
    host.calls.clear();
    EXPECT_EQ(scenery.SetBackgroundForKind(9, skyLevel, index, Context()), 17);
    EXPECT_EQ(skyLevel, 2);
    // The camera is told first here, whereas SetBackground on its own begins with "blank".
    EXPECT_EQ(host.calls.front(), "camera 2 17");
    (void)platform::registry::DeleteValue(settings::kProductKey, "DefaultBG");
}

// The leading spaces are part of each name. Indexes 4 and 24, which have no scene of their own,
// share the name of background 5.
TEST(SceneryNames, NamesByNightScene) {
    EXPECT_EQ(engine::Scenery::BackgroundName(6), "    隅田川");
    EXPECT_EQ(engine::Scenery::BackgroundName(17), "   万華鏡２");
    EXPECT_EQ(engine::Scenery::BackgroundName(5), "   \u3000なし");
    EXPECT_EQ(engine::Scenery::BackgroundName(4), engine::Scenery::BackgroundName(5));
    EXPECT_EQ(engine::Scenery::BackgroundName(24), engine::Scenery::BackgroundName(5));
}

}  // namespace
