// The star workshop "星作業場": a star of the kind chosen in the star-kind chooser is shown as a
// drawing of its gunpowder layers. The player carries powder from the gunpowder box with the mouse
// and drops it into a layer, takes powder back out of a layer, fills every empty layer at once
// with a double click, and finally names the star and stores it in the star stock. A click timer
// that waits out the desktop's double-click interval tells single clicks from double clicks.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <string>

#include "platform/forms/BusyFlag.hpp"
#include "screens/starworkshop/StarInProcess.hpp"
#include "screens/starworkshop/WorkImage.hpp"

namespace screens {

// A double click came before the click timer fired.
extern bool bDBClickFlag;

class TFormC11 : public QDialog {
  public:
    // Client area and image, pixels; the shortest wait of the click timer, milliseconds (the
    // timer waits the desktop's double-click interval when that is longer).
    static constexpr int kClientWidth = 332;
    static constexpr int kClientHeight = 383;
    static constexpr int kImageEdge = 330;
    static constexpr int kClickDelay = 100;

    explicit TFormC11(QWidget* owner = nullptr);
    ~TFormC11() override;

    TWorkImage* imgSagyojyo;
    QPushButton* btnKansei;
    QTimer* Timer1;

    [[nodiscard]] static QString CaptionKind() { return QStringLiteral("星種類変更"); }
    [[nodiscard]] static QString CaptionFinish() { return QStringLiteral("完成"); }

    // The star in progress, or null (after it was stored).
    [[nodiscard]] TStarInProcess* StarInProcess() const { return star_.get(); }
    [[nodiscard]] bool IsModified() const { return modified_; }

    // A new star of kind NewStarKind on a cleared image.
    void Init();
    // The name dialog for a finished star: 1 OK (stored), 2 cancelled, 7 "保存しない". On OK and
    // "保存しない" the workshop closes. A star whose stock file cannot be written stays in the
    // workshop (2).
    int FinishStar();
    // False, and the star stays, when it could not be stored.
    bool StoreStar(const std::string& name);
    void ClearModified() { modified_ = false; }

    // Handlers.
    void imgSagyojyoMouseMove();
    void imgSagyojyoMouseDown(QPoint p);
    void imgSagyojyoClick();
    void imgSagyojyoDblClick();
    void Timer1Timer();
    void btnKanseiClick();
    void FormActivate();
    // True when the workshop may close: a modified star is offered for storing first.
    bool FormCloseQuery();
    void FormClose();
    void WMNCLButtonDown();
    void ProcessClick();
    void ProcessDBClick();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Esc does not close the workshop.
    void reject() override {}

  private:
    // `closeAfter`: the workshop closes itself after storing or discarding; false inside its own
    // close query, whose close goes on by itself.
    int FinishStar(bool closeAfter);
    void ChooseNewKind();
    void UpdateCaption();
    void RefreshStarInfo();
    void KeepStarInfoOnTop();
    [[nodiscard]] QRect ImageOnScreen() const;

    QPoint pressed_;
    bool modified_ = false;
    std::unique_ptr<TStarInProcess> star_;
    platform::forms::BusyFlag busy_;
    bool closed_ = false;
};

// The star workshop while it exists.
extern QPointer<TFormC11> FormC11;

}  // namespace screens
