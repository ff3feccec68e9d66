// The volume fill of the pokamono and throw-out workshops (a double click on a placed star):
// copies of the star are taken from the stock and scattered at random over the shell until its
// volume gauge reaches 100. In a pokamono they keep out of the inner chamber (an ellipse above the
// centre) and away from the stars already placed; in a throw-out shell they fall anywhere in its
// tube. Random numbers come from model::MainRandom.
#pragma once

#include <cstdint>
#include <functional>

#include "model/common/Geometry.hpp"

namespace model {
class TSorbelTama;
class TStar;
}  // namespace model

namespace screens {

class TVolumeGauge;

// A random point of the disc of radius r around the centre: x := Random(2r) - r, y := Random(2r)
// until x² + (r - y)² ≤ r², then (x, r - y). The centre for r ≤ 0.
[[nodiscard]] model::TPoint RandomPointInDisc(int32_t r);
// (Random(w) - w div 2, Random(h) - h div 2); a side of 0 or less gives 0 on that axis.
[[nodiscard]] model::TPoint RandomPointInRect(int32_t w, int32_t h);

// Whether a point (relative to the shell's centre) lies on or outside the pokamono's inner
// chamber for stars of half size `a` in a shell of `shellSize`.
[[nodiscard]] bool OutsideChamber(int32_t shellSize, int32_t a, model::TPoint p);

// Half the larger side of the star's side-view drawing rect in the shell, pixels.
[[nodiscard]] int32_t FillHalfSize(const model::TSorbelTama& shell, const model::TStar& star);

// Fills the shell's single ring with copies of `star` (kind 3, counted into the shell's star
// list), adding each one's volume to the gauge, until the gauge is full or the stock gives no
// more; `placed` runs after each star. The fill places nothing when the shell leaves no room for
// a star of this size, when the star has no volume in this shell (the gauge could never fill) or
// when the shell is not a pokamono or throw-out shell. Gives the number of stars placed.
int32_t FillWithStar(model::TSorbelTama& shell, const model::TStar& star, TVolumeGauge& gauge,
                     const std::function<void()>& placed = {});

}  // namespace screens
