// platform::dialog message boxes shown as QMessageBox.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <algorithm>
#include <vector>

#include "platform/core/Dialog.hpp"
#include "platform/forms/Application.hpp"
#include "platform/forms/ToolWindows.hpp"

namespace platform::forms {
namespace {

namespace dialog = platform::dialog;

QMessageBox::StandardButton ButtonOf(dialog::Result result) {
    switch (result) {
        case dialog::Result::Ok:
            return QMessageBox::Ok;
        case dialog::Result::Cancel:
            return QMessageBox::Cancel;
        case dialog::Result::Yes:
            return QMessageBox::Yes;
        case dialog::Result::No:
            return QMessageBox::No;
        case dialog::Result::Retry:
            return QMessageBox::Retry;
        case dialog::Result::Abort:
            return QMessageBox::Abort;
        case dialog::Result::Ignore:
            return QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(dialog::Icon icon) {
    switch (icon) {
        case dialog::Icon::None:
            return QMessageBox::NoIcon;
        case dialog::Icon::Information:
            return QMessageBox::Information;
        case dialog::Icon::Warning:
            return QMessageBox::Warning;
        case dialog::Icon::Error:
            return QMessageBox::Critical;
        case dialog::Icon::Question:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The window a box belongs to: the active window while the player sees it. During a show the
// program's windows are hidden or see-through; a box that belonged to one of them would bring it
// back over the show as the box closes, so such a box belongs to no window.
QWidget* OwnerWindow() {
    QWidget* active = QApplication::activeWindow();
    if (active == nullptr || !active->isVisible() || active->windowOpacity() <= 0.0) return nullptr;
    return active;
}

dialog::Result ShowBox(const dialog::Request& request) {
    const std::vector<dialog::Result> buttons = dialog::ButtonsOf(request.buttons);
    const dialog::Result fallback = dialog::DefaultResult(request.buttons, request.defaultButton);
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return fallback;
    const ModalDialogScope aboveToolWindows;

    QMessageBox box(IconOf(request.icon), QString::fromStdString(request.caption),
                    QString::fromStdString(request.text), QMessageBox::NoButton, OwnerWindow());
    box.setWindowModality(Qt::ApplicationModal);
    // Tool windows stay on top of the main program; a question must not hide behind them (the
    // scope above lowers them; the box's own place on top covers windows made topmost without
    // SetTopmost).
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    for (const dialog::Result result : buttons) box.addButton(ButtonOf(result));
    box.setDefaultButton(ButtonOf(fallback));
    // The close box and Esc answer Cancel where there is one; a box without Cancel must be
    // answered with one of its buttons (Esc then gives the default).
    const bool hasCancel =
        std::find(buttons.begin(), buttons.end(), dialog::Result::Cancel) != buttons.end();
    if (hasCancel) {
        box.setEscapeButton(QMessageBox::Cancel);
    } else if (buttons.size() == 1) {
        box.setEscapeButton(ButtonOf(buttons.front()));
    }
    // A box may stand alone while the program's own windows are hidden (a show is running):
    // closing it must not end the program as closing its last window would.
    const bool quitOnLastWindow = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    box.exec();
    QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindow);

    const auto chosen =
        static_cast<QMessageBox::StandardButton>(box.standardButton(box.clickedButton()));
    for (const dialog::Result result : buttons) {
        if (ButtonOf(result) == chosen) return result;
    }
    return hasCancel ? dialog::Result::Cancel : fallback;
}

}  // namespace

void InstallDialogBackend() {
    if (IsHeadless()) return;
    dialog::SetBackend(ShowBox);
}

void RemoveDialogBackend() { dialog::SetBackend({}); }

}  // namespace platform::forms
