/*
 * Exercises the registry through its public calls and, beside them, through the text file that
 * backs it. The fixture clears that file and its set-aside copies before each test, so a test
 * starts with no keys. Because the calls follow what is on disk, tests can remove, restore or
 * damage the file between two calls and see the effect in the next one. Queries report through a
 * status and fill an output argument on success, while the setters return whether the change was
 * stored.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Fs.hpp"
#include "platform/core/FsTestHooks.hpp"
#include "platform/core/Registry.hpp"

namespace reg = platform::registry;
using reg::Status;

namespace {

// The product key, with the full-width blank between the series name and the title.
constexpr const char* kProduct = "Software\\TESSAVANT\\Zentora Series\u3000Lumivar";

std::filesystem::path StoreFile() { return platform::fs::HomeFolder() / "registry.txt"; }

// Appends to the file name itself, giving registry.txt.corrupt-1 for 1; the path operator / would
// have made a child of the store file instead.
std::filesystem::path Aside(int n) {
    std::filesystem::path path = StoreFile();
    path += ".corrupt-" + std::to_string(n);
    return path;
}

// A missing file and an empty one both give an empty string, so callers needing to tell them apart
// check existence separately.
std::string FileText(const std::filesystem::path& path) {
    const std::optional<std::vector<uint8_t>> bytes = platform::fs::ReadFile(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// A failed assertion here leaves just this helper; the calling test is marked as failed but runs
// on.
void WriteText(const std::filesystem::path& path, const std::string& text) {
    ASSERT_TRUE(platform::fs::WriteFileAtomic(
        path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())));
}

class Registry : public ::testing::Test {
  protected:
    // Removes by name prefix, which takes the store and its numbered copies together. A leftover
    // copy from an earlier test would upset the checks for copies 1 and 2.
    void SetUp() override {
        const std::filesystem::path home = platform::fs::HomeFolder();
        for (const auto& entry : std::filesystem::directory_iterator(home))
            if (entry.path().filename().string().rfind("registry.txt", 0) == 0)
                std::filesystem::remove(entry.path());
    }
    // The failure switch outlives a test object, so it is cleared here too, in case a test ends
    // while it is still on.
    void TearDown() override { platform::fs::SetFailBeforeRenameForTest(false); }
};

}  // namespace

TEST_F(Registry, StatusesAreToldApart) {
    // These starting values are markers: the failing queries below must leave them exactly as they
    // are.
    std::string text = "untouched";
    uint32_t dword = 7;
    EXPECT_EQ(reg::QueryString(kProduct, "Install Dir", text, 256), Status::NoKey);
    EXPECT_FALSE(reg::KeyExists(kProduct));

    ASSERT_TRUE(reg::CreateKey(kProduct));
    EXPECT_TRUE(reg::KeyExists(kProduct));
    EXPECT_EQ(reg::QueryString(kProduct, "Install Dir", text, 256), Status::NoValue);

    ASSERT_TRUE(reg::SetString(kProduct, "Install Dir", "C:\\Lumivar"));
    // The value exists by now, but as a string, so asking for another kind is told apart from
    // asking for a missing name.
    EXPECT_EQ(reg::QueryDword(kProduct, "Install Dir", dword), Status::WrongType);
    std::vector<uint8_t> bytes{1};
    EXPECT_EQ(reg::QueryBinary(kProduct, "Install Dir", bytes, 256), Status::WrongType);
    EXPECT_EQ(text, "untouched");
    EXPECT_EQ(dword, 7u);
    EXPECT_EQ(bytes, std::vector<uint8_t>{1});

    EXPECT_EQ(reg::QueryString(kProduct, "Install Dir", text, 256), Status::Ok);
    EXPECT_EQ(text, "C:\\Lumivar");
}

TEST_F(Registry, BufferSizesCountShiftJisBytesAndTheTerminator) {
    // 8 ASCII letters need 9 bytes; 4 full-width letters are 8 Shift-JIS bytes (12 in UTF-8).
    const struct {
        const char* value;
        size_t fits;
    } cases[] = {{"ABCDEFGH", 9}, {"\uff21\uff22\uff23\uff24", 9}, {"", 1}};
    for (const auto& c : cases) {
        ASSERT_TRUE(reg::SetString(kProduct, "HighName000", c.value));
        std::string out = "old";
        // One byte short must fail without touching the output. For the empty string that means a
        // size of 0, since its terminator alone takes 1 byte.
        EXPECT_EQ(reg::QueryString(kProduct, "HighName000", out, c.fits - 1),
                  Status::BufferTooSmall)
            << c.value;
        EXPECT_EQ(out, "old");
        EXPECT_EQ(reg::QueryString(kProduct, "HighName000", out, c.fits), Status::Ok) << c.value;
        EXPECT_EQ(out, c.value);
        size_t size = 0;
        // The reported size is the smallest buffer that works, terminator included: 9 for the
        // eight letters.
        EXPECT_EQ(reg::QuerySize(kProduct, "HighName000", size), Status::Ok);
        EXPECT_EQ(size, c.fits);
    }

    // Binary data has no terminator, so 24 bytes fit a buffer of exactly 24 and 23 is too small.
    const std::vector<uint8_t> scores(24, 9);
    ASSERT_TRUE(reg::SetBinary(kProduct, "HighScore0", scores));
    std::vector<uint8_t> out{5};
    EXPECT_EQ(reg::QueryBinary(kProduct, "HighScore0", out, 23), Status::BufferTooSmall);
    EXPECT_EQ(out, std::vector<uint8_t>{5});
    EXPECT_EQ(reg::QueryBinary(kProduct, "HighScore0", out, 24), Status::Ok);
    EXPECT_EQ(out, scores);
    size_t size = 0;
    EXPECT_EQ(reg::QuerySize(kProduct, "HighScore0", size), Status::Ok);
    EXPECT_EQ(size, 24u);
}

TEST_F(Registry, KeysAndNamesMatchWithoutCaseAndSiblingsStaySeparate) {
    ASSERT_TRUE(reg::SetDword(kProduct, "DefaultBG", 0x20011));
    uint32_t value = 0;
    EXPECT_EQ(
        reg::QueryDword("SOFTWARE\\tessavant\\zentora series\u3000LUMIVAR", "defaultbg", value),
        Status::Ok);
    EXPECT_EQ(value, 0x20011u);
    // Overwriting under another spelling changes the one value.
    ASSERT_TRUE(reg::SetDword(kProduct, "DEFAULTBG", 5));
    EXPECT_EQ(reg::QueryDword(kProduct, "DefaultBG", value), Status::Ok);
    EXPECT_EQ(value, 5u);

    // Parents exist; the screen-saver key, the product path plus "ScreenSaver", is a sibling.
    EXPECT_TRUE(reg::KeyExists("Software\\TESSAVANT"));
    // The parent came into being with the product key and holds nothing itself, hence a missing
    // value and not a missing key.
    EXPECT_EQ(reg::QueryDword("Software\\TESSAVANT", "DefaultBG", value), Status::NoValue);
    // This path merely begins with the product key's text. Keys match by whole path components, so
    // it must not be found through that shared beginning.
    const std::string saver = std::string(kProduct) + "ScreenSaver";
    EXPECT_FALSE(reg::KeyExists(saver));
    EXPECT_EQ(reg::QueryDword(saver, "ChangeCount", value), Status::NoKey);
    EXPECT_FALSE(reg::KeyExists("Software\\TESSA"));
}

TEST_F(Registry, EveryKindSurvivesAReloadWithAwkwardBytes) {
    // Each part could break a line-based file: a tab separates fields, a line feed ends a record,
    // and a literal %41 would come back as the letter A if the percent sign were not escaped.
    const std::string awkward = "tab\there\nline\r%41 back\\slash \u3000\u82b1\u706b";
    const std::vector<uint8_t> binary{0x00, 0x0A, 0x09, 0x25, 0xFF};
    ASSERT_TRUE(reg::SetString(kProduct, "S_Line1", awkward));
    ASSERT_TRUE(reg::SetString(kProduct, "", "default value"));
    ASSERT_TRUE(reg::SetString(kProduct, "name\twith\ttabs", ""));
    ASSERT_TRUE(reg::SetDword(kProduct, "LoadMode", 0xFFFFFFF7u));
    ASSERT_TRUE(reg::SetBinary(kProduct, "background", binary));
    ASSERT_TRUE(reg::SetBinary(kProduct, "empty", std::vector<uint8_t>{}));
    ASSERT_TRUE(reg::SetDword("Other\\Key", "x", 1));

    // A copy of the file, read back elsewhere, holds the same values: nothing lives only in memory.
    const std::string saved = FileText(StoreFile());
    std::filesystem::remove(StoreFile());
    // With the file gone the key must be gone as well; an answer from memory would make the reload
    // below prove nothing.
    EXPECT_FALSE(reg::KeyExists(kProduct));
    WriteText(StoreFile(), saved);

    std::string text;
    EXPECT_EQ(reg::QueryString(kProduct, "S_Line1", text, 256), Status::Ok);
    EXPECT_EQ(text, awkward);
    EXPECT_EQ(reg::QueryString(kProduct, "", text, 256), Status::Ok);
    EXPECT_EQ(text, "default value");
    EXPECT_EQ(reg::QueryString(kProduct, "name\twith\ttabs", text, 256), Status::Ok);
    EXPECT_EQ(text, "");
    uint32_t dword = 0;
    EXPECT_EQ(reg::QueryDword(kProduct, "LoadMode", dword), Status::Ok);
    EXPECT_EQ(dword, 0xFFFFFFF7u);
    std::vector<uint8_t> bytes;
    EXPECT_EQ(reg::QueryBinary(kProduct, "background", bytes, 256), Status::Ok);
    EXPECT_EQ(bytes, binary);
    // Filled first so that the empty result is visible. An empty binary value fits a buffer of 0
    // bytes, unlike an empty string, which needs 1.
    bytes = {1};
    EXPECT_EQ(reg::QueryBinary(kProduct, "empty", bytes, 0), Status::Ok);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(reg::QueryDword("other\\KEY", "X", dword), Status::Ok);
    EXPECT_EQ(dword, 1u);
}

TEST_F(Registry, ChangingTheKindOfAValueAndDeletingIt) {
    ASSERT_TRUE(reg::SetString(kProduct, "ChangeCount", "150"));
    // Writing under an existing name replaces the kind along with the data, so the string does not
    // linger beside the number.
    ASSERT_TRUE(reg::SetDword(kProduct, "ChangeCount", 150));
    uint32_t dword = 0;
    EXPECT_EQ(reg::QueryDword(kProduct, "ChangeCount", dword), Status::Ok);
    EXPECT_EQ(dword, 150u);

    // Deletion also ignores case. Repeating it returns false because nothing is left to delete, as
    // does deleting from a key that does not exist.
    EXPECT_TRUE(reg::DeleteValue(kProduct, "changecount"));
    EXPECT_EQ(reg::QueryDword(kProduct, "ChangeCount", dword), Status::NoValue);
    EXPECT_FALSE(reg::DeleteValue(kProduct, "ChangeCount"));
    EXPECT_FALSE(reg::DeleteValue("No\\Such\\Key", "ChangeCount"));
    EXPECT_TRUE(reg::KeyExists(kProduct));  // the key stays
}

TEST_F(Registry, EmptyKeyPathsAreRefused) {
    EXPECT_FALSE(reg::CreateKey(""));
    // The literal is two backslashes: a path made of separators alone names no key and counts as
    // empty.
    EXPECT_FALSE(reg::SetDword("\\\\", "x", 1));
    EXPECT_FALSE(reg::KeyExists(""));
    uint32_t dword = 0;
    EXPECT_EQ(reg::QueryDword("", "x", dword), Status::NoKey);
}

TEST_F(Registry, AWriteInterruptedBeforeTheRenameLeavesTheOldFileWhole) {
    ASSERT_TRUE(reg::SetDword(kProduct, "DefaultBG", 0x10006));
    const std::string before = FileText(StoreFile());

    // From here a write fails just before its new file would replace the old one. Both an
    // overwrite and a new value are tried, since either must leave the stored bytes unchanged.
    platform::fs::SetFailBeforeRenameForTest(true);
    EXPECT_FALSE(reg::SetDword(kProduct, "DefaultBG", 0x20011));
    EXPECT_FALSE(reg::SetString(kProduct, "Install Dir", "x"));
    platform::fs::SetFailBeforeRenameForTest(false);

    EXPECT_EQ(FileText(StoreFile()), before);
    uint32_t value = 0;
    EXPECT_EQ(reg::QueryDword(kProduct, "DefaultBG", value), Status::Ok);
    EXPECT_EQ(value, 0x10006u);
    std::string text;
    // The key is there from the first write, so the failed string shows up as a missing value; had
    // it stayed in memory, this query would find it.
    EXPECT_EQ(reg::QueryString(kProduct, "Install Dir", text, 256), Status::NoValue);
    // Nothing but the store is left in the folder.
    for (const auto& entry : std::filesystem::directory_iterator(platform::fs::HomeFolder()))
        EXPECT_EQ(entry.path().filename().string().find("registry.txt."), std::string::npos)
            << entry.path();
}

TEST_F(Registry, ACorruptFileReadsAsEmptyAndIsKeptAside) {
    const std::string garbage = "LumivarRegistry 1\nK\tkey\nV\tx\tD\tnot-hex\n";
    WriteText(StoreFile(), garbage);
    uint32_t value = 0;
    // A query is enough to discover the damage: it moves the file aside with its content intact
    // and answers as for an empty registry.
    EXPECT_EQ(reg::QueryDword("key", "x", value), Status::NoKey);
    EXPECT_EQ(FileText(Aside(1)), garbage);
    EXPECT_FALSE(std::filesystem::exists(StoreFile()));

    // The registry starts over; a second corruption is kept beside the first.
    ASSERT_TRUE(reg::SetDword("key", "x", 3));
    EXPECT_EQ(reg::QueryDword("key", "x", value), Status::Ok);
    // The length is passed explicitly because the data starts with a zero byte, which would
    // otherwise end the string at once.
    WriteText(StoreFile(), std::string("\x00\xFF\x10 binary junk", 16));
    EXPECT_FALSE(reg::KeyExists("key"));
    EXPECT_EQ(FileText(Aside(1)), garbage);
    EXPECT_TRUE(std::filesystem::exists(Aside(2)));
}

TEST_F(Registry, AnEmptyFileIsAnEmptyRegistry) {
    // A file of zero bytes lacks even the header line, yet it counts as empty and not as corrupt,
    // so no copy is set aside and writing works.
    WriteText(StoreFile(), "");
    EXPECT_FALSE(reg::KeyExists(kProduct));
    EXPECT_FALSE(std::filesystem::exists(Aside(1)));
    EXPECT_TRUE(reg::SetDword(kProduct, "LoadMode", 1));
}
