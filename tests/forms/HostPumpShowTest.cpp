// While the real engine runs a show inside a call, the host pump keeps Qt's timers running.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QTimer>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/bridge/EngineBridge.hpp"
#include "model/shells/SorbelTama.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Library.hpp"
#include "platform/forms/Application.hpp"
#include "platform/media/Messages.hpp"

namespace {

namespace fs = std::filesystem;
namespace bridge = model::bridge;

class HostPumpShowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::input::ResetMessagesForTest();
        platform::clock::SetVirtual(true);
        script = fs::temp_directory_path() / ("lumivar_forms_esc_" + std::to_string(::getpid()));
        // A random launch never ends by itself: Esc ends it.
        std::ofstream(script) << "frame 45 key press VK_ESCAPE\n";
        setenv("LUMIVAR_INPUT_SCRIPT", script.c_str(), 1);
    }
    void TearDown() override {
        platform::forms::RemoveHostPump();
        bridge::SetAfterShowHookForTest({});
        unsetenv("LUMIVAR_INPUT_SCRIPT");
        platform::input::ResetMessagesForTest();
        platform::clock::SetVirtual(false);
        std::error_code ignored;
        fs::remove(script, ignored);
    }

    // Runs a random launch of empty slots; the ticks the timer had when the show ended.
    int TicksDuringAShow() {
        QTimer timer;
        int ticks = 0;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(0);
        int ticksAtShowEnd = -1;
        bridge::SetAfterShowHookForTest(
            [&](const ShowRequest&, const platform::library::Library&) { ticksAtShowEnd = ticks; });
        const std::array<model::TSorbelTama*, 40> empty{};
        EXPECT_EQ(bridge::LaunchRandomShells(empty), bridge::ShowOutcome::Shown);
        EXPECT_EQ(ticks, ticksAtShowEnd);  // nothing served Qt after the show
        return ticksAtShowEnd;
    }

    fs::path script;
};

TEST_F(HostPumpShowTest, QtTimersTickWhileTheEngineRunsAShow) {
    platform::forms::InstallHostPump();
    EXPECT_GT(TicksDuringAShow(), 10);

    platform::forms::RemoveHostPump();
    platform::input::ResetMessagesForTest();
    EXPECT_EQ(TicksDuringAShow(), 0);
}

}  // namespace
