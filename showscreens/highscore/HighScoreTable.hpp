// The two high-score tables of the key-launch games (0 the imitation test, 1 the rhythm game),
// kept under the product key in the settings store.
//
// Each table holds the best 24 scores, best first, and the 8 most recent scores, newest first,
// each with a name. The object reads both tables when it is built and writes both back when it is
// destroyed, so the screens create one around each moment the tables change or are shown.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace showscreens {

struct HighScoreEntry {
    int32_t score = 0;
    std::string name;  // Shift-JIS, at most HighScoreTable::kNameMaxBytes bytes
};

class HighScoreTable {
  public:
    static constexpr int32_t kTableCount = 2;
    static constexpr int32_t kBestCount = 24;
    static constexpr int32_t kRecentCount = 8;
    // A name field holds 10 bytes with its terminating NUL.
    static constexpr size_t kNameFieldBytes = 10;
    static constexpr size_t kNameMaxBytes = kNameFieldBytes - 1;
    // The rank Insert gives a score that did not enter the table.
    static constexpr int32_t kNotEntered = kBestCount;

    // Reads both tables (Read).
    HighScoreTable();
    // Writes both tables back (Write).
    ~HighScoreTable();
    HighScoreTable(const HighScoreTable&) = delete;
    HighScoreTable& operator=(const HighScoreTable&) = delete;

    // Replaces both tables with the stored ones. A missing key, or any value that is missing or
    // damaged (wrong kind, wrong size, a name longer than its field), empties both tables.
    void Read();
    // Stores both tables: per table the 24 names, then "HighScore<t>"; then per table the 8
    // recent names and "RecentScore<t>". Scores are kept as their low byte. False when the store
    // could not be written; the values written before the failure stay.
    bool Write() const;

    // Enters `score` into table `table` above every equal score and records it as the newest
    // recent score, both with an empty name. Returns the rank 0-23, or kNotEntered when the
    // score is 0, below the score at rank 23, or the table number is out of range.
    int32_t Insert(int32_t table, int32_t score);
    // For rank 0-23 the entry's name and the newest recent entry's name become `name`
    // (Shift-JIS, ended at a NUL and cut to kNameMaxBytes at a character boundary); any other
    // rank or table changes nothing.
    void SetName(int32_t table, int32_t rank, std::string_view name);

    // Entry `index` (0-23) of the best scores; out of range: score 0 and an empty name.
    [[nodiscard]] HighScoreEntry Entry(int32_t table, int32_t index) const;
    // Recent entry `index` (0-7); out of range: score 0 and an empty name.
    [[nodiscard]] HighScoreEntry Recent(int32_t table, int32_t index) const;

    // Every score 0 and every name empty.
    void Clear();

  private:
    struct Table {
        std::array<HighScoreEntry, kBestCount> best;
        std::array<HighScoreEntry, kRecentCount> recent;
    };

    std::array<Table, kTableCount> tables_;
};

}  // namespace showscreens
