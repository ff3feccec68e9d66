// A star carried with the drag sprite: its picture is sized as it lies in the open shell.
#pragma once

namespace model {

class TStar;

// Starts a drag (BeginDragImage) with the star's front picture stretched to its rect inside the
// open shell (WorkTamaSize), or to its own rect when no shell is open. Nothing for a null star,
// an empty rect or a star without a picture.
void BeginDragStar(TStar* star);

}  // namespace model
