// The round-shell workshop's edits: clicks and double clicks on the shell, the clears the hub
// asks for, the size and finish button, and the orientation around a test launch.
#include <memory>

#include "model/assets/Asset.hpp"
#include "model/bridge/EngineBridge.hpp"
#include "model/common/SoundEffects.hpp"
#include "model/pictures/DragSprite.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "model/user/UserFolders.hpp"
#include "screens/master/MasterRoomForm.hpp"
#include "screens/shared/HubLink.hpp"
#include "screens/shared/TestLaunch.hpp"
#include "screens/shared/WorkshopState.hpp"
#include "screens/shellworkshops/CarriedStar.hpp"
#include "screens/shellworkshops/RingScroll.hpp"
#include "screens/shellworkshops/RoundShellWorkshop.hpp"
#include "screens/shellworkshops/WarimonoMentor.hpp"
#include "screens/shellworkshops/WorkshopLinks.hpp"

namespace screens {

namespace {

namespace links = shellworkshop;
using model::TSorbelStar;

// SlotIndexAt's zones in the single-layer view: inside the ring shown, outside it.
constexpr int32_t kZoneInside = 1;
constexpr int32_t kZoneOutside = 2;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Clicks.

void TForm1::AfterShellEdit() {
    // Both click handlers end here, so captions, palettes and the mentor follow the shell after a
    // refused drop too.
    UpdateCaptions();
    links::RefreshPalettes();
    mentor_->ShellRepainted();
}

void TForm1::DropRefused() {
    model::PlaySoundEffect(model::kSoundError);
    // Remembered for the next double click, which then only clears the refusal.
    model::SetPlaceState(model::kPlaceRefused);
}

void TForm1::imgSorbelTamaClick() {
    if (IsBusy()) return;
    if (links::TailEditorOpen()) {
        model::PlaySoundEffect(model::kSoundError);
        return;
    }
    const model::TPoint p = PressedLocal();
    // A held star is handled wherever the click fell, since a click beside the shell gives it
    // back.
    if (model::HeldStar) {
        ClickWithStar(p);
    } else {
        if (!Shell().IsInside(p)) return;  // nothing at all happens beside the shell
        ClickWithoutStar(p);
    }
    AfterShellEdit();
}

void TForm1::ClickWithStar(model::TPoint p) {
    if (!Shell().IsInside(p)) {
        GiveBackHeldStar();
        return;
    }
    // A null result leaves before the size button, the place state or the other stars are touched.
    if (DropHeldStar(Shell(), p, TSorbelStar::kFixed) == nullptr) {
        DropRefused();
        return;
    }
    EnableSizeButton();
    model::PlaySoundEffect(model::kSoundDrop);
    model::ClearPlaceState();
    Shell().FixAllStars();
    Repaint();
    ProcessMessagesBusy();
    SetSheafBtn();
    // Told last, so that the count includes the star just dropped.
    mentor_->StarPlaced(Shell().TotalStarCount());
}

void TForm1::ClickWithoutStar(model::TPoint p) {
    switch (PickStarAt(Shell(), p)) {
        case TPickResult::Picked:
            EnableSizeButton();
            model::PlaySoundEffect(model::kSoundPickUp);
            Repaint();
            model::MoveDragImage();
            SetSheafBtn();
            return;
        case TPickResult::Refused:
            model::PlaySoundEffect(model::kSoundError);
            return;
        case TPickResult::Nothing:
            break;
    }
    // A nonzero section view is the single-layer view. A click there that hits no star changes the
    // ring instead: inside the shown ring it goes to the next slot, outside it to the previous
    // one. PositionOf turns that ring into a scroll position, for example ring 5 into 3.
    if (Shell().GetSectionView() != 0) {
        const int32_t zone = Shell().SlotIndexAt(p);
        if (zone == kZoneInside || zone == kZoneOutside) {
            const int32_t ring = zone == kZoneInside ? Shell().NextSlot() : Shell().PrevSlot();
            SetSlotPosition(TRingScroll::PositionOf(ring));
        }
    }
    model::ClearPlaceState();
    Shell().FixAllStars();
}

void TForm1::imgSorbelTamaDblClick() {
    // Double clicks work only while all layers are shown. The flag keeps a second one out until
    // this one has ended.
    if (links::TailEditorOpen() || Shell().GetSectionView() != 0 || dblClickInProgress_) return;
    dblClickInProgress_ = true;
    links::SetHubEnabled(false);
    mentor_->DoubleClicked();
    const model::TPoint p = PressedLocal();
    if (model::HeldStar) {
        DblClickWithStar(p);
    } else {
        PickForDblClick(p);
    }
    AfterShellEdit();
    // Undoes the SetHubEnabled(false) above; the handlers in between return only to here, so the
    // hub is enabled again after refusals as well.
    links::SetHubEnabled(true);
    dblClickInProgress_ = false;
}

// Differs from ClickWithoutStar in that a pick leaves the size button and the sheaf buttons alone,
// and an empty spot never changes the ring.
void TForm1::PickForDblClick(model::TPoint p) {
    switch (PickStarAt(Shell(), p)) {
        case TPickResult::Picked:
            model::PlaySoundEffect(model::kSoundPickUp);
            Repaint();
            model::MoveDragImage();
            return;
        case TPickResult::Refused:
            model::PlaySoundEffect(model::kSoundError);
            return;
        case TPickResult::Nothing:
            model::ClearPlaceState();
            Shell().FixAllStars();
            return;
    }
}

// The place state decides what the held star is: a new star to drop, the seed of a fill to undo, a
// star just refused, or a placed star whose ring is to be filled. The first is dropped at p, while
// seeds go to the point given by LoadPlacePoint.
void TForm1::DblClickWithStar(model::TPoint p) {
    switch (model::GetPlaceState()) {
        case model::kPlaceNone: {
            if (DropHeldStar(Shell(), p, TSorbelStar::kByPlayer) == nullptr) {
                DropRefused();
                return;
            }
            model::PlaySoundEffect(model::kSoundDrop);
            model::ClearPlaceState();
            // The star went in as kByPlayer; this fixes it, so it is not left behind as the seed
            // of a fill.
            Shell().FixAllStars();
            Repaint();
            return;
        }
        case TSorbelStar::kByPlayer: {
            // The seed of a fill picked up: it goes back as a fixed star and the fill is undone.
            if (DropHeldStar(Shell(), LoadPlacePoint(), TSorbelStar::kFixed) == nullptr) {
                DropRefused();
                return;
            }
            model::ClearPlaceState();
            // Runs after the seed is back as kFixed, so the fill's stars are returned and the seed
            // stays.
            Shell().ReturnNewStars();
            Shell().FixAllStars();
            Repaint();
            return;
        }
        case model::kPlaceRefused:
            // Uses up this double click: the star remains in the hand, and a further one can try
            // again.
            model::ClearPlaceState();
            Shell().FixAllStars();
            return;
        default: {
            // A placed star picked up by the click: back as the seed, and its ring filled.
            TSorbelStar* seed = DropHeldStar(Shell(), LoadPlacePoint(), TSorbelStar::kByPlayer);
            if (seed == nullptr) {
                DropRefused();
                return;
            }
            model::PlaySoundEffect(model::kSoundSparkle);
            Repaint();
            // Settles the stars of earlier fills before the new ring is filled.
            Shell().FixAllStars();
            // FixAllStars has just fixed the seed along with the rest, so its kind has to be set
            // back after that call; in the opposite order the mark would be lost.
            seed->kind = TSorbelStar::kByPlayer;
            model::ClearPlaceState();
            // A seed without a star has nothing to copy, and its ring stays as it is.
            if (seed->star) (void)Shell().FillSlot(*seed->star);
            Repaint();
            SetSheafBtn();
            mentor_->RingFilled();
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// What the hub calls.

void TForm1::ClearShell() {
    Shell().DeleteAllLayers();
    Shell().ReturnTailStars();
    ShowKyokudoPicture();
    // Leaves the single-layer view, as the layer it showed has been deleted.
    ShowAllLayers();
    links::RefreshPalettes();
    SetSizeButtonMode(SizeButtonMode::Resize);
    btnSize->setEnabled(true);
    btnTest->setEnabled(false);
}

void TForm1::ClearSheaf() {
    // Has to come before currentLayer is reset below, since it deletes whichever layer is current.
    Shell().DeleteCurrentLayer();
    // The parts are reloaded only on leaving the single-layer view; with all layers shown they
    // already fit.
    if (Shell().GetSectionView() != 0) {
        Shell().SetSectionView(0);
        ReloadParts();
    }
    GroupSlotChange->hide();
    Shell().currentLayer = 0;
    Shell().SetSlotIndex(0);
    SetSheafBtn();
    sbNone->SetDown(true);
    Repaint();
    links::EnableHubSheafItems(false);
    links::RefreshPalettes();
    // Other layers may still hold stars, so the button's mode is decided anew: Finish if there are
    // some, Resize if the shell is now empty.
    SetSizeButtonMode(HasStars() ? SizeButtonMode::Finish : SizeButtonMode::Resize);
    btnSize->setEnabled(true);
    btnTest->setEnabled(HasStars());
}

void TForm1::ClearSlot() {
    Shell().ClearCurrentSlot();
    SetSheafBtn();
    Repaint();
    links::RefreshPalettes();
    // Only ever goes from Finish back to Resize, when the cleared ring held the last stars;
    // otherwise the mode is kept.
    if (SizeButtonFinishes() && !HasStars()) SetSizeButtonMode(SizeButtonMode::Resize);
    btnSize->setEnabled(true);
    btnTest->setEnabled(HasStars());
}

// ---------------------------------------------------------------------------------------------
// Size, finish, launch.

void TForm1::btnSizeClick() {
    // A carried star, an open tail editor or a running operation refuses the button before the
    // mentor is stopped or the mode looked at.
    if (IsBusy() || links::TailEditorOpen() || IsCarrying()) {
        model::PlaySoundEffect(model::kSoundError);
        return;
    }
    model::PlaySoundEffect(model::kSoundKnock);
    StopMentor();
    // In this mode the button never asks for a size and never finishes the shell; both branches
    // return.
    if (model::GameMode == model::TGameMode::ApprenticeTest) {
        // The apprentice test's button launches the shell for the master's appraisal.
        if (!HasStars()) {
            mentor_->NothingToLaunch();
            return;
        }
        LaunchForAppraisal();
        return;
    }
    if (SizeButtonFinishes()) {
        if (THubLink* hub = Hub()) hub->itemSaveAsClick();
        return;
    }
    const int32_t size = AskNewSize();
    if (size <= 0) return;
    // Compared before SetSize overwrites the old size. Choosing the same size again skips the new
    // layout below.
    const bool changed = size != Shell().size;
    Shell().SetSize(size);
    NewTamaSize = size;
    if (changed) {
        ArrangeDisplayGroup();
        // The mentor is hidden while the parts are exchanged and placed again once the picture has
        // the new size.
        mentor_->Hide();
        ReloadParts();
        Repaint();
        ShowCharges();
        mentor_->Place(size);
    }
    links::TellPaletteShellSize(size);
}

void TForm1::LaunchForAppraisal() {
    BeforeLaunch();
    // Stays 0 if the launch does not get as far as the callback, and the check below then leaves
    // out the master's verdict. The callback writes it by reference, so it is read only after
    // RunTestLaunch has returned.
    int32_t comment = 0;
    (void)RunTestLaunch(links::LaunchWindows(this), [&comment] {
        comment = model::bridge::CommentAndLaunchShell(model::WorkTama);
        return model::bridge::ShowOutcome::Shown;
    });
    // The view is put right before AfterLaunch flips the shell again.
    AfterLaunchView();
    AfterLaunch();
    // The master's verdict on the shell, by the appraisal's comment.
    if (comment < 1) return;
    TFormDemo room(this);
    room.ShowScene(2, comment);
    room.ShowModal();
}

void TForm1::FlipForStorage() { Shell().FlipForStorage(); }

// Flips the shell for the launch; AfterLaunch flips it a second time to turn it back, so the two
// must be called in pairs. One missing call would leave the shell being edited upside down.
void TForm1::BeforeLaunch() { FlipForStorage(); }

void TForm1::AfterLaunchView() {
    // After a launch from the single-layer view the workshop comes back with all layers shown.
    if (Shell().GetSectionView() != 0) ShowAllLayers();
}

void TForm1::AfterLaunch() { FlipForStorage(); }

}  // namespace screens
