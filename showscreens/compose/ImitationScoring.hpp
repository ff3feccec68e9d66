// How the imitation test scores an answer: the player's shell against the model's, layer by
// layer and tail star by tail star, and the weight of each of the eight questions.
#pragma once

#include <array>
#include <cstdint>

#include "showscreens/keyshells/KeyShell.hpp"

namespace showscreens {

inline constexpr int32_t kImitationQuestions = 8;
// Question 1 to 8; they add up to 100, so a perfect game totals 10000.
inline constexpr std::array<int32_t, kImitationQuestions> kQuestionWeights{3,  6,  8,  12,
                                                                           15, 18, 18, 20};

// 1 for each body layer whose star differs from the model's, then 1 for each tail star the model
// does not have; in the order the composer's display shows its six slots.
struct AnswerMarks {
    std::array<int32_t, kKeyLayers> layers{};
    std::array<int32_t, kKeyLayers> tails{};

    void SetAll(int32_t mark) {
        layers.fill(mark);
        tails.fill(mark);
    }
    [[nodiscard]] std::array<int32_t, 2 * kKeyLayers> Slots() const;
};

// Points 0-100: body layer k matches only the model's layer k (an empty layer only an empty
// one); the tail stars match in any order, each model tail star at most once. A matched body
// layer is worth 75 / 3 and a matched tail star 25 / 3, each sum divided as integers.
[[nodiscard]] int32_t CompareAnswers(const KeyLayerRecord& model, const KeyLayerRecord& player,
                                     AnswerMarks& marks);

// The weight of question number n (1-8); 0 for any other number.
[[nodiscard]] int32_t QuestionWeight(int32_t n);
// Seconds the player has for question index q (0-7): 15 for the first five, 20 after.
[[nodiscard]] constexpr int32_t QuestionSeconds(int32_t q) { return q < 5 ? 15 : 20; }
// The advisor's comment on an answer's points: 22 (0-19 points) to 27 (100).
[[nodiscard]] int32_t AnswerMessage(int32_t points);

}  // namespace showscreens
