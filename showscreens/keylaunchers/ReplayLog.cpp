/*
 * Keeps a bounded list of timed key strings, filled by Add, played back through a moving read
 * index and turned into and out of text. Next only ever looks at the entry under the index, so an
 * entry stored with an earlier time than the one before it waits behind that one. Save and Load
 * wrap Serialise and Parse with file access, and Parse refills the list through Add, so loaded
 * data meets the same limits.
 */
#include "showscreens/keylaunchers/ReplayLog.hpp"

#include <algorithm>

#include "platform/core/Fs.hpp"
#include "showscreens/keyshells/PresetFiles.hpp"

namespace showscreens {

namespace {

// A decimal number filling the whole of `text`, within int32.
bool ParseTime(std::string_view text, int32_t& out) {
    // Eleven characters hold the longest int32, "-2147483648", and keep v far inside int64, so the
    // range test after the loop sees the true value.
    if (text.empty() || text.size() > 11) return false;
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    int64_t v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = v * 10 + (text[i] - '0');
    }
    if (text[0] == '-') v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int32_t>(v);
    return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void ReplayLog::Clear() {
    entries_.clear();
    readIndex_ = 0;
    ended_ = false;
}

bool ReplayLog::Add(int32_t time, std::string_view keys, int32_t limit) {
    // A larger limit cannot lift the cap: with limit 200 the 129th entry is still refused.
    if (Count() >= std::min(limit, kReplayEntries)) return false;
    entries_.push_back({time, std::string(keys.substr(0, kKeyStringLength))});
    return true;
}

std::optional<ReplayEntry> ReplayLog::Next(int32_t time) {
    if (readIndex_ >= Count()) return std::nullopt;
    const ReplayEntry& e = entries_[static_cast<size_t>(readIndex_)];
    // The test is strict: an entry at 500 is held back at time 500 and given out at 501. One call
    // gives at most one entry, so several due entries need several calls.
    if (time <= e.time) return std::nullopt;
    ++readIndex_;
    if (e.keys.empty()) ended_ = true;
    return e;
}

ReplayLog::Timing ReplayLog::Entry(int32_t i) const {
    if (i < 0 || i >= Count()) return {};
    const ReplayEntry& e = entries_[static_cast<size_t>(i)];
    Timing t{e.time, 0};
    const size_t at = e.keys.find('I');
    // Both digits must lie inside the string: "I07" gives 7, while "I7" leaves the weight 0.
    if (at != std::string::npos && at + 2 < e.keys.size() && IsDigit(e.keys[at + 1]) &&
        IsDigit(e.keys[at + 2])) {
        t.weight = (e.keys[at + 1] - '0') * 10 + (e.keys[at + 2] - '0');
    }
    return t;
}

std::vector<uint8_t> ReplayLog::Serialise() const {
    std::string text = std::to_string(Count()) + "\n";
    for (const ReplayEntry& e : entries_) text += std::to_string(e.time) + "\t" + e.keys + "\n";
    return {text.begin(), text.end()};
}

void ReplayLog::Parse(std::span<const uint8_t> bytes) {
    Clear();
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    size_t pos = 0;
    const auto nextLine = [&](std::string_view& line) {
        if (pos >= text.size()) return false;
        const size_t end = std::min(text.find('\n', pos), text.size());
        line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // After a last line without a newline this is one past the size, which the test above
        // takes as the end.
        pos = end + 1;
        return true;
    };
    std::string_view line;
    int32_t count = 0;
    if (!nextLine(line) || !ParseTime(line, count) || count < 0 || count > kReplayEntries) return;
    for (int32_t i = 0; i < count && nextLine(line); ++i) {
        // Only the first tab splits the line, so later tabs stay in the key string, and nothing
        // after the tab gives the empty end mark.
        const size_t tab = line.find('\t');
        int32_t time = 0;
        if (tab == std::string_view::npos || !ParseTime(line.substr(0, tab), time)) break;
        (void)Add(time, line.substr(tab + 1));
    }
}

int32_t ReplayLog::Save() const {
    return platform::fs::WriteFileAtomic(platform::fs::Resolve(kReplayFile), Serialise()) ? 0 : -1;
}

int32_t ReplayLog::Load() {
    const std::optional<std::vector<uint8_t>> bytes = ReadDataFile(kReplayFile);
    // A failed read returns before Parse clears anything, so the log in memory stays as it was.
    if (!bytes) return -1;
    Parse(*bytes);
    return 0;
}

}  // namespace showscreens
