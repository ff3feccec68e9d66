// The workshop's editing: clicks on the grid by holding mode, the tools, the rubber band, the
// fire-time line, the view and undo. Saving and the test launch: SetPieceSave.cpp.
#include "screens/setpieceworkshop/SetPieceWorkshop.hpp"

#include <cstdio>

#include "model/common/SoundEffects.hpp"
#include "model/pictures/DragSprite.hpp"
#include "model/pictures/PictureLoading.hpp"
#include "model/pictures/Raster.hpp"
#include "model/shells/ShellGeometry.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "model/stars/Star.hpp"
#include "model/user/UserFolders.hpp"

namespace screens::setpiece {

namespace {

QImage LoadPart(const std::string& name) { return model::LoadBmp(model::PartsPicturePath(name)); }

model::TPoint ToModel(QPoint p) { return {p.x(), p.y()}; }
QPoint ToQt(model::TPoint p) { return {p.x, p.y}; }

}  // namespace

TShikakeWorkshop::TShikakeWorkshop(TShikakeHost& host) : host_(host) {}

TShikakeWorkshop::~TShikakeWorkshop() = default;

void TShikakeWorkshop::MakeSorbel() {
    work_ = std::make_unique<model::TShikakeSorbelWork>();
    work_->Draw();
    // CheckSaveSorbel asks about saving only when this is 2, so an untouched new piece closes
    // without a question.
    changed_ = 0;
    UpdateButtons();
    host_.RefreshPalettes();
    host_.PaintImage();
}

// Takes over the piece, or starts an empty one when given null. Fire times are recalculated before
// drawing, so an opened piece does not begin with stale ones.
void TShikakeWorkshop::EditSorbel(std::unique_ptr<model::TShikakeSorbelWork> work) {
    if (!work) return MakeSorbel();
    work_ = std::move(work);
    work_->RecalcFireTime();
    work_->Draw();
    // An opened piece counts as changed from the outset: if it has stars, closing it goes through
    // the save question even without an edit.
    changed_ = 2;
    UpdateButtons();
    // This has to follow UpdateButtons, which has just switched the finish button on for a piece
    // with vertices. The button stays off until the next UpdateButtons, normally after the first
    // edit.
    kanseiEnabled_ = false;
    host_.SyncControls();
    host_.RefreshPalettes();
    host_.PaintImage();
}

void TShikakeWorkshop::EditDone() {
    changed_ = 2;
    UpdateButtons();
}

// Finishing and testing need at least one vertex; recalculating needs a piece whose fire times are
// out of date. A missing piece switches all three off.
void TShikakeWorkshop::UpdateButtons() {
    const bool hasVertex = work_ && work_->VertexCount() > 0;
    kanseiEnabled_ = hasVertex;
    testEnabled_ = hasVertex;
    recalcEnabled_ = work_ && work_->IsModified();
    host_.SyncControls();
}

// --- the rubber band

std::vector<QPoint> TShikakeWorkshop::BandStarts() const {
    std::vector<QPoint> starts;
    if (!work_ || oldVertex_ == RET_NONE) return starts;
    auto screenOf = [this](int32_t v) {
        return host_.GridToScreen(ToQt(work_->GetVertexPoint(v)));
    };
    // Placing stars and drawing fuses both pull a single line, from the last vertex of the chain
    // to the cursor.
    if (bringItem_ == kHoldStar || bringItem_ == kHoldFuse) {
        starts.push_back(screenOf(oldVertex_));
    } else if (bringItem_ == kHoldLifted) {
        // A lifted star pulls one line from each neighbour, so a star joined to three others shows
        // three lines meeting at the cursor.
        for (const int32_t n : work_->GetNeighbours(oldVertex_)) starts.push_back(screenOf(n));
    }
    return starts;
}

// The lines drawn are remembered, so erasing removes exactly them even after the selection or
// the view changed. A band already drawn where it belongs is left as it is: every mouse move
// comes here, often more than once.
void TShikakeWorkshop::DrawBand() {
    std::vector<std::pair<QPoint, QPoint>> next;
    const QPoint cursor = host_.CursorPos();
    for (const QPoint start : BandStarts()) next.emplace_back(start, cursor);
    if (next == band_) return;
    // Drawing the same line twice with XOR cancels it, so the old lines are drawn once more to
    // remove them before the new ones go on.
    for (const auto& [a, b] : band_) host_.XorLine(a, b);
    band_ = std::move(next);
    for (const auto& [a, b] : band_) host_.XorLine(a, b);
}

void TShikakeWorkshop::EraseBand() {
    for (const auto& [a, b] : band_) host_.XorLine(a, b);
    // The list has to be emptied with the lines, or the next erase would XOR them back in.
    band_.clear();
}

// --- mouse over the grid

void TShikakeWorkshop::LargeImageMouseMove(QPoint grid) {
    // LargeImageClick gets no position of its own and acts on this point, so every move over the
    // grid has to store it.
    lastGridPoint_ = grid;
    model::MoveDragImage();
    DrawBand();
    if (!model::HeldStar) ShowFireTime(grid);
}

void TShikakeWorkshop::FormMouseMove() {
    model::MoveDragImage();
    DrawBand();
}

// Builds the line afresh for the vertex under the point; where there is none it stays empty and
// hidden. The modified state is tested before the stored time, since an edit makes that time
// unreliable.
void TShikakeWorkshop::ShowFireTime(QPoint grid) {
    TFireTimeLine line;
    const int32_t v = work_ ? work_->HitVertex(ToModel(grid)) : -1;
    if (v >= 0) {
        line.shown = true;
        const model::TFireTime t = work_->GetFireTime(v);
        if (work_->IsModified()) {
            line.label3 = "この仕掛花火は";
            line.label5 = "再計算が必要です。";
        } else if (t != model::kNoFireTime) {
            line.label3 = "この星には";
            char seconds[32];
            // Ticks are divided as a double to keep the fraction: one and a half times
            // kFireTicksPerSecond gives "1.5".
            std::snprintf(seconds, sizeof seconds, "%.1f",
                          t / static_cast<double>(model::kFireTicksPerSecond));
            line.fireTime = seconds;
            line.fireTimeShown = true;
            line.label5 = "秒後に火が付きます。";
        } else {
            line.label3 = "この星には";
            line.label5 = "火が付きません。";
        }
    }
    // Every mouse move over the grid comes here: the controls follow only a changed line.
    if (line == fireTimeLine_) return;
    fireTimeLine_ = line;
    host_.SyncControls();
}

void TShikakeWorkshop::HideFireTime() {
    fireTimeLine_ = {};
    host_.SyncControls();
}

// --- clicks on the grid

void TShikakeWorkshop::LargeImageClick() {
    if (!work_) return;
    const QPoint p = lastGridPoint_;
    // A negative number means the click hit no vertex; each of the handlers below deals with that
    // case itself.
    const int32_t v = work_->HitVertex(ToModel(p));
    switch (bringItem_) {
        case kHoldNothing:
            ClickWithNone(v);
            break;
        case kHoldStar:
            ClickWithStar(v, p);
            break;
        case kHoldFuse:
            ClickWithDoukasen(v);
            break;
        case kHoldFire:
            ClickWithFire(v);
            break;
        case kHoldLifted:
            ClickWithStarOnSorbel(v, p);
            break;
        default:
            break;
    }
}

void TShikakeWorkshop::ClickWithNone(int32_t v) {
    if (v < 0) return;
    // An ignition point comes off before its star: the first click lifts the point, and only once
    // it is gone does a click lift the star.
    if (work_->isSetChakkaten(v)) {
        PickUpChakkaten(v);
    } else {
        PickUpStar(v);
    }
}

void TShikakeWorkshop::ClickWithStar(int32_t v, QPoint p) {
    // Empty ground takes a copy of the held star. A vertex clicked with no chain open starts one,
    // and with a chain open it is joined to the chain's end.
    if (v < 0) {
        PutStar(p);
    } else if (oldVertex_ == RET_NONE) {
        model::PlaySoundEffect(model::kSoundDrop);
        oldVertex_ = v;
    } else {
        ClickOnChain(v);
    }
}

void TShikakeWorkshop::ClickWithDoukasen(int32_t v) {
    if (v < 0) return;
    if (oldVertex_ == RET_NONE) {
        LinkStart(v);
    } else {
        ClickOnChain(v);
    }
}

// Joins the chain's end to the clicked vertex, or changes the fuse between them if they are linked
// already. Clicking the end itself, or a neighbour whose fuse has the current type, neither edits
// the piece nor moves the chain on.
void TShikakeWorkshop::ClickOnChain(int32_t v) {
    if (v == oldVertex_) return;
    if (!work_->IsLinked(oldVertex_, v)) {
        LinkStar(v);
        return;
    }
    const int32_t side = work_->GetSideNo(v, oldVertex_);
    if (side < 0 || work_->GetSideType(side) == fuseType_) return;
    reLinkStar(v, side, fuseType_);
}

void TShikakeWorkshop::ClickWithFire(int32_t v) {
    if (v < 0) return;
    // Setting the same delay again would change nothing, so the click is ignored and the tool
    // stays in hand.
    if (work_->isSetChakkaten(v) && work_->Getchakkaten(v) == ignitionDelay_) return;
    SetChakkaten(v);
}

void TShikakeWorkshop::ClickWithStarOnSorbel(int32_t v, QPoint p) {
    // A click on another star is ignored and the lifted one stays in hand. Its own vertex counts
    // as free ground, so a star can be shifted by a small step.
    if (v < 0 || v == oldVertex_) MoveStar(oldVertex_, p);
}

void TShikakeWorkshop::LargeImageRightDown() {
    switch (bringItem_) {
        case kHoldStar:
            if (oldVertex_ == RET_NONE) {
                // The mode is not reset here: HeldStarChanged does that when it is told the star
                // is gone.
                host_.ReturnHeldStar();
            } else {
                EraseBand();
                oldVertex_ = RET_NONE;  // the star stays held; the next one starts a new chain
            }
            break;
        case kHoldFuse:
            model::EndDragImage();
            EraseBand();
            bringItem_ = kHoldNothing;
            oldVertex_ = RET_NONE;
            break;
        case kHoldFire:
            // An ignition point lifted from a vertex stays removed.
            model::EndDragImage();
            bringItem_ = kHoldNothing;
            oldVertex_ = RET_NONE;
            break;
        case kHoldLifted:
            // Lifting only left the vertex out of the picture, so drawing it again is enough to
            // cancel. The piece was not altered, and changed_ stays as it is.
            work_->DrawOne(oldVertex_);
            EraseBand();
            host_.PaintImage();
            model::EndDragImage();
            model::HeldStar.reset();
            oldVertex_ = RET_NONE;
            bringItem_ = kHoldNothing;
            UpdateButtons();
            break;
        default:
            break;
    }
}

void TShikakeWorkshop::FormClick() {
    EraseBand();
    if (bringItem_ == kHoldStar || bringItem_ == kHoldLifted) {
        host_.ReturnHeldStar();
    } else if (bringItem_ == kHoldFuse || bringItem_ == kHoldFire) {
        // oldVertex_ may keep its value here: BandStarts gives no lines for an empty hand, and
        // taking the next tool or star sets it anew.
        bringItem_ = kHoldNothing;
        model::EndDragImage();
    }
}

// Follows the star in hand. Losing a carried star ends the chain, losing a lifted one takes its
// vertex out of the piece, and gaining one replaces an empty hand or a tool. Other combinations
// are ignored.
void TShikakeWorkshop::HeldStarChanged(const model::TStar* star) {
    if (star == nullptr && bringItem_ == kHoldStar) {
        EraseBand();
        oldVertex_ = RET_NONE;
        bringItem_ = kHoldNothing;
        host_.RepaintWarehouse();
        host_.PaintImage();
    } else if (star == nullptr && bringItem_ == kHoldLifted) {
        // The vertex is deleted only now, because until the star is handed over a right click can
        // still put it back.
        MoveOutStar(oldVertex_);
        host_.RepaintWarehouse();
        host_.PaintImage();
    } else if (star != nullptr &&
               (bringItem_ == kHoldNothing || bringItem_ == kHoldFuse || bringItem_ == kHoldFire)) {
        EraseBand();
        oldVertex_ = RET_NONE;
        bringItem_ = kHoldStar;
    }
}

// --- edit operations

void TShikakeWorkshop::PutStar(QPoint p) {
    if (!model::HeldStar || !work_) return;
    model::PlaySoundEffect(model::kSoundDrop);
    // oldVertex_ is RET_NONE for the first star of a chain, otherwise the vertex to join. The
    // piece gets its own copy, as HeldStar is needed for the next click.
    const int32_t v = work_->AddStar(oldVertex_, std::make_unique<model::TStar>(*model::HeldStar),
                                     p.x(), p.y(), fuseType_);
    EraseBand();
    oldVertex_ = v;  // the star stays held: the next click places another copy joined to this one
    model::EndDragImage();
    host_.RefreshPalettes();
    host_.PaintImage();
    SetDragStar(model::HeldStar.get());
    // The first star of an empty piece receives the ignition point by itself, with the delay now
    // set, and its fire time is worked out at once. The second paint shows the result. This
    // happens again if undo has emptied the piece.
    if (work_->VertexCount() == 1) {
        work_->SetChakkaten(v, ignitionDelay_);
        work_->RecalcFireTime();
        host_.PaintImage();
    }
    DrawBand();  // the band leaves the new star at once, not only at the next move
    EditDone();
}

void TShikakeWorkshop::LinkStar(int32_t ClickVertex) {
    model::PlaySoundEffect(model::kSoundDrop);
    (void)work_->LinkVertex(oldVertex_, ClickVertex, fuseType_);
    // The band is taken off before the chain's end moves and the picture is repainted, so DrawBand
    // starts from an empty list.
    EraseBand();
    oldVertex_ = ClickVertex;
    host_.PaintImage();
    DrawBand();
    EditDone();
}

// Changes the type of an existing fuse in place and adds none; the chain then goes on from the
// clicked vertex.
void TShikakeWorkshop::reLinkStar(int32_t ClickVertex, int32_t DesSide, int32_t ASideType) {
    work_->SetSideType(DesSide, ASideType);
    model::PlaySoundEffect(model::kSoundDrop);
    EraseBand();
    oldVertex_ = ClickVertex;
    host_.PaintImage();
    DrawBand();
    EditDone();
}

// Only selects where the chain begins. The piece is unchanged, so EditDone is not called.
void TShikakeWorkshop::LinkStart(int32_t ClickVertex) {
    model::PlaySoundEffect(model::kSoundDrop);
    oldVertex_ = ClickVertex;
    DrawBand();
}

void TShikakeWorkshop::HideVertex(int32_t v) {
    work_->DrawExceptOne(v);
    host_.PaintImage();
}

// Puts a copy of the star in hand while the vertex and its fuses stay in the piece, merely hidden.
// MoveStar, MoveOutStar or a right click settles what becomes of them.
void TShikakeWorkshop::PickUpStar(int32_t ClickVertex) {
    const std::shared_ptr<model::TStar> star = work_->GetVertexStar(ClickVertex);
    if (!star) return;
    model::PlaySoundEffect(model::kSoundPickUp);
    model::HeldStar = std::make_unique<model::TStar>(*star);
    HideVertex(ClickVertex);
    // The mode and the vertex have to be set before DrawBand, which reads both to find the
    // neighbours.
    bringItem_ = kHoldLifted;
    oldVertex_ = ClickVertex;
    UpdateButtons();
    SetDragStar(model::HeldStar.get());
    DrawBand();
}

void TShikakeWorkshop::MoveStar(int32_t Vertex, QPoint p) {
    EraseBand();
    (void)work_->MoveVertex(Vertex, p.x(), p.y());
    model::PlaySoundEffect(model::kSoundDrop);
    bringItem_ = kHoldNothing;
    oldVertex_ = RET_NONE;
    model::EndDragImage();
    host_.PaintImage();
    // The carried copy is dropped without going back to the warehouse, since the piece still owns
    // the star that was moved.
    model::HeldStar.reset();
    EditDone();  // the fire times wait for 再計算
}

void TShikakeWorkshop::MoveOutStar(int32_t Vertex) {
    EraseBand();
    (void)work_->DeleteVertex(Vertex);  // the star it gives back is freed
    bringItem_ = kHoldNothing;
    model::HeldStar.reset();  // the warehouse has taken the held copy already
    // The vertex numbers above it moved down: no selection may point at one of them.
    oldVertex_ = RET_NONE;
    host_.RefreshPalettes();
    host_.PaintImage();
    EditDone();
}

void TShikakeWorkshop::PickUpChakkaten(int32_t ClickVertex) {
    // Unlike a lifted star, the point leaves the piece at once, and putting the tool away does not
    // bring it back.
    work_->ReSetChakkaten(ClickVertex);
    bringItem_ = kHoldFire;
    oldVertex_ = ClickVertex;
    host_.PaintImage();
    const QImage fire = LoadPart("cu_Fire.bmp");
    if (fire.isNull()) return;
    model::BeginDragImage(fire);
    model::MoveDragImage();
    EditDone();
}

void TShikakeWorkshop::SetChakkaten(int32_t ClickVertex) {
    model::PlaySoundEffect(model::kSoundDrop);
    work_->SetChakkaten(ClickVertex, ignitionDelay_);
    // One click uses the tool up: setting another point means taking the fire tool again.
    bringItem_ = kHoldNothing;
    oldVertex_ = RET_NONE;
    model::EndDragImage();
    host_.PaintImage();
    EditDone();  // the fire times wait for 再計算
}

// Drags the star's picture 1 at the size it has in a shell of kSetPieceCarryShellSize. A null
// star, an empty rectangle or a missing picture leaves the current drag image alone.
void TShikakeWorkshop::SetDragStar(model::TStar* star) {
    if (star == nullptr) return;
    const model::TRect r = model::StarRectInTama(model::kSetPieceCarryShellSize, star, 1, false);
    const int w = model::RectWidth(r);
    const int h = model::RectHeight(r);
    const QImage& side = star->GetPicture(1);
    if (w <= 0 || h <= 0 || side.isNull()) return;
    // The picture is stretched to exactly w by h. The fast mode takes source pixels unblended, so
    // no mixed colours appear along the edges.
    model::BeginDragImage(
        model::To24Bit(side).scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    model::MoveDragImage();
}

// --- tools

void TShikakeWorkshop::DropTool() {
    // HeldStar is not touched here; both tool buttons return early while a star is held.
    model::EndDragImage();
    EraseBand();
    bringItem_ = kHoldNothing;
    oldVertex_ = RET_NONE;
}

// Works as a switch for the fuse tool: a second click puts it away. With the fire tool in hand it
// does nothing.
void TShikakeWorkshop::BtnDoukasenClick() {
    if (model::HeldStar) return;
    if (bringItem_ == kHoldFuse) {
        DropTool();
    } else if (bringItem_ == kHoldNothing) {
        TakeFuseTool();
    }
}

void TShikakeWorkshop::TakeFuseTool() {
    model::PlaySoundEffect(model::kSoundChime);
    model::EndDragImage();
    // pen0 slow, pen1 medium, pen2 fast; a missing picture leaves the tool without a cursor.
    const QImage pen = LoadPart("pen" + std::to_string(fuseType_ - 1) + ".bmp");
    if (!pen.isNull()) {
        model::BeginDragImage(pen);
        model::MoveDragImage();
    }
    oldVertex_ = RET_NONE;
    bringItem_ = kHoldFuse;
}

// Unlike the fuse button, this one puts away either tool: with the fuse in hand, one click drops
// it and the next takes the fire.
void TShikakeWorkshop::BtnFireClick() {
    if (model::HeldStar) return;
    if (bringItem_ == kHoldNothing) {
        TakeFireTool();
    } else if (bringItem_ == kHoldFuse || bringItem_ == kHoldFire) {
        DropTool();
    }
}

void TShikakeWorkshop::TakeFireTool() {
    const QImage fire = LoadPart("cu_Fire.bmp");
    // The picture is checked before anything else happens. Without it there is no sound and the
    // hand stays empty, whereas the fuse tool works without a cursor.
    if (fire.isNull()) return;
    model::PlaySoundEffect(model::kSoundChime);
    model::BeginDragImage(fire);
    model::MoveDragImage();
    oldVertex_ = RET_NONE;
    bringItem_ = kHoldFire;
}

void TShikakeWorkshop::btnLineSelectClick(int32_t fuseType) {
    // Values outside the range are ignored, because fuseType_ - 1 becomes part of the pen
    // picture's file name.
    if (fuseType >= kFuseSlow && fuseType <= kFuseFast) fuseType_ = fuseType;
}

void TShikakeWorkshop::FireEditChange(int32_t seconds) {
    // The delay is kept in ticks, so 3 seconds become 3 * kFireTicksPerSecond. Points already set
    // keep theirs; the new value applies to the next one set.
    ignitionDelay_ = seconds * model::kFireTicksPerSecond;
}

// --- undo and clear

void TShikakeWorkshop::UndoStar() {
    // A lifted star's vertex may be the one undo takes, or be renumbered under it.
    if (!work_ || bringItem_ == kHoldLifted) {
        model::PlaySoundEffect(model::kSoundError);
        return;
    }
    EraseBand();
    (void)work_->Undo();  // the star it gives back is freed
    // The highest-numbered vertex left becomes the chain's end: with 4 vertices that is number 3,
    // and with none there is no chain.
    oldVertex_ = work_->VertexCount() > 0 ? work_->VertexCount() - 1 : RET_NONE;
    model::EndDragImage();
    host_.RefreshPalettes();
    host_.PaintImage();
    SetDragStar(model::HeldStar.get());
    DrawBand();
    EditDone();
}

void TShikakeWorkshop::ClearAll() {
    if (model::HeldStar) return;
    EraseBand();
    work_ = std::make_unique<model::TShikakeSorbelWork>();
    work_->Draw();
    host_.RefreshPalettes();
    oldVertex_ = RET_NONE;
    // A cleared piece counts as unchanged, so closing right after this asks nothing.
    changed_ = 0;
    zoomOutEnabled_ = false;
    zoomInEnabled_ = true;
    UpdateButtons();
    host_.PaintImage();
}

// --- view

void TShikakeWorkshop::ViewButtonClick(int btnType) {
    if (!work_) return;
    model::PlaySoundEffect(model::kSoundClick);
    // Type 0 zooms in by shrinking the part of the grid that is drawn; other values zoom out. A
    // false result switches that direction off, while the opposite one is switched on whatever the
    // result.
    if (btnType == 0) {
        if (!work_->ShrinkDrawRect()) zoomInEnabled_ = false;
        zoomOutEnabled_ = true;
    } else {
        if (!work_->ExpandDrawRect()) zoomOutEnabled_ = false;
        zoomInEnabled_ = true;
    }
    host_.SyncControls();
    host_.PaintImage();
    DrawBand();
}

void TShikakeWorkshop::ScrollView(int32_t left, int32_t top) {
    if (!work_) return;
    // Only the corner moves, and the size is carried over so that the zoom stays the same: a view
    // 200 wide scrolled to left 50 ends at right 250.
    const model::TRect view = work_->GetRect();
    const int32_t w = view.right - view.left;
    const int32_t h = view.bottom - view.top;
    work_->SetRect({left, top, left + w, top + h});
    host_.PaintImage();
}

void TShikakeWorkshop::BtnRecalcClick() {
    if (!work_) return;
    // The workshop is disabled before the wait message appears and enabled only after the message
    // is replaced by an empty one, so it takes no input during the calculation.
    host_.SetWorkshopEnabled(false);
    host_.ShowWaitMessage("着火時刻の再計算を行っています。");
    work_->RecalcFireTime();
    host_.PaintImage();
    host_.ShowWaitMessage({});
    host_.SetWorkshopEnabled(true);
    // Set directly rather than through UpdateButtons, which would also switch the finish button on
    // for a piece that was only opened. A recalculation is not an edit, so changed_ is left alone.
    recalcEnabled_ = false;
    host_.SyncControls();
}

}  // namespace screens::setpiece
