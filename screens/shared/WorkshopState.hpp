// What the workshop screens share while the program runs (besides the hub's model::ScreenState):
// the kind and size of the shell or star about to be opened, the shell carried in the programme
// workshop, the place point of the round-shell workshop, and the star-id counter. The shell open in
// a workshop (WorkTama), the carried star (HeldStar) and the placement state live in the shell
// model, which reads them too.
#pragma once

#include <cstdint>
#include <memory>

#include "model/common/Geometry.hpp"
#include "model/common/ScreenState.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "model/shells/Slot.hpp"

namespace model {
class TSorbelTama;
}

namespace screens {

// Kind of the shell the hub is opening: 0-3 the shell workshops, 5 a set piece.
extern uint8_t NewTamaKind;
// Size in 号 for a new shell; 8 before each size question.
extern int32_t NewTamaSize;
// Star kind chosen in the star-kind chooser.
extern uint8_t NewStarKind;
// The shell carried in the programme workshop, or null.
extern std::unique_ptr<model::TSorbelTama> HeldTama;
// A drag sprite follows the mouse.
extern bool bMouseCaptured;
// Next id for a new star; 0 at start.
extern int32_t NextStarId;

void SavePlacePoint(model::TPoint point);
[[nodiscard]] model::TPoint LoadPlacePoint();

// The volume of a star in the open shell (size 8 without one): h × h × 18, h half the width of
// its side-view drawing rect.
[[nodiscard]] int32_t StarVolume(const model::TStar& star);

// The smallest gap between `point` and the placed stars: distance (rounded) minus a quarter of
// the star's drawing width plus height (front view, in the open shell or one of size 8);
// -1000000 for a missing or empty list.
[[nodiscard]] int32_t NearestStarGap(model::TPoint point, const model::TSorbelStarList* stars);

// Resets everything above to its start value (tests start from here).
void ResetWorkshopState();

}  // namespace screens
