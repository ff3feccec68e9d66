// The form of a piece: an intro of two or four bars, then a body of verses, choruses and a bridge
// in one of several orders, each kind of section as long as the piece draws, repeated until the
// track is long enough, then a four-bar outro.
#include <algorithm>
#include <array>
#include <cstddef>

#include "tools/assetgen/DiscTrackStyle.hpp"

namespace assetgen::disc {

namespace {

constexpr int kOutroBars = 4;
constexpr int kPhraseBars = 4;

// The orders of the body's sections; each kind keeps the length the piece draws for it.
constexpr SectionKind V = SectionKind::Verse;
constexpr SectionKind C = SectionKind::Chorus;
constexpr SectionKind B = SectionKind::Bridge;
using Body = std::array<SectionKind, 6>;
constexpr std::array<Body, 5> kBodies{{
    {V, C, V, C, B, C},
    {V, V, C, B, V, C},
    {C, V, C, V, B, C},
    {V, C, B, C, V, C},
    {V, B, C, C, V, B},
}};
constexpr std::array<int, 3> kVerseBars{8, 12, 16};
constexpr std::array<int, 2> kChorusBars{8, 16};
constexpr std::array<int, 2> kBridgeBars{4, 8};

}  // namespace

void LayOutForm(Lcg& rng, int wanted, TrackPlan& plan) {
    const Body& body = kBodies[static_cast<size_t>(rng.Below(static_cast<int>(kBodies.size())))];
    const int introBars = rng.Below(2) == 0 ? 2 : 4;
    const int verseBars = kVerseBars[static_cast<size_t>(rng.Below(3))];
    const int chorusBars = kChorusBars[static_cast<size_t>(rng.Below(2))];
    const int bridgeBars = kBridgeBars[static_cast<size_t>(rng.Below(2))];
    const auto barsOf = [&](SectionKind kind) {
        return kind == V ? verseBars : (kind == C ? chorusBars : bridgeBars);
    };
    plan.sections.clear();
    int bar = 0;
    const auto add = [&](SectionKind kind, int bars) {
        plan.sections.push_back(Section{kind, bar, bars});
        bar += bars;
    };
    add(SectionKind::Intro, introBars);
    // The last section before the outro stops at the first four bars past the length wanted.
    for (size_t step = 0; bar + kOutroBars < wanted; step = (step + 1) % body.size()) {
        const int left = (wanted - kOutroBars - bar + kPhraseBars - 1) / kPhraseBars * kPhraseBars;
        add(body[step], std::min(barsOf(body[step]), left));
    }
    add(SectionKind::Outro, kOutroBars);
    plan.bars = bar;
}

}  // namespace assetgen::disc
