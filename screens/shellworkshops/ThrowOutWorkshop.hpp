// The throw-out-shell workshop "打出物作業場": a tube that throws its stars out at an angle. Page
// "内" shows the volume gauge, "外" the tube's angle "角度", "量" the lift charge only. A double
// click on a placed star fills the tube with copies of it.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <cstdint>

#include "screens/shellworkshops/FlatWorkshop.hpp"

namespace screens {

class TForm4 : public TFlatShellWorkshop {
  public:
    // The angles 0..4: "左に４５度", "左に３０度", "真上に", "右に３０度", "右に４５度".
    static constexpr int32_t kMaxAngle = 4;
    struct AngleView {
        const char* memo;
        const char* picture;  // in "DATA\BMP\Buhin\"
    };
    // The memo and the tube picture of an angle (clamped to 0..4).
    [[nodiscard]] static AngleView ViewOfAngle(int32_t angle);

    explicit TForm4(QWidget* owner);
    ~TForm4() override;

    QGroupBox* GroupAngle;
    QLabel* imgAngle;
    QScrollBar* scbAngle;
    QPlainTextEdit* memoAngle;

    [[nodiscard]] static TFlatTraits Traits();

    void scbAngleChange();
    // The picture and memo of the shell's angle.
    void ShowAngle(int32_t angle);

  protected:
    void ShowExtras() override;

  private:
    bool showing_ = false;
};

// The throw-out-shell workshop while it exists.
extern QPointer<TForm4> Form4;

}  // namespace screens
