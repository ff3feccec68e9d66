// The pokamono, shaped-shell and throw-out workshops: their stars lie in one flat ring, without
// layers, section view or hemisphere. The pokamono and the throw-out shell have a volume gauge
// "容積" and fill the shell with copies of a star by a double click; the three differ in details
// that TFlatTraits names.
#pragma once

#include <QGroupBox>
#include <QLabel>

#include "platform/forms/VerticalGauge.hpp"
#include "screens/shellworkshops/ShellWorkshop.hpp"
#include "screens/shellworkshops/VolumeGauge.hpp"

namespace screens {

struct TFlatTraits {
    bool volume = false;                    // the gauge, and the volume fill on a double click
    bool hubDisabledInDblClick = false;     // the hub takes no clicks during a double click
    bool soundOnSeedReturn = false;         // a double click that undoes a fill sounds first
    bool refusedClearedByDblClick = false;  // after a refused drop the next double click retries
    bool fixBeforeFill = false;             // the stars of earlier fills are fixed before a new one
    bool fixAfterClicks = false;            // every star fixed after a drop or an empty click
    int32_t placedSide = 1;                 // the picture a dropped star is drawn with at once
    bool sizeSoundOnlyBeforeFinish = false;
    bool keepsPressWhileEditorOpen = true;
    bool captionClickIgnoredWhileBusy = true;
};

class TFlatShellWorkshop : public TShellWorkshop {
  public:
    // The volume group (null without a gauge).
    QGroupBox* GroupVolume = nullptr;
    platform::forms::VerticalGauge* Gauge1 = nullptr;
    QLabel* imgYouseki = nullptr;

    void ClearShell() override;
    void imgSorbelTamaClick() override;
    void imgSorbelTamaDblClick() override;
    void btnSizeClick() override;
    // The volume summed anew over the shell's stars and shown.
    void ShowVolume();

    [[nodiscard]] const TVolumeGauge& Volume() const { return volume_; }

  protected:
    TFlatShellWorkshop(QWidget* owner, model::TTamaType type, const QString& caption,
                       const TFlatTraits& traits, int clientWidth = kClientWidth);

    void AddVolumeGroup(QWidget* page, int top);
    // The end of FormCreate for the flat shells: capacity and volume besides the common steps.
    void FinishFlatCreate();
    // What a workshop shows besides the charges after a size change (the throw-out angle).
    virtual void ShowExtras() {}

    [[nodiscard]] bool KeepsPressWhileEditorOpen() const override {
        return traits_.keepsPressWhileEditorOpen;
    }
    [[nodiscard]] bool FormClickWhileEditorOpen() const override { return false; }
    [[nodiscard]] bool CaptionClickIgnored() const override;

  private:
    void ShowGauge();
    void AfterEdit();
    void Refuse();
    void ClickPick(model::TPoint p, bool enableSize);
    void ClickDrop(model::TPoint p);
    void DblClickWithStar(model::TPoint p);
    void FillFrom(model::TSorbelStar& seed);

    TFlatTraits traits_;
    TVolumeGauge volume_;
};

}  // namespace screens
