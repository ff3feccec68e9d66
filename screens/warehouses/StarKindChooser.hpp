// The star-kind chooser "星種類 選択": before the star workshop makes a new star, the player
// chooses its kind here. In game mode the kinds cost money and the lances are not offered.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <cstdint>

#include "model/stars/StarType.hpp"
#include "platform/forms/ModalForm.hpp"
#include "platform/forms/SpeedButton.hpp"

namespace screens {

// What the chooser offers when it is shown: which kind buttons are enabled and which kind is
// proposed. Only OK writes NewStarKind; this is worked out on a copy.
struct StarKindOffer {
    // By button in table order (掛け星, 先割, 小割, 蜂, 分砲, 葉落, ランス, 滝ランス).
    std::array<bool, 8> shown{};
    std::array<bool, 8> enabled{};
    uint8_t kind = 0;  // proposed; 0 none
};
// Free mode: every kind, the proposal `current` (1 when 0). Game mode: no lances; below 2000 in
// money only 掛け星 (proposal 1), below 1000 nothing (proposal 0 when it was 1).
[[nodiscard]] StarKindOffer OfferStarKinds(bool gameMode, int32_t money, uint8_t current);

class TFormC6 : public platform::forms::ModalForm {
  public:
    static constexpr int kButtons = 8;
    // Client area, pixels (free mode; game mode is 54 lower).
    static constexpr int kClientWidth = 170;
    static constexpr int kClientHeight = 386;
    // Star kind of each button in table order.
    static constexpr std::array<uint8_t, kButtons> kKinds = {
        model::StarKindNumber(model::TStarType::STAR_KAKEBOSHI),
        model::StarKindNumber(model::TStarType::STAR_SAKIWARI),
        model::StarKindNumber(model::TStarType::STAR_KOWARI),
        model::StarKindNumber(model::TStarType::STAR_HACHI),
        model::StarKindNumber(model::TStarType::STAR_BUNPO),
        model::StarKindNumber(model::TStarType::STAR_YORAKU),
        model::StarKindNumber(model::TStarType::STAR_LANCE),
        model::StarKindNumber(model::TStarType::STAR_TAKI)};

    explicit TFormC6(QWidget* owner = nullptr);
    ~TFormC6() override;

    QGroupBox* GroupBox1;  // "星種類を選んで下さい"
    QLabel* lblPrice;      // "材料費"
    platform::forms::SpeedButton* spdBtnKake;
    platform::forms::SpeedButton* spdBtnSaki;
    platform::forms::SpeedButton* spdBtnKowari;
    platform::forms::SpeedButton* spdBtnHachi;
    platform::forms::SpeedButton* spdBtnBunpo;
    platform::forms::SpeedButton* spdBtnYoraku;
    platform::forms::SpeedButton* spdBtnLance;
    platform::forms::SpeedButton* spdBtnTaki;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    void FormCreate();
    void FormShow();
    void spdBtnClick();
    void SpeedBtnMouseUp(int index, bool inside, bool wasDown);
    void btnOkClick();
    void btnCancelClick();
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    [[nodiscard]] bool AnyDown() const;

    std::array<platform::forms::SpeedButton*, kButtons> buttons_{};
};

// The star-kind chooser while it exists.
extern QPointer<TFormC6> FormC6;

}  // namespace screens
