// While the real engine runs a show inside a call, the host pump keeps Qt's timers running.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QTimer>
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "model/bridge/EngineBridge.hpp"
#include "model/shells/SorbelTama.hpp"
#include "platform/core/Library.hpp"
#include "platform/forms/Application.hpp"
#include "platform/media/Messages.hpp"
#include "tests/support/ScriptedShows.hpp"

namespace {

namespace fs = std::filesystem;
namespace bridge = model::bridge;

class HostPumpShowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A random launch never ends by itself: Esc ends it.
        scripted.emplace(
            fs::temp_directory_path() / ("lumivar_forms_esc_" + std::to_string(::getpid())),
            lumivar_test::EscAt(45));
    }
    void TearDown() override {
        platform::forms::RemoveHostPump();
        scripted.reset();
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

    std::optional<lumivar_test::ScriptedShows> scripted;
};

TEST_F(HostPumpShowTest, QtTimersTickWhileTheEngineRunsAShow) {
    platform::forms::InstallHostPump();
    EXPECT_GT(TicksDuringAShow(), 10);

    platform::forms::RemoveHostPump();
    platform::input::ResetMessagesForTest();
    EXPECT_EQ(TicksDuringAShow(), 0);
}

}  // namespace
