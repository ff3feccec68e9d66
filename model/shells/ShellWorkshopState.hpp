// The shell-workshop state the shell model reads and writes: the shell open in a workshop
// (`WorkTama`, not owned), the star carried with the mouse (`HeldStar`) and the placement state.
#pragma once

#include <cstdint>
#include <memory>

#include "model/common/Geometry.hpp"

namespace model {

class TSorbelTama;
class TStar;

// The shell open in a shell workshop, or null. Owned by the workshop; a shell that is freed while
// it is the work shell clears it. Set through SetWorkTama so that the star model sees its size.
extern TSorbelTama* WorkTama;
void SetWorkTama(TSorbelTama* shell);
// Called by the shell when its size changes or it goes away.
void WorkTamaChanged(const TSorbelTama* shell, bool destroyed);

// The star the player carries with the mouse, or null.
extern std::unique_ptr<TStar> HeldStar;

// Placement state: kPlaceNone nothing pending; 1-3 the kind (TSorbelStar::kind) of the placed
// star just picked up; kPlaceRefused the last drop was refused. The round-shell model stores its
// placement kind here.
inline constexpr uint8_t kPlaceNone = 0;
inline constexpr uint8_t kPlaceRefused = 4;
void SetPlaceState(uint8_t value);
void ClearPlaceState();
[[nodiscard]] uint8_t GetPlaceState();

// The shell size and section flag placed stars are measured with: those of WorkTama, or size 8
// and no section when no shell is open.
[[nodiscard]] int32_t WorkTamaShellSize();
[[nodiscard]] int32_t WorkTamaSection();
// A star's drawing rect inside the work shell (StarRectInTama at WorkTamaShellSize).
[[nodiscard]] TRect WorkStarRect(const TStar& star, int32_t side);

}  // namespace model
