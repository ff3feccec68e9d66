// Click and double-click events in the VCL's order on any widget (also a QListWidget's viewport):
// a single click gives one Click when the left button is released over the widget; a double click
// gives Click on the first release, then DblClick when the second press arrives, and nothing for
// the second release. A third quick click is a single click again.
#pragma once

#include <QWidget>
#include <functional>

namespace platform::forms {

// Installs an event filter owned by `widget` (it goes with the widget). The widget still gets
// every mouse event. A handler may close or hide the widget's form; delete it with deleteLater.
void ConnectClicks(QWidget* widget, std::function<void()> onClick,
                   std::function<void()> onDblClick = {});

}  // namespace platform::forms
