// The star-info palette "星情報": a small stay-on-top tool window listing the gunpowder layers of
// one star — the star being made in the star workshop, the star held with the mouse, or the star
// selected in the modal star warehouse. Its visibility follows the user record's star-info flag.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <array>

#include "screens/palettes/StarInfo.hpp"

namespace screens {

class TForm6 : public QWidget {
  public:
    // Client area, pixels.
    static constexpr int kClientWidth = 168;
    static constexpr int kClientHeight = 162;
    static constexpr int kRows = 5;
    static constexpr int kColumns = 5;

    explicit TForm6(QWidget* owner = nullptr);
    ~TForm6() override;

    QGroupBox* GroupBox1;
    QLineEdit* lblStarName;
    // lbl + row + column: rows 1-5 (index 0-4), columns 0 position, 1 colour, 2 brightness,
    // 3 blink, 4 burn.
    std::array<std::array<QLabel*, kColumns>, kRows> lbl{};

    void FormCreate();
    void ClearPallete();
    void UpdatePallete();
    void FormActivate();
    // While a drag sprite is shown the mouse carries it over the palette too.
    void FormMouseMove();
    // A press on the caption or border: a carried star goes back into the stock.
    void WMNCLButtonDown();
    void FormClose();

    // Shows or hides the close box (the palette has none while a warehouse shows it).
    void SetBorderIcons(bool systemMenu);

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void ShowText(const StarInfoText& text);
};

// The star-info palette while it exists.
extern QPointer<TForm6> Form6;

}  // namespace screens
