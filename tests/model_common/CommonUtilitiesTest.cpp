/*
 * Checks small helpers that work on path strings, full-width digits, rectangles and points, whole
 * files, random numbers and sound effects. Most are plain functions tested by value, with inputs
 * picked for rounding, empty or reversed rectangles and missing files. The random source, the
 * recorded dialogs, the folders and the sound hooks are shared by the whole program, so tests that
 * change them put them back. Sounds need an order: set the folder, load, then play.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "model/common/CommonUtilities.hpp"
#include "model/common/FileNames.hpp"
#include "model/common/FullWidthDigits.hpp"
#include "model/common/Geometry.hpp"
#include "model/common/MainRandom.hpp"
#include "model/common/SoundEffects.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"

using model::TRect;

TEST(FileNames, ExtensionsAndNames) {
    std::string a = "dir\\a.b.c";
    EXPECT_EQ(model::StripExt(a), "dir\\a.b");
    // StripExt also changes the string it is given, and cuts at the last dot only.
    EXPECT_EQ(a, "dir\\a.b");
    std::string plain = "name";
    EXPECT_EQ(model::StripExt(plain), "name");

    std::string b = "x.prg", c = "x.prg", d = "x";
    EXPECT_EQ(model::ChangeExt(b, "srb"), "x.srb");
    EXPECT_EQ(model::ChangeExt(c, ".srb"), "x.srb");
    EXPECT_EQ(model::ChangeExt(d, "srb"), "x.srb");

    EXPECT_EQ(model::ExtractExt("C:\\花火.d\\file"), "");  // the only dot is in a folder
    EXPECT_EQ(model::ExtractExt("a/花火.str"), ".str");
    EXPECT_EQ(model::ExtractExt("noext"), "");

    EXPECT_EQ(model::FileNameOf("name.srb"), "");  // no separator at all
    EXPECT_EQ(model::FileNameOf("a\\b\\星.srb"), "星.srb");
    // A separator at the very end does not count as one, so the name starts after the separator
    // before it.
    EXPECT_EQ(model::FileNameOf("a/b/"), "b/");
    std::string path = "old\\star.str";
    // The new folder is joined with a slash whatever separator the old path used, and the result
    // is written back to the argument.
    EXPECT_EQ(model::ReplaceFolder(path, "/new"), "/new/star.str");
    EXPECT_EQ(path, "/new/star.str");
}

TEST(FullWidthDigits, EveryDigitInOrder) {
    EXPECT_EQ(model::FullWidthDigits(0), "０");
    EXPECT_EQ(model::FullWidthDigits(8), "８");
    EXPECT_EQ(model::FullWidthDigits(1234567890), "１２３４５６７８９０");
}

TEST(Geometry, RectHelpers) {
    // The top-left corner stays and the size is scaled: 2.5 and 1.5 both become 2, as halves go to
    // the even number. Cutting off would give a height of 1.
    EXPECT_EQ(model::ScaleRect({10, 10, 15, 13}, 0.5f), (TRect{10, 10, 12, 12}));  // 2.5, 1.5
    EXPECT_EQ(model::MapRectScale({10, 10, 20, 20}, {0, 0, 100, 100}, {0, 0, 30, 50}),
              (TRect{3, 5, 6, 10}));
    // A source rect without size gives an empty rect instead of a division by zero.
    EXPECT_EQ(model::MapRectScale({1, 1, 2, 2}, {0, 0, 0, 0}, {0, 0, 30, 50}), TRect{});
    // Swapped left and right still give a positive area.
    EXPECT_EQ(model::RectArea({5, 0, 0, 4}), 20);
    // Compared by area, 9 against 8, although the second rect is taller.
    EXPECT_TRUE(model::RectLarger({0, 0, 3, 3}, {0, 0, 2, 4}));
    EXPECT_EQ(model::RectAtPoint({7, 7, 10, 12}, {1, 2}), (TRect{1, 2, 4, 7}));
    // Moved inside; a rect taller than its container takes the container's height.
    EXPECT_EQ(model::FitRectInto({-5, 90, 5, 110}, {0, 0, 100, 100}), (TRect{0, 80, 10, 100}));
    EXPECT_EQ(model::FitRectInto({10, -20, 20, 200}, {0, 0, 100, 100}), (TRect{10, 0, 20, 100}));
    EXPECT_DOUBLE_EQ(model::PointDistance({0, 0}, {3, 4}), 5.0);
    EXPECT_DOUBLE_EQ(model::VectorLength({2, 3, 6}), 7.0);
}

TEST(Geometry, PointsMapBetweenRectsAndRectsMoveAndCompare) {
    using model::TPoint;
    EXPECT_EQ(model::MaxOf(-3, 2), 2);
    EXPECT_EQ(model::MinOf(-3, 2), -3);
    EXPECT_EQ(model::OffsetRectBy({1, 2, 5, 6}, {10, -2}), (TRect{11, 0, 15, 4}));
    // Scaled by the sizes of the two rects, truncating: 7 × 30 / 100, 9 × 50 / 100.
    const TPoint scaled = model::MapPointScale({7, 9}, {0, 0, 100, 100}, {0, 0, 30, 50});
    EXPECT_EQ(scaled.x, 2);
    EXPECT_EQ(scaled.y, 4);
    // Moved by the difference of the two top-left corners.
    const TPoint moved = model::MapPointOffset({7, 9}, {10, 20, 30, 40}, {1, 2, 3, 4});
    // 7 + 10 - 1 and 9 + 20 - 2: the corner of the first rect is added and that of the second
    // taken away.
    EXPECT_EQ(moved.x, 16);
    EXPECT_EQ(moved.y, 27);
    EXPECT_TRUE(model::RectSmaller({0, 0, 2, 4}, {0, 0, 3, 3}));
    EXPECT_FALSE(model::RectSmaller({0, 0, 2, 2}, {4, 4, 2, 2}));  // equal areas
}

TEST(OpenFileStream, GivesTheWholeFileOrReportsThatItCannotBeOpened) {
    const auto file = platform::fs::HomeFolder() / "stream.bin";
    std::ofstream(file, std::ios::binary) << "abc";
    platform::dialog::ClearRecordedForTest();
    EXPECT_EQ(model::OpenFileStream(file), (std::vector<uint8_t>{'a', 'b', 'c'}));
    // Boxes are recorded only on failure, so a successful read must leave none.
    EXPECT_TRUE(platform::dialog::RecordedForTest().empty());

    const auto missing = platform::fs::HomeFolder() / "missing.bin";
    EXPECT_EQ(model::OpenFileStream(missing), std::nullopt);
    const auto boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, missing.string() + "は開けません。");
    platform::dialog::ClearRecordedForTest();
}

TEST(MainRandom, SeededDrawsRepeatAndStayInRange) {
    model::MainRandom::SetSeed(42);
    std::vector<int32_t> first;
    for (int i = 0; i < 20; ++i) first.push_back(model::MainRandom::Next(1000));
    model::MainRandom::SetSeed(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(model::MainRandom::Next(1000), first[i]);
    for (const int32_t v : first) EXPECT_TRUE(v >= 0 && v < 1000);
    // Half of the 32-bit range gives half of the limit, so a draw is scaled into the range; a
    // remainder would give 648.
    model::MainRandom::SetSourceForTest([] { return 0x80000000u; });
    EXPECT_EQ(model::MainRandom::Next(1000), 500);
    // Without this, later draws in the same process would keep getting the fixed value.
    model::MainRandom::SetSourceForTest({});
}

TEST(SoundEffects, NumbersOutsideTheTableAndMissingFilesPlayNothing) {
    const auto folder = platform::fs::HomeFolder() / "program";
    std::filesystem::create_directories(folder / "data" / "Se");
    std::ofstream(folder / "data" / "Se" / "click.wav") << "RIFF";  // sound 7 only
    model::ResetUserFolders();
    // Set after the reset, which would undo it, and before loading, which looks for the files
    // below it.
    model::ExeFolder = folder;
    model::LoadSoundEffects();

    std::vector<size_t> played;
    // The player refers to a local vector, so it must be removed before the test returns.
    model::SetSoundEffectPlayer(
        [&](std::span<const uint8_t> image) { played.push_back(image.size()); });
    // 0, 13 and -1 lie outside the table; 1 and 12 are its ends, but their files are missing.
    for (const int32_t n : {0, 13, -1, 1, 12}) model::PlaySoundEffect(n);
    EXPECT_TRUE(played.empty());
    model::PlaySoundEffect(7);
    // The player gets the whole file, here the four bytes of RIFF.
    EXPECT_EQ(played, std::vector<size_t>{4});

    model::SetSoundEffectsSwitch([] { return false; });  // the user switched sounds off
    model::PlaySoundEffect(7);
    EXPECT_EQ(played.size(), 1u);
    // Sounds are on again, so the silence that follows can only come from the freed images.
    model::SetSoundEffectsSwitch({});
    model::FreeSoundEffects();
    model::PlaySoundEffect(7);
    EXPECT_EQ(played.size(), 1u);
    model::SetSoundEffectPlayer({});
    model::ResetUserFolders();
}
