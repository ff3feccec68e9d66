/*
 * Places letter shells on a grid, one cell per launch. LaunchLetter takes column and speed from
 * the current cell and moves the cursor on, Tick returns it to the first cell after a long enough
 * pause, and NewLine moves it to the start of a row.
 */
#include "simulation/launch/LetterCursor.hpp"

#include "engine/settings/EngineSettings.hpp"
#include "simulation/launch/LaunchTables.hpp"
#include "simulation/launch/ShowLauncher.hpp"

namespace simulation {

void LetterCursor::LaunchLetter(ShowLauncher& launcher, const tagSorbel& item) {
    const LauncherContext& c = launcher.context();
    const auto setting = [&c](const char* name) {
        return c.settings != nullptr ? c.settings->Int(name) : 0;
    };
    const auto spread = [&](const char* name) {
        const int32_t r = setting(name);
        // A spread of 100 gives -50 to 49; zero or less draws nothing.
        return r >= 1 ? c.random->Rand() % r - r / 2 : 0;
    };
    const int32_t y = (setting("position_y_uchiage") + spread("rndposition_y_uchiage")) * 100;
    const int32_t z = (setting("position_z_uchiage") + spread("rndposition_z_uchiage")) * 100;
    (void)c.random->Rand();  // the launch speed of an ordinary launch, not used here

    const int32_t x = launch_tables::LetterColumns[static_cast<size_t>(position_ % kColumns)] * 100;
    const int32_t v = -launch_tables::LetterRowSpeeds[static_cast<size_t>(position_ / kColumns)] +
                      c.random->Rand() % 300;
    Skip();
    launcher.SpawnRisingShell(item, {x, y, z}, {0, v, 0}, launcher.Gravity());
    idleFrames_ = 0;
}

void LetterCursor::Tick() {
    if (idleFrames_ > kIdleReset) position_ = 0;
    ++idleFrames_;
}

void LetterCursor::NewLine() {
    // With 8 columns, position 3 goes to 8, and a cursor already at 8 stays there because 7 / 8 is
    // 0.
    position_ = (position_ - 1) / kColumns * kColumns + kColumns;
    if (position_ >= kPositions) position_ = 0;
}

void LetterCursor::Skip() { position_ = (position_ + 1) % kPositions; }

}  // namespace simulation
