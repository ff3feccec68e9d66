/*
 * Small helpers for warehouse windows: colouring a widget, making a button, and launching a show
 * while the warehouse is out of sight.
 */
#include "screens/programmewarehouse/WarehouseWidgets.hpp"

#include "platform/forms/ToolWindows.hpp"
#include "screens/shared/TestLaunch.hpp"

namespace screens::warehouse {

void SetBackground(QWidget* widget, QRgb colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(colour));
    widget->setPalette(palette);
    // Without this a child widget does not paint its own Window colour.
    widget->setAutoFillBackground(true);
}

QPushButton* MakeButton(QWidget* parent, const char* caption, const char* name, QRect at) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(at);
    // Keeps the Enter key in a dialog from pressing whichever button has focus.
    button->setAutoDefault(false);
    return button;
}

model::bridge::ShowOutcome LaunchFromWarehouse(
    QWidget* warehouse, const std::vector<QWidget*>& others,
    const std::function<model::bridge::ShowOutcome()>& launch, bool workingCopies) {
    const double opacity = warehouse->windowOpacity();
    platform::forms::SetTopmost(warehouse, false);
    // Made transparent instead of hidden, as hide() and show() would send show events and rerun
    // the form's set-up. The former opacity returns after the launch.
    warehouse->setWindowOpacity(0.0);
    const auto outcome = RunTestLaunch(others, launch, workingCopies);
    warehouse->setWindowOpacity(opacity);
    platform::forms::SetTopmost(warehouse, true);
    warehouse->raise();
    return outcome;
}

}  // namespace screens::warehouse
