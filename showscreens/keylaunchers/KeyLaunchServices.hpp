// What the key launchers ask of the engine: the settings values and the random generator (for the
// key shells), the key-star table, the engine's launch code (a rising or tube shell, or a burst in
// place), the play time of the music, and whether any star in the sky still uses a shell's
// records. EngineKeyLaunchServices() forwards to the engine of this load; tests give their own.
#pragma once

#include <cstdint>

#include "model/records/ShowRecords.hpp"
#include "showscreens/keyshells/KeyShell.hpp"
#include "showscreens/keyshells/KeyStarTable.hpp"

namespace showscreens {

class KeyLaunchServices : public KeyShellEnv {
  public:
    [[nodiscard]] virtual KeyShellStatics Statics() = 0;
    [[nodiscard]] virtual KeyStarTable& Stars() = 0;
    // ShowLauncher::LaunchItem: the shell rises from its mortar (a tube shell bursts there).
    virtual void LaunchItem(tagSorbel& item) = 0;
    // The shell bursts at once where it stands in the sky.
    virtual void BurstNow(tagSorbel& item) = 0;
    // Milliseconds of play: the engine clock minus the start of the music.
    [[nodiscard]] virtual int32_t PlayTime() const = 0;
    // True while a star of the pool still points into [begin, end).
    [[nodiscard]] virtual bool RecordsInUse(const void* begin, const void* end) const = 0;
};

// The services of the engine of this load: its settings, generator, simulation and music.
[[nodiscard]] KeyLaunchServices& EngineKeyLaunchServices();

}  // namespace showscreens
