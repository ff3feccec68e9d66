// The imitation test's rules without the engine: how an answer is compared with its model, the
// question weights and comments, and which model set a model file gives (or why it gives none).
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "FakeKeyServices.hpp"
#include "showscreens/compose/ImitationScoring.hpp"
#include "showscreens/compose/ModelShells.hpp"

namespace showscreens::test {
namespace {

// Index k of each array fills body layer k and tail slot k; -1 stands for an empty place.
KeyLayerRecord Record(std::array<int32_t, 3> body, std::array<int32_t, 3> tail) {
    KeyLayerRecord r;
    for (int32_t k = 0; k < 3; ++k) {
        r.SetBody(k, body[static_cast<size_t>(k)]);
        r.SetTail(k, tail[static_cast<size_t>(k)]);
    }
    return r;
}

// The expected points fit 25 for each matching body layer plus 25 * n / 3, rounded down, for n
// matching tail stars: one gives 8, two give 16, three give 25.
TEST(ImitationRulesTest, AnswersScoreByLayerAndByTailStarInAnyOrder) {
    struct Case {
        const char* what;
        KeyLayerRecord player;
        int32_t points;
        // Slots 0-2 belong to the body layers and 3-5 to the tail, with 1 for a miss. Tail marks
        // follow the player's slots, not the model's: 4, 4, 4 against 4, 5, 4 marks the player's
        // third star.
        std::array<int32_t, 6> marks;
    };
    // The empty third layer and the repeated tail star 4 are needed by the cases below.
    const KeyLayerRecord model = Record({1, 2, -1}, {4, 5, 4});
    const std::vector<Case> cases{
        {"the model itself", Record({1, 2, -1}, {4, 5, 4}), 100, {0, 0, 0, 0, 0, 0}},
        {"tail stars in another order", Record({1, 2, -1}, {5, 4, 4}), 100, {0, 0, 0, 0, 0, 0}},
        {"two body layers alone", Record({1, 2, 3}, {7, 7, 7}), 50, {0, 0, 1, 1, 1, 1}},
        {"one tail star alone", Record({2, 1, 3}, {7, 5, 7}), 8, {1, 1, 1, 1, 0, 1}},
        // Each model tail star is taken once: the third 4 finds no model 4 left.
        {"a tail star used twice", Record({0, 0, 0}, {4, 4, 4}), 16, {1, 1, 1, 0, 0, 1}},
        {"the body stars in other layers", Record({2, 1, -1}, {0, 0, 0}), 25, {1, 1, 0, 1, 1, 1}},
        {"an empty layer against a star", Record({1, 2, 1}, {4, 5, 4}), 75, {0, 0, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        AnswerMarks marks;
        // No expected mark is 7, so a slot that CompareAnswers leaves unwritten fails the
        // comparison.
        marks.SetAll(7);
        EXPECT_EQ(CompareAnswers(model, c.player, marks), c.points) << c.what;
        EXPECT_EQ(marks.Slots(), c.marks) << c.what;
    }
    // Empty tail slots match empty ones.
    AnswerMarks marks;
    // A model without a tail must still be able to earn the full 100.
    EXPECT_EQ(
        CompareAnswers(Record({1, -1, -1}, {-1, -1, -1}), Record({1, -1, -1}, {-1, -1, -1}), marks),
        100);
}

TEST(ImitationRulesTest, WeightsTimesAndComments) {
    // With weights summing to 100, eight answers of 100 points total 10000.
    EXPECT_EQ(std::accumulate(kQuestionWeights.begin(), kQuestionWeights.end(), 0), 100);
    // Weights go by question number, 1 to 8; numbers outside that weigh nothing.
    EXPECT_EQ(QuestionWeight(1), 3);
    EXPECT_EQ(QuestionWeight(8), 20);
    EXPECT_EQ(QuestionWeight(0), 0);
    EXPECT_EQ(QuestionWeight(9), 0);
    // Seconds go by index from 0, unlike the weights, so 4 is the fifth question.
    EXPECT_EQ(QuestionSeconds(4), 15);
    EXPECT_EQ(QuestionSeconds(5), 20);
    // Pairs sit at the edges of the point ranges; points below 0 or above 100 get the message of
    // the nearest end.
    for (const auto& [points, message] : std::vector<std::pair<int32_t, int32_t>>{
             {0, 22}, {19, 22}, {20, 23}, {79, 25}, {99, 26}, {100, 27}, {-5, 22}, {250, 27}}) {
        EXPECT_EQ(AnswerMessage(points), message) << points;
    }
}

// The count is separate from the sets written, so a header can promise more than the file holds.
// Each key names its set and question.
std::string ModelText(int32_t count, int32_t sets) {
    std::string t = std::to_string(count) + "\r\n";
    for (int32_t s = 0; s < sets; ++s) {
        for (int32_t q = 0; q < 8; ++q)
            t += "s" + std::to_string(s) + "q" + std::to_string(q) + " ";
        t += "\r\n";
    }
    return t;
}

TEST(ImitationRulesTest, AModelFileGivesOneOfTheSetsItHolds) {
    // Set = random mod the sets.
    ModelSetRead r = ReadModelSet(Bytes(ModelText(3, 3)), 7);
    ASSERT_EQ(r.error, ModelLoadError::None);
    EXPECT_EQ(r.sets, 3);
    // 7 mod 3 is 1.
    EXPECT_EQ(r.set, 1);
    EXPECT_EQ(r.keys[0], "s1q0");
    EXPECT_EQ(r.keys[7], "s1q7");
    // A count larger than the file: only the two complete sets are drawn.
    for (uint32_t random = 0; random < 20; ++random) {
        // The three trailing strings fall short of the eight a set needs, so a draw of 5 still
        // gives 5 mod 2, set 1.
        r = ReadModelSet(Bytes(ModelText(1000000, 2) + "x y z"), random);
        ASSERT_EQ(r.error, ModelLoadError::None);
        EXPECT_EQ(r.sets, 2);
        EXPECT_EQ(r.keys[3], "s" + std::to_string(random % 2) + "q3");
    }
    // A long string is cut.
    r = ReadModelSet(Bytes("1 " + std::string(500, '1') + " b c d e f g h"), 0);
    ASSERT_EQ(r.error, ModelLoadError::None);
    EXPECT_EQ(r.keys[0].size(), kModelKeyLength);
    // No set to draw from: an error, never a division by zero.
    for (const std::string& bad :
         {std::string(""), std::string("0\r\n"), std::string("-3 a b"),
          std::string("x a b c d e f g h"), ModelText(2, 0), std::string("1 a b c d e f g")}) {
        r = ReadModelSet(Bytes(bad), 5);
        EXPECT_EQ(r.error, ModelLoadError::Damaged) << bad;
        // A failed read leaves no usable set index.
        EXPECT_EQ(r.set, -1) << bad;
    }
}

TEST(ImitationRulesTest, ModelsRiseAtTheLeftAndABadFileKeepsTheSetHeld) {
    FakeKeyServices services;
    ModelShells model(services);
    EXPECT_FALSE(model.Loaded());
    model.Launch(0);  // nothing read yet: nothing rises
    EXPECT_TRUE(services.launches.empty());
    // Digits before the "@" fill the body layers from the first, those after it the tail; the
    // layer not named stays -1. The other seven strings only complete the set.
    ASSERT_TRUE(model.LoadFrom(Bytes("1 01@4 2 3 4 5 6 7 8")));
    model.Launch(0);
    ASSERT_EQ(services.launches.size(), 1u);
    EXPECT_FALSE(services.launches[0].burst);
    EXPECT_EQ(services.launches[0].x, -1400);
    ASSERT_NE(model.LastRecord(), nullptr);
    EXPECT_EQ(model.LastRecord()->Body(0), 0);
    EXPECT_EQ(model.LastRecord()->Body(1), 1);
    EXPECT_EQ(model.LastRecord()->Body(2), -1);
    EXPECT_EQ(model.LastRecord()->Tail(0), 4);
    // Valid questions are 0 to 7; the indices just outside launch nothing.
    model.Launch(8);
    model.Launch(-1);
    EXPECT_EQ(services.launches.size(), 1u);
    EXPECT_FALSE(model.LoadFrom(Bytes("0")));
    EXPECT_EQ(model.LoadError(), ModelLoadError::Damaged);
    // After a failed load the old keys remain, so only the return value or LoadError tells that it
    // failed.
    EXPECT_EQ(model.Keys()[0], "01@4");
}

}  // namespace
}  // namespace showscreens::test
