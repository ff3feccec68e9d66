// The round-shell workshop "割物作業場": the player drops stars into the layers (層) and rings (段)
// of the shell's cross-section, fills a ring with one star by a double click, sets the charges and
// tail stars, test-launches the shell and finishes it into the warehouse. Page "内" chooses the
// view (all layers, or one layer with its rings), page "外" the tail stars and the hemisphere
// shown, page "量" the four charges. Outside free mode the master craftsman stands beside the
// shell and comments.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <array>
#include <memory>

#include "platform/forms/SpeedButton.hpp"
#include "screens/shellworkshops/ShellWorkshop.hpp"

namespace screens {

class TMasterAnime;
class THukidashi;
class TWarimonoMentor;

class TForm1 : public TShellWorkshop {
  public:
    // Heights of the "表示" group: with the fifth layer's button (size 50) and without, pixels.
    static constexpr int kDisplayHeightFive = 155;
    static constexpr int kDisplayHeight = 135;
    explicit TForm1(QWidget* owner);
    ~TForm1() override;

    // Page "内".
    QGroupBox* GroupDisplay;
    platform::forms::SpeedButton* sbNone;
    platform::forms::SpeedButton* sbSheaf1;
    platform::forms::SpeedButton* sbSheaf2;
    platform::forms::SpeedButton* sbSheaf3;
    platform::forms::SpeedButton* sbSheaf4;
    platform::forms::SpeedButton* sbSheaf5;
    QGroupBox* GroupSlotChange;
    QLabel* imgSlotChange;
    QLabel* imgSlotBar;
    QScrollBar* scbSlotChange;
    QLabel* lblCurSlot;
    QLabel* lblTotSlot;
    // Page "外".
    QGroupBox* GroupHankyu;
    QLabel* imgHankyu;
    platform::forms::SpeedButton* sbHoko1;
    platform::forms::SpeedButton* sbHoko2;
    QPushButton* sbChangeHoko;
    // The mentor (shown outside free mode only): the shared character animation, drawing his
    // frames over the shell picture.
    TMasterAnime* CharaAnime1;
    QLabel* imgSerifu;
    THukidashi* SerifuText;
    QTimer* WaitTimer;

    // What the hub calls besides the common ones.
    void ClearShell() override;
    void ClearSheaf();
    void ClearSlot();

    void imgSorbelTamaClick() override;
    void imgSorbelTamaDblClick() override;
    void btnSizeClick() override;
    // "全層断面"; `silent` when the workshop calls it itself.
    void sbNoneClick(bool silent = false);
    // "１層".."５層": n 1-5.
    void sbSelectSheafClick(int n);
    void scbSlotChangeChange();
    void PageControl1Change();
    void sbChangeHokoClick();
    void sbHoko1Click();
    void sbHoko2Click();
    // sbSheaf n visible when the shell has at least n layers.
    void SetSheafBtn();
    // The hemisphere captions and the picture of the side that is down, by the shell's direction.
    void ShowHankyu();

    [[nodiscard]] platform::forms::SpeedButton* SheafButton(int n) const;
    [[nodiscard]] TWarimonoMentor* Mentor() const { return mentor_.get(); }

  protected:
    [[nodiscard]] bool KyokudoRefused() const override;
    void BeforeLaunch() override;
    void AfterLaunchView() override;
    void AfterLaunch() override;
    void StopMentor() override;
    void WorkshopShown() override;
    [[nodiscard]] bool KeepsPressWhileEditorOpen() const override { return false; }
    void ChargeHover(TChargeBox::Charge charge) override;

  private:
    void BuildInnerPage(QWidget* page);
    void BuildOuterPage(QWidget* page);
    // Layer buttons, hemisphere and ring controls are refused while the tail-star editor is open
    // or a star is carried.
    [[nodiscard]] bool ViewRefused() const;
    // The all-layers view: empty layers deleted, layer 0 and ring 0, section view off, casing
    // picture, repaint, layer buttons, "全層断面" down, "段切替" hidden, the hub's layer items off.
    void ShowAllLayers();
    // The "表示" group's height for the shell's size, and the ring group below it.
    void ArrangeDisplayGroup();
    // The layer button that matches the view is down again after a refused click.
    void SyncLayerButtons();
    // Rings into the stored orientation, or back (the same mirrors again): ring 0 mirrored when
    // the near side is shown, then every other ring.
    void FlipForStorage();
    // The updates after a click or double click on the shell: captions, btnTest, palettes.
    void AfterShellEdit();
    // A refused drop: sound 12, placement state 4, the star stays held.
    void DropRefused();
    void ClickWithStar(model::TPoint p);
    void ClickWithoutStar(model::TPoint p);
    void DblClickWithStar(model::TPoint p);
    void PickForDblClick(model::TPoint p);
    void SetSlotPosition(int position);
    // The apprentice test's launch: the shell appraised and shown, then the master's verdict.
    void LaunchForAppraisal();

    std::unique_ptr<TWarimonoMentor> mentor_;
};

// The round-shell workshop while it exists.
extern QPointer<TForm1> Form1;

}  // namespace screens
