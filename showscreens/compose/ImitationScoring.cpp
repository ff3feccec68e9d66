/*
 * Turns a player's shell into points, wrong-slot marks and an advisor message by comparing it with
 * the model's record, keeping no state between calls.
 */
#include "showscreens/compose/ImitationScoring.hpp"

#include <algorithm>

namespace showscreens {

namespace {
constexpr int32_t kBodyPoints = 75;
constexpr int32_t kTailPoints = 25;
constexpr int32_t kFirstAnswerMessage = 22;
constexpr int32_t kPointsPerMessage = 20;
}  // namespace

std::array<int32_t, 2 * kKeyLayers> AnswerMarks::Slots() const {
    std::array<int32_t, 2 * kKeyLayers> slots{};
    std::copy(layers.begin(), layers.end(), slots.begin());
    std::copy(tails.begin(), tails.end(), slots.begin() + kKeyLayers);
    return slots;
}

int32_t CompareAnswers(const KeyLayerRecord& model, const KeyLayerRecord& player,
                       AnswerMarks& marks) {
    int32_t bodyMatched = 0;
    for (int32_t k = 0; k < kKeyLayers; ++k) {
        const bool differs = player.Body(k) != model.Body(k);
        marks.layers[static_cast<size_t>(k)] = differs ? 1 : 0;
        if (!differs) ++bodyMatched;
    }
    std::array<bool, kKeyLayers> taken{};
    int32_t tailMatched = 0;
    marks.tails.fill(1);
    for (int32_t k = 0; k < kKeyLayers; ++k) {
        for (int32_t m = 0; m < kKeyLayers; ++m) {
            // A model star already taken is skipped: with model tails A, B, B and player tails B,
            // B, B, the first two match and the third keeps its mark.
            if (taken[static_cast<size_t>(m)] || model.Tail(m) != player.Tail(k)) continue;
            taken[static_cast<size_t>(m)] = true;
            marks.tails[static_cast<size_t>(k)] = 0;
            ++tailMatched;
            break;
        }
    }
    // Multiplying before dividing loses less to rounding: two body layers and one tail star give
    // 150 / 3 + 25 / 3 = 50 + 8 = 58.
    return bodyMatched * kBodyPoints / kKeyLayers + tailMatched * kTailPoints / kKeyLayers;
}

int32_t QuestionWeight(int32_t n) {
    if (n < 1 || n > kImitationQuestions) return 0;
    return kQuestionWeights[static_cast<size_t>(n - 1)];
}

// Points step in twenties, so 58 gives 22 + 2 = 24 and only 100 reaches 27.
int32_t AnswerMessage(int32_t points) {
    return kFirstAnswerMessage + std::clamp(points, 0, 100) / kPointsPerMessage;
}

}  // namespace showscreens
