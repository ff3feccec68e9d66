// The VCL speed button: a flat button that can stay down. Buttons with the same parent and the
// same GroupIndex > 0 form a group in which at most one is down. A click on an up button puts it
// down and raises the rest of its group; a click on the down button raises it only when the group
// allows all up, otherwise it stays down. A button of GroupIndex 0 never stays down.
//
// Order on a left-button release: MouseUp (every release, while the state is still the one
// before the click), then the state change and Click (only when released over the button).
// SetDown, as in the VCL, keeps the down button of a group that may not be all up down: raise it
// by putting another one down. Set the group before putting a button down.
#pragma once

#include <QPoint>
#include <QToolButton>

namespace platform::forms {

class SpeedButton : public QToolButton {
    Q_OBJECT

  public:
    explicit SpeedButton(QWidget* parent = nullptr);

    void SetGroupIndex(int groupIndex);
    // Applies to the whole group (every button of it takes the value).
    void SetAllowAllUp(bool allow);
    [[nodiscard]] bool AllowAllUp() const;

    [[nodiscard]] bool Down() const { return down_; }
    // True raises the other buttons of the group.
    void SetDown(bool down);

  signals:
    void Click();
    // pos in button coordinates; inside: released over the button; wasDownBeforePress: the
    // button was down when the left button was pressed on it.
    void MouseUp(QPoint pos, bool inside, bool wasDownBeforePress);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The state change of a click, done our way instead of Qt's check toggle.
    void nextCheckState() override;

  private:
    // The other buttons of this button's group (none for GroupIndex 0).
    [[nodiscard]] QList<SpeedButton*> Siblings() const;
    void ShowDown(bool down);

    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool down_ = false;
    bool wasDownBeforePress_ = false;
};

}  // namespace platform::forms
