/*
 * Checks atomic writing, whole-file reading and the read-only test against real files in a folder
 * made fresh for each test. Most tests write through WriteFileAtomic and read the bytes back
 * through ReadFile. Several then list the folder, where a leftover temporary file would show up as
 * an extra name. The switch that makes a write fail before its rename outlives a single call, so
 * it has to be off again before later writes.
 */
#include <sys/stat.h>

#include <string>

#include "FsTestFolder.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/FsTestHooks.hpp"

namespace {

namespace stdfs = std::filesystem;
using namespace platform::fs;

class FsFiles : public FsTestFolder {
  protected:
    // The switch is cleared here too, so a test that ends early cannot make the next test's writes
    // fail, Touch included.
    void TearDown() override {
        SetFailBeforeRenameForTest(false);
        FsTestFolder::TearDown();
    }
};

TEST_F(FsFiles, WritesNewFilesAndReplacesOldOnes) {
    const stdfs::path target = dir() / "UserData.dat";
    ASSERT_TRUE(WriteFileAtomic(target, Bytes("first version")));
    EXPECT_EQ(ReadFile(target), Bytes("first version"));
    ASSERT_TRUE(WriteFileAtomic(target, Bytes("2nd")));
    EXPECT_EQ(ReadFile(target), Bytes("2nd"));
    ASSERT_TRUE(WriteFileAtomic(target, {}));
    EXPECT_EQ(ReadFile(target), std::vector<uint8_t>{});
    EXPECT_EQ(Names(dir()), std::vector<std::string>{"UserData.dat"});  // no temporary file left
}

TEST_F(FsFiles, AWriteInterruptedBeforeTheRenameLeavesTheOldFileWhole) {
    const stdfs::path target = dir() / "show.prg";
    std::vector<uint8_t> old(100000);
    // The cast keeps the low byte: i = 37 gives 259 and stores 3. The old file is far longer than
    // the new text, so a partial overwrite or a truncation would show in the comparison.
    for (size_t i = 0; i < old.size(); ++i) old[i] = static_cast<uint8_t>(i * 7);
    ASSERT_TRUE(WriteFileAtomic(target, old));

    SetFailBeforeRenameForTest(true);
    EXPECT_FALSE(WriteFileAtomic(target, Bytes("short new content")));
    // This target has no old file, so the failed write must leave no entry at all.
    EXPECT_FALSE(WriteFileAtomic(dir() / "fresh.prg", Bytes("never appears")));
    SetFailBeforeRenameForTest(false);

    EXPECT_EQ(ReadFile(target), old);
    EXPECT_EQ(Names(dir()), std::vector<std::string>{"show.prg"});
}

TEST_F(FsFiles, RefusesWhatItCannotWriteAndKeepsTheTarget) {
    const stdfs::path locked = dir() / "locked.srb";
    Touch(locked, "keep");
    stdfs::permissions(locked, stdfs::perms::owner_read | stdfs::perms::group_read);
    EXPECT_TRUE(IsReadOnly(locked));
    // On POSIX a rename needs write permission on the folder, not on the file it replaces, so the
    // refusal has to come from looking at the file's mode.
    EXPECT_FALSE(WriteFileAtomic(locked, Bytes("overwrite")));
    EXPECT_EQ(ReadFile(locked), Bytes("keep"));

    // The parent folder is not created by the write; Touch does that itself before it calls
    // WriteFileAtomic.
    EXPECT_FALSE(WriteFileAtomic(dir() / "no-folder" / "x", Bytes("x")));
    EXPECT_FALSE(WriteFileAtomic(dir(), Bytes("x")));  // a folder is not a file
    EXPECT_EQ(Names(dir()), std::vector<std::string>{"locked.srb"});
}

TEST_F(FsFiles, ReplacingKeepsTheFilePermissions) {
    const stdfs::path target = dir() / "a.str";
    Touch(target);
    stdfs::permissions(target, stdfs::perms(0640));
    ASSERT_TRUE(WriteFileAtomic(target, Bytes("y")));
    EXPECT_EQ(stdfs::status(target).permissions(), stdfs::perms(0640));
}

TEST_F(FsFiles, ReadOnlyIsDecidedByTheOwnerWriteBit) {
    const stdfs::path file = dir() / "f";
    EXPECT_FALSE(IsReadOnly(file));  // missing
    Touch(file);
    EXPECT_FALSE(IsReadOnly(file));
    stdfs::permissions(file, stdfs::perms(0444));
    EXPECT_TRUE(IsReadOnly(file));  // also when the tests run as root
    stdfs::permissions(file, stdfs::perms(0644));
    EXPECT_FALSE(IsReadOnly(file));
}

TEST_F(FsFiles, ReadFileFailsOnMissingFilesAndFolders) {
    EXPECT_EQ(ReadFile(dir() / "missing"), std::nullopt);
    EXPECT_EQ(ReadFile(dir()), std::nullopt);
    Touch(dir() / "empty", "");
    // An empty file gives an optional that holds an empty vector, which callers can tell apart
    // from the nullopt of a failed read.
    EXPECT_EQ(ReadFile(dir() / "empty"), std::vector<uint8_t>{});
}

}  // namespace
