// The duplicate dialog "花火玉複製" of the game mode's shell chooser: how many more of a stocked
// shell to make, the stars that takes, and OK only while the star stock covers them.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <string>

#include "model/stars/EachStar.hpp"
#include "platform/forms/ModalForm.hpp"

namespace model {
class TSokoSorbel;
}

namespace screens {

class TForm12 : public platform::forms::ModalForm {
  public:
    explicit TForm12(QWidget* owner = nullptr);
    ~TForm12() override;

    QLabel* lblSorbelName;
    QSpinBox* SpinEdit1;  // 0-100
    QListWidget* lstHoshiNum;
    QLineEdit* memoTotal;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    // The shell to duplicate; its stars (tail stars merged in) become the needed stars.
    void SetShell(model::TSokoSorbel* shell);
    void FormShow();
    void ShowNeeds();
    void ClearNeeds();
    void FreeNeeds();
    void SpinEdit1Change();
    void btnOKClick();
    void btnCancelClick();

    // A list line: the name cut or padded with blanks to 14 Shift-JIS bytes, then the need right
    // aligned in 5 places ("    0" for 0 or less).
    [[nodiscard]] static std::string FormatNeedLine(const std::string& name, int32_t need);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    model::TSokoSorbel* shell_ = nullptr;
    model::TEachStarList needs_;
};

// The duplicate dialog while it exists.
extern QPointer<TForm12> Form12;

}  // namespace screens
