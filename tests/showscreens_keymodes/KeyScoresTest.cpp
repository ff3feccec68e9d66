// The high-score and name-entry screens: a score entered by name through the engine window lands
// in the settings store and shows in the table the menu opens; the name's limits; ranks that are
// never shown are refused; names holding other characters than a to z draw only their letters.
#include <initializer_list>
#include <vector>

#include "engine/settings/DataPaths.hpp"
#include "platform/core/Registry.hpp"
#include "showscreens/keyscores/HighScoreScreen.hpp"
#include "tests/showscreens_keymodes/KeyModesFixture.hpp"

namespace showscreens::test {
namespace {

using KeyScoresTest = KeyModesFixture;

// An empty store for both tables.
void ClearTables() {
    HighScoreTable t;
    t.Clear();
}

// The back-buffer pixels of a rectangle.
std::vector<uint8_t> Pixels(const platform::display::Rect& r) {
    const platform::display::SurfaceView v = engine::TheEngine().backBuffer()->view();
    std::vector<uint8_t> out;
    for (int32_t y = r.top; y < r.bottom; ++y) {
        for (int32_t x = r.left; x < r.right; ++x) out.push_back(v.pixels()[y * v.pitch() + x]);
    }
    return out;
}

// Where the name of rank r is drawn in the table.
platform::display::Rect NameArea(int32_t r) {
    const int32_t x = 56 + 248 * (r / 10);
    const int32_t y = 81 + 40 * (r % 10);
    return {x, y, x + 15 * 8, y + 12};
}

int32_t g_rank = -1;

// Behind the imitation button: the game is over with 77 points and its name is asked for.
std::unique_ptr<KeyScreen> GameOverWith77(KeyScreenKind kind, int32_t argument) {
    if (kind == KeyScreenKind::HighScore) return std::make_unique<HighScoreScreen>(argument);
    auto table = std::make_unique<HighScoreTable>();
    g_rank = table->Insert(0, 77);
    auto screen = std::make_unique<NameEntryScreen>(0, std::move(table));
    (void)screen->SetRank(g_rank);
    return screen;
}

TEST_F(KeyScoresTest, ANameTypedAfterAGameReachesTheStoreAndTheTable) {
    ClearTables();
    {
        HighScoreTable seeded;
        (void)seeded.Insert(0, 90);
        seeded.SetName(0, 0, "best");
    }
    SetKeyScreenMakerForTest(&GameOverWith77);
    StartKeyModes();
    WaitForInput();
    ClickButton(0);
    Frames(10);
    WaitForInput();
    ClickButton(0);  // the imitation test, which ends at once in the name entry
    Frames(10);
    auto* entry = dynamic_cast<NameEntryScreen*>(manager()->screen());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(g_rank, 1);
    EXPECT_EQ(entry->rank(), 1);
    EXPECT_EQ(entry->score(), 77);
    EXPECT_EQ(entry->inputLock(), 9);
    // Keys wait for the screen's lock, too.
    PressKey('A');
    EXPECT_EQ(entry->name(), "");
    Frames(10);
    for (const uint32_t key :
         std::initializer_list<uint32_t>{'A', 'B', 'C', platform::input::VK_BACK, 'D', '1', 0xBA}) {
        PressKey(key);
    }
    EXPECT_EQ(entry->name(), "abd");
    EXPECT_EQ(entry->scores()->Entry(0, 1).name, "abd");
    PressKey(platform::input::VK_RETURN);
    Frames(10);
    ASSERT_EQ(manager()->screen(), nullptr);
    EXPECT_EQ(manager()->state(), KeyMenu::Single);

    // The store holds the name under its rank, and as the newest recent score.
    std::string stored;
    ASSERT_EQ(platform::registry::QueryString(settings::kProductKey, "HighName001", stored, 10),
              platform::registry::Status::Ok);
    EXPECT_EQ(stored, "abd");
    HighScoreTable reread;
    EXPECT_EQ(reread.Entry(0, 0).name, "best");
    EXPECT_EQ(reread.Entry(0, 1).score, 77);
    EXPECT_EQ(reread.Recent(0, 0).name, "abd");

    // The single-shell menu's high-score button shows it.
    WaitForInput();
    ClickButton(2);
    Frames(10);
    auto* table = dynamic_cast<HighScoreScreen*>(manager()->screen());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->table(), 0);
    ASSERT_EQ(table->scores()->Entry(0, 1).name, "abd");
    table->Draw();
    const std::vector<uint8_t> named = Pixels(NameArea(1));
    table->scores()->SetName(0, 1, "");
    table->Draw();
    EXPECT_NE(named, Pixels(NameArea(1)));
    table->scores()->SetName(0, 1, "abd");
}

TEST_F(KeyScoresTest, NameLimitsAndRefusedRanks) {
    ClearTables();
    Start(engine::run_mode::kKeyGames, nullptr);
    auto table = std::make_unique<HighScoreTable>();
    for (int i = 0; i < 24; ++i) (void)table->Insert(1, 100 - i);
    NameEntryScreen entry(1, std::move(table));
    // Ranks 20-23 exist in the table but are never shown: refused, and typing stores nothing.
    for (const int32_t rank : {-1, 20, 23, 24}) {
        EXPECT_FALSE(entry.SetRank(rank)) << rank;
        EXPECT_EQ(entry.rank(), NameEntryScreen::kNoRank);
    }
    for (int i = 0; i < 11; ++i) (void)entry.Move(0);  // the screen's own lock runs out
    for (int i = 0; i < 3; ++i) entry.Key('Q');
    EXPECT_EQ(entry.scores()->Entry(1, 20).name, "");
    EXPECT_EQ(entry.scores()->Entry(1, 23).name, "");

    ASSERT_TRUE(entry.SetRank(19));
    EXPECT_EQ(entry.score(), 81);
    for (int i = 0; i < 4; ++i) entry.Key(platform::input::VK_BACK);  // the three Q go
    entry.Key(platform::input::VK_BACK);                              // nothing left to remove
    EXPECT_EQ(entry.name(), "");
    for (const char c : std::string("ABCDEFGHI")) entry.Key(c);  // the ninth letter is ignored
    EXPECT_EQ(entry.name(), "abcdefgh");
    EXPECT_EQ(entry.scores()->Entry(1, 19).name, "abcdefgh");

    // Handing the tables back writes them: one owner at a time.
    std::unique_ptr<HighScoreTable> back = entry.TakeTable();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(entry.scores(), nullptr);
    HighScoreTable reread;
    EXPECT_EQ(reread.Entry(1, 19).name, "abcdefgh");
    entry.Key('Z');  // stored nowhere now
    EXPECT_EQ(back->Entry(1, 19).name, "abcdefgh");
}

TEST_F(KeyScoresTest, StoredNamesDrawOnlyTheirLettersAToZ) {
    ClearTables();
    {
        HighScoreTable t;
        (void)t.Insert(1, 50);
        (void)t.Insert(1, 40);
        t.SetName(1, 0, "a1-b");
        t.SetName(1, 1, "ab");
    }
    Start(engine::run_mode::kKeyGames, nullptr);
    HighScoreScreen screen(1);
    screen.Draw();
    const std::vector<uint8_t> mixed = Pixels(NameArea(0));
    const std::vector<uint8_t> plain = Pixels(NameArea(1));
    EXPECT_EQ(mixed, plain);
    // An empty row draws no letters.
    EXPECT_NE(Pixels(NameArea(2)), plain);
}

}  // namespace
}  // namespace showscreens::test
