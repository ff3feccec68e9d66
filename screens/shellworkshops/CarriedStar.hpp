// The star the player carries with the mouse in a shell workshop (model::HeldStar) and its drag
// sprite: picking a star off the shell, dropping it, giving it back to the stock. Every
// workshop goes through these so that the held star, the sprite and bMouseCaptured stay in step.
#pragma once

#include <cstdint>
#include <memory>

#include "model/common/Geometry.hpp"

namespace model {
class TSorbelStar;
class TSorbelTama;
class TStar;
}  // namespace model

namespace screens {

// Whether the open shell's size takes a star of this kind and size: it has a drawing rect there.
// A star that does not fit can be neither shown nor measured in the shell.
[[nodiscard]] bool FitsWorkShell(const model::TStar& star);

// The star becomes the held star; its drag sprite starts and moves to the cursor.
void CarryStar(std::unique_ptr<model::TStar> star);
// Takes the drag sprite off the screen; the held star stays held.
void EndCarryDrag();
// A star is held (with or without a sprite on the screen).
[[nodiscard]] bool IsCarrying();
// The held star goes back to the stock, the drag ends and the placement state becomes 0.
void GiveBackHeldStar();

enum class TPickResult {
    Nothing,  // no star under the point
    Refused,  // the star under the point does not fit the shell's size and stays
    Picked,   // the star is held now
};

// Takes the star under `local` (relative to the shell's centre) off the shell: it becomes the
// held star with its drag sprite, the placement state becomes its placement kind and the place
// point where it lay.
TPickResult PickStarAt(model::TSorbelTama& shell, model::TPoint local);

// Puts the held star onto the shell at `local` with the placement kind; on success the held star
// is the shell's now and its sprite is gone. A star that does not fit the shell's size is
// refused. Gives the placed star or null.
model::TSorbelStar* DropHeldStar(model::TSorbelTama& shell, model::TPoint local, uint8_t kind);

}  // namespace screens
