// The money display of the game mode's shop window: its counter, its timer and its money label.
// The shop window itself is not built here; a window that shows money binds its controls here,
// and the asset's spending and earning update them while the binding lives.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <cstdint>

namespace screens {

struct ShopMoneyDisplay {
    int32_t counter = 0;     // the shop animation's counter
    QPointer<QTimer> timer;  // its timer
    QPointer<QLabel> label;  // the money label
};

// The counter to 6000, the timer's interval to 1 ms, and the user record's money in the label, or
// "Worning !!" without an asset object.
void UpdateMoneyDisplay(ShopMoneyDisplay& shop);

// While it lives, every change of the money updates the display (the asset's MoneyChanged).
class ShopMoneyBinding {
  public:
    explicit ShopMoneyBinding(ShopMoneyDisplay& shop);
    ~ShopMoneyBinding();
    ShopMoneyBinding(const ShopMoneyBinding&) = delete;
    ShopMoneyBinding& operator=(const ShopMoneyBinding&) = delete;
};

}  // namespace screens
