// The gunpowder box "火薬箱": beside the star workshop while a star is made. One powder per
// gunpowder colour with three sliders each (brightness, blink, burn speed) on two pages, "  炎"
// and "火の粉"; a click on a colour picture picks that powder up as a dropper for the star
// workshop, a click elsewhere on the box drops it. The box owns the powders (TPowderBox) and lives
// exactly as long as the star workshop: the workshop makes it when the hub has not, and closes it
// when the workshop closes; the box cannot be closed on its own.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QStackedWidget>
#include <QWidget>
#include <array>
#include <memory>

#include "platform/forms/TabControl.hpp"
#include "screens/starworkshop/PowderBox.hpp"

namespace screens {

class TFormC4 : public QWidget {
  public:
    // Client area, pixels.
    static constexpr int kClientWidth = 292;
    static constexpr int kClientHeight = 383;
    static constexpr int kPowderColours = 10;  // the colours with a picture and sliders
    static constexpr int kRows = 3;            // 明るさ, 点滅, 燃焼速度
    enum Page : int { kPageFlame = 0, kPageSpark = 1 };

    explicit TFormC4(QWidget* owner = nullptr);
    ~TFormC4() override;

    platform::forms::TabControl* TabbedNotebook1;
    QStackedWidget* Pages;
    // By colour 0-9: the group, the picture (imgWhite ... imgDaidai), the scroll bars of rows 1-3
    // (sbWhite1 ... sbDaidai3) and their value labels (lWA ... lDN).
    std::array<QGroupBox*, kPowderColours> Group{};
    std::array<QLabel*, kPowderColours> img{};
    std::array<std::array<QScrollBar*, kRows>, kPowderColours> sb{};
    std::array<std::array<QLabel*, kRows>, kPowderColours> valueLabel{};

    // The powders; null once the box closes with its workshop.
    [[nodiscard]] TPowderBox* Powders() { return powders_.get(); }
    [[nodiscard]] int PageIndex() const { return TabbedNotebook1->TabIndex(); }
    // The page the star workshop chooses after a kind change (no refusal asked).
    void SetPage(int page);

    void FormCreate();
    void HookClicks();
    // A click on a colour picture (its tag is the colour; 白 is 0).
    void imgWhiteClick(int tag);
    // Row 1-3 of colour 0-9 moved to `position` (0-9): the powder's value and the value label.
    void ScrollBarScroll(int colour, int row, int position);
    void Label1Click();
    void DropPowder();
    void imgWhiteMouseMove();
    // May the page become `page`? Refused with sound 12 for the star kind's forbidden page.
    [[nodiscard]] bool TabbedNotebook1Changing(int page);
    void TabbedNotebook1Enter();
    void FormShow();
    void FormActivate();
    void WMNCLButtonDown();
    // The star workshop closes: the powders go at once, then the window.
    void CloseWithWorkshop();

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void BuildGroup(int colour, QWidget* page, int top);
    void KeepStarInfoOnTop();

    std::unique_ptr<TPowderBox> powders_;
    bool closingWithWorkshop_ = false;
};

// The gunpowder box while it exists.
extern QPointer<TFormC4> FormC4;
// The powders of the gunpowder box, or null while there is none.
[[nodiscard]] TPowderBox* CurrentPowderBox();

}  // namespace screens
