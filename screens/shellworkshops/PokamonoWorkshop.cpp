/*
 * Builds the pokamono workshop from its traits and three pages on top of the flat workshop, and
 * registers it in Form2.
 */
#include "screens/shellworkshops/PokamonoWorkshop.hpp"

namespace screens {

QPointer<TForm2> Form2;

TFlatTraits TForm2::Traits() {
    TFlatTraits t;
    t.volume = true;
    t.hubDisabledInDblClick = true;
    t.soundOnSeedReturn = true;
    t.fixBeforeFill = true;
    t.fixAfterClicks = true;
    t.placedSide = 1;
    return t;
}

TForm2::TForm2(QWidget* owner)
    : TFlatShellWorkshop(owner, model::TTamaType::Pokamono, QStringLiteral("ポカ物作業場"),
                         Traits()) {
    Form2 = this;
    AddVolumeGroup(AddPage(QStringLiteral("内")), 2);
    AddKyokudoGroup(AddPage(QStringLiteral("外")), 2);
    AddChargePage();
    (void)CreateShell();
    FinishFlatCreate();
}

TForm2::~TForm2() {
    // Leaves Form2 alone if a newer workshop has already taken it over.
    if (Form2 == this) Form2 = nullptr;
}

}  // namespace screens
