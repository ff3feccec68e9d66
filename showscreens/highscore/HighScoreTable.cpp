/*
 * Keeps two score tables in memory between a load from the settings store and a save back to it.
 * The constructor loads through Read and the destructor saves through Write; both build value
 * names with ValueName and move whole blocks of scores or names with the helper templates. A game
 * result goes through Insert, which ranks it with an empty name, and then SetName, which takes the
 * rank Insert returned and fills the name in. SetName also names the newest recent score, so it
 * has to run before the next Insert into the same table.
 */
#include "showscreens/highscore/HighScoreTable.hpp"

#include <cstdio>
#include <span>
#include <utility>
#include <vector>

#include "engine/settings/DataPaths.hpp"
#include "platform/core/Registry.hpp"
#include "platform/core/Text.hpp"

namespace showscreens {

namespace {
namespace reg = platform::registry;
using settings::kProductKey;

// "HighScore" + t, "RecentScore" + t.
std::string ValueName(const char* prefix, int32_t table) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s%d", prefix, static_cast<int>(table));
    return buffer;
}

// "HighName" + t + two-digit i: the third best name of table 1 is "HighName102".
std::string ValueName(const char* prefix, int32_t table, int32_t index) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s%d%02d", prefix, static_cast<int>(table),
                  static_cast<int>(index));
    return buffer;
}

// A name as its field holds it: up to the first NUL, at most kNameMaxBytes, never ending
// inside a double-byte character.
std::string NameField(std::string_view cp932) {
    const size_t nul = cp932.find('\0');
    if (nul != std::string_view::npos) cp932 = cp932.substr(0, nul);
    return platform::text::TruncateCp932(cp932, HighScoreTable::kNameMaxBytes);
}

// Reads one block of one-byte scores; anything but exactly `entries.size()` bytes is damage.
template <size_t N>
bool ReadScores(const std::string& name, std::array<HighScoreEntry, N>& entries) {
    std::vector<uint8_t> bytes;
    if (reg::QueryBinary(kProductKey, name, bytes, N) != reg::Status::Ok) return false;
    // A shorter block has to be refused as well, since the loop below reads N bytes without a
    // further check.
    if (bytes.size() != N) return false;
    // Loaded scores lie in 0-255, one unsigned byte each.
    for (size_t i = 0; i < N; ++i) entries[i].score = bytes[i];
    return true;
}

// Reads the names "<prefix><t><ii>" of one block. A name that does not fit its field is damage.
template <size_t N>
bool ReadNames(const char* prefix, int32_t table, std::array<HighScoreEntry, N>& entries) {
    for (size_t i = 0; i < N; ++i) {
        std::string utf8;
        const std::string name = ValueName(prefix, table, static_cast<int32_t>(i));
        if (reg::QueryString(kProductKey, name, utf8, HighScoreTable::kNameFieldBytes) !=
            reg::Status::Ok) {
            return false;
        }
        // The stored text ends where the data ends, or at an embedded NUL.
        entries[i].name = NameField(platform::text::ToCp932(utf8));
    }
    return true;
}

// Names are held as Shift-JIS in memory but stored as UTF-8, the reverse of the conversion in
// ReadNames. The first name that cannot be stored ends the block.
template <size_t N>
bool WriteNames(const char* prefix, int32_t table, const std::array<HighScoreEntry, N>& entries) {
    for (size_t i = 0; i < N; ++i) {
        const std::string name = ValueName(prefix, table, static_cast<int32_t>(i));
        if (!reg::SetString(kProductKey, name, platform::text::ToUtf8(entries[i].name))) {
            return false;
        }
    }
    return true;
}

// One byte per score: its low byte.
template <size_t N>
bool WriteScores(const std::string& name, const std::array<HighScoreEntry, N>& entries) {
    std::array<uint8_t, N> bytes{};
    // A score of 300 (0x12C) is stored as 44 (0x2C).
    for (size_t i = 0; i < N; ++i) bytes[i] = static_cast<uint8_t>(entries[i].score & 0xFF);
    return reg::SetBinary(kProductKey, name, std::span<const uint8_t>(bytes));
}

// Run before a table number is cast to size_t, where a negative one would turn into a huge index.
bool ValidTable(int32_t table) { return table >= 0 && table < HighScoreTable::kTableCount; }
}  // namespace

HighScoreTable::HighScoreTable() { Read(); }

// A destructor cannot return a result, so a failed save is dropped here. Code that has to know
// calls Write itself.
HighScoreTable::~HighScoreTable() { (void)Write(); }

void HighScoreTable::Read() {
    // Everything is read into a local copy first, so tables_ ends up either fully loaded or fully
    // empty, never a mix of the two.
    std::array<Table, kTableCount> loaded;
    bool ok = true;
    for (int32_t t = 0; ok && t < kTableCount; ++t) {
        Table& table = loaded[static_cast<size_t>(t)];
        ok = ReadScores(ValueName("HighScore", t), table.best) &&
             ReadNames("HighName", t, table.best);
    }
    // `ok` carries over from the first loop, so after a failure there nothing more is read.
    for (int32_t t = 0; ok && t < kTableCount; ++t) {
        Table& table = loaded[static_cast<size_t>(t)];
        ok = ReadScores(ValueName("RecentScore", t), table.recent) &&
             ReadNames("RecentName", t, table.recent);
    }
    if (!ok) {
        // With no values stored yet, this gives the empty tables that the destructor later stores.
        Clear();
        return;
    }
    tables_ = std::move(loaded);
}

bool HighScoreTable::Write() const {
    // The key has to exist before values can be set under it.
    if (!reg::CreateKey(kProductKey)) return false;
    for (int32_t t = 0; t < kTableCount; ++t) {
        const Table& table = tables_[static_cast<size_t>(t)];
        if (!WriteNames("HighName", t, table.best)) return false;
        if (!WriteScores(ValueName("HighScore", t), table.best)) return false;
    }
    for (int32_t t = 0; t < kTableCount; ++t) {
        const Table& table = tables_[static_cast<size_t>(t)];
        if (!WriteNames("RecentName", t, table.recent)) return false;
        if (!WriteScores(ValueName("RecentScore", t), table.recent)) return false;
    }
    return true;
}

// The score replaces the last entry and then climbs one place at a time. With best scores 50, 40,
// 40, 0, ... a new 40 starts at rank 23, passes the zeros and both 40s, stops below 50 and returns
// rank 1.
int32_t HighScoreTable::Insert(int32_t table, int32_t score) {
    if (!ValidTable(table)) return kNotEntered;
    Table& t = tables_[static_cast<size_t>(table)];

    int32_t rank = kNotEntered;
    // Unused places hold score 0, so without the first test a 0 would enter any table that is not
    // full. A score equal to the last one enters and pushes it out.
    if (score != 0 && score >= t.best[kBestCount - 1].score) {
        t.best[kBestCount - 1] = HighScoreEntry{score, {}};
        rank = kBestCount - 1;
        // Moving past equal scores puts the new score above every one of them.
        for (int32_t j = kBestCount - 2; j >= 0 && t.best[static_cast<size_t>(j)].score <= score;
             --j) {
            t.best[static_cast<size_t>(j) + 1] = std::move(t.best[static_cast<size_t>(j)]);
            // The name of an entry that was moved from is unspecified, so the whole entry is
            // written again with an empty name.
            t.best[static_cast<size_t>(j)] = HighScoreEntry{score, {}};
            rank = j;
        }
    }

    // Every score, entered or not, becomes the newest recent one.
    for (size_t k = kRecentCount - 1; k > 0; --k) t.recent[k] = std::move(t.recent[k - 1]);
    // The shift ran from the oldest end so that each entry moved before its place was overwritten;
    // the former eighth entry is gone.
    t.recent[0] = HighScoreEntry{score, {}};
    return rank;
}

void HighScoreTable::SetName(int32_t table, int32_t rank, std::string_view name) {
    // kNotEntered is 24 and fails the rank test, so the result of Insert can be passed on
    // unchecked; the recent entry then keeps its empty name.
    if (!ValidTable(table) || rank < 0 || rank >= kBestCount) return;
    Table& t = tables_[static_cast<size_t>(table)];
    t.best[static_cast<size_t>(rank)].name = NameField(name);
    t.recent[0].name = t.best[static_cast<size_t>(rank)].name;
}

HighScoreEntry HighScoreTable::Entry(int32_t table, int32_t index) const {
    if (!ValidTable(table) || index < 0 || index >= kBestCount) return {};
    return tables_[static_cast<size_t>(table)].best[static_cast<size_t>(index)];
}

HighScoreEntry HighScoreTable::Recent(int32_t table, int32_t index) const {
    if (!ValidTable(table) || index < 0 || index >= kRecentCount) return {};
    return tables_[static_cast<size_t>(table)].recent[static_cast<size_t>(index)];
}

void HighScoreTable::Clear() { tables_ = {}; }

}  // namespace showscreens
