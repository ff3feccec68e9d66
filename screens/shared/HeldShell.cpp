/*
 * Keeps one carried shell and its picture in globals and runs the drag sprite for them. CarryShell
 * takes ownership, and TakeHeldShell ends the drag, drops the picture and moves the shell out,
 * after which nothing is carried.
 */
#include "screens/shared/HeldShell.hpp"

#include "model/pictures/DragSprite.hpp"
#include "model/pictures/PictureLoading.hpp"
#include "model/programmes/ProgramSorbel.hpp"
#include "model/shells/SorbelTama.hpp"
#include "model/user/UserFolders.hpp"
#include "screens/shared/WorkshopState.hpp"

namespace screens {

QImage HeldTamaPicture;

void CarryShell(std::unique_ptr<model::TSorbelTama> shell, const QImage& picture) {
    HeldTama = std::move(shell);
    HeldTamaPicture = picture;
    // Both globals are already stored, so a shell without a picture is still carried, only without
    // a sprite.
    if (!HeldTama || picture.isNull()) return;
    model::BeginDragImage(picture);
    model::MoveDragImage();
    // Read back from the drag itself, so the flag is set only if the drag did start.
    bMouseCaptured = model::IsDragActive();
}

void EndShellDrag() {
    if (model::IsDragActive()) model::EndDragImage();
    bMouseCaptured = false;
}

QImage MarkerPicture(model::TSorbelTama& shell) {
    return model::LoadBmp(model::ProgramFilePath(model::MarkerFile(shell)));
}

std::unique_ptr<model::TSorbelTama> TakeHeldShell() {
    EndShellDrag();
    HeldTamaPicture = QImage();
    return std::move(HeldTama);
}

}  // namespace screens
