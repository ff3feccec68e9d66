#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Clock.hpp"

namespace clk = platform::clock;

extern char** environ;

namespace {

constexpr int kChildPassed = 42;

class VirtualClock : public ::testing::Test {
  protected:
    void SetUp() override { clk::SetVirtual(true); }
    void TearDown() override { clk::SetVirtual(false); }
};

}  // namespace

TEST_F(VirtualClock, SleepAdvancesTimeAtOnce) {
    clk::SetVirtualTime(1000);
    const auto realStart = std::chrono::steady_clock::now();
    clk::Sleep(33);
    EXPECT_EQ(clk::Milliseconds(), 1033u);
    clk::Sleep(60'000);  // a real minute would time the test out
    EXPECT_EQ(clk::Milliseconds(), 61'033u);
    EXPECT_LT(std::chrono::steady_clock::now() - realStart, std::chrono::seconds(10));
    clk::Sleep(0);
    EXPECT_EQ(clk::Milliseconds(), 61'033u);
    // Time stands still between waits.
    EXPECT_EQ(clk::Milliseconds(), clk::Milliseconds());
}

TEST_F(VirtualClock, AdvanceWrapsAtTwoToTheThirtyTwo) {
    clk::SetVirtualTime(0xFFFF'FFF0u);
    clk::Advance(0x20);
    EXPECT_EQ(clk::Milliseconds(), 0x10u);
    // Differences taken modulo 2^32 still give the elapsed time across the wrap.
    const uint32_t before = 0xFFFF'FFF0u;
    EXPECT_EQ(clk::Milliseconds() - before, 0x20u);
}

TEST_F(VirtualClock, LeavingAndReenteringKeepsTheVirtualTime) {
    clk::SetVirtualTime(500);
    clk::SetVirtual(false);
    EXPECT_FALSE(clk::IsVirtual());
    clk::Advance(100);  // no effect on the real clock, nor on the virtual time
    clk::SetVirtual(true);
    EXPECT_TRUE(clk::IsVirtual());
    EXPECT_EQ(clk::Milliseconds(), 500u);
}

TEST(RealClock, IsMonotonicAndSleepWaits) {
    clk::SetVirtual(false);
    const uint32_t start = clk::Milliseconds();
    clk::Sleep(20);
    const uint32_t afterSleep = clk::Milliseconds();
    EXPECT_GE(afterSleep - start, 19u);  // whole milliseconds of a clock that ticks finer
    EXPECT_LT(afterSleep - start, 60'000u);
    EXPECT_LT(clk::Milliseconds() - afterSleep, 60'000u);  // never runs backwards
}

// Run in a child process by the test below, with LUMIVAR_VIRTUAL_CLOCK=1 from its start.
TEST(ClockEnvironmentChild, VirtualFromTheStart) {
    const char* flag = std::getenv("LUMIVAR_CLOCK_TEST_CHILD");
    if (flag == nullptr) GTEST_SKIP() << "started by ClockEnvironment.VariableTurnsVirtualModeOn";
    EXPECT_TRUE(clk::IsVirtual());
    const uint32_t start = clk::Milliseconds();
    clk::Sleep(33);
    EXPECT_EQ(clk::Milliseconds() - start, 33u);
    // A distinct exit code shows the parent that the checks ran and passed.
    std::_Exit(::testing::Test::HasFailure() ? 1 : kChildPassed);
}

TEST(ClockEnvironment, VariableTurnsVirtualModeOn) {
    std::vector<std::string> env{"LUMIVAR_VIRTUAL_CLOCK=1", "LUMIVAR_CLOCK_TEST_CHILD=1"};
    for (char** e = environ; *e != nullptr; ++e)
        if (std::string(*e).rfind("LUMIVAR_VIRTUAL_CLOCK=", 0) != 0) env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string self = "/proc/self/exe";
    std::string filter = "--gtest_filter=ClockEnvironmentChild.VirtualFromTheStart";
    char* argv[] = {self.data(), filter.data(), nullptr};

    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv, envp.data()), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kChildPassed);
}
