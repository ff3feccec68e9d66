/*
 * Lets the user pick one of up to six shell sizes through speed buttons that behave as one group.
 * The constructor builds the controls once. Each showing then runs setVisible, which calls
 * FormShow to choose the buttons, stack them without gaps and fit the window, before the base
 * class shows the form. size_ carries the choice throughout: SetSize presets it, FormShow corrects
 * it to an offered size, a mouse release changes it and GetSize reads it afterwards. A caller
 * therefore has to call SetSize before showing the dialog.
 */
#include "screens/shared/SizeDialog.hpp"

#include <algorithm>

#include "model/assets/Asset.hpp"
#include "model/common/SoundEffects.hpp"
#include "model/user/UserFolders.hpp"
#include "screens/shared/GroupFrames.hpp"
#include "screens/shared/PlaceForm.hpp"
#include "screens/shared/WorkshopState.hpp"

namespace screens {

namespace {
// Sizes in 号 of the six buttons, top to bottom.
constexpr std::array<int32_t, 6> kSizes = {3, 5, 8, 10, 30, 50};
constexpr int kButtonTop = 20;  // first button in the group, pixels
constexpr int kButtonHeight = 27;
constexpr int kButtonGap = 3;
constexpr int kRowHeight = 30;  // group height per row
constexpr int kGroupExtra = 34;
}  // namespace

TForm9::TForm9(QWidget* parent) : ModalForm(parent) {
    SetAboveToolWindows(true);
    setWindowTitle(QStringLiteral("サイズ選択"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    // Height for all six rows; FormShow sets it again for the rows in use.
    SetClientSize(171, 306);
    FrameGroupsThroughCaptions(this);
    GroupBox1 = new QGroupBox(QStringLiteral("サイズを選択して下さい"), this);
    GroupBox1->setGeometry(10, 8, 151, 214);
    // Captions, names and kSizes run in parallel: entry i of each describes buttons_[i], so a new
    // size has to be added at the same place in all three.
    const std::array<const char*, 6> captions = {"３号",   "５号",   "８号",
                                                 "１０号", "３０号", "５０号"};
    const std::array<const char*, 6> names = {"btnSize03", "btnSize05", "btnSize08",
                                              "btnSize10", "btnSize30", "btnSize50"};
    for (size_t i = 0; i < buttons_.size(); ++i) {
        auto* button = new platform::forms::SpeedButton(GroupBox1);
        button->setObjectName(QString::fromLatin1(names[i]));
        button->setText(QString::fromUtf8(captions[i]));
        button->SetGroupIndex(1);
        // Lets a click release the pressed button, so the group can end up with no size chosen.
        // SizeButtonMouseUp disables OK for that case.
        button->SetAllowAllUp(true);
        button->setGeometry(24, kButtonTop, 103, kButtonHeight);
        // A copy per pass, because the lambda below runs long after the loop has ended.
        const int32_t size = kSizes[i];
        connect(button, &platform::forms::SpeedButton::Click, this,
                [] { model::PlaySoundEffect(model::kSoundClick); });
        connect(button, &platform::forms::SpeedButton::MouseUp, this,
                [this, button, size](QPoint, bool inside, bool wasDown) {
                    SizeButtonMouseUp(button, size, inside, wasDown);
                });
        buttons_[i] = button;
    }
    btnSize03 = buttons_[0];
    btnSize05 = buttons_[1];
    btnSize08 = buttons_[2];
    btnSize10 = buttons_[3];
    btnSize30 = buttons_[4];
    btnSize50 = buttons_[5];
    btnOK = new QPushButton(QStringLiteral("ＯＫ"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // An auto-default button becomes the dialog's default when it takes the focus, so Enter could
    // press Cancel instead of OK.
    btnOK->setAutoDefault(false);
    btnCancel->setAutoDefault(false);
    btnOK->setDefault(true);  // Enter chooses
    connect(btnOK, &QPushButton::clicked, this, [this] {
        model::PlaySoundEffect(model::kSoundKnock);
        SetModalResult(platform::forms::mrOk);
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

// Sets the result itself and does not call the base class, so every way of cancelling plays the
// sound once and ends with mrCancel.
void TForm9::reject() {
    model::PlaySoundEffect(model::kSoundCancel);
    SetModalResult(platform::forms::mrCancel);
}

// The centre and the moved flag are read before FormShow changes the height. Shifting by the
// difference of the two centres then keeps the caller's centre. A call while the form is already
// visible skips the layout.
void TForm9::setVisible(bool visible) {
    if (visible && !isVisible()) {
        const QPoint centre = geometry().center();
        const bool placed = testAttribute(Qt::WA_Moved);
        FormShow();
        if (placed) {
            move(pos() + centre - geometry().center());
        } else {
            CentreOnScreen(this);
        }
    }
    ModalForm::setVisible(visible);
}

void TForm9::FormShow() {
    const bool throwOut = NewTamaKind == 3;
    // Which buttons the kind offers, top to bottom.
    std::array<bool, 6> shown{};
    if (throwOut) {
        shown = {false, true, true, true, false, false};
        if (size_ != 5 && size_ != 8 && size_ != 10) size_ = 8;
    } else {
        // The last entry stays open here and is decided by `fifty` below. That is why a preset of
        // 50 passes the kSizes test and is checked once more.
        shown = {true, true, true, true, true, false};
        if (std::find(kSizes.begin(), kSizes.end(), size_) == kSizes.end()) size_ = 8;
    }
    // 50号 is the reward for finishing every contest, offered for round shells in free mode.
    const bool fifty = !throwOut && model::GameMode == model::TGameMode::Free && NewTamaKind == 0 &&
                       model::Asset != nullptr && model::Asset->userRecord.allContestsDone != 0;
    shown[5] = fifty;
    if (!fifty && size_ == 50) size_ = 8;

    int rows = 0;
    for (size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setVisible(shown[i]);
        if (!shown[i]) continue;
        // Hidden buttons take no row. For kind 3 the sizes 5, 8 and 10 land at y = 20, 50 and 80.
        buttons_[i]->move(buttons_[i]->x(), kButtonTop + rows * (kButtonHeight + kButtonGap));
        ++rows;
    }
    GroupBox1->resize(GroupBox1->width(), rows * kRowHeight + kGroupExtra);
    // QRect::bottom() is top + height - 1, hence the + 1. With five rows the group is 5 * 30 + 34
    // = 184 high and ends at 192, OK sits at 205, Cancel at 239, and the client height is 276.
    const int okTop = GroupBox1->geometry().bottom() + 1 + 13;
    btnOK->setGeometry(40, okTop, 91, 25);
    btnCancel->setGeometry(40, okTop + 25 + 9, 91, 25);
    SetClientSize(171, btnCancel->geometry().bottom() + 1 + 12);

    // size_ now matches an offered button, so exactly one goes down and OK can be enabled.
    for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->SetDown(kSizes[i] == size_);
    btnOK->setEnabled(true);
}

bool TForm9::AnySizeDown() const {
    return std::any_of(buttons_.begin(), buttons_.end(),
                       [](const auto* b) { return b->isVisible() && b->Down(); });
}

void TForm9::SizeButtonMouseUp(platform::forms::SpeedButton*, int32_t size, bool inside,
                               bool wasDown) {
    // A release outside the button is no click: size_ stays, and OK follows whatever is still
    // pressed.
    if (!inside) {
        btnOK->setEnabled(AnySizeDown());
        return;
    }
    // A click on the button that was already down releases it and leaves no size chosen, so OK
    // goes off.
    btnOK->setEnabled(!wasDown);
    size_ = size;
}

}  // namespace screens
