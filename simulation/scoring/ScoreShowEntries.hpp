// Scoring of a show request before the show: every entry's result, and the dominant star of
// each shell (Sorbeldama::pMainHoshi), which always points at a star box of the request's own
// tree.
#pragma once

#include <cstdint>

#include "model/records/ShowRecords.hpp"
#include "simulation/scoring/ShowScorer.hpp"

namespace simulation {

// Show kinds 0-6 are scored through the evaluation library; every other kind gets result 100
// and only the dominant stars of its first entry. In kind 3 (player against rival) `rivalWon`
// is set to 1 when the rival's entry scores higher. A null request does nothing.
void ScoreShowEntries(ShowRequest* request, int32_t showKind, ShowScorer& scorer,
                      uint16_t& rivalWon);

// Dominant stars of the first entry's shells (set pieces left out).
void ScoreStarsOfItems(ShowRequest& request);

}  // namespace simulation
