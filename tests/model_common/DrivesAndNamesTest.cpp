/*
 * Checks how the model answers questions about drives and the game disc, proposes names for new
 * shells and programmes, and centres a rectangle on a screen. The disc and programme tests work on
 * real folders under the home folder, emptied first so that only files written by the test count.
 * The disc folder is shared state: it is set before each disc query and cleared at the end. The
 * naming tests pass the taken names in as a predicate, so no loaded shells or programmes are
 * needed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "model/assets/NewNames.hpp"
#include "model/common/CommonUtilities.hpp"
#include "model/common/Drives.hpp"
#include "model/common/Geometry.hpp"
#include "platform/core/Fs.hpp"
#include "platform/media/CdAudio.hpp"

namespace {

// A name test over a fixed set of taken names.
model::NameTaken TakenFrom(std::set<std::string> names) {
    // The set is moved into the closure, so the returned test owns its names and stays usable
    // after this function returns.
    return [names = std::move(names)](const std::string& name) { return names.count(name) > 0; };
}

std::filesystem::path FreshFolder(const std::string& name) {
    const auto folder = platform::fs::HomeFolder() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

TEST(Drives, TheDiscFolderIsTheOneCdRomDrive) {
    // One string serves all the calls, so each result must replace the previous one: "stale" may
    // not survive, and the "C" has to be gone when no drive matches.
    std::string letters = "stale";
    EXPECT_EQ(model::ListDrivesOfType(model::kDriveCdRom, letters), 1);
    EXPECT_EQ(letters, "D");
    EXPECT_EQ(model::ListDrivesOfType(model::kDriveFixed, letters), 1);
    EXPECT_EQ(letters, "C");
    EXPECT_EQ(model::ListDrivesOfType(2, letters), 0);  // removable: none
    EXPECT_EQ(letters, "");
    EXPECT_EQ(model::ListDrivesOfType(model::kDriveNoRootDir, letters), 0);  // absent letters
    EXPECT_EQ(model::FirstCdRomDrive(), "D:");
}

TEST(Drives, GameDiscIsTheMarkerInTheDiscFoldersRoot) {
    const auto disc = FreshFolder("disc");
    platform::cdaudio::SetDiscFolder(disc);
    EXPECT_FALSE(model::IsGameDiscPresent());
    std::filesystem::create_directories(disc / "sub");
    std::ofstream(disc / "sub" / "SorbelDx.1") << "x";  // not in the root
    EXPECT_FALSE(model::IsGameDiscPresent());
    std::ofstream(disc / "SORBELDX.1") << "x";  // any spelling of the name
    EXPECT_TRUE(model::IsGameDiscPresent());
    // A folder that does not exist counts as no disc; the query answers false rather than failing.
    platform::cdaudio::SetDiscFolder(disc / "missing");
    EXPECT_FALSE(model::IsGameDiscPresent());
    platform::cdaudio::SetDiscFolder(std::nullopt);
}

TEST(NewNames, ShellNamesCountOnFromTheWarehouseAndSkipTakenNames) {
    struct Case {
        int32_t type;
        int32_t count;
        std::set<std::string> taken;
        std::string expected;
    };
    // The search starts at count + 1 and takes the first free number: count 0 with 1, 2 and 4
    // taken gives 3. Types 4 and -1 both get the plain name.
    const Case cases[] = {
        {0, 2, {}, "割物花火3"},
        {1, 0, {}, "ポカ物花火1"},
        {2, 0, {"型物花火1", "型物花火2", "型物花火4"}, "型物花火3"},
        {3, 1, {"打出物花火1"}, "打出物花火2"},  // a taken name below the start does not matter
        {5, 0, {"仕掛花火1"}, "仕掛花火2"},
        {4, 0, {}, "花火1"},
        {-1, 9, {}, "花火10"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(model::NewTamaName(c.type, c.count, TakenFrom(c.taken)), c.expected)
            << "type " << c.type;
    }
    EXPECT_EQ(model::NewTamaName(0, 0, {}), "割物花火1");  // no test: nothing is taken
}

TEST(NewNames, ProgrammeNamesSkipUsedNamesAndFilesOnDisk) {
    const auto folder = FreshFolder("programs");
    std::ofstream(folder / "プログラム4.PRG") << "x";             // a file of no loaded programme
    std::filesystem::create_directories(folder / "プログラム5");  // an entry without extension
    const auto used = TakenFrom({"プログラム3"});
    // Count 2 starts at 3, which is used; 4 and 5 exist on disk, so 6 is the first free number.
    EXPECT_EQ(model::NewProgramName(2, used, folder), "プログラム6");
    EXPECT_EQ(model::NewProgramName(5, used, folder), "プログラム6");
    EXPECT_EQ(model::NewProgramName(2, used, {}), "プログラム4");  // no folder, no file test
}

TEST(Geometry, CenterOnScreenKeepsTheSize) {
    struct Case {
        model::TRect bounds;
        int32_t width, height;
        model::TRect expected;
    };
    const Case cases[] = {
        {{10, 10, 110, 60}, 640, 480, {270, 215, 370, 265}},
        {{0, 0, 101, 51}, 640, 480, {269, 214, 370, 265}},   // odd remainders round down
        {{5, 5, 706, 505}, 640, 480, {-30, -10, 671, 490}},  // larger than the screen
    };
    for (const Case& c : cases) {
        EXPECT_EQ(model::CenterOnScreen(c.bounds, c.width, c.height), c.expected);
    }
}
