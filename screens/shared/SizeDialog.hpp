// The size dialog "サイズ選択": which size in 号 a new shell gets. Its buttons depend on the shell
// kind (NewTamaKind) and on whether the user has finished every contest.
#pragma once

#include <QGroupBox>
#include <QPushButton>
#include <array>
#include <cstdint>

#include "platform/forms/ModalForm.hpp"
#include "platform/forms/SpeedButton.hpp"

namespace screens {

class TForm9 : public platform::forms::ModalForm {
  public:
    explicit TForm9(QWidget* parent = nullptr);

    void SetSize(int32_t size) { size_ = size; }
    [[nodiscard]] int32_t GetSize() const { return size_; }

    QGroupBox* GroupBox1;
    platform::forms::SpeedButton* btnSize03;
    platform::forms::SpeedButton* btnSize05;
    platform::forms::SpeedButton* btnSize08;
    platform::forms::SpeedButton* btnSize10;
    platform::forms::SpeedButton* btnSize30;
    platform::forms::SpeedButton* btnSize50;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    // Lays the buttons out for the shell kind and presses the preset size's button.
    void FormShow();
    void reject() override;
    // Shown, the dialog first lays itself out, then stands centred where its caller centred it
    // or, unplaced, on the screen: its height changes with the kind's rows.
    void setVisible(bool visible) override;

  private:
    void SizeButtonMouseUp(platform::forms::SpeedButton* button, int32_t size, bool inside,
                           bool wasDown);
    [[nodiscard]] bool AnySizeDown() const;

    std::array<platform::forms::SpeedButton*, 6> buttons_{};
    int32_t size_ = 8;
};

}  // namespace screens
