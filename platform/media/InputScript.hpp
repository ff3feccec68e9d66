// Scripted input for tests (LUMIVAR_INPUT_SCRIPT=<file>): key, mouse and close events at given
// presented-frame numbers or platform-clock times, injected through the same queue as the window
// system's events. One event a line; '#' starts a comment; blank lines are ignored:
//
//     frame <n> key down|up|press <key>      press = down, then up
//     frame <n> mouse move <x> <y>
//     frame <n> mouse down|up left|right|middle <x> <y>
//     frame <n> close                        the close box
//     time <ms> ...                          the same events by time instead of frame
//
// <key> is a virtual-key name (VK_ESCAPE, VK_F1, VK_NUMPAD0, VK_A ...), a single letter or digit
// ("A", "7"), or a number (27, 0x1B). "frame n" events are posted once n frames have been
// presented (the first present is frame 1), so they are handled before frame n + 1 is drawn;
// "frame 0" events at the first look at the queue. "time t" events are posted at the first look
// at the queue at least t ms after the display opened. Events due together keep file order.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/media/Input.hpp"

namespace platform::input {

struct ScriptEvent {
    enum class Trigger { Frame, Time };
    enum class Kind { KeyDown, KeyUp, MouseMove, MouseDown, MouseUp, Close };
    Trigger trigger = Trigger::Frame;
    uint64_t at = 0;  // frame number or milliseconds
    Kind kind = Kind::Close;
    uint32_t virtualKey = 0;
    MouseButton button = MouseButton::Left;
    int32_t x = 0;
    int32_t y = 0;
};

struct ScriptParseResult {
    std::vector<ScriptEvent> events;
    std::string error;  // empty when the whole text was understood
    [[nodiscard]] bool ok() const { return error.empty(); }
};

[[nodiscard]] ScriptParseResult ParseInputScript(std::string_view text);
// Reads and parses a script file; a missing file is an error.
[[nodiscard]] ScriptParseResult LoadInputScript(const std::filesystem::path& file);

// The virtual-key code of a name as the script writes it, or nullopt.
[[nodiscard]] std::optional<uint32_t> VirtualKeyFromName(std::string_view name);

// Plays a script into a window.
class InputScriptPlayer {
  public:
    InputScriptPlayer(std::vector<ScriptEvent> events, uint32_t startMs);
    // Posts every event whose moment has come and that was not posted yet, in file order.
    // Returns how many were posted.
    size_t Deliver(Hwnd hwnd, uint64_t presentedFrames, uint32_t nowMs);
    [[nodiscard]] bool finished() const { return remaining_ == 0; }

  private:
    std::vector<ScriptEvent> events_;
    std::vector<bool> done_;
    size_t remaining_;
    uint32_t startMs_;
};

}  // namespace platform::input
