/*
 * Refreshes a shop window's money controls, directly or through the model's MoneyChanged hook.
 */
#include "screens/palettes/MoneyDisplay.hpp"

#include "model/assets/Asset.hpp"

namespace screens {

namespace {
constexpr int32_t kCounterStart = 6000;
constexpr int kTimerIntervalMs = 1;
}  // namespace

void UpdateMoneyDisplay(ShopMoneyDisplay& shop) {
    shop.counter = kCounterStart;
    if (shop.timer) shop.timer->setInterval(kTimerIntervalMs);
    if (!shop.label) return;
    shop.label->setText(model::Asset != nullptr ? QString::number(model::Asset->userRecord.money)
                                                : QStringLiteral("Worning !!"));
}

ShopMoneyBinding::ShopMoneyBinding(ShopMoneyDisplay& shop) {
    // The lambda keeps a reference, so the display must outlive this binding. There is one hook: a
    // later binding replaces an earlier one's.
    model::MoneyChanged = [&shop] { UpdateMoneyDisplay(shop); };
}

ShopMoneyBinding::~ShopMoneyBinding() { model::MoneyChanged = {}; }

}  // namespace screens
