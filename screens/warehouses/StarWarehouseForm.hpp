// The star warehouse "星倉庫": the player's stars on three tabs of five slots. Beside the shell
// workshops and the set-piece workshop it is a palette (mode 0) from which a star is picked up at
// a chosen size and carried as HeldStar; from the hub it is a modal window (mode 1) for selecting,
// deleting and reading star files.
#pragma once

#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/forms/ModalForm.hpp"
#include "platform/forms/TabControl.hpp"
#include "screens/warehouses/StarWarehouse.hpp"

namespace model {
class TStar;
}

namespace screens {

// The star selected in the modal warehouse (shown by the star-info palette), or null. Shared with
// the stock entry, so it stays valid even when the entry is deleted.
extern std::shared_ptr<model::TStar> SelectedStar;
// The set-piece workshop may take stars of every tab, not only lances.
extern bool ShikakeAllStars;

class TFreeA5 : public platform::forms::ModalForm {
  public:
    enum Mode : uint8_t { kModePalette = 0, kModeModal = 1 };
    static constexpr int kTabs = TStarWarehouseLists::kTabs;
    static constexpr int kSlots = TStarWarehouseLists::kSlots;
    // Slot picture edge and panel size, pixels.
    static constexpr int kImageEdge = 40;
    static constexpr int kPanelWidth = 100;
    static constexpr int kPanelHeight = 57;

    explicit TFreeA5(QWidget* owner = nullptr);
    ~TFreeA5() override;

    // The page control: its tabs and pages.
    QWidget* SokoPageControl;
    platform::forms::TabControl* SokoTabs;
    QStackedWidget* SokoPages;
    QWidget* TabSheetKake;
    QWidget* TabSheetOther;
    QWidget* TabSheetLance;
    // By tab 1-3 at index 0-2.
    std::array<QLabel*, kTabs> lblSize{};
    std::array<QComboBox*, kTabs> cmbBox{};  // cmbBoxKake, cmbBoxOther, cmbBoxLance
    std::array<QScrollBar*, kTabs> ScrollBar{};
    // By tab (0-2) and slot (0-4, top to bottom).
    std::array<std::array<QFrame*, kSlots>, kTabs> Panel{};
    std::array<std::array<QLabel*, kSlots>, kTabs> imgStar{};
    std::array<std::array<QLabel*, kSlots>, kTabs> lblName{};
    QPushButton* btnDelete;
    QPushButton* btnReadSoko;
    QPushButton* btnCancel;

    void FormCreate();
    void HookClicks();
    void SetMode(uint8_t mode);
    void ShowSokoName();
    void ResetLists();
    void RebuildLists();
    void SetScrollRanges();
    void FreeLists();
    // Fills the size boxes with the star sizes a shell of `size` accepts (0 or less: 8).
    void SetShellSize(int32_t size);
    // The size chosen on the active tab; kNoSize without a tab; 0 or less when its box offers none.
    [[nodiscard]] int32_t GetSize() const;
    [[nodiscard]] int ActiveTab() const;  // 1-3, or -1
    void DrawSlots();
    void UnmarkSlot(int tab, int slot);
    // Takes one star of the slot's entry as HeldStar at the chosen size and starts its drag
    // sprite. False (nothing held, nothing taken) without an entry, a size or a drawing rect.
    bool PickStar(int tab, int slot);

    // Handlers; tab 1-3 and slot 0-4 of the control that was clicked (tab -1: the form itself).
    void imgStarClick(int tab, int slot);
    void LabelClick(int tab, int slot);
    void imgStarMouseMove();
    void ScrollBarChange(int tab);
    void ComboBoxChange(int tab);
    void btnDeleteClick();
    void btnReadSokoClick();
    [[nodiscard]] bool SokoPageControlChanging();
    void SokoPageControlChange();
    void FormActivate();
    void WMNCLButtonDown();
    // The warehouse, the shell workshops and the star-info palette topmost (true) or not.
    void SetWindowsZOrder(bool top);
    void FormShow();
    void FormClose();

    [[nodiscard]] const TStarWarehouseLists& Lists() const { return lists_; }
    // The picture a slot shows now.
    [[nodiscard]] const QImage& SlotImage(int tab, int slot) const;
    // The last valid text of a tab's size box.
    [[nodiscard]] const std::string& RememberedSize(int tab) const;

    // The window closes with a result: FormClose, then the modal loop ends.
    void done(int result) override;
    // Esc closes the modal window as 戻る does; the palette stays with its workshop.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildPageControl();
    void BuildTab(int tab, QWidget* sheet);
    // Makes a tab (1-3) the active one without asking SokoPageControlChanging.
    void ActivateTab(int tab);
    void Arrange();
    void ComboBoxFinished(int tab);
    void RefreshStarInfo();
    // Gives the held star back to the stock and ends its drag sprite.
    void DropHeldStar();

    uint8_t mode_ = kModePalette;
    TStarWarehouseLists lists_;
    std::array<std::string, kTabs> remembered_{};
    std::array<std::array<QImage, kSlots>, kTabs> slotImages_{};
};

// The star warehouse while it exists.
extern QPointer<TFreeA5> FreeA5;

}  // namespace screens
