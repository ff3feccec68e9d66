// A dialog form with the VCL's modal result: ShowModal runs it until a non-zero modal result is
// set (by a button handler through SetModalResult, or mrCancel from the close box and Esc) and
// returns that result. Before a modal form closes, CloseQuery may refuse; the result is then
// mrNone again and the form stays.
#pragma once

#include <QDialog>

#include "platform/forms/BusyFlag.hpp"

namespace platform::forms {

enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7
};

class ModalForm : public QDialog {
    Q_OBJECT

  public:
    explicit ModalForm(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // Non-zero closes a form shown by ShowModal with that result; on a form shown without
    // ShowModal it is only remembered.
    void SetModalResult(int result);
    [[nodiscard]] int GetModalResult() const { return modalResult_; }

    // Shows the form application-modal and returns its modal result once it closes.
    int ShowModal();
    [[nodiscard]] bool InShowModal() const { return inShowModal_; }

    // A dialog (a name, size or folder dialog) runs ShowModal in a ModalDialogScope, so no
    // palette covers it. Forms that are rooms of their own (warehouses, workshops) keep their
    // palettes above them and do not call this.
    void SetAboveToolWindows(bool above) { aboveToolWindows_ = above; }

    // A client area of exactly this size in pixels, fixed.
    void SetClientSize(int width, int height);

    // Esc and the close box: mrCancel unless a handler already set another result.
    void reject() override;
    // Enter on a default push button: mrOk unless a handler already set another result.
    void accept() override;
    void setVisible(bool visible) override;

  protected:
    // Asked before the form closes with a result; false keeps it open. The default agrees.
    virtual bool CloseQuery() { return true; }

  private:
    void CloseWith(int result);

    int modalResult_ = mrNone;
    bool inShowModal_ = false;
    bool showing_ = false;  // inside the show that starts a modal loop
    bool aboveToolWindows_ = false;
};

}  // namespace platform::forms
