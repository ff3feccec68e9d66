/*
 * Lets the player choose firework and sound quality, and passes the stored choice to the engine.
 * The form fills its radio buttons from the user record once, when it is built. OK writes them
 * back to the record and applies them, while cancelling leaves the record untouched. Without an
 * Asset the form shows a default record and OK just closes it.
 */
#include "screens/shared/SettingsDialog.hpp"

#include "model/assets/Asset.hpp"
#include "model/bridge/EngineBridge.hpp"
#include "model/common/SoundEffects.hpp"
#include "screens/shared/GroupFrames.hpp"
#include "screens/shared/PlaceForm.hpp"

namespace screens {

namespace {

// 0 → 高, 2 → 低, anything else → 中.
void Select(QRadioButton* high, QRadioButton* medium, QRadioButton* low, int32_t quality) {
    (quality == 0 ? high : quality == 2 ? low : medium)->setChecked(true);
}

// The low button needs no check: when neither of the others is set, the result is 2, matching what
// Select reads.
int32_t Quality(const QRadioButton* high, const QRadioButton* medium) {
    return high->isChecked() ? 0 : medium->isChecked() ? 1 : 2;
}

}  // namespace

void ApplyShowQualities() {
    // Reads the record rather than the form, so the new values must be stored there first.
    if (model::Asset == nullptr) return;
    model::bridge::SetShowQualities(
        {model::Asset->userRecord.fireworksQuality, model::Asset->userRecord.soundQuality});
}

TFormA7::TFormA7(QWidget* parent) : ModalForm(parent) {
    SetAboveToolWindows(true);
    setWindowTitle(QStringLiteral("花火の設定"));
    SetClientSize(292, 189);
    FrameGroupsThroughCaptions(this);
    grpVisual = new QGroupBox(QStringLiteral("花火の質"), this);
    grpVisual->setGeometry(12, 10, 130, 125);
    grpSound = new QGroupBox(QStringLiteral("音の質"), this);
    grpSound->setGeometry(150, 10, 130, 125);
    auto radio = [this](QGroupBox* group, const char* caption, int row) {
        auto* button = new QRadioButton(QString::fromUtf8(caption), group);
        // Rows start at 24, 56 and 88; the last ends at 112, inside the group's height of 125.
        button->setGeometry(20, 24 + row * 32, 90, 24);
        connect(button, &QRadioButton::clicked, this, [this] {
            if (isVisible() && !filling_) model::PlaySoundEffect(model::kSoundClick);
        });
        return button;
    };
    btnVisual0 = radio(grpVisual, "高", 0);
    btnVisual1 = radio(grpVisual, "中", 1);
    btnVisual2 = radio(grpVisual, "低", 2);
    btnSound0 = radio(grpSound, "高", 0);
    btnSound1 = radio(grpSound, "中", 1);
    btnSound2 = radio(grpSound, "低", 2);
    btnOK = new QPushButton(QStringLiteral("ＯＫ"), this);
    btnOK->setGeometry(56, 148, 80, 28);
    btnCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    btnCancel->setGeometry(156, 148, 80, 28);
    // An auto-default button becomes the default when it gets focus; turning that off keeps Enter
    // on OK even while Cancel has the focus.
    btnOK->setAutoDefault(false);
    btnCancel->setAutoDefault(false);
    btnOK->setDefault(true);  // Enter chooses
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
    CentreOnScreen(this);
    // Comes after the radio buttons are created, because filling them dereferences all six.
    FormCreate();
}

void TFormA7::FormCreate() {
    // Keeps the radio buttons' click handler silent while the stored values are put in.
    filling_ = true;
    const model::UserRecord defaults;
    const model::UserRecord& record = model::Asset != nullptr ? model::Asset->userRecord : defaults;
    Select(btnVisual0, btnVisual1, btnVisual2, record.fireworksQuality);
    Select(btnSound0, btnSound1, btnSound2, record.soundQuality);
    filling_ = false;
}

void TFormA7::btnOKClick() {
    model::PlaySoundEffect(model::kSoundKnock);
    if (model::Asset != nullptr) {
        model::Asset->userRecord.fireworksQuality = Quality(btnVisual0, btnVisual1);
        model::Asset->userRecord.soundQuality = Quality(btnSound0, btnSound1);
        ApplyShowQualities();
    }
    SetModalResult(platform::forms::mrOk);
}

// The Cancel button is connected here too, so the sound and the result are the same however the
// form is dismissed.
void TFormA7::reject() {
    model::PlaySoundEffect(model::kSoundCancel);
    SetModalResult(platform::forms::mrCancel);
}

}  // namespace screens
