// The form of a piece: an intro of two or four bars, then a body of verses, choruses and a bridge
// in one of several orders, repeated until the track is long enough, then a four-bar outro.
#include <array>
#include <cstddef>

#include "tools/assetgen/DiscTrackStyle.hpp"

namespace assetgen::disc {

namespace {

constexpr int kOutroBars = 4;

struct FormStep {
    SectionKind kind;
    int bars;
};
using Body = std::array<FormStep, 6>;
constexpr SectionKind V = SectionKind::Verse;
constexpr SectionKind C = SectionKind::Chorus;
constexpr SectionKind B = SectionKind::Bridge;
constexpr std::array<Body, 5> kBodies{{
    {{{V, 8}, {C, 8}, {V, 8}, {C, 8}, {B, 4}, {C, 8}}},
    {{{V, 8}, {V, 8}, {C, 8}, {B, 8}, {V, 8}, {C, 8}}},
    {{{C, 4}, {V, 8}, {C, 8}, {V, 4}, {B, 4}, {C, 8}}},
    {{{V, 16}, {C, 8}, {B, 4}, {C, 8}, {V, 8}, {C, 8}}},
    {{{V, 8}, {B, 4}, {C, 8}, {C, 8}, {V, 8}, {B, 4}}},
}};

}  // namespace

void LayOutForm(Lcg& rng, int wanted, TrackPlan& plan) {
    const Body& body = kBodies[static_cast<size_t>(rng.Below(static_cast<int>(kBodies.size())))];
    const int introBars = rng.Below(2) == 0 ? 2 : 4;
    plan.sections.clear();
    int bar = 0;
    const auto add = [&](SectionKind kind, int bars) {
        plan.sections.push_back(Section{kind, bar, bars});
        bar += bars;
    };
    add(SectionKind::Intro, introBars);
    for (size_t step = 0; bar + kOutroBars < wanted; step = (step + 1) % body.size())
        add(body[step].kind, body[step].bars);
    add(SectionKind::Outro, kOutroBars);
    plan.bars = bar;
}

}  // namespace assetgen::disc
