// The log of a key launcher: up to 128 key strings with the play time (ms) each was launched at,
// read back in order for a replay and kept in "UserData\Replay.txt" on request. An empty key
// string is the end mark.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace showscreens {

inline constexpr int32_t kReplayEntries = 128;
inline constexpr size_t kKeyStringLength = 127;  // bytes of a key string, without its end
inline constexpr const char* kReplayFile = "UserData\\Replay.txt";

struct ReplayEntry {
    int32_t time = 0;
    std::string keys;
};

class ReplayLog {
  public:
    // Empties the log (count, read index and end flag 0).
    void Clear();
    // Appends an entry while fewer than `limit` (at most 128) are held; the string is cut to 127
    // bytes. False when it was not added.
    bool Add(int32_t time, std::string_view keys, int32_t limit = kReplayEntries);
    // The entry at the read index when `time` is past its time; the read index moves on. An empty
    // entry sets the end flag.
    [[nodiscard]] std::optional<ReplayEntry> Next(int32_t time);
    void Rewind() { readIndex_ = 0; }

    [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    [[nodiscard]] int32_t ReadIndex() const { return readIndex_; }
    [[nodiscard]] bool Ended() const { return ended_; }
    [[nodiscard]] const ReplayEntry& At(int32_t i) const {
        return entries_.at(static_cast<size_t>(i));
    }
    // Time and rhythm weight of entry i: the two digits after the first "I" of its key string
    // (0 without an "I" or without two digits after it). Both 0 outside the log.
    struct Timing {
        int32_t time = 0;
        int32_t weight = 0;
    };
    [[nodiscard]] Timing Entry(int32_t i) const;

    // The replay file: the count, then one line per entry: time, a tab, the key string. Save and
    // Load return 0, or -1 when the file cannot be written or read.
    [[nodiscard]] int32_t Save() const;
    [[nodiscard]] int32_t Load();
    [[nodiscard]] std::vector<uint8_t> Serialise() const;
    // Reads the file's lines: a count outside 0-128 reads nothing; a line without a tab or with a
    // bad time ends the reading, keeping the entries before it.
    void Parse(std::span<const uint8_t> bytes);

  private:
    std::vector<ReplayEntry> entries_;
    int32_t readIndex_ = 0;
    bool ended_ = false;
};

}  // namespace showscreens
