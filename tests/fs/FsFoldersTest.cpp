/*
 * Checks how the home, program and temporary folders are chosen, how the current directory is
 * switched and put back, and which names can serve as one path component. The home and program
 * tests set environment variables through scope guards, so the functions must see a change made
 * just before the call. Environment and current directory belong to the whole process, so nested
 * guards rely on being destroyed in reverse order.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "FsTestFolder.hpp"
#include "platform/core/Fs.hpp"

namespace {

namespace stdfs = std::filesystem;
using namespace platform::fs;

// Sets or clears an environment variable for one scope and puts the old value back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The text is copied because setenv or unsetenv may invalidate the pointer from getenv. An
        // unset variable leaves old_ empty, which is different from a variable set to an empty
        // string.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // A copy would restore the variable a second time, perhaps over a value set since.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    // Only the pointer is kept, so the name must outlive the guard; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

using FsFolders = FsTestFolder;

TEST_F(FsFolders, HomeFollowsLumivarHomeThenXdgThenHome) {
    {
        // dir() was computed in SetUp, before this guard, so it still lies under the original
        // home. The folders a and b do not exist yet: HomeFolder has to create both.
        const ScopedEnv home("LUMIVAR_HOME", (dir() / "a" / "b").c_str());
        EXPECT_EQ(HomeFolder(), dir() / "a" / "b");
        EXPECT_TRUE(stdfs::is_directory(dir() / "a" / "b"));
    }
    {
        const ScopedEnv home("LUMIVAR_HOME", nullptr);
        const ScopedEnv xdg("XDG_CONFIG_HOME", (dir() / "xdg").c_str());
        EXPECT_EQ(HomeFolder(), dir() / "xdg" / "lumivar");
        EXPECT_TRUE(stdfs::is_directory(dir() / "xdg" / "lumivar"));
    }
    {
        // Both earlier choices must be cleared, since either would win over HOME.
        const ScopedEnv home("LUMIVAR_HOME", nullptr);
        const ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
        const ScopedEnv user("HOME", (dir() / "user").c_str());
        EXPECT_EQ(HomeFolder(), dir() / "user" / ".config" / "lumivar");
    }
}

TEST_F(FsFolders, ProgramFolderFollowsEnvironmentElseTheExecutable) {
    {
        const ScopedEnv program("LUMIVAR_PROGRAM_DIR", dir().c_str());
        EXPECT_EQ(ProgramFolder(), dir());
    }
    const ScopedEnv program("LUMIVAR_PROGRAM_DIR", nullptr);
    // The executable's own folder is recognised by the file fs_test inside it.
    EXPECT_TRUE(stdfs::exists(ProgramFolder() / "fs_test"));
}

TEST_F(FsFolders, TempFolderIsPrivateAndNotTheSharedRoot) {
    const stdfs::path temp = TempFolder();
    ASSERT_TRUE(stdfs::is_directory(temp));
    EXPECT_NE(stdfs::canonical(temp), stdfs::path("/tmp"));
    struct stat st {};
    ASSERT_EQ(stat(temp.c_str(), &st), 0);
    // The mask drops the file type bits, so a mode of 040700 compares as 0700.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, getuid());
}

TEST_F(FsFolders, ScopedCurrentDirectoryRestoresTheOldOne) {
    const stdfs::path before = stdfs::current_path();
    {
        const ScopedCurrentDirectory cd(dir());
        EXPECT_TRUE(cd.ok());
        EXPECT_EQ(stdfs::current_path(), stdfs::canonical(dir()));
        {
            // A guard whose change failed must not move the process, neither now nor in its
            // destructor, which the check after this scope covers.
            const ScopedCurrentDirectory missing(dir() / "missing");
            EXPECT_FALSE(missing.ok());
            EXPECT_EQ(stdfs::current_path(), stdfs::canonical(dir()));
        }
        EXPECT_EQ(stdfs::current_path(), stdfs::canonical(dir()));
    }
    EXPECT_EQ(stdfs::current_path(), before);
}

TEST(FsNames, OnlyPlainComponentsAreUsableAsPaths) {
    struct Case {
        std::string name;
        bool usable;
    };
    // The last case passes its length because the literal alone would stop at the zero byte and
    // become the usable name "a". A backslash is refused although POSIX allows it in names, as
    // Resolve treats it as a separator.
    const Case cases[] = {
        {"花子", true},
        {"a.b", true},
        {"...", true},
        {" ", true},
        {"", false},
        {".", false},
        {"..", false},
        {"a/b", false},
        {"a\\b", false},
        {"/", false},
        {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsNameUsableAsPath(c.name), c.usable) << c.name;
}

}  // namespace
