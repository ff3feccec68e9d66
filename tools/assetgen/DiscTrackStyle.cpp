// The tempo, metre, key, instruments, groove and arpeggios of a piece.
#include "tools/assetgen/DiscTrackStyle.hpp"

#include <array>
#include <cmath>
#include <utility>

namespace assetgen::disc {

namespace {

constexpr int kSlowestTempo = 76;
constexpr int kTempoStep = 3;
constexpr int kPieces = kLastTrack - kFirstTrack + 1;
constexpr uint32_t kTempoDeal = 0x7E3BDu;

// An instrument of a role: its harmonics fall off as 1/h^slope, each scaled by a draw, with only
// the odd ones for a hollow sound now and then; its envelope lies between the given bounds.
struct VoiceRange {
    double slopeLow, slopeHigh;
    double attackLow, attackHigh;
    double decayLow, decayHigh;
    double level;
};
constexpr VoiceRange kPadRange{1.4, 2.4, 0.25, 0.6, 0.15, 0.5, 0.050};
constexpr VoiceRange kArpRange{0.9, 1.8, 0.002, 0.008, 2.2, 5.0, 0.080};
constexpr VoiceRange kBassRange{1.5, 2.6, 0.006, 0.02, 0.8, 2.2, 0.150};
constexpr VoiceRange kLeadRange{1.0, 2.0, 0.015, 0.07, 0.3, 1.1, 0.095};

Voice DrawVoice(Lcg& rng, const VoiceRange& r) {
    Voice v;
    const double slope = rng.Between(r.slopeLow, r.slopeHigh);
    const bool hollow = rng.Below(4) == 0;
    for (size_t h = 0; h < v.harmonics.size(); ++h) {
        const bool silent = hollow && h % 2 == 1;
        const double draw = h == 0 ? 1.0 : rng.Between(0.2, 1.0);
        v.harmonics[h] = silent ? 0.0f : static_cast<float>(draw / std::pow(h + 1.0, slope));
    }
    v.attack = rng.Between(r.attackLow, r.attackHigh);
    v.decay = rng.Between(r.decayLow, r.decayHigh);
    v.level = r.level;
    return v;
}

}  // namespace

double TempoOfPiece(int piece) {
    // One tempo of the ladder for each piece, dealt in a fixed shuffled order.
    std::array<int, kPieces> ladder{};
    for (int i = 0; i < kPieces; ++i)
        ladder[static_cast<size_t>(i)] = kSlowestTempo + kTempoStep * i;
    Lcg deal = LcgOf(kTempoDeal);
    for (int i = kPieces - 1; i > 0; --i)
        std::swap(ladder[static_cast<size_t>(i)], ladder[static_cast<size_t>(deal.Below(i + 1))]);
    return ladder[static_cast<size_t>((piece - kFirstTrack) % kPieces)];
}

void DrawStyle(Lcg& rng, TrackPlan& plan) {
    plan.beatsPerBar = rng.Below(3) == 0 ? 3 : 4;
    plan.root = 53 + rng.Below(12);
    plan.minor = rng.Below(5) < 2;
    plan.pad = DrawVoice(rng, kPadRange);
    plan.arp = DrawVoice(rng, kArpRange);
    plan.bass = DrawVoice(rng, kBassRange);
    plan.lead = DrawVoice(rng, kLeadRange);
    plan.groove = rng.Below(kGrooveCount);
    for (int& pattern : plan.arpPatterns) pattern = rng.Below(kArpPatternCount);
    const auto chorus = static_cast<size_t>(SectionKind::Chorus);
    const auto verse = static_cast<size_t>(SectionKind::Verse);
    if (plan.arpPatterns[chorus] == plan.arpPatterns[verse])
        plan.arpPatterns[chorus] = (plan.arpPatterns[verse] + 1) % kArpPatternCount;
    DrawHarmony(rng, plan);
}

}  // namespace assetgen::disc
