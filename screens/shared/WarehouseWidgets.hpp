// What the warehouse forms share: widgets that keep the clicks aimed at them, slot colours,
// and a launch from a modal warehouse.
#pragma once

#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <vector>

#include "model/bridge/EngineBridge.hpp"
#include "platform/forms/TabControl.hpp"

namespace screens::warehouse {

// Takes the presses and releases aimed at it, so that a click on a slot's picture is not also a
// click on its panel and the form.
template <typename Base>
class ClickTarget : public Base {
  public:
    using Base::Base;

  protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
};

void SetBackground(QWidget* widget, QRgb colour);
void SetTextColour(QWidget* widget, QRgb colour);

// A warehouse form's page control: the form's text set to 12 pixels, then a click-taking page
// control named `name` on it.
QWidget* MakePageControl(QWidget* form, const char* name);

// The tab bar of a warehouse's page control: flat, tabs as wide as their captions, 11-pixel text.
platform::forms::TabControl* MakeTabControl(QWidget* pageControl, const char* name);

// A push button of the warehouses' left column, never a default button.
QPushButton* MakeButton(QWidget* parent, const char* caption, const char* name, QRect at);

// The last component of a warehouse folder, a trailing separator ignored: the window's title.
QString LastComponent(const std::filesystem::path& folder);

// Asks before deleting an entry, with the warehouses' sounds for the answer; true on OK.
bool ConfirmDelete(const char* message);

// A show launched from a modal warehouse: the other windows are hidden (a modal window that were
// hidden would end its modal loop, so the warehouse only goes out of sight and off the top),
// the engine runs, the engine's set-piece files (and, with `workingCopies`, the set-piece working
// copies of our temporary folder) are deleted, and everything comes back with the warehouse on
// top.
model::bridge::ShowOutcome LaunchFromWarehouse(
    QWidget* warehouse, const std::vector<QWidget*>& others,
    const std::function<model::bridge::ShowOutcome()>& launch, bool workingCopies);

}  // namespace screens::warehouse
