#include "platform/forms/ModalForm.hpp"

#include <QMetaObject>
#include <optional>

#include "platform/forms/ToolWindows.hpp"

namespace platform::forms {

ModalForm::ModalForm(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

void ModalForm::SetModalResult(int result) {
    modalResult_ = result;
    if (result != mrNone && inShowModal_ && isVisible()) CloseWith(result);
}

int ModalForm::ShowModal() {
    modalResult_ = mrNone;
    inShowModal_ = true;
    setWindowModality(Qt::ApplicationModal);
    std::optional<ModalDialogScope> aboveToolWindows;
    if (aboveToolWindows_) aboveToolWindows.emplace(this);
    const int shown = exec();
    inShowModal_ = false;
    return modalResult_ != mrNone ? modalResult_ : shown;
}

void ModalForm::SetClientSize(int width, int height) { setFixedSize(width, height); }

void ModalForm::reject() { CloseWith(modalResult_ != mrNone ? modalResult_ : int{mrCancel}); }

void ModalForm::accept() { CloseWith(modalResult_ != mrNone ? modalResult_ : int{mrOk}); }

void ModalForm::setVisible(bool visible) {
    if (!visible || !inShowModal_ || isVisible()) {
        QDialog::setVisible(visible);
        return;
    }
    // The modal loop starts right after this show. A result set by a show handler closes the
    // form from the loop's first pass: closing before the loop runs would leave it waiting.
    showing_ = true;
    QDialog::setVisible(true);
    showing_ = false;
    if (modalResult_ != mrNone) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (inShowModal_ && modalResult_ != mrNone && isVisible()) CloseWith(modalResult_);
            },
            Qt::QueuedConnection);
    }
}

void ModalForm::CloseWith(int result) {
    if (showing_) {
        modalResult_ = result;  // see setVisible
        return;
    }
    if (!CloseQuery()) {
        modalResult_ = mrNone;
        return;
    }
    modalResult_ = result;
    done(result);
}

}  // namespace platform::forms
