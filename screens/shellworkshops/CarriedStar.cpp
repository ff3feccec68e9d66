/*
 * Moves a star between a shell, the player's hand and the stock, with model::HeldStar as its owner
 * while it is carried. PickStarAt takes it off the shell and hands it to CarryStar, which starts
 * the sprite; DropHeldStar or GiveBackHeldStar ends the carrying.
 */
#include "screens/shellworkshops/CarriedStar.hpp"

#include "model/pictures/DragSprite.hpp"
#include "model/shells/DragStar.hpp"
#include "model/shells/ShellAssetLink.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "model/shells/SorbelTama.hpp"
#include "screens/shared/WorkshopState.hpp"

namespace screens {

bool FitsWorkShell(const model::TStar& star) {
    const model::TRect r = model::WorkStarRect(star, 0);
    return model::RectWidth(r) > 0 && model::RectHeight(r) > 0;
}

void CarryStar(std::unique_ptr<model::TStar> star) {
    model::HeldStar = std::move(star);
    // A null star leaves nothing held and starts no drag.
    if (!model::HeldStar) return;
    model::BeginDragStar(model::HeldStar.get());
    model::MoveDragImage();
    // Follows the real state of the drag, so it stays false if no sprite could be started.
    bMouseCaptured = model::IsDragActive();
}

void EndCarryDrag() {
    model::EndDragImage();
    bMouseCaptured = false;
}

bool IsCarrying() { return model::HeldStar != nullptr || model::IsDragActive(); }

void GiveBackHeldStar() {
    EndCarryDrag();
    if (model::HeldStar) model::AssetPutBackStar(std::move(model::HeldStar));
    model::ClearPlaceState();
}

TPickResult PickStarAt(model::TSorbelTama& shell, model::TPoint local) {
    // Checked before PickStar, which would already take the star off the shell.
    if (const model::TSorbelStar* under = shell.StarAt(local);
        under != nullptr && under->star && !FitsWorkShell(*under->star)) {
        return TPickResult::Refused;
    }
    model::TPoint point;
    uint8_t kind = 0;
    std::unique_ptr<model::TStar> star = shell.PickStar(local, point, kind);
    if (!star) return TPickResult::Nothing;
    model::SetPlaceState(kind);
    SavePlacePoint(point);
    CarryStar(std::move(star));
    return TPickResult::Picked;
}

model::TSorbelStar* DropHeldStar(model::TSorbelTama& shell, model::TPoint local, uint8_t kind) {
    if (!model::HeldStar || !FitsWorkShell(*model::HeldStar)) return nullptr;
    model::TSorbelStar* placed = shell.PutStar(model::HeldStar, local, kind);
    // If the shell gives null, the drag is left running.
    if (placed != nullptr) {
        model::HeldStar.reset();  // already moved into the shell's list
        EndCarryDrag();
    }
    return placed;
}

}  // namespace screens
