// The version box "バージョン情報".
#pragma once

#include <QLabel>
#include <QPushButton>

#include "platform/forms/ModalForm.hpp"

namespace screens {

class TFormVersion : public platform::forms::ModalForm {
  public:
    explicit TFormVersion(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Animate1;  // the craftsman's picture
    QPushButton* Button1;
};

}  // namespace screens
