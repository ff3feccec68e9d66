// The shell the player carries from the shell-warehouse palette onto the programme chart, or
// picks off the chart again (screens::HeldTama), with its drag picture: the marker picture that
// becomes the picture of the programme entry made from it.
#pragma once

#include <QImage>
#include <memory>

namespace model {
class TSorbelTama;
}

namespace screens {

// The drag picture of the carried shell (null while none is carried).
extern QImage HeldTamaPicture;

// The shell becomes the carried one with its picture; the drag sprite starts and moves to the
// cursor when the picture is not null.
void CarryShell(std::unique_ptr<model::TSorbelTama> shell, const QImage& picture);
// Takes the drag sprite off the screen; the shell stays carried.
void EndShellDrag();
// The marker picture of a shell's launch ("Data\Bmp\Program\" tama_, tutu_ or sikake).
[[nodiscard]] QImage MarkerPicture(model::TSorbelTama& shell);
// Gives up the carried shell (and its picture) to the caller; the drag ends.
[[nodiscard]] std::unique_ptr<model::TSorbelTama> TakeHeldShell();

}  // namespace screens
