// The set-piece workshop's form "仕掛花火作業場": the grid image with its scroll bars, the overview
// with the zoom buttons, the fuse tool with its three speeds, the ignition-point tool with its
// delay, the fire-time line and the buttons 点火, 再計算 and 完成. The editing logic is
// TShikakeWorkshop; the form hands it the player's actions and shows its state. The rubber band
// is drawn in the forms layer's overlay window; the tool cursors are the program's drag sprites.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <array>
#include <memory>

#include "platform/forms/OverlayWindow.hpp"
#include "screens/setpieceworkshop/SetPieceWorkshop.hpp"

namespace screens {

class TMessageWindow;

class TFormShikake : public QDialog, public setpiece::TShikakeHost {
  public:
    static constexpr int kClientWidth = 487;
    static constexpr int kClientHeight = 383;

    explicit TFormShikake(QWidget* owner = nullptr);
    ~TFormShikake() override;

    QLabel* LargeImage;
    QScrollBar* HorizontalBar;
    QScrollBar* VerticalBar;
    QGroupBox* DispBox;
    QLabel* SmallImage;
    QPushButton* BitBtnPlus;
    QPushButton* BitBtnMinus;
    QGroupBox* LineBox;
    QPushButton* BitBtn1;
    QRadioButton* BtnDoukasenSet1;  // 速
    QRadioButton* BtnDoukasenSet2;  // 中
    QRadioButton* BtnDoukasenSet3;  // 遅
    QGroupBox* FireBox;
    QPushButton* BtnFire;
    QSpinBox* FireEdit;
    QPushButton* btnTest;
    QPushButton* btnKansei;
    QPushButton* BtnRecalc;
    QLabel* Label3;
    QLabel* LabelFireTime;
    QLabel* Label5;

    [[nodiscard]] setpiece::TShikakeWorkshop& Workshop() { return workshop_; }
    [[nodiscard]] const platform::forms::OverlayWindow& Overlay() const { return overlay_; }

    void MakeSorbel();
    void EditSorbel(std::unique_ptr<model::TShikakeSorbelWork> work);
    void HeldStarChanged(const model::TStar* star) { workshop_.HeldStarChanged(star); }
    int CheckSaveSorbel() { return workshop_.CheckSaveSorbel(); }
    void UndoStar() { workshop_.UndoStar(); }
    void ClearAll();
    // The hub releases the workshop: it closes without asking again and frees itself.
    void Release();

    // Sees every key first, whichever control has the focus; true when it took the key.
    bool FormKeyDown(const QKeyEvent& key);
    void Label3DblClick();
    void SetScrollBars();

    // TShikakeHost
    [[nodiscard]] QPoint GridToScreen(QPoint grid) const override;
    [[nodiscard]] QPoint CursorPos() const override;
    void XorLine(QPoint a, QPoint b) override;
    void PaintImage() override;
    void SyncControls() override;
    void RefreshPalettes() override;
    void ReturnHeldStar() override;
    void RepaintWarehouse() override;
    void SetWorkshopEnabled(bool on) override;
    void ShowWaitMessage(const std::string& text) override;
    void HideForShikakeTest() override;
    void ShowAfterShikakeTest() override;
    model::bridge::ShowOutcome LaunchShell(model::TShikakeSorbel& piece) override;
    void CloseShikake() override;
    [[nodiscard]] std::optional<std::filesystem::path> AskSavePath(
        const platform::forms::FileDialogRequest& request) override;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildDispBox();
    void BuildLineBox();
    void BuildFireBox();
    void BuildGrid();
    void RouteMouseMoves();
    void InstallLinks();
    // The palettes and the hub no longer reach this workshop.
    void Unlink();

    platform::forms::OverlayWindow overlay_;
    setpiece::TShikakeWorkshop workshop_;
    std::unique_ptr<TMessageWindow> waitWindow_;
    bool released_ = false;
};

// The set-piece workshop while it exists.
extern QPointer<TFormShikake> FormShikake;

}  // namespace screens
