/*
 * Reads a text script of key, mouse and close events and plays it into a window. ParseInputScript
 * splits the text into lines and words, checks the trigger and leaves the rest of each line to
 * ParseAction, which appends the finished events in file order. InputScriptPlayer takes that list
 * and, at each Deliver call, injects the events that have come due. Parsing is all or nothing: the
 * first bad line ends it with an error and an empty list.
 */
#include "platform/media/InputScript.hpp"

#include <charconv>
#include <fstream>
#include <sstream>
#include <utility>

namespace platform::input {
namespace {

// Virtual-key names the scripts may use besides VK_A..VK_Z, VK_0..VK_9, VK_F1..VK_F24 and
// VK_NUMPAD0..VK_NUMPAD9.
constexpr std::pair<std::string_view, uint32_t> kKeyNames[] = {
    {"VK_BACK", VK_BACK},         {"VK_TAB", VK_TAB},
    {"VK_RETURN", VK_RETURN},     {"VK_SHIFT", VK_SHIFT},
    {"VK_CONTROL", VK_CONTROL},   {"VK_MENU", VK_MENU},
    {"VK_PAUSE", VK_PAUSE},       {"VK_CAPITAL", VK_CAPITAL},
    {"VK_ESCAPE", VK_ESCAPE},     {"VK_SPACE", VK_SPACE},
    {"VK_PRIOR", VK_PRIOR},       {"VK_NEXT", VK_NEXT},
    {"VK_END", VK_END},           {"VK_HOME", VK_HOME},
    {"VK_LEFT", VK_LEFT},         {"VK_UP", VK_UP},
    {"VK_RIGHT", VK_RIGHT},       {"VK_DOWN", VK_DOWN},
    {"VK_SNAPSHOT", VK_SNAPSHOT}, {"VK_INSERT", VK_INSERT},
    {"VK_DELETE", VK_DELETE},     {"VK_MULTIPLY", VK_MULTIPLY},
    {"VK_ADD", VK_ADD},           {"VK_SUBTRACT", VK_SUBTRACT},
    {"VK_DECIMAL", VK_DECIMAL},   {"VK_DIVIDE", VK_DIVIDE},
    {"VK_NUMLOCK", VK_NUMLOCK},   {"VK_SCROLL", VK_SCROLL},
};

// Accepts decimal or 0x hexadecimal. A sign, trailing characters or a value beyond 64 bits gives
// nullopt. A bare "0x" is too short for the prefix test, so it is read as decimal, stops at the x
// and is refused too.
std::optional<uint64_t> ParseNumber(std::string_view text) {
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Decimal only, but a minus sign is allowed. The range is not checked against the size of the
// display.
std::optional<int32_t> ParseCoordinate(std::string_view text) {
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<uint32_t> Indexed(std::string_view name, std::string_view prefix, uint32_t first,
                                uint64_t lowest, uint64_t highest) {
    if (!name.starts_with(prefix)) return std::nullopt;
    const auto n = ParseNumber(name.substr(prefix.size()));
    if (!n || *n < lowest || *n > highest) return std::nullopt;
    // Counts on from the first code of the range. "VK_F5" has n = 5 and lowest = 1, so it becomes
    // VK_F1 + 4.
    return first + static_cast<uint32_t>(*n - lowest);
}

std::optional<MouseButton> ButtonFromName(std::string_view name) {
    if (name == "left") return MouseButton::Left;
    if (name == "right") return MouseButton::Right;
    if (name == "middle") return MouseButton::Middle;
    return std::nullopt;
}

// Parses the words of one line after its trigger; appends the events or returns an error.
std::string ParseAction(const std::vector<std::string>& w, ScriptEvent base,
                        std::vector<ScriptEvent>& out) {
    // w[0] and w[1] are the trigger and its number, so the event starts at w[2]. `base` already
    // carries that trigger, and being a copy it can be filled in freely here.
    if (w.size() < 3) return "missing event";
    const std::string& what = w[2];
    if (what == "close") {
        if (w.size() != 3) return "unexpected words after close";
        base.kind = ScriptEvent::Kind::Close;
        out.push_back(base);
        return {};
    }
    if (what == "key") {
        if (w.size() != 5) return "expected: key down|up|press <key>";
        const auto vk = VirtualKeyFromName(w[4]);
        if (!vk) return "unknown key '" + w[4] + "'";
        base.virtualKey = *vk;
        // "press" enters both this branch and the next, which appends a key-down and then a key-up
        // with the same trigger. Deliver therefore posts both in one call, in that order.
        if (w[3] == "down" || w[3] == "press") {
            base.kind = ScriptEvent::Kind::KeyDown;
            out.push_back(base);
        }
        if (w[3] == "up" || w[3] == "press") {
            base.kind = ScriptEvent::Kind::KeyUp;
            out.push_back(base);
        }
        // A wrong word has matched neither branch above, so nothing was appended for it.
        if (w[3] != "down" && w[3] != "up" && w[3] != "press") {
            return "expected down, up or press, not '" + w[3] + "'";
        }
        return {};
    }
    if (what == "mouse") {
        if (w.size() < 4) return "expected: mouse move|down|up ...";
        // Index of the x word: 4 after "move", 5 when a button name comes first. "frame 3 mouse
        // down left 10 20" has 7 words, which is 5 + 2.
        size_t at = 4;
        if (w[3] == "move") {
            base.kind = ScriptEvent::Kind::MouseMove;
        } else if (w[3] == "down" || w[3] == "up") {
            base.kind = w[3] == "down" ? ScriptEvent::Kind::MouseDown : ScriptEvent::Kind::MouseUp;
            const auto button = w.size() > 4 ? ButtonFromName(w[4]) : std::nullopt;
            if (!button) return "expected a button: left, right or middle";
            base.button = *button;
            at = 5;
        } else {
            return "expected move, down or up, not '" + w[3] + "'";
        }
        if (w.size() != at + 2) return "expected x and y";
        const auto x = ParseCoordinate(w[at]);
        const auto y = ParseCoordinate(w[at + 1]);
        if (!x || !y) return "bad coordinates";
        base.x = *x;
        base.y = *y;
        out.push_back(base);
        return {};
    }
    return "unknown event '" + what + "'";
}

}  // namespace

std::optional<uint32_t> VirtualKeyFromName(std::string_view name) {
    // The virtual-key codes of letters and digits equal their upper-case ASCII codes. A lone digit
    // names the key, so "7" is code 55; code 7 itself has to be written as 0x7.
    if (name.size() == 1) {
        const char c = name[0];
        if (c >= 'A' && c <= 'Z') return static_cast<uint32_t>(c);
        if (c >= 'a' && c <= 'z') return static_cast<uint32_t>(c - 'a' + 'A');
        if (c >= '0' && c <= '9') return static_cast<uint32_t>(c);
    }
    // Here the letter must be upper case. "VK_F" is the letter F and returns before the
    // function-key test below can see it.
    if (name.size() == 4 && name.starts_with("VK_")) {
        const char c = name[3];
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<uint32_t>(c);
    }
    for (const auto& [n, vk] : kKeyNames) {
        if (n == name) return vk;
    }
    if (auto vk = Indexed(name, "VK_NUMPAD", VK_NUMPAD0, 0, 9)) return vk;
    if (auto vk = Indexed(name, "VK_F", VK_F1, 1, 24)) return vk;
    // Comes last, so a number is tried after every named form. Zero and values above 255 are
    // refused.
    if (const auto n = ParseNumber(name); n && *n >= 1 && *n <= 255) {
        return static_cast<uint32_t>(*n);
    }
    return std::nullopt;
}

ScriptParseResult ParseInputScript(std::string_view text) {
    ScriptParseResult result;
    // The braces matter: with parentheses this would declare a function instead of a stream.
    std::istringstream in{std::string(text)};
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the line in the file.
        ++lineNumber;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        // Splitting at white space also drops the carriage return of a CRLF line, which the binary
        // read in LoadInputScript leaves in place.
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;

        std::string error;
        ScriptEvent base;
        const auto at = w.size() > 1 ? ParseNumber(w[1]) : std::nullopt;
        if (w[0] != "frame" && w[0] != "time") {
            error = "a line starts with 'frame' or 'time', not '" + w[0] + "'";
        } else if (!at) {
            error = "expected a number after '" + w[0] + "'";
        } else {
            base.trigger =
                w[0] == "frame" ? ScriptEvent::Trigger::Frame : ScriptEvent::Trigger::Time;
            base.at = *at;
            error = ParseAction(w, base, result.events);
        }
        if (!error.empty()) {
            result.error = "line " + std::to_string(lineNumber) + ": " + error;
            // Events of the good lines before the error go as well, so a caller cannot play half a
            // script.
            result.events.clear();
            return result;
        }
    }
    return result;
}

ScriptParseResult LoadInputScript(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ScriptParseResult result;
        result.error = "cannot read " + file.string();
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    ScriptParseResult result = ParseInputScript(text.str());
    if (!result.ok()) result.error = file.string() + ": " + result.error;
    return result;
}

// Members are initialised in the order the class declares them, events_ first. done_ and
// remaining_ must take their size from events_, because the parameter has been moved from by then.
InputScriptPlayer::InputScriptPlayer(std::vector<ScriptEvent> events, uint32_t startMs)
    : events_(std::move(events)),
      done_(events_.size(), false),
      remaining_(events_.size()),
      startMs_(startMs) {}

size_t InputScriptPlayer::Deliver(Hwnd hwnd, uint64_t presentedFrames, uint32_t nowMs) {
    if (remaining_ == 0) return 0;
    // Unsigned subtraction stays right when the millisecond clock wraps: from 0xFFFFFFF0 to 0x10
    // is 32 ms.
    const uint32_t elapsed = nowMs - startMs_;
    size_t posted = 0;
    // Frame and time events may be mixed and need not be sorted, so the scan goes on past events
    // that are not due yet.
    for (size_t i = 0; i < events_.size(); ++i) {
        if (done_[i]) continue;
        const ScriptEvent& e = events_[i];
        // Reaching or passing the moment is enough, so an event still fires if several frames went
        // by between two calls.
        const bool due =
            e.trigger == ScriptEvent::Trigger::Frame ? presentedFrames >= e.at : elapsed >= e.at;
        if (!due) continue;
        // done_ and remaining_ change together; finished() and the early return above rely on
        // remaining_ matching the entries not yet done.
        done_[i] = true;
        --remaining_;
        ++posted;
        switch (e.kind) {
            case ScriptEvent::Kind::KeyDown:
                InjectKey(hwnd, e.virtualKey, true);
                break;
            case ScriptEvent::Kind::KeyUp:
                InjectKey(hwnd, e.virtualKey, false);
                break;
            case ScriptEvent::Kind::MouseMove:
                InjectMouseMove(hwnd, e.x, e.y);
                break;
            case ScriptEvent::Kind::MouseDown:
                InjectMouseButton(hwnd, e.button, true, e.x, e.y);
                break;
            case ScriptEvent::Kind::MouseUp:
                InjectMouseButton(hwnd, e.button, false, e.x, e.y);
                break;
            case ScriptEvent::Kind::Close:
                InjectClose(hwnd);
                break;
        }
    }
    return posted;
}

}  // namespace platform::input
