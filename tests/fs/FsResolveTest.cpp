/*
 * Checks that Resolve turns a path with backslashes, CP932 bytes or different letter case into the
 * spelling found on disk. The fixture lays down two files in mixed-case folders, and the tests ask
 * for them under other spellings. Resolve only yields a path; ReadFile and WriteFileAtomic then
 * use it, so a name has to go through Resolve first to reach the existing file.
 */
#include <string>

#include "FsTestFolder.hpp"
#include "platform/core/Fs.hpp"

namespace {

namespace stdfs = std::filesystem;
using platform::fs::ReadFile;
using platform::fs::Resolve;
using platform::fs::ScopedCurrentDirectory;
using platform::fs::WriteFileAtomic;

const std::string kHyo = "\x95\x5C";  // 表 in CP932: its trail byte is the backslash byte

class FsResolve : public FsTestFolder {
  protected:
    void SetUp() override {
        FsTestFolder::SetUp();
        Touch(dir() / "DATA" / "Bmp" / "a.BMP", "picture");
        Touch(dir() / "表" / "Star.str", "star");
    }
};

TEST_F(FsResolve, TwoSpellingsFindOneFile) {
    const stdfs::path expected = dir() / "DATA" / "Bmp" / "a.BMP";
    EXPECT_EQ(Resolve("data\\bmp\\A.bmp", dir()), expected);
    EXPECT_EQ(Resolve("DATA\\BMP\\a.BMP", dir()), expected);
    EXPECT_EQ(Resolve("Data/bMp/a.bmp", dir()), expected);
    EXPECT_EQ(Resolve("data\\\\bmp\\a.bmp", dir()), expected);  // a doubled separator

    // Writing through another spelling replaces that file instead of adding a second one.
    const auto bytes = Bytes("new");
    ASSERT_TRUE(WriteFileAtomic(Resolve("data\\BMP\\A.Bmp", dir()), bytes));
    EXPECT_EQ(Names(dir() / "DATA" / "Bmp"), std::vector<std::string>{"a.BMP"});
    EXPECT_EQ(ReadFile(Resolve("DATA\\bmp\\a.bmp", dir())), bytes);
}

TEST_F(FsResolve, ShiftJisNamesConvertBeforeSplitting) {
    // The trail byte 0x5C of 表 must not split the name.
    EXPECT_EQ(Resolve(kHyo + "\\STAR.STR", dir()), dir() / "表" / "Star.str");
    // The bytes before x are 95 5C 95 5C 5C, and only the last 5C is a separator.
    EXPECT_EQ(Resolve(kHyo + kHyo + "\\x", dir()), dir() / "表表" / "x");
}

// Components are matched from the left until one is missing. In data\Se\a.bmp the first still
// becomes DATA, while Se and what follows stay as given. Nope\DATA keeps its tail for the same
// reason.
TEST_F(FsResolve, MissingComponentsKeepTheGivenSpelling) {
    EXPECT_EQ(Resolve("data\\bmp\\New.Bmp", dir()), dir() / "DATA" / "Bmp" / "New.Bmp");
    EXPECT_EQ(Resolve("data\\Se\\a.bmp", dir()), dir() / "DATA" / "Se" / "a.bmp");
    EXPECT_EQ(Resolve("Nope\\DATA", dir()), dir() / "Nope" / "DATA");
}

TEST_F(FsResolve, DotsTrailingSeparatorsAndAbsolutePaths) {
    // The dots are kept rather than folded away, and matching goes on from the folder they lead
    // to, so the second data also becomes DATA.
    EXPECT_EQ(Resolve("data\\..\\data\\.\\bmp", dir()),
              dir() / "DATA" / ".." / "DATA" / "." / "Bmp");
    // Appending an empty path leaves a trailing separator, and path comparison counts it, so
    // Resolve must not drop it.
    EXPECT_EQ(Resolve("data\\bmp\\", dir()), dir() / "DATA" / "Bmp" / "");

    std::string windows = dir().string() + "/data/BMP/A.bmp";
    std::replace(windows.begin(), windows.end(), '/', '\\');
    // A leading backslash makes the path absolute, so the base folder /elsewhere must have no
    // effect.
    EXPECT_EQ(Resolve(windows, stdfs::path("/elsewhere")), dir() / "DATA" / "Bmp" / "a.BMP");
}

TEST_F(FsResolve, RelativePathsResolveAgainstTheCurrentDirectory) {
    const ScopedCurrentDirectory cd(dir());
    ASSERT_TRUE(cd.ok());
    // Without a base folder the result stays relative, so it is valid only while the guard holds
    // this directory.
    EXPECT_EQ(Resolve("data\\bmp\\a.bmp"), stdfs::path("DATA/Bmp/a.BMP"));
    EXPECT_EQ(ReadFile(Resolve("DATA\\BMP\\A.BMP")), Bytes("picture"));
}

TEST_F(FsResolve, AnExactSpellingWinsOverOtherCases) {
    // Both files can exist only on a case-sensitive file system; elsewhere the second Touch would
    // replace the first.
    Touch(dir() / "x.txt");
    Touch(dir() / "X.TXT");
    EXPECT_EQ(Resolve("X.TXT", dir()), dir() / "X.TXT");
    EXPECT_EQ(Resolve("x.txt", dir()), dir() / "x.txt");
    // X is 0x58 and x is 0x78, so X.TXT sorts first.
    EXPECT_EQ(Resolve("X.txt", dir()), dir() / "X.TXT");  // otherwise the first in byte order
}

}  // namespace
