// Numbering of spark-pattern slots: which stages take a slot of their own, and which stars share a
// pattern.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "model/bridge/SparkPatternTable.hpp"
#include "model/stars/KayakuColor.hpp"

namespace {

using model::TKayakuColor;
using model::TKayakuWork;
using model::bridge::SparkPatternTable;

// Star kinds as the table takes them; 9 and 13 are the kind codes that the shell record gives 掛星
// and 小割. The table treats 13 and 19 as split stars, whose first stages are compared differently.
constexpr int32_t kKake = 9;
constexpr int32_t kKowari = 13;
constexpr int32_t kBunpo = 19;

// Equal brightness and burn by default, so two stages of one colour count as the same unless a
// test changes one of them.
TKayakuWork Stage(TKayakuColor colour, int32_t brightness = 5, int32_t burn = 5) {
    TKayakuWork w = TKayakuWork::Create(1, static_cast<int32_t>(colour));
    w.brightness = brightness;
    w.burn = burn;
    return w;
}

// Red and blue leave no sparks, so this star needs no slot.
const std::vector<TKayakuWork> kFlameOnly{Stage(TKayakuColor::Red), Stage(TKayakuColor::Blue)};
const std::vector<TKayakuWork> kOneGold{Stage(TKayakuColor::Gold)};

// One star with the slots it takes in an empty table and behind another row. The two numbers can
// differ, because brightness matters when looking for repeats in the first row only.
struct NewRowCase {
    const char* what;
    std::vector<TKayakuWork> layers;
    int32_t key;
    int32_t slotsAsFirstRow;
    int32_t slotsAsLaterRow;
    // Lets gtest name the case in a failure message instead of dumping the bytes of the struct.
    friend void PrintTo(const NewRowCase& c, std::ostream* os) { *os << c.what; }
};

class NewRowSlots : public ::testing::TestWithParam<NewRowCase> {};

TEST_P(NewRowSlots, CountOnlyStagesThatDoNotRepeatAnEarlierColour) {
    const NewRowCase& c = GetParam();
    SparkPatternTable first;
    EXPECT_EQ(first.SparkPatternOf(c.layers, c.key), 0);
    EXPECT_EQ(first.TotalSlots(), c.slotsAsFirstRow);

    SparkPatternTable later;
    // Occupies row 0 with one slot. No case equals this star in both stages and kind, otherwise it
    // would share the row and get 0 back.
    ASSERT_EQ(later.SparkPatternOf(kOneGold, kKake), 0);
    EXPECT_EQ(later.SparkPatternOf(c.layers, c.key), 1);  // starts after the first row's slot
    EXPECT_EQ(later.TotalSlots(), 1 + c.slotsAsLaterRow);
}

// In the second case gold 5 and gold 7 differ in the first row, giving three slots, but a later
// row ignores brightness and takes two. In the fourth, gold at stage 2 takes a slot since stage 0
// is not compared, while silver at stage 3 repeats stage 1: three slots. Orange does take a slot,
// and its second use repeats the first even with blue between them. In the last case the sixth
// layer, gold, is never looked at.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewRowSlots,
    ::testing::Values(NewRowCase{"gold gold silver, same brightness",
                                 {Stage(TKayakuColor::Gold), Stage(TKayakuColor::Gold),
                                  Stage(TKayakuColor::Silver)},
                                 kKake,
                                 2,
                                 2},
                      NewRowCase{"gold gold silver, brightness 5 7 5",
                                 {Stage(TKayakuColor::Gold, 5), Stage(TKayakuColor::Gold, 7),
                                  Stage(TKayakuColor::Silver, 5)},
                                 kKake,
                                 3,
                                 2},
                      NewRowCase{"split star: stage 1 never repeats",
                                 {Stage(TKayakuColor::Gold), Stage(TKayakuColor::Gold)},
                                 kKowari,
                                 2,
                                 2},
                      NewRowCase{"split star: stage 0 is never compared",
                                 {Stage(TKayakuColor::Gold), Stage(TKayakuColor::Silver),
                                  Stage(TKayakuColor::Gold), Stage(TKayakuColor::Silver)},
                                 kBunpo,
                                 3,
                                 3},
                      NewRowCase{"flame stages take no slot",
                                 {Stage(TKayakuColor::Red), Stage(TKayakuColor::Orange),
                                  Stage(TKayakuColor::Blue), Stage(TKayakuColor::Orange)},
                                 kKake,
                                 1,
                                 1},
                      NewRowCase{"only the first five layers count",
                                 {Stage(TKayakuColor::Red), Stage(TKayakuColor::Red),
                                  Stage(TKayakuColor::Red), Stage(TKayakuColor::Red),
                                  Stage(TKayakuColor::Nishiki), Stage(TKayakuColor::Gold)},
                                 kKake,
                                 1,
                                 1}),
    [](const ::testing::TestParamInfo<NewRowCase>& info) {
        // Test names may hold only letters, digits and underscores, so the descriptions with
        // spaces and commas cannot serve.
        return "Case" + std::to_string(info.index);
    });

TEST(SparkPatternTable, StarsWithoutSparkStageGetMinusOneAndAddNothing) {
    SparkPatternTable table;
    EXPECT_EQ(table.SparkPatternOf(kFlameOnly, kKake), -1);
    // No layers at all are treated like flame layers: -1, and no row is stored.
    EXPECT_EQ(table.SparkPatternOf({}, kKake), -1);
    EXPECT_EQ(table.RowCount(), 0u);
    EXPECT_EQ(table.TotalSlots(), 0);
}

TEST(SparkPatternTable, EqualPatternsShareTheirSlotsOnlyForTheSameKind) {
    // Red takes nothing, gold and silver one slot each.
    const std::vector<TKayakuWork> a{Stage(TKayakuColor::Red), Stage(TKayakuColor::Gold),
                                     Stage(TKayakuColor::Silver)};
    // The flame stage's own values do not matter; a spark stage's burn does.
    const std::vector<TKayakuWork> sameSparks{
        Stage(TKayakuColor::Blue, 9, 1), Stage(TKayakuColor::Gold), Stage(TKayakuColor::Silver)};
    const std::vector<TKayakuWork> otherBurn{
        Stage(TKayakuColor::Red), Stage(TKayakuColor::Gold, 5, 6), Stage(TKayakuColor::Silver)};
    SparkPatternTable table;
    EXPECT_EQ(table.SparkPatternOf(kOneGold, kKake), 0);  // row 0: slot 0
    EXPECT_EQ(table.SparkPatternOf(a, kKake), 1);         // row 1: slots 1-2
    // One slot of row 0 plus two of row 1.
    EXPECT_EQ(table.TotalSlots(), 3);
    EXPECT_EQ(table.SparkPatternOf(sameSparks, kKake), 1);  // shares row 1
    // A lookup goes through all stored rows, not just the latest, and a hit leaves the total
    // alone.
    EXPECT_EQ(table.SparkPatternOf(kOneGold, kKake), 0);    // shares row 0
    EXPECT_EQ(table.TotalSlots(), 3);
    EXPECT_EQ(table.SparkPatternOf(otherBurn, kKake), 3);  // a new row
    // The row before took slots 3 and 4, so this one starts at 5 and ends at 6, which makes seven
    // in total.
    EXPECT_EQ(table.SparkPatternOf(a, kKowari), 5);        // same stages, other kind: new row
    EXPECT_EQ(table.RowCount(), 4u);
    EXPECT_EQ(table.TotalSlots(), 7);
}

}  // namespace
