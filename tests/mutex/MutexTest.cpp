/*
 * Checks a lock that processes share by name. Acquire returns an object that either owns the lock
 * or says it is already held, and the lock ends with Release, with the object or with its process.
 * Forked children play the second program and answer through their exit code or a pipe. The locks
 * are files in a "locks" folder below the home folder.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/Fs.hpp"
#include "platform/core/Mutex.hpp"

using platform::mutex::NamedMutex;

namespace {

// Starts at 10 to stay clear of the usual exit codes 0 and 1, and of the -1 that stands for a
// failed child.
enum ChildSees { kOwned = 10, kHeld = 11, kNeither = 12 };

// What a second process finds when it tries the mutex.
int TryInOtherProcess(const std::string& name) {
    const pid_t child = fork();
    if (child == 0) {
        const NamedMutex mutex = NamedMutex::Acquire(name);
        // Leaves at once, without going back into the test runner copied by fork. No destructor
        // runs, so the end of the process frees the lock.
        _exit(mutex.owned() ? kOwned : mutex.alreadyHeld() ? kHeld : kNeither);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace

TEST(NamedMutex, AnotherProcessSeesItHeldUntilReleased) {
    {
        const NamedMutex mutex = NamedMutex::Acquire("vsorb");
        ASSERT_TRUE(mutex.owned());
        EXPECT_FALSE(mutex.alreadyHeld());
        EXPECT_EQ(TryInOtherProcess("vsorb"), kHeld);
        EXPECT_EQ(TryInOtherProcess("VSORB"), kOwned);  // names are case-sensitive
    }
    // The mutex above went out of scope, which is what released it.
    EXPECT_EQ(TryInOtherProcess("vsorb"), kOwned);
    EXPECT_TRUE(NamedMutex::Acquire("vsorb").owned());
}

TEST(NamedMutex, SecondHolderInTheSameProcessIsRefused) {
    NamedMutex first = NamedMutex::Acquire("vsorb");
    ASSERT_TRUE(first.owned());
    // Ownership belongs to the object, not the process, so a second Acquire here is refused just
    // as it is in another process.
    const NamedMutex second = NamedMutex::Acquire("vsorb");
    EXPECT_FALSE(second.owned());
    EXPECT_TRUE(second.alreadyHeld());

    NamedMutex moved = std::move(first);  // moving keeps the lock
    EXPECT_TRUE(moved.owned());
    EXPECT_EQ(TryInOtherProcess("vsorb"), kHeld);
    moved.Release();
    EXPECT_FALSE(moved.owned());
    // The refused second object is still alive but does not take over the freed lock.
    EXPECT_EQ(TryInOtherProcess("vsorb"), kOwned);
}

TEST(NamedMutex, AKilledHolderLeavesItFree) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const NamedMutex mutex = NamedMutex::Acquire("vsorb");
        const char state = mutex.owned() ? 'y' : 'n';
        // Written only after Acquire, so the parent's read doubles as a wait until the child has
        // the lock.
        if (write(pipeFds[1], &state, 1) != 1) _exit(1);
        for (;;) pause();  // held until killed
    }
    // With its own write end closed, the parent reads end of file if the child dies early, instead
    // of waiting forever.
    close(pipeFds[1]);
    char state = 0;
    ASSERT_EQ(read(pipeFds[0], &state, 1), 1);
    close(pipeFds[0]);
    EXPECT_EQ(state, 'y');
    EXPECT_TRUE(NamedMutex::Acquire("vsorb").alreadyHeld());

    kill(child, SIGKILL);
    int status = 0;
    // kill only sends the signal. Waiting makes sure the child is gone before the lock is tried.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(NamedMutex::Acquire("vsorb").owned());
}

TEST(NamedMutex, AnyNameStaysInTheLockFolderAndDistinctNamesStayDistinct) {
    const std::filesystem::path home = platform::fs::HomeFolder();
    const std::string longName(1000, 'x');
    // Holds pairs that a simple scheme would mix up: "a/b" and "a_b" if slashes became
    // underscores, "a/b" and "a%2Fb" if percent signs were not escaped, and the long names, which
    // differ only in their last character, if they were cut.
    const std::string names[] = {"../escape",    "a/b",        "a%2Fb",  "a_b",         ".", "..",
                                 "\u82b1\u706b", "with space", longName, longName + "y"};
    std::vector<NamedMutex> held;
    for (const std::string& name : names) {
        // Keeps all locks held together, so two names sharing one file would make the later one
        // fail.
        held.push_back(NamedMutex::Acquire(name));
        EXPECT_TRUE(held.back().owned()) << name;
    }
    for (const auto& entry : std::filesystem::directory_iterator(home))
        EXPECT_TRUE(entry.path().filename() != "escape.lock") << entry.path();
    EXPECT_FALSE(std::filesystem::exists(home.parent_path() / "escape.lock"));
    size_t lockFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(home / "locks")) {
        // File names are commonly limited to 255 bytes, so the 1000-character name cannot be used
        // as it is.
        EXPECT_LE(entry.path().filename().string().size(), 255u);
        ++lockFiles;
    }
    // Not an exact count, because lock files of other names may be there too.
    EXPECT_GE(lockFiles, std::size(names));
}

TEST(NamedMutex, AnEmptyNameIsPrivate) {
    // Two empty names would meet in one lock if they were treated like other names; here both
    // objects own theirs.
    const NamedMutex first = NamedMutex::Acquire("");
    const NamedMutex second = NamedMutex::Acquire("");
    EXPECT_TRUE(first.owned());
    EXPECT_TRUE(second.owned());
}
