// The choices that make each piece of the disc its own: its tempo, metre, key, chords, tunes,
// groove, instruments and form, drawn from the piece's generator into its plan.
#pragma once

#include "tools/assetgen/DiscTrackPlan.hpp"

namespace assetgen::disc {

// The composer's arpeggio patterns and drum grooves (for each metre) the plan chooses from.
inline constexpr int kArpPatternCount = 6;
inline constexpr int kGrooveCount = 4;

// The tempo of piece 2-23 in beats a minute, no two pieces alike.
[[nodiscard]] double TempoOfPiece(int piece);

// The metre, key, instruments, groove and arpeggios (DiscTrackStyle.cpp), then the chords and the
// tunes (DiscTrackHarmony.cpp).
void DrawStyle(Lcg& rng, TrackPlan& plan);
void DrawHarmony(Lcg& rng, TrackPlan& plan);

// Sections from the intro to the outro, at least `wanted` bars long in all, in a form drawn for
// the piece; a longer version of the piece plays the same sections first (DiscTrackForm.cpp).
void LayOutForm(Lcg& rng, int wanted, TrackPlan& plan);

}  // namespace assetgen::disc
