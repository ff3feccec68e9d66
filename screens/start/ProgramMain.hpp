// The main program's start: one copy only, the opening, the user's name, the free-mode hub, the
// message loop and the clean-up.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace screens {

class TFormJ0;
class TFormFree;

// The hidden marker that skips the opening, searched anywhere in the full command line.
inline constexpr std::string_view kSkipOpeningMarker = " by VIZODI";
[[nodiscard]] bool HasSkipOpeningMarker(std::string_view commandLine);

// Where the start hands control to the player. Tests answer the forms themselves.
struct ProgramHooks {
    // Shows the user-name form modally and gives its modal result (default: ShowModal).
    std::function<int(TFormJ0&)> showNameForm;
    // Runs the message loop while the hub lives (default: the application's event loop).
    std::function<void(TFormFree&)> runHub;
};

// Start-up to shutdown inside an existing QApplication; `commandLine` is the full command line.
// Returns the process's exit code.
int RunProgram(std::string_view commandLine, const ProgramHooks& hooks = {});

// The process: makes the application, the host pump and the on-screen message boxes, then runs
// RunProgram.
int ProgramMain(int argc, char** argv);

// Deletes the temporary files of saves that were killed half-way (in every folder the program
// keeps its files in), the left-over set-piece working copies (".sk~" in the user's shell and
// programme warehouses and the temporary folder) and the engine's set-piece files (".tmp" in
// "data").
void CleanUpLeftovers();

}  // namespace screens
