// The shell warehouse "花火倉庫": the shells of the player's warehouse on five kind tabs (割物,
// ポカ物, 型物, 打出物, 仕掛) of six thumbnail slots. Mode 2 is the free-mode warehouse the hub
// shows modally (open a shell in its workshop, delete it, launch it, key and random launches,
// read another warehouse folder); mode 1 is the palette beside the programme timeline, from which
// shells are picked up with the mouse (HeldTama); mode 0 is the game mode's chooser (open or
// duplicate a shell).
#pragma once

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <array>
#include <cstdint>

#include "platform/forms/ModalForm.hpp"
#include "platform/forms/TabControl.hpp"

namespace model {
class TSokoSorbel;
class TSorbelSoko;
}  // namespace model

namespace screens {

// Game mode: a stock reached 0 while shells were picked, so the palette redraws on its next click.
extern bool StockChangedFlag;

class TFormA10 : public platform::forms::ModalForm {
  public:
    enum Mode : uint8_t { kModeChooser = 0, kModePalette = 1, kModeWarehouse = 2 };
    static constexpr int kTabs = 5;
    static constexpr int kSlots = 6;
    static constexpr int kImageEdge = 86;
    static constexpr int kPanelWidth = 88;
    static constexpr int kPanelHeight = 117;

    explicit TFormA10(QWidget* owner = nullptr);
    ~TFormA10() override;

    QWidget* Pagecontrol;
    platform::forms::TabControl* PageTabs;
    QStackedWidget* Pages;
    // TabWarimono, TabPokamono, TabKatamono, TabUtidasimono, TabShikake at index 0-4.
    std::array<QWidget*, kTabs> TabSheet{};
    // By tab (index 0-4 for tabs 1-5) and slot 0-5.
    std::array<std::array<QFrame*, kSlots>, kTabs> Panel{};
    std::array<std::array<QLabel*, kSlots>, kTabs> Image{};
    std::array<std::array<QLabel*, kSlots>, kTabs> Size{};
    std::array<std::array<QLabel*, kSlots>, kTabs> No{};
    std::array<std::array<QLineEdit*, kSlots>, kTabs> SorbelName{};
    std::array<QScrollBar*, kTabs> ScrollBar{};
    QPushButton* btnFire;        // "打ち上げ"
    QPushButton* btnKeyFire;     // "キー打ち上げ"
    QPushButton* btnRandomFire;  // "ランダム打ち上げ"
    QPushButton* btnCopy;        // "複製"
    QPushButton* btnOK;          // "開 く"
    QPushButton* btnDelete;      // "削除"
    QPushButton* btnReadSoko;    // "倉庫読込"
    QPushButton* btnCancel;      // "戻る"

    void FormCreate();
    void SetMode(uint8_t mode);
    [[nodiscard]] uint8_t GetMode() const { return mode_; }
    void FormShow();
    void ShowFolderName();
    void SetScrollRanges();
    // One tab (1-5), or every tab for 0 or less.
    void DrawSlots(int tab);
    // A click on a slot control of tab 1-5, slot 0-5; `image` when the slot's picture was hit.
    void PanelClick(int tab, int slot, bool image);
    void FormClick();
    // Palette mode: takes the slot's shell as HeldTama with its drag picture. False when the
    // slot is empty or no shell could be taken.
    bool PickShell(int tab, int slot);
    void PagecontrolChange();
    void ScrollBarChange(int tab);
    void btnOKClick();
    void btnDeleteClick();
    void btnFireClick();
    void btnKeyFireClick();
    void btnRandomFireClick();
    void btnReadSokoClick();
    void btnCopyClick();
    void btnCancelClick();
    void FormActivate();
    void RaiseInfoPalettes();
    void FormMouseMove();
    void FormClose();
    void RestoreStock();
    void ShowStock(int tab, int slot);

    [[nodiscard]] int ActiveTab() const;  // 1-5
    [[nodiscard]] int SelectedTab() const { return selectedTab_; }
    // Within the selected tab's list (game mode: among the shells in stock); -1 none.
    [[nodiscard]] int SelectedIndex() const { return selectedIndex_; }
    [[nodiscard]] int FirstIndex(int tab) const;
    // The entry of a tab's list at n (game mode: the n-th in stock), or null.
    [[nodiscard]] model::TSokoSorbel* EntryAt(int tab, int n) const;
    // The picture a slot shows now.
    [[nodiscard]] const QImage& SlotImage(int tab, int slot) const;

    void done(int result) override;
    // Esc: closes the warehouse as 戻る does while 戻る is there; the palette stays.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildPageControl();
    void BuildTab(int tab, QWidget* sheet);
    void BuildButtons();
    void Arrange();
    void ActivateTab(int tab);
    [[nodiscard]] int CountOf(int tab) const;
    [[nodiscard]] bool HasSelection() const;
    void MarkSlot(int tab, int slot, bool selected);
    void ClearSelection();
    void UpdateLaunchButtons();
    [[nodiscard]] bool RefuseSetPiecesOnly(const char* caption) const;
    void DropHeldShell();

    uint8_t mode_ = kModeWarehouse;
    int selectedTab_ = -1;
    int selectedIndex_ = -1;
    std::array<int, kTabs> first_{};
    std::array<std::array<QImage, kSlots>, kTabs> slotImages_{};
};

// The shell warehouse while it exists.
extern QPointer<TFormA10> FormA10;

// The shell warehouse of the asset, or null.
[[nodiscard]] model::TSorbelSoko* ShellSoko();

}  // namespace screens
