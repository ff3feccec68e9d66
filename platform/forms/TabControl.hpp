// The VCL tab control on a QTabBar: every change of the current tab, by a click, the arrow keys
// or SetTabIndex, first asks OnChanging (with TabIndex still the old tab); a refusal leaves the
// current tab. After an accepted change OnChange runs. The mouse wheel does not change tabs.
// Tabs too wide for the bar give up their spare padding first, so that every tab stays in view
// and under the mouse; only when even their captions do not fit do scroll arrows appear.
#pragma once

#include <QTabBar>
#include <functional>

namespace platform::forms {

class TabControl : public QTabBar {
  public:
    explicit TabControl(QWidget* parent = nullptr);

    // May the current tab become newIndex? Unset: yes.
    std::function<bool(int newIndex)> OnChanging;
    std::function<void()> OnChange;

    void SetTabIndex(int index);
    [[nodiscard]] int TabIndex() const { return currentIndex(); }
    // The height the tabs want for their captions: a bar this high shows them whole.
    [[nodiscard]] int NaturalHeight() const;

  protected:
    [[nodiscard]] QSize tabSizeHint(int index) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // Squeezed tabs draw their captions over the whole tab, not inside the style's padding, which
    // would cut both ends of a caption off.
    void paintEvent(QPaintEvent* event) override;

  private:
    // Asks OnChanging about a move to `index`; true when it may happen.
    [[nodiscard]] bool MayChangeTo(int index) const;
    void Changed(int index);
    // The width of a tab with its caption and the least padding, pixels.
    [[nodiscard]] int TightWidth(int index) const;
    // Whether the tabs run along the top or the bottom of the bar.
    [[nodiscard]] bool Horizontal() const;
    // The visible tabs' widths with the style's padding, added up, pixels.
    [[nodiscard]] int NaturalWidth() const;
    // Whether the tabs' natural widths overflow the bar.
    [[nodiscard]] bool Squeezed() const;

    int lastIndex_ = -1;
};

}  // namespace platform::forms
