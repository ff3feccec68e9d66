#include "screens/shellworkshops/ShapedShellWorkshop.hpp"

namespace screens {

QPointer<TForm3> Form3;

TFlatTraits TForm3::Traits() {
    TFlatTraits t;
    t.volume = false;
    t.fixAfterClicks = false;  // a shaped shell keeps the kinds of its stars
    t.placedSide = 0;          // drawn with its front picture, as the pattern shows
    t.sizeSoundOnlyBeforeFinish = true;
    t.keepsPressWhileEditorOpen = false;
    t.captionClickIgnoredWhileBusy = false;
    return t;
}

TForm3::TForm3(QWidget* owner)
    : TFlatShellWorkshop(owner, model::TTamaType::Katamono, QStringLiteral("型物作業場"), Traits(),
                         kClientWidth3) {
    Form3 = this;
    AddKyokudoGroup(AddPage(QStringLiteral("外")), 2);
    AddChargePage();
    (void)CreateShell();
    FinishFlatCreate();
}

TForm3::~TForm3() {
    if (Form3 == this) Form3 = nullptr;
}

}  // namespace screens
