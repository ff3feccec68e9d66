// Key stars and key shells: the star sets, the star file with its bad cases, the ring placement
// by size class and layer, the pokamono and tube layers (also with a tiny `speed`), the tail, and
// the key strings of the language with their limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "FakeKeyServices.hpp"
#include "showscreens/keylaunchers/KeyLauncher.hpp"
#include "showscreens/keyshells/KeyStarFile.hpp"
#include "showscreens/keyshells/KeyStarTable.hpp"

namespace showscreens::test {
namespace {

// The set's size proves that the nine indices are distinct, and the bounds on both ends keep them
// within a file of 49 stars.
TEST(KeyStarSetTest, EverySetIsNineDistinctSortedStarsAndSetZeroIsFixed) {
    EXPECT_EQ(StarSetIndices(0), StarSetIndices(0));
    for (int32_t set = 0; set < 40; ++set) {
        const auto s = StarSetIndices(set);
        EXPECT_TRUE(std::is_sorted(s.begin(), s.end())) << set;
        EXPECT_EQ(std::set<int32_t>(s.begin(), s.end()).size(), 9u) << set;
        EXPECT_LT(s.front(), 5);
        EXPECT_GE(s.back(), 45);
        EXPECT_LE(s.back(), 48);
    }
}

TEST(KeyStarSetTest, LoadSetKeepsTheNineStarsWithTheirFileNumbers) {
    KeyStarTable table;
    std::vector<int> kinds(50, 9);
    // The set's fifth star gets the special kind, so it must turn up as record 4 after the other
    // 41 stars are left out.
    kinds[StarSetIndices(3)[4]] = 26;  // split-ahead: kind 9 with the split flag
    table.LoadSetFrom(Bytes(KeyStarText(kinds)), 3);
    ASSERT_EQ(table.Count(), 9);
    for (int32_t k = 0; k < 9; ++k) {
        EXPECT_EQ(table.Id(k), StarSetIndices(3)[static_cast<size_t>(k)]);
        // A record must point at the table's own copy of its stages, or it would refer to another
        // star's data.
        EXPECT_EQ(table.Record(k)->kayaku, table.Stages(k));
        EXPECT_EQ(table.SizeClass(k), table.Id(k) % 3);
    }
    EXPECT_EQ(table.Record(4)->syurui, 9);
    EXPECT_EQ(table.Record(4)->bSakiwari, 1);
    // Outside the nine stars the getters return null or 0.
    EXPECT_EQ(table.Record(9), nullptr);
    EXPECT_EQ(table.Id(-1), 0);
    EXPECT_EQ(table.ColourCode(99), 0);
}

TEST(KeyStarFileTest, CountsAreValidatedAndAShortFileKeepsWhatWasReadWhole) {
    const std::string whole = KeyStarText({9, 9, 9});
    struct Case {
        const char* what;
        std::string text;
        size_t stars;
    };
    const std::vector<Case> cases = {
        {"whole", whole, 3},
        {"negative count", "-3\n", 0},
        {"count past the limit", "100000\n0 1 9 5 0\n", 0},
        {"not a number", "x\n", 0},
        {"cut in the stages of the second star", whole.substr(0, whole.find("1 1 5 0 5\n") + 4), 1},
        {"cut in the star lines", "3\n0 1 9 5 0\n0 1", 0},
        {"empty", "", 0},
    };
    for (const Case& c : cases) {
        const auto stars = ParseKeyStarFile(Bytes(c.text), [](int32_t) { return true; });
        EXPECT_EQ(stars.size(), c.stars) << c.what;
    }
}

TEST(KeyStarTableTest, ColourCodesFollowTheFirstOrSecondStage) {
    // Star 0: flame red; 1: spark gold (7); 2: kind 13 shows its second stage (flame blue);
    // 3: no colour; 4: a spark colour the swatches do not have.
    const std::string text =
        "5\n0 1 9 5 0\n0 1 9 5 0\n0 1 13 5 0\n0 1 9 5 0\n0 1 9 5 0\n"
        "0 1 5 0 5\n999 999 0 0 0\n999 999 0 0 0\n999 999 0 0 0\n999 999 0 0 0\n"
        "1 0 5 0 5\n999 999 0 0 0\n999 999 0 0 0\n999 999 0 0 0\n999 999 0 0 0\n"
        "0 1 5 0 5\n3 1 5 0 5\n999 999 0 0 0\n999 999 0 0 0\n999 999 0 0 0\n"
        "999 999 5 0 5\n999 999 0 0 0\n999 999 0 0 0\n999 999 0 0 0\n999 999 0 0 0\n"
        "9 0 5 0 5\n999 999 0 0 0\n999 999 0 0 0\n999 999 0 0 0\n999 999 0 0 0\n";
    KeyStarTable table;
    table.LoadAllFrom(Bytes(text));
    ASSERT_EQ(table.Count(), 5);
    // A flame's code is its colour number and a spark's is 6 more, so spark colour 1 gives 7. Code
    // 10 means no colour, and spark 9 falls back to it.
    EXPECT_EQ(table.ColourCode(0), 0);
    EXPECT_EQ(table.ColourCode(1), 7);
    EXPECT_EQ(table.ColourCode(2), 3);
    EXPECT_EQ(table.ColourCode(3), 10);
    EXPECT_EQ(table.ColourCode(4), 10);
}

class KeyShellTest : public ::testing::Test {
  protected:
    FakeKeyServices services;
    KeyLauncher launcher{services, 4};
    // Looks the shell up anew each time, as the current index changes with launches. It needs a
    // shell to be free, since the index is -1 otherwise.
    KeyShell& Current() { return launcher.Shell(launcher.Current()); }
};

TEST_F(KeyShellTest, RingLayersGetTheirRingsBySizeClassOutermostFirst) {
    // Placements per layer for size classes 0-2 (16, 14, 9 rings; 10, 8, 5; 6, 5, 3).
    const int32_t expected[3][3] = {{157, 119, 47}, {60, 39, 13}, {22, 13, 5}};
    for (int32_t c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        KeyShell& s = Current();
        // All three size classes use the same shell, so the layers of the class before must go
        // first.
        s.Reset();
        Hoshibako* star = services.stars.Record(0);
        for (int32_t layer = 0; layer < 3; ++layer) s.AddStar(star, c, 0);
        for (int32_t layer = 0; layer < 3; ++layer) {
            EXPECT_EQ(s.PlacementsOfLayer(layer), expected[c][layer]);
        }
        // For class 0 this is 157 + 119 + 47 = 323.
        EXPECT_EQ(s.Body().numberHoshi, expected[c][0] + expected[c][1] + expected[c][2]);
        EXPECT_EQ(s.Shell().pMainHoshi, star);
        // The outer layer lies further out than the inner ones.
        EXPECT_GT(s.Body().pSorbelhoshi[0].distance,
                  s.Body().pSorbelhoshi[s.Body().numberHoshi - 1].distance);
    }
}

TEST_F(KeyShellTest, PokamonoAndTubeLayersAreRandomAndNeverDivideByZero) {
    struct Case {
        int32_t kind;
        int32_t speed;
        int32_t perLayer;
    };
    // Kind 33 spreads its stars over speed / 2 and kind 34 over speed / 64. Speeds 1, 63 and 0
    // make that range 0 in whole numbers, which must not be used as a divisor.
    for (const Case c : {Case{33, 2000, 48}, Case{34, 2000, 32}, Case{33, 1, 48}, Case{34, 63, 32},
                         Case{34, 0, 32}}) {
        SCOPED_TRACE(c.kind * 10000 + c.speed);
        services.settings["speed"] = c.speed;
        KeyShell& s = Current();
        s.Reset();
        s.SetKind(c.kind);
        // The two layers differ in size class, yet both get the same number of placements: here
        // the kind decides, not the class.
        s.AddStar(services.stars.Record(1), 0, 1);
        s.AddStar(services.stars.Record(2), 2, 2);
        EXPECT_EQ(s.PlacementsOfLayer(0), c.perLayer);
        EXPECT_EQ(s.PlacementsOfLayer(1), c.perLayer);
        // With a range of 0 the stars all start at the centre.
        if (c.speed / (c.kind == 33 ? 2 : 64) < 1) {
            for (int32_t i = 0; i < s.Body().numberHoshi; ++i) {
                EXPECT_EQ(s.Body().pSorbelhoshi[i].distance, 0);
            }
        }
    }
}

TEST_F(KeyShellTest, KeyStringsComposeTheShell) {
    // Each command takes one digit, so PR4 ends before 012, which are three body stars. After @
    // the symbols go to the tail, and letters carry on from the digits: b is star 11. Interpret
    // composes without launching, so the shell is still current.
    launcher.Interpret("K1S5A3PR4012@3b");
    const KeyShell& s = Current();
    EXPECT_EQ(s.Body().syurui, 33);
    EXPECT_EQ(s.Body().jumyou, 1);
    EXPECT_EQ(s.Body().size, 5);
    EXPECT_EQ(s.Shell().angle, 3);
    EXPECT_EQ(s.Launch().x, 800);
    EXPECT_EQ(s.Layers().BodyCount(), 3);
    EXPECT_EQ(s.Layers().Body(2), 2);
    EXPECT_EQ(s.Layers().TailCount(), 2);
    EXPECT_EQ(s.Layers().Tail(0), 3);
    EXPECT_EQ(s.Layers().Tail(1), 11);
    // The fixed tail star, then the two tail stars (the first takes the default star's place).
    EXPECT_EQ(s.TailBody().numberHoshi, 3);
    EXPECT_EQ(s.TailBody().pSorbelhoshi[2].pHoshibako, services.stars.Record(11));
}

TEST_F(KeyShellTest, LimitsOfTheLanguage) {
    struct Case {
        const char* what;
        std::string keys;
        int32_t bodyLayers;
        int32_t tailPlacements;  // the fixed tail star and the default or the tail stars
        int32_t kind;
        int32_t size;
    };
    const std::string empty(1, static_cast<char>(255));
    const std::vector<Case> cases = {
        {"a fourth body star is ignored", "0123", 3, 2, 32, 2},
        {"a fourth tail star is ignored", "@0123", 0, 4, 32, 2},
        {"K9 and S13 change nothing", "K9", 0, 2, 32, 2},
        {"an empty layer and HN", empty + "HN0", 3, 2, 32, 2},
        {"H and two digits", "H12H15", 2, 2, 32, 2},
        {"a weight adds nothing", "I99", 0, 2, 32, 2},
        {"a command missing its digit is ignored", "KSA", 0, 2, 32, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Interpret adds to whatever the current shell already holds, so each case needs a fresh
        // one.
        launcher.ResetAll();
        launcher.Interpret(c.keys);
        const KeyShell& s = Current();
        // Empty layers count too: the one from character 255, the one from HN and star 0 make
        // three.
        EXPECT_EQ(s.Layer(), c.bodyLayers);
        // Two is the untouched tail. The first tail star replaces the default one, so three stars
        // give 4, and a fourth changes nothing.
        EXPECT_EQ(s.TailBody().numberHoshi, c.tailPlacements);
        EXPECT_EQ(s.Body().syurui, c.kind);
        EXPECT_EQ(s.Body().size, c.size);
    }
    // The size is given directly here; 13 is out of range and the default 2 stays.
    Current().SetSize(13);
    EXPECT_EQ(Current().Body().size, 2);
}

TEST_F(KeyShellTest, PullSparkSlotsCountDistinctSparksAndNeverReadASixthStage) {
    // The array is exactly five stages long with no closing entry after it, so a scan has to stop
    // by count.
    std::array<Kayaku, 5> stages{
        {{1, 0, 5, 0, 0}, {1, 0, 5, 0, 0}, {2, 1, 5, 0, 0}, {2, 0, 5, 0, 0}, {3, 0, 9256, 0, 0}}};
    Hoshibako star{};
    star.kayaku = stages.data();
    struct Case {
        int32_t kind;
        int32_t slots;
    };
    // Sparks 1, 1 (same colour), then flame 2, spark 2 (colour already seen), spark 3 (ends).
    for (const Case c : {Case{9, 2}, Case{7, 2}, Case{13, 1}, Case{19, 1}, Case{22, 2}, Case{2, 1},
                         Case{6, 1}, Case{12, 1}, Case{4, 0}}) {
        // Only the kind changes between cases. The stages stay the same, so any difference in the
        // slots comes from how that kind uses them.
        star.syurui = c.kind;
        EXPECT_EQ(PullSparkSlots(star), c.slots) << c.kind;
    }
}

}  // namespace
}  // namespace showscreens::test
