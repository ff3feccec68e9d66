// Shows that a test launches through the engine bridge: run headless under the virtual clock
// from time 0, their input read from a script (see InputScript.hpp). When the object goes, so do
// the script, the bridge's after-show hook that the test set, and the virtual clock.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "model/bridge/EngineBridge.hpp"
#include "platform/core/Clock.hpp"
#include "platform/media/Messages.hpp"
#include "tests/support/InputScript.hpp"

namespace lumivar_test {

class ScriptedShows {
  public:
    // The shows' script `text` is written to `file`.
    ScriptedShows(std::filesystem::path file, const std::string& text) : file_(std::move(file)) {
        platform::input::ResetMessagesForTest();
        platform::clock::SetVirtual(true);
        platform::clock::SetVirtualTime(0);
        UseInputScript(file_, text);
    }
    ~ScriptedShows() {
        model::bridge::SetAfterShowHookForTest({});
        unsetenv("LUMIVAR_INPUT_SCRIPT");
        platform::input::ResetMessagesForTest();
        platform::clock::SetVirtual(false);
        std::error_code ignored;
        std::filesystem::remove(file_, ignored);
    }
    ScriptedShows(const ScriptedShows&) = delete;
    ScriptedShows& operator=(const ScriptedShows&) = delete;

  private:
    std::filesystem::path file_;
};

}  // namespace lumivar_test
