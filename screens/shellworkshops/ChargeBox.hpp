// One charge of a shell workshop's "量" page: a group with the charge's name, a scroll bar 0..9
// between its two end words ("少"…"多") and a one-character edit that shows the value. A digit
// typed into the edit moves the scroll bar; every other key is swallowed.
#pragma once

#include <QGroupBox>
#include <QLineEdit>
#include <QScrollBar>
#include <cstdint>
#include <functional>

namespace model {
class TSorbelTama;
}

namespace screens {

class TChargeBox : public QGroupBox {
  public:
    // The charges a workshop shows, in the order of their fields.
    enum class Charge { Wariyaku, Tamakawa, Lead, Ageyaku };

    static constexpr int kWidth = 122;
    static constexpr int kHeight = 64;

    TChargeBox(QWidget* parent, Charge charge);

    QScrollBar* ScrollBar;
    QLineEdit* Edit;

    // The shell's field of a charge.
    [[nodiscard]] static int32_t& Field(model::TSorbelTama& shell, Charge charge);
    [[nodiscard]] static int32_t Value(const model::TSorbelTama& shell, Charge charge);

    // Sets the scroll bar to the shell's value (clamped to 0..9) without telling the shell.
    void ShowFrom(const model::TSorbelTama& shell);

    // After a change of the scroll bar, once WorkTama holds the value and the edit shows it.
    std::function<void()> OnChange;
    // The mouse entered the group.
    std::function<void()> OnHover;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

  private:
    void ScrollBarChange(int position);

    Charge charge_;
    bool showing_ = false;
};

}  // namespace screens
