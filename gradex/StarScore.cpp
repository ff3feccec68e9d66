// Scores of a shell's stars: the dominant stars and their value, and how the layers of a round
// shell combine.
#include <algorithm>
#include <array>
#include <cstdint>
#include <new>
#include <vector>

#include "gradex/Gradex.hpp"
#include "gradex/StarTables.hpp"
#include "gradex/StarValue.hpp"
#include "gradex/Tree.hpp"

using namespace gradex;

namespace {

constexpr int kLayers = 5;
constexpr int32_t kLeastLayerWeight = 10;  // a layer's dominant star weighs at least this

struct Candidate {
    Hoshibako* star = nullptr;
    int32_t weight = 0;  // summed star weights of its placements
};

using Picked = std::array<Candidate, kLayers>;

// Adds one placement of `star`; distinct stars stay in order of first appearance.
void Add(std::vector<Candidate>& candidates, Hoshibako* star) {
    for (Candidate& c : candidates) {
        if (c.star == star) {
            c.weight += StarWeight(*star);
            return;
        }
    }
    candidates.push_back({star, StarWeight(*star)});
}

// Per layer 1-5 (index 0 outermost), the star of the largest weight sum, the earlier one on a
// tie; a layer whose winner weighs less than 10 stays empty. Placements without a star or
// outside layers 1-5 belong to no layer.
Picked PickLayerStars(const Hoshibako& body) {
    std::array<std::vector<Candidate>, kLayers> layers;
    for (const Sorbelhoshi& p : Placements(body)) {
        if (p.pHoshibako == nullptr || p.sou < 1 || p.sou > kLayers) continue;
        Add(layers[p.sou - 1], p.pHoshibako);
    }
    Picked picked{};
    for (int i = 0; i < kLayers; ++i) {
        const Candidate* best = nullptr;
        for (const Candidate& c : layers[i])
            if (best == nullptr || c.weight > best->weight) best = &c;
        if (best != nullptr && best->weight >= kLeastLayerWeight) picked[i] = *best;
    }
    return picked;
}

// The first five distinct stars of all placements with their weight sums; returns their number.
int PickDistinctStars(const Hoshibako& body, Picked& picked) {
    std::vector<Candidate> all;
    for (const Sorbelhoshi& p : Placements(body))
        if (p.pHoshibako != nullptr) Add(all, p.pHoshibako);
    const int count = static_cast<int>(std::min<size_t>(all.size(), kLayers));
    std::copy_n(all.begin(), count, picked.begin());
    return count;
}

int32_t StarScore(const tagSorbel* launch, Picked& picked) {
    const Hoshibako& body = BodyOf(launch);
    int64_t weightSum = 0;
    int64_t valueSum = 0;
    const auto add = [&](const Candidate& c) {
        weightSum += c.weight;
        valueSum += static_cast<int64_t>(StarValue(*c.star, body)) * c.weight;
    };
    if (IsRound(body)) {
        picked = PickLayerStars(body);
        // The root's layer count reads at most the five layers there are.
        const int layers = std::clamp(RootOf(launch)->sou, 0, kLayers);
        for (int i = 0; i < layers; ++i)
            if (picked[i].star != nullptr) add(picked[i]);
    } else {
        const int count = PickDistinctStars(body, picked);
        for (int i = 0; i < count; ++i) add(picked[i]);
    }
    if (weightSum == 0) return 0;
    return static_cast<int32_t>(std::min<int64_t>(20, valueSum / weightSum));
}

}  // namespace

extern "C" {

int32_t GetStarScore(Hoshibako** stars, int32_t* weights, const tagSorbel* launch) {
    Picked picked{};
    int32_t score = 0;
    try {
        score = StarScore(launch, picked);
    } catch (const std::bad_alloc&) {
        picked = {};  // out of memory: no stars, score 0
    }
    for (int i = 0; i < kLayers; ++i) {
        if (stars != nullptr) stars[i] = picked[i].star;
        if (weights != nullptr) weights[i] = picked[i].weight;
    }
    return score;
}

int32_t GetLayerCombinationScore(const Hoshibako* body, const Hoshibako* const* layerStars,
                                 int32_t layerCount) {
    if (body == nullptr || !IsRound(*body) || layerStars == nullptr) return 0;
    // The layer array holds five entries; a larger count reads those five.
    const int count = std::min(layerCount, static_cast<int32_t>(kLayers));
    if (count <= 1) return 0;

    std::array<int32_t, kLayers> level{};
    std::array<int64_t, kLayers> step{};
    for (int i = 0; i < count; ++i) {
        const Hoshibako* star = layerStars[i];
        if (star == nullptr) continue;
        level[i] = MeanKayakuLevel(*star);
        step[i] = static_cast<int64_t>(star->size) + KindStepTable[KindColumnOf(*star)];
    }
    int64_t levelSum = 0;
    int64_t stepSum = 0;
    for (int i = 1; i < count; ++i) {
        const int64_t dl = level[i] - level[i - 1];
        levelSum += dl < 0 ? 2 * dl : dl;
        const int64_t ds = std::clamp<int64_t>(step[i - 1] - step[i], -5, 5);
        stepSum += ds < 0 ? 2 * ds : ds;
    }
    const int64_t levelScore = std::max<int64_t>(levelSum, 0) / 2;
    const int64_t stepScore = std::max<int64_t>(stepSum, 0);
    return static_cast<int32_t>(std::min<int64_t>(10, stepScore + levelScore));
}

}  // extern "C"
