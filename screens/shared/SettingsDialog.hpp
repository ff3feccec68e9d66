// The settings dialog "花火の設定": the quality of the fireworks and of the sound every later show
// gets. Stored in the user record of the asset object.
#pragma once

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/forms/ModalForm.hpp"

namespace screens {

class TFormA7 : public platform::forms::ModalForm {
  public:
    explicit TFormA7(QWidget* parent = nullptr);

    QGroupBox* grpVisual;
    QRadioButton* btnVisual0;
    QRadioButton* btnVisual1;
    QRadioButton* btnVisual2;
    QGroupBox* grpSound;
    QRadioButton* btnSound0;
    QRadioButton* btnSound1;
    QRadioButton* btnSound2;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    void FormCreate();
    void btnOKClick();
    // Esc, the close box and the Cancel button.
    void reject() override;

  private:
    bool filling_ = false;
};

// Hands the user record's qualities to the shows the bridge starts from now on.
void ApplyShowQualities();

}  // namespace screens
