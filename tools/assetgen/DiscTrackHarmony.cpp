// The chords of each kind of section and the tunes of the verse and the chorus. The chords walk
// from chord to chord as music usually does (the tonic to anything, the subdominant on to the
// dominant, the dominant home), changing every bar or every two, and close their cycle on the
// dominant or subdominant so the next comes round; the tunes are two-bar phrases of a rhythm and
// a contour, repeated over the section and bent to the chords.
#include <array>
#include <cstddef>

#include "tools/assetgen/DiscTrackStyle.hpp"

namespace assetgen::disc {

namespace {

// The degrees that may follow each degree (0 = tonic), four to a row, repeats weighting them.
constexpr std::array<std::array<int8_t, 4>, 7> kNextDegree{{
    {3, 4, 5, 1},  // I: IV V vi ii
    {4, 4, 6, 3},  // ii: V V vii IV
    {5, 3, 5, 3},  // iii: vi IV
    {4, 0, 1, 4},  // IV: V I ii V
    {0, 5, 0, 3},  // V: I vi I IV
    {3, 1, 4, 2},  // vi: IV ii V iii
    {0, 2, 0, 5},  // vii: I iii I vi
}};

// The moves of a tune from note to note, in scale steps; small steps are the likeliest.
constexpr std::array<int8_t, 10> kMoves{-2, -1, -1, 0, 1, 1, 2, -3, 3, 4};

std::array<int8_t, 8> DrawCycle(Lcg& rng, int8_t first) {
    std::array<int8_t, 8> cycle{};
    const int span = rng.Below(3) == 0 ? 1 : 2;  // bars to a chord
    int8_t degree = first;
    for (size_t bar = 0; bar < cycle.size(); bar += static_cast<size_t>(span)) {
        if (bar + static_cast<size_t>(span) >= cycle.size() && degree != 3 && degree != 4)
            degree = rng.Below(3) == 0 ? 3 : 4;  // the turn back to the start
        for (int b = 0; b < span; ++b) cycle[bar + static_cast<size_t>(b)] = degree;
        degree = kNextDegree[static_cast<size_t>(degree)][static_cast<size_t>(rng.Below(4))];
    }
    return cycle;
}

Phrase DrawPhrase(Lcg& rng, int density) {
    Phrase p;
    for (size_t i = 0; i < p.starts.size(); ++i) {
        const bool onBeat = i % 2 == 0;
        p.starts[i] = i == 0 || rng.Below(10) < (onBeat ? density + 3 : density);
        p.moves[i] = kMoves[static_cast<size_t>(rng.Below(static_cast<int>(kMoves.size())))];
    }
    return p;
}

}  // namespace

void DrawHarmony(Lcg& rng, TrackPlan& plan) {
    constexpr int8_t kChorusStarts[3] = {3, 5, 0};
    constexpr int8_t kBridgeStarts[3] = {5, 1, 3};
    const auto at = [&](SectionKind k) -> auto& { return plan.chords[static_cast<size_t>(k)]; };
    at(SectionKind::Verse) = DrawCycle(rng, 0);
    at(SectionKind::Chorus) = DrawCycle(rng, kChorusStarts[rng.Below(3)]);
    at(SectionKind::Bridge) = DrawCycle(rng, kBridgeStarts[rng.Below(3)]);
    at(SectionKind::Intro) = at(SectionKind::Verse);
    at(SectionKind::Outro) = at(SectionKind::Verse);
    at(SectionKind::Outro)[3] = 0;  // the outro comes home every four bars
    at(SectionKind::Outro)[7] = 0;
    plan.verseTune = DrawPhrase(rng, 2 + rng.Below(3));
    plan.chorusTune = DrawPhrase(rng, 3 + rng.Below(4));
}

}  // namespace assetgen::disc
