/*
 * Lets the player pick one star kind in a modal window and leaves the choice in NewStarKind.
 * Showing the window runs FormShow, which asks OfferStarKinds what to show, enable and propose,
 * given the game mode, the money and the current NewStarKind, and then adjusts layout and buttons
 * to the answer. The kind buttons form one group that may also be wholly up, so the state of OK is
 * worked out again when a mouse button is released over them. btnOkClick reads the choice from the
 * buttons themselves, and cancelling leaves NewStarKind untouched.
 */
#include "screens/warehouses/StarKindChooser.hpp"

#include <algorithm>

#include "model/assets/Asset.hpp"
#include "model/common/SoundEffects.hpp"
#include "model/user/UserFolders.hpp"
#include "screens/shared/GroupFrames.hpp"
#include "screens/shared/WorkshopState.hpp"

namespace screens {

QPointer<TFormC6> FormC6;

namespace {

// Prices in yen (game mode): 掛け星 costs the cheap price, every other kind the dear one.
constexpr int32_t kCheapPrice = 1000;
constexpr int32_t kDearPrice = 2000;
constexpr size_t kKakeIndex = 0;
constexpr size_t kFirstLance = 6;

// Entry i here, in both caption tables, in kKinds and in buttons_ stands for the same button.
// Reordering one means reordering them all, along with kKakeIndex and kFirstLance.
constexpr std::array<const char*, TFormC6::kButtons> kNames = {
    "spdBtnKake",  "spdBtnSaki",   "spdBtnKowari", "spdBtnHachi",
    "spdBtnBunpo", "spdBtnYoraku", "spdBtnLance",  "spdBtnTaki"};
constexpr std::array<const char*, TFormC6::kButtons> kFreeCaptions = {
    "掛け星 ", " 先割  ", " 小割  ", "  蜂   ", " 分砲  ", " 葉落  ", "ランス ", "滝ランス"};
// The last two are empty because game mode hides the lance buttons.
constexpr std::array<const char*, TFormC6::kButtons> kGameCaptions = {"掛け星 1000円",
                                                                      " 先割  2000円",
                                                                      " 小割  2000円",
                                                                      "  蜂   2000円",
                                                                      " 分砲  2000円",
                                                                      " 葉落  2000円",
                                                                      "",
                                                                      ""};

// Layout, pixels: buttons stacked in the group; game mode drops the two lance rows.
constexpr int kButtonLeft = 24;
constexpr int kButtonTop = 36;
constexpr int kButtonWidth = 103;
constexpr int kButtonHeight = 25;
constexpr int kButtonPitch = 27;
constexpr int kGroupHeight = 262;
constexpr int kOkTop = 298;
constexpr int kCancelTop = 336;
// Two hidden rows of kButtonPitch each, 2 * 27 = 54; it has to change together with the pitch.
constexpr int kGameShrink = 54;
constexpr uint8_t kNoKind = model::StarKindNumber(model::TStarType::STAR_NONE);
constexpr uint8_t kKakeKind = model::StarKindNumber(model::TStarType::STAR_KAKEBOSHI);

}  // namespace

// Works on plain values and touches no widget or global. In free mode everything is shown and
// enabled, and money plays no part.
StarKindOffer OfferStarKinds(bool gameMode, int32_t money, uint8_t current) {
    StarKindOffer offer;
    // With no kind set yet, 掛け星 is proposed.
    offer.kind = current == kNoKind ? kKakeKind : current;
    offer.shown.fill(true);
    offer.enabled.fill(true);
    if (!gameMode) return offer;
    offer.shown[kFirstLance] = false;
    offer.shown[kFirstLance + 1] = false;
    // The price itself is enough: exactly 2000 yen keeps the dear kinds enabled, while 1999 leaves
    // 掛け星 alone, which then replaces whatever kind was current.
    if (money < kDearPrice) {
        for (size_t i = 0; i < offer.enabled.size(); ++i) offer.enabled[i] = i == kKakeIndex;
        offer.kind = kKakeKind;
    }
    // Relies on the block above, which has also run for such a sum and has already disabled the
    // other kinds and proposed 掛け星. With 900 yen no button stays enabled and the proposal becomes
    // kNoKind.
    if (money < kCheapPrice) {
        offer.enabled[kKakeIndex] = false;
        if (offer.kind == kKakeKind) offer.kind = kNoKind;
    }
    return offer;
}

TFormC6::TFormC6(QWidget* owner)
    : ModalForm(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowStaysOnTopHint) {
    SetAboveToolWindows(true);
    FormC6 = this;
    setWindowTitle(QStringLiteral("星種類 選択"));
    SetClientSize(kClientWidth, kClientHeight);
    FrameGroupsThroughCaptions(this);
    GroupBox1 = new QGroupBox(QStringLiteral("星種類を選んで下さい"), this);
    GroupBox1->setGeometry(10, 8, 150, kGroupHeight);
    lblPrice = new QLabel(QStringLiteral("材料費"), GroupBox1);
    lblPrice->setObjectName(QStringLiteral("lblPrice"));
    lblPrice->setGeometry(kButtonLeft + 56, 18, 48, 14);
    lblPrice->hide();
    for (size_t i = 0; i < buttons_.size(); ++i) {
        auto* button = new platform::forms::SpeedButton(GroupBox1);
        button->setObjectName(QString::fromLatin1(kNames[i]));
        button->setText(QString::fromUtf8(kFreeCaptions[i]));
        button->SetGroupIndex(1);
        // A second click on the chosen button can release it again, so having no choice is a
        // normal state that OK must follow.
        button->SetAllowAllUp(true);
        button->setGeometry(kButtonLeft, kButtonTop + static_cast<int>(i) * kButtonPitch,
                            kButtonWidth, kButtonHeight);
        // Captured by value, because the connection outlives the loop variable.
        const int index = static_cast<int>(i);
        connect(button, &platform::forms::SpeedButton::Click, this, [this] { spdBtnClick(); });
        connect(button, &platform::forms::SpeedButton::MouseUp, this,
                [this, index](QPoint, bool inside, bool wasDown) {
                    SpeedBtnMouseUp(index, inside, wasDown);
                });
        buttons_[i] = button;
    }
    spdBtnKake = buttons_[0];
    spdBtnSaki = buttons_[1];
    spdBtnKowari = buttons_[2];
    spdBtnHachi = buttons_[3];
    spdBtnBunpo = buttons_[4];
    spdBtnYoraku = buttons_[5];
    spdBtnLance = buttons_[6];
    spdBtnTaki = buttons_[7];
    btnOk = new QPushButton(QStringLiteral("ＯＫ"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setGeometry(40, kOkTop, 91, 25);
    btnOk->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(40, kCancelTop, 91, 25);
    btnCancel->setAutoDefault(false);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    FormCreate();
}

TFormC6::~TFormC6() {
    // A chooser created later may have taken over the global, which then has to stay.
    if (FormC6 == this) FormC6 = nullptr;
}

void TFormC6::FormCreate() { btnOk->setEnabled(false); }

void TFormC6::showEvent(QShowEvent* event) {
    FormShow();
    ModalForm::showEvent(event);
}

void TFormC6::FormShow() {
    const bool game = model::GameMode == model::TGameMode::Game;
    // Without an Asset the money counts as 0, so game mode then offers nothing to choose.
    const int32_t money = model::Asset != nullptr ? model::Asset->userRecord.money : 0;
    // Worked out on a copy: a chooser that is cancelled leaves NewStarKind as it was.
    const StarKindOffer offer = OfferStarKinds(game, money, NewStarKind);
    // Positions are computed from the constants, not from the present geometry, so showing the
    // window repeatedly does not shrink it further. In game mode the group is 262 - 54 = 208 high,
    // OK sits at 244 and Cancel at 282.
    const int shrink = game ? kGameShrink : 0;
    SetClientSize(kClientWidth, kClientHeight - shrink);
    GroupBox1->resize(GroupBox1->width(), kGroupHeight - shrink);
    btnOk->move(btnOk->x(), kOkTop - shrink);
    btnCancel->move(btnCancel->x(), kCancelTop - shrink);
    lblPrice->setVisible(game);
    for (size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setText(QString::fromUtf8(game ? kGameCaptions[i] : kFreeCaptions[i]));
        buttons_[i]->setVisible(offer.shown[i]);
        buttons_[i]->setEnabled(offer.enabled[i]);
    }
    // Down exactly the proposed kind's button (no button for kind 0: all up).
    for (size_t i = 0; i < buttons_.size(); ++i) {
        if (kKinds[i] != offer.kind) buttons_[i]->SetDown(false);
    }
    // In game mode a current lance kind can still be the proposal when there is money enough, but
    // its button is hidden. The shown test then leaves all buttons up and OK disabled.
    for (size_t i = 0; i < buttons_.size(); ++i) {
        if (kKinds[i] == offer.kind && offer.shown[i]) buttons_[i]->SetDown(true);
    }
    btnOk->setEnabled(AnyDown());
    if (btnOk->isEnabled()) btnOk->setFocus();
}

bool TFormC6::AnyDown() const {
    // isHidden() tells whether the button itself was hidden; isVisible() would also be false
    // whenever the window is not shown.
    return std::any_of(buttons_.begin(), buttons_.end(),
                       [](const auto* b) { return !b->isHidden() && b->Down(); });
}

void TFormC6::spdBtnClick() { model::PlaySoundEffect(model::kSoundClick); }

void TFormC6::SpeedBtnMouseUp(int, bool inside, bool wasDown) {
    // A release inside toggles the button. If it was up, it is now the choice and OK is enabled;
    // if it was down, it is let go, and as the group has no other button down, nothing is chosen.
    // A release outside changes no button, so the actual states are read.
    btnOk->setEnabled(inside ? !wasDown : AnyDown());
    if (btnOk->isEnabled()) btnOk->setFocus();
}

void TFormC6::btnOkClick() {
    model::PlaySoundEffect(model::kSoundBlip);
    uint8_t kind = kNoKind;
    for (size_t i = 0; i < buttons_.size(); ++i) {
        // Hidden buttons are passed over here as in AnyDown, so OK accepts just what enabled it.
        if (!buttons_[i]->isHidden() && buttons_[i]->Down()) {
            kind = kKinds[i];
            break;
        }
    }
    if (kind == kNoKind) {
        // Nothing chosen: the same as Cancel, so NewStarKind stays.
        SetModalResult(platform::forms::mrCancel);
        return;
    }
    NewStarKind = kind;
    SetModalResult(platform::forms::mrOk);
}

void TFormC6::btnCancelClick() {
    model::PlaySoundEffect(model::kSoundCancel);
    SetModalResult(platform::forms::mrCancel);
}

// Dismissing the dialog thus plays the cancel sound and sets mrCancel, just as the button does.
void TFormC6::reject() { btnCancelClick(); }

}  // namespace screens
