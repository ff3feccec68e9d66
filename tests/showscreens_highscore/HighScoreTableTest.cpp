/*
 * Checks the high-score tables twice over: as an in-memory ranking and as values kept in a
 * registry store, which lives in registry.txt under the home folder. A table reads that store when
 * constructed and writes it when destroyed, so the persistence tests let one table go out of scope
 * before reading raw values or building a second. Inserting returns a rank, and that rank is then
 * used to attach a name. Since all tests share one store file, its removal before each test is
 * what keeps them independent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/settings/DataPaths.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/Registry.hpp"
#include "showscreens/highscore/HighScoreTable.hpp"

using settings::kProductKey;
using showscreens::HighScoreEntry;
using showscreens::HighScoreTable;
namespace reg = platform::registry;

namespace {

// Shift-JIS あ, い, う, え, お: two bytes each.
const std::string kA = "\x82\xa0", kI = "\x82\xa2", kU = "\x82\xa4", kE = "\x82\xa6",
                  kO = "\x82\xa8";

class HighScoreTableTest : public ::testing::Test {
  protected:
    // A missing file is no error for remove, so the first test passes here too. Deleting the file
    // takes effect only because the registry layer looks at it again afterwards.
    void SetUp() override { std::filesystem::remove(platform::fs::HomeFolder() / "registry.txt"); }

    static void ExpectEmpty(const HighScoreTable& table) {
        for (int32_t t = 0; t < HighScoreTable::kTableCount; ++t) {
            for (int32_t i = 0; i < HighScoreTable::kBestCount; ++i) {
                const HighScoreEntry e = table.Entry(t, i);
                EXPECT_EQ(e.score, 0) << t << "/" << i;
                EXPECT_EQ(e.name, "") << t << "/" << i;
            }
            for (int32_t i = 0; i < HighScoreTable::kRecentCount; ++i) {
                const HighScoreEntry e = table.Recent(t, i);
                EXPECT_EQ(e.score, 0) << t << "/recent " << i;
                EXPECT_EQ(e.name, "") << t << "/recent " << i;
            }
        }
    }

    // Both tables with a few named entries, written when the object goes.
    static void StoreSample() {
        // Insert runs before SetName receives its rank, so a name lands on the row just made. 95
        // pushes alice down to rank 1, and the second 60 goes above the first, which leaves bob
        // and dave at rank 0 of their tables.
        HighScoreTable table;
        table.SetName(0, table.Insert(0, 80), "alice");
        table.SetName(0, table.Insert(0, 95), "bob");
        table.SetName(1, table.Insert(1, 60), "carol");
        table.SetName(1, table.Insert(1, 60), "dave");
    }

    static std::vector<uint8_t> Binary(const char* name, size_t size) {
        std::vector<uint8_t> bytes;
        EXPECT_EQ(reg::QueryBinary(kProductKey, name, bytes, size), reg::Status::Ok) << name;
        return bytes;
    }
};

TEST_F(HighScoreTableTest, AnEmptyStoreReadsAsEmptyTables) {
    const HighScoreTable table;
    ExpectEmpty(table);
    // The pairs sit just outside each range: ranks -1 and 24, tables 2 and -1. For the recent list
    // a rank that is not negative is replaced by 8, one past its last index.
    for (const auto& [t, i] : {std::pair{0, -1}, {0, 24}, {2, 0}, {-1, 0}}) {
        EXPECT_EQ(table.Entry(t, i).score, 0);
        EXPECT_EQ(table.Recent(t, i < 0 ? i : 8).score, 0);
    }
}

TEST_F(HighScoreTableTest, InsertOrdersBestFirstAndPutsNewScoresAboveEqualOnes) {
    HighScoreTable table;
    table.Clear();
    EXPECT_EQ(table.Insert(0, 50), 0);
    table.SetName(0, 0, "first");
    EXPECT_EQ(table.Insert(0, 70), 0);
    table.SetName(0, 0, "best");
    EXPECT_EQ(table.Insert(0, 50), 1);  // above the equal 50 already there
    table.SetName(0, 1, "second");
    EXPECT_EQ(table.Insert(0, 70), 0);  // equal to the best: becomes rank 0
    table.SetName(0, 0, "newbest");
    // By the rule for equal scores a 0 would go above the empty rows, which also hold 0. It is
    // refused instead.
    EXPECT_EQ(table.Insert(0, 0), HighScoreTable::kNotEntered);

    const std::vector<std::pair<int32_t, std::string>> expected = {
        {70, "newbest"}, {70, "best"}, {50, "second"}, {50, "first"}, {0, ""}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(table.Entry(0, static_cast<int32_t>(i)).score, expected[i].first) << i;
        EXPECT_EQ(table.Entry(0, static_cast<int32_t>(i)).name, expected[i].second) << i;
    }
    // The score of 0 did not enter, but is the newest recent score; the named ones follow.
    EXPECT_EQ(table.Recent(0, 0).score, 0);
    // Newest first the list is 0, 70, 50, 70, 50, so index 4 is the very first insertion. Finding
    // the names here shows that SetName on a fresh rank also names the newest recent entry.
    EXPECT_EQ(table.Recent(0, 1).score, 70);
    EXPECT_EQ(table.Recent(0, 1).name, "newbest");
    EXPECT_EQ(table.Recent(0, 4).score, 50);
    EXPECT_EQ(table.Recent(0, 4).name, "first");
    // The other table is untouched.
    EXPECT_EQ(table.Entry(1, 0).score, 0);
    EXPECT_EQ(table.Recent(1, 0).score, 0);
}

TEST_F(HighScoreTableTest, AFullTableKeepsTheBest24AndTheRecentListTheNewest8) {
    HighScoreTable table;
    table.Clear();
    // Each score beats the one before and enters at rank 0, so after 24 insertions score s stands
    // at rank 33 - s and the table is exactly full.
    for (int32_t s = 10; s < 34; ++s) table.SetName(1, table.Insert(1, s), std::to_string(s));
    EXPECT_EQ(table.Entry(1, 0).score, 33);
    EXPECT_EQ(table.Entry(1, 23).score, 10);

    EXPECT_EQ(table.Insert(1, 9), HighScoreTable::kNotEntered);  // below rank 23
    EXPECT_EQ(table.Insert(1, 10), 23);                          // equal to rank 23: enters
    EXPECT_EQ(table.Entry(1, 23).name, "");
    EXPECT_EQ(table.Entry(1, 22).name, "11");  // the old 10 dropped out
    // Scores 33 to 21 fill ranks 0 to 12, so the new 20 takes rank 13 and the old one moves to 14
    // together with its name.
    EXPECT_EQ(table.Insert(1, 20), 13);
    EXPECT_EQ(table.Entry(1, 14).score, 20);
    EXPECT_EQ(table.Entry(1, 14).name, "20");

    // The refused 9 is in this list as well: recent scores are recorded whether or not they reach
    // the ranking.
    const int32_t newestFirst[] = {20, 10, 9, 33, 32, 31, 30, 29};
    for (int32_t i = 0; i < HighScoreTable::kRecentCount; ++i) {
        EXPECT_EQ(table.Recent(1, i).score, newestFirst[i]) << i;
    }
}

TEST_F(HighScoreTableTest, OutOfRangeTablesAndRanksChangeNothing) {
    HighScoreTable table;
    table.Clear();
    table.SetName(0, table.Insert(0, 40), "kept");
    EXPECT_EQ(table.Insert(2, 99), HighScoreTable::kNotEntered);
    EXPECT_EQ(table.Insert(-1, 99), HighScoreTable::kNotEntered);
    // Naming a refused rank must not fall through to the recent list, where "kept" is still the
    // newest entry.
    table.SetName(0, HighScoreTable::kNotEntered, "lost");
    table.SetName(0, -1, "lost");
    table.SetName(2, 0, "lost");
    EXPECT_EQ(table.Entry(0, 0).name, "kept");
    EXPECT_EQ(table.Recent(0, 0).name, "kept");
    EXPECT_EQ(table.Recent(0, 0).score, 40);
}

TEST_F(HighScoreTableTest, TablesRoundTripThroughTheStoreFieldByField) {
    {
        // The inner scope ends the table's life, and with it writes the store, before the queries
        // below run.
        HighScoreTable table;
        table.SetName(1, table.Insert(1, 7), "zed");
        table.SetName(1, table.Insert(1, 300), "big");  // kept as its low byte, 44
        table.SetName(1, table.Insert(1, 90), "abcdefgh");
        table.SetName(0, table.Insert(0, 255), kA + kI + kU + kE);
    }
    // The stored values, by their names and layouts.
    // 300 stays above 90 in memory but is stored as its low byte.
    EXPECT_EQ(Binary("HighScore1", 24),
              (std::vector<uint8_t>{44, 90, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                    0,  0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Binary("RecentScore1", 8), (std::vector<uint8_t>{90, 44, 7, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Binary("HighScore0", 24)[0], 255);
    std::string name;
    // The digits in a value's name are the table followed by a two-digit index: 102 is table 1,
    // rank 2.
    ASSERT_EQ(reg::QueryString(kProductKey, "HighName102", name, 10), reg::Status::Ok);
    EXPECT_EQ(name, "zed");
    ASSERT_EQ(reg::QueryString(kProductKey, "RecentName100", name, 10), reg::Status::Ok);
    EXPECT_EQ(name, "abcdefgh");
    ASSERT_EQ(reg::QueryString(kProductKey, "HighName000", name, 10), reg::Status::Ok);
    // The store is compared with the plain literal and the reloaded table with Shift-JIS bytes, so
    // the text is converted on the way.
    EXPECT_EQ(name, "あいうえ");
    // An unused slot is still written, as an empty string, because a missing name counts as damage
    // on loading.
    ASSERT_EQ(reg::QueryString(kProductKey, "RecentName007", name, 10), reg::Status::Ok);
    EXPECT_EQ(name, "");

    const HighScoreTable again;
    // Loading keeps the stored order and does not sort, so 44 stays above 90.
    EXPECT_EQ(again.Entry(1, 0).score, 44);
    EXPECT_EQ(again.Entry(1, 0).name, "big");
    EXPECT_EQ(again.Entry(1, 1).score, 90);
    EXPECT_EQ(again.Entry(1, 1).name, "abcdefgh");  // a full name fills its field
    EXPECT_EQ(again.Entry(1, 2).name, "zed");
    EXPECT_EQ(again.Recent(1, 2).score, 7);
    EXPECT_EQ(again.Recent(1, 2).name, "zed");
    EXPECT_EQ(again.Entry(0, 0).score, 255);
    EXPECT_EQ(again.Entry(0, 0).name, kA + kI + kU + kE);
}

TEST_F(HighScoreTableTest, AnyMissingOrDamagedValueEmptiesBothTables) {
    // Each entry spoils one value of an otherwise good store. The limits are exact: 24 score
    // bytes, so 23 and 25 both fail, and nine name bytes, so ten single-byte characters or five
    // double-byte ones fail.
    const std::vector<std::pair<const char*, std::function<void()>>> damages = {
        {"score block missing", [] { reg::DeleteValue(kProductKey, "HighScore0"); }},
        {"name missing", [] { reg::DeleteValue(kProductKey, "RecentName107"); }},
        {"score block short",
         [] { reg::SetBinary(kProductKey, "HighScore0", std::vector<uint8_t>(23, 5)); }},
        {"score block long",
         [] { reg::SetBinary(kProductKey, "HighScore1", std::vector<uint8_t>(25, 5)); }},
        {"recent block empty",
         [] { reg::SetBinary(kProductKey, "RecentScore0", std::vector<uint8_t>{}); }},
        {"recent block of another kind", [] { reg::SetDword(kProductKey, "RecentScore1", 8); }},
        {"name of another kind",
         [] {
             reg::SetBinary(kProductKey, "HighName000", std::vector<uint8_t>{'a', 'b'});
         }},
        {"name longer than its field",
         [] { reg::SetString(kProductKey, "HighName123", "abcdefghij"); }},
        {"double-byte name longer than its field",
         [] { reg::SetString(kProductKey, "RecentName100", "あいうえお"); }},
    };
    const std::filesystem::path store = platform::fs::HomeFolder() / "registry.txt";
    const std::filesystem::path sample = platform::fs::HomeFolder() / "registry.sample";
    StoreSample();
    std::filesystem::copy_file(store, sample, std::filesystem::copy_options::overwrite_existing);
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        // Starting from the sample again undoes the previous damage and whatever the previous
        // table wrote when it was destroyed.
        std::filesystem::copy_file(sample, store,
                                   std::filesystem::copy_options::overwrite_existing);
        damage();
        HighScoreTable table;
        ExpectEmpty(table);
    }
}

TEST_F(HighScoreTableTest, AStoredNameEndsAtAnEmbeddedNul) {
    StoreSample();
    // The explicit length 6 is needed, as a string built from the bare literal would stop at the
    // NUL.
    ASSERT_TRUE(reg::SetString(kProductKey, "HighName000", std::string("bo\0xyz", 6)));
    const HighScoreTable table;
    EXPECT_EQ(table.Entry(0, 0).score, 95);
    EXPECT_EQ(table.Entry(0, 0).name, "bo");
    EXPECT_EQ(table.Entry(1, 0).name, "dave");
}

TEST_F(HighScoreTableTest, NamesAreCutToTheirFieldWithoutSplittingACharacter) {
    const struct {
        std::string given, kept;
    } cases[] = {
        {"abcdefghi", "abcdefghi"},     // nine bytes fill the field
        {"abcdefghijk", "abcdefghi"},   // single bytes cut at nine
        {"abcdefgh" + kA, "abcdefgh"},  // the double-byte char would end at byte ten
        {"a" + kA + kI + kU + kE, "a" + kA + kI + kU + kE},
        {kA + kI + kU + kE + kO, kA + kI + kU + kE},
        {std::string("ab\0cd", 5), "ab"},
        {"abcdefgh\x82", "abcdefgh\x82"},  // a lone lead byte at the end is one byte
    };
    HighScoreTable table;
    table.Clear();
    const int32_t rank = table.Insert(0, 10);
    for (const auto& c : cases) {
        // One row takes all the names in turn, so a shorter name following a longer one also shows
        // that no old bytes remain.
        table.SetName(0, rank, c.given);
        EXPECT_EQ(table.Entry(0, rank).name, c.kept) << c.given;
        EXPECT_EQ(table.Recent(0, 0).name, c.kept) << c.given;
    }
}

}  // namespace
