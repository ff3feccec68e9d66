// The set-piece workshop "仕掛花火作業場" without its widgets: the set piece being edited, what the
// player holds (a warehouse star, the fuse tool, the ignition-point tool or a star lifted from the
// set piece), the chain of the next fuse, the rubber band, the zoomed view, the fire-time line,
// the test launch and the save into the shell warehouse. Points are points of the grid image.
//
// Holding modes (BringItem):
//   0 nothing; 1 a warehouse star (HeldStar is the warehouse's); 2 the fuse tool; 3 the
//   ignition-point tool; 4 a star lifted from the set piece (HeldStar is a copy of its star).
#pragma once

#include <QPoint>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/setpiece/ShikakeSorbelWork.hpp"
#include "screens/setpieceworkshop/SetPieceWorkshopHost.hpp"

namespace model {
class TStar;
}

namespace screens::setpiece {

inline constexpr int32_t RET_NONE = -1;

enum : uint8_t {
    kHoldNothing = 0,
    kHoldStar = 1,
    kHoldFuse = 2,
    kHoldFire = 3,
    kHoldLifted = 4,
};

// Fuse types: the speed of the fuse the next link gets.
enum : int32_t { kFuseSlow = 1, kFuseMedium = 2, kFuseFast = 3 };

// Results of CheckSaveSorbel and ConfirmUnlitStars.
enum : int { kGoOn = 1, kKeep = 2 };

// The fire-time line under the grid (Label3, LabelFireTime, Label5).
struct TFireTimeLine {
    bool shown = false;
    std::string label3;
    bool fireTimeShown = false;
    std::string fireTime;  // seconds with one decimal
    std::string label5;

    bool operator==(const TFireTimeLine&) const = default;
};

class TShikakeWorkshop {
  public:
    explicit TShikakeWorkshop(TShikakeHost& host);
    ~TShikakeWorkshop();
    TShikakeWorkshop(const TShikakeWorkshop&) = delete;
    TShikakeWorkshop& operator=(const TShikakeWorkshop&) = delete;

    // --- called by other screens
    // A new, empty set piece.
    void MakeSorbel();
    // Takes over a set piece loaded by the hub; it counts as changed from the start.
    void EditSorbel(std::unique_ptr<model::TShikakeSorbelWork> work);
    // The star warehouse or the star-info palette took up a star (HeldStar) or dropped it (null).
    void HeldStarChanged(const model::TStar* star);
    // 1 go on closing, 2 keep the workshop. Saves into the shell warehouse when the player says so.
    int CheckSaveSorbel();
    // Takes the last vertex away ("倉庫に一つ戻す", Ctrl+Z); refused while a star is lifted.
    void UndoStar();
    // A new empty set piece in place of the work, without a question; nothing while a star is held.
    void ClearAll();

    // --- the player's actions
    void LargeImageMouseMove(QPoint grid);
    // A left click on the grid at the last mouse position over it.
    void LargeImageClick();
    // The right button pressed on the grid.
    void LargeImageRightDown();
    // The mouse moved over the form or one of its controls outside the grid.
    void FormMouseMove();
    // A click beside the grid (also the right button released over the form).
    void FormClick();
    void BtnDoukasenClick();
    void BtnFireClick();
    // A fuse-type radio button: the type of the fuses linked from now on.
    void btnLineSelectClick(int32_t fuseType);
    void FireEditChange(int32_t seconds);
    // 0 拡大 (zoom in), 1 縮小 (zoom out).
    void ViewButtonClick(int btnType);
    // The view's top-left corner moves to the scroll bars' positions.
    void ScrollView(int32_t left, int32_t top);
    void BtnRecalcClick();
    void btnTestClick();
    void btnKanseiClick();
    // The window's close: refused while a star is held, otherwise handed to the hub.
    void FormCloseQuery();
    // The workshop goes away: working copies and engine files are removed.
    void FormDestroy();

    // --- edit operations
    void PutStar(QPoint p);
    void LinkStar(int32_t ClickVertex);
    void reLinkStar(int32_t ClickVertex, int32_t DesSide, int32_t ASideType);
    void LinkStart(int32_t ClickVertex);
    void PickUpStar(int32_t ClickVertex);
    void MoveStar(int32_t Vertex, QPoint p);
    void MoveOutStar(int32_t Vertex);
    void PickUpChakkaten(int32_t ClickVertex);
    void SetChakkaten(int32_t ClickVertex);
    void TakeFuseTool();
    void TakeFireTool();
    // 1 when every vertex gets fire, else the player's choice: 2 Abort, 1 Ignore.
    int ConfirmUnlitStars();
    // Writes the working copy, runs the show and cleans up; an unnamed set piece flies as
    // "$shikake" and gets its empty name back whatever happens.
    model::bridge::ShowOutcome FireShikake(model::TShikakeSorbelWork& piece);

    void DrawBand();
    void EraseBand();
    void ShowFireTime(QPoint grid);
    // The fire-time line goes until the mouse next points at a vertex.
    void HideFireTime();
    void UpdateButtons();

    // --- state
    [[nodiscard]] model::TShikakeSorbelWork* Work() const { return work_.get(); }
    [[nodiscard]] int32_t OldVertex() const { return oldVertex_; }
    [[nodiscard]] uint8_t BringItem() const { return bringItem_; }
    [[nodiscard]] int32_t IgnitionDelay() const { return ignitionDelay_; }
    [[nodiscard]] uint8_t Changed() const { return changed_; }
    [[nodiscard]] bool Finishing() const { return finishing_; }
    [[nodiscard]] const TFireTimeLine& FireTimeLine() const { return fireTimeLine_; }
    [[nodiscard]] bool KanseiEnabled() const { return kanseiEnabled_; }
    [[nodiscard]] bool TestEnabled() const { return testEnabled_; }
    [[nodiscard]] bool RecalcEnabled() const { return recalcEnabled_; }
    [[nodiscard]] bool ZoomInEnabled() const { return zoomInEnabled_; }
    [[nodiscard]] bool ZoomOutEnabled() const { return zoomOutEnabled_; }

  private:
    void EditDone();
    void ClickWithNone(int32_t v);
    void ClickWithStar(int32_t v, QPoint p);
    void ClickWithDoukasen(int32_t v);
    // Modes 1 and 2 with a selected vertex: link, relink or nothing.
    void ClickOnChain(int32_t v);
    void ClickWithFire(int32_t v);
    void ClickWithStarOnSorbel(int32_t v, QPoint p);
    void DropTool();
    void SetDragStar(model::TStar* star);
    void HideVertex(int32_t v);
    [[nodiscard]] std::vector<QPoint> BandStarts() const;
    // The save dialog and the save itself (steps 5 to 11 of CheckSaveSorbel).
    int SaveThroughDialog();

    TShikakeHost& host_;
    std::unique_ptr<model::TShikakeSorbelWork> work_;
    int32_t oldVertex_ = RET_NONE;
    uint8_t bringItem_ = kHoldNothing;
    int32_t fuseType_ = kFuseMedium;
    int32_t ignitionDelay_ = 0;  // 1/30 s
    bool finishing_ = false;
    uint8_t changed_ = 0;
    QPoint lastGridPoint_;
    std::vector<std::pair<QPoint, QPoint>> band_;
    TFireTimeLine fireTimeLine_;
    bool kanseiEnabled_ = false;
    bool testEnabled_ = true;
    bool recalcEnabled_ = false;
    bool zoomInEnabled_ = true;
    bool zoomOutEnabled_ = false;
};

}  // namespace screens::setpiece
