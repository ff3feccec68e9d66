// The user-name form "ユーザー名入力": the player types a new user name or picks an existing user,
// and may delete a user with all of its data.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <string>

#include "platform/forms/ModalForm.hpp"

namespace screens {

class TFormJ0 : public platform::forms::ModalForm {
  public:
    explicit TFormJ0(QWidget* parent = nullptr);

    // The name as it stands after the last filter pass (UTF-8).
    [[nodiscard]] std::string UserNameText() const;

    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* edtUserName;
    QListWidget* lstUserName;
    QPushButton* btnOK;
    QPushButton* btnDelete;

    void FormCreate();
    void edtUserNameChange();
    void lstUserNameClick();
    void lstUserNameDblClick();
    // Enter, Esc and every other key of the edit and the list. True when the key was used up.
    bool edtUserNameKeyDown(int key);
    void btnOKClick();
    void btnDeleteClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void UpdateButtons();
    // Runs the name filter on the whole text and keeps the caret where it belongs.
    void FilterText();

    bool filtering_ = false;
};

}  // namespace screens
