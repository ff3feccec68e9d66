// What the four shell workshops share: the form with its tabs on the left, the shell picture
// `imgSorbelTama` in the scroll box `scbSorbelTama` on the right and the buttons `btnTest`
// ("打ち上げ") and `btnSize` ("サイズ変更"/"完成") under the tabs; the charge controls, the
// tail-star group, the busy and saved flags, the pressed point, the test launch, and the show,
// close and activation handling. Each workshop adds its own pages and its clicks on the shell.
//
// The workshop edits the process-wide shell model::WorkTama, which it owns until the hub stores
// it in the warehouse (and clears it) or the workshop closes and frees it.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPoint>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/shells/ShellWorkshopState.hpp"
#include "model/shells/SorbelTama.hpp"
#include "platform/forms/BusyFlag.hpp"
#include "screens/shellworkshops/ChargeBox.hpp"
#include "screens/shellworkshops/ShellPicture.hpp"

namespace screens {

class TShellWorkshop : public QDialog {
  public:
    // Client area, pixels, at the least: the form grows until its scroll box holds the whole
    // shell picture.
    static constexpr int kClientWidth = 492;
    static constexpr int kClientHeight = 383;
    // Where the shell picture's scroll box and the tabs lie, pixels.
    static constexpr int kTabsWidth = 132;
    static constexpr int kTabsHeight = 318;
    static constexpr int kScrollBoxLeft = 136;

    ~TShellWorkshop() override;

    QTabWidget* PageControl1;
    QScrollArea* scbSorbelTama;
    TShellPicture* imgSorbelTama;
    QPushButton* btnTest;
    QPushButton* btnSize;
    // The tail-star group "曲導" (null in the throw-out workshop).
    QGroupBox* GroupKyokudo = nullptr;
    QLabel* imgKyokudo = nullptr;
    QPushButton* sbKyokudo = nullptr;
    // The charge controls (null where the workshop shows no such charge).
    QScrollBar* scbWariyaku = nullptr;
    QScrollBar* scbTamakawa = nullptr;
    QScrollBar* scbLead = nullptr;
    QScrollBar* scbAgeyaku = nullptr;
    QLineEdit* edWariyaku = nullptr;
    QLineEdit* edTamakawa = nullptr;
    QLineEdit* edLead = nullptr;
    QLineEdit* edAgeyaku = nullptr;

    // What the hub calls.
    // Every star and tail star back to the stock; the workshop shows an empty shell.
    virtual void ClearShell() = 0;
    void Undo() {}
    void MarkSaved() { saved_ = true; }
    [[nodiscard]] bool IsSaved() const { return saved_; }
    // The tail-star editor changed the shell's tail stars: the tail picture follows, and a
    // disabled finish button becomes enabled when the shell holds stars.
    void TailStarsChanged();

    // Handlers.
    void imgSorbelTamaMouseDown(QPoint p);
    void imgSorbelTamaMouseMove();
    virtual void imgSorbelTamaClick() = 0;
    virtual void imgSorbelTamaDblClick() {}
    // A click on the form beside the shell: a carried star goes back to the stock.
    void FormClick();
    virtual void btnSizeClick() = 0;
    void btnTestClick();
    void sbKyokudoClick();
    // True when the workshop may close; asks whether to save a finished, unsaved shell.
    bool FormCloseQuery();
    void FormClose();
    void FormShow();
    void FormActivate();
    // A press on the caption or border.
    void WMNCLButtonDown();

    // The tail-star editor (when open) topmost; the visible star-info and shell-info palettes
    // topmost, shown without being activated. No window moves.
    static void KeepToolWindowsOnTop();
    // The shell workshops that are open.
    [[nodiscard]] static std::vector<QWidget*> OpenWorkshops();

    [[nodiscard]] bool IsBusy() const { return busy_.IsBusy(); }
    // What btnSize does: ask a new size for the empty shell ("サイズ変更"), finish the shell that
    // holds stars or was edited ("完成", closing asks to save), or, in the apprentice test, launch
    // it for the master's appraisal ("打ち上げ").
    enum class SizeButtonMode { Resize, Finish, Appraisal };
    [[nodiscard]] bool SizeButtonFinishes() const { return sizeMode_ == SizeButtonMode::Finish; }
    // The mode and btnSize's caption with it.
    void SetSizeButtonMode(SizeButtonMode mode);
    [[nodiscard]] static QString CaptionResize() { return QStringLiteral("サイズ変更"); }
    [[nodiscard]] static QString CaptionFinish() { return QStringLiteral("完成"); }
    [[nodiscard]] static QString CaptionAppraisal() { return QStringLiteral("打ち上げ"); }

  protected:
    // `clientWidth`: the shaped-shell workshop is a pixel wider.
    TShellWorkshop(QWidget* owner, model::TTamaType type, const QString& caption,
                   int clientWidth = kClientWidth);

    // FormCreate's shell: the warehouse's shell when WorkTama is set ("完成", disabled), else a
    // new one of the type and NewTamaSize ("サイズ変更", enabled). Then the casing picture, the
    // picture attached and painted. True for a shell from the warehouse.
    bool CreateShell();
    // A page of the tab control.
    QWidget* AddPage(const QString& caption);
    TChargeBox* AddCharge(QWidget* page, TChargeBox::Charge charge, int top);
    // The page "量" with the four charges of a shell that bursts.
    void AddChargePage();
    void AddKyokudoGroup(QWidget* page, int top);
    // The end of FormCreate: the first page active, btnTest enabled with stars, nothing held.
    void FinishCreate();

    [[nodiscard]] model::TSorbelTama& Shell() const { return *model::WorkTama; }
    [[nodiscard]] bool HasStars() const;
    [[nodiscard]] model::TPoint PressedLocal() const;
    // The shell drawn anew into the picture, and the picture shown.
    void Repaint();
    // One placed star drawn at once (side 1: side picture, 0: front picture).
    void DrawPlacedStar(const model::TSorbelStar& placed, int32_t side);
    // Pending messages processed with the busy flag set.
    void ProcessMessagesBusy();
    // "サイズ変更" becomes "完成" when the shell holds stars and back when it holds none;
    // btnTest enabled exactly when it holds stars.
    void UpdateCaptions();
    void EnableSizeButton() { btnSize->setEnabled(true); }
    void ShowCharges();
    void ShowKyokudoPicture();
    // The size dialog preset to the shell's size; the size chosen, or 0 when cancelled.
    int32_t AskNewSize();
    // The casing picture for the shell's type and size, loaded again.
    void ReloadParts();
    // A picture of "DATA\BMP\Buhin\" (null when it does not load) and its path. With
    // `keyCorners` the areas of the top-left pixel's colour joined to the corners let the form
    // show through.
    [[nodiscard]] static QPixmap BuhinPixmap(const std::string& file, bool keyCorners = false);
    [[nodiscard]] static std::filesystem::path BuhinPath(const std::string& file);

    // What the workshops decide differently.
    // A test launch is refused (sound 12) while busy, while the tail-star editor is open or while
    // a star is carried.
    [[nodiscard]] virtual bool LaunchRefused() const;
    [[nodiscard]] virtual bool CloseRefused() const;
    [[nodiscard]] virtual bool CaptionClickIgnored() const;
    // The tail-star button is refused (sound 12) instead of opening the editor.
    [[nodiscard]] virtual bool KyokudoRefused() const { return false; }
    // Around a test launch: before it, after it (the view, then the orientation).
    virtual void BeforeLaunch() {}
    virtual void AfterLaunchView() {}
    virtual void AfterLaunch() {}
    virtual void StopMentor() {}
    // The end of FormShow (the mentor's introduction).
    virtual void WorkshopShown() {}
    // Whether the mouse-down point is kept while the tail-star editor is open.
    [[nodiscard]] virtual bool KeepsPressWhileEditorOpen() const { return true; }
    // Whether a click beside the shell gives a carried star back while the editor is open.
    [[nodiscard]] virtual bool FormClickWhileEditorOpen() const { return true; }
    // A charge changed (the mentor explains charges elsewhere).
    virtual void ChargeChange();
    virtual void ChargeHover(TChargeBox::Charge) {}

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Esc does not close a workshop.
    void reject() override {}

    model::TTamaType type_;
    platform::forms::BusyFlag busy_;
    bool dblClickInProgress_ = false;
    bool saved_ = false;
    SizeButtonMode sizeMode_ = SizeButtonMode::Resize;
    QPoint pressed_;
    bool closed_ = false;
    bool centred_ = false;
    std::vector<TChargeBox*> charges_;
};

}  // namespace screens
