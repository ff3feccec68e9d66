/*
 * Keeps one shell-warehouse palette beside the programme editor, making it on demand and lining
 * the info palettes up against it, or against the editor while it is missing.
 */
#include "screens/programmeworkshop/ShellPalette.hpp"

#include "screens/palettes/ProgramInfoPalette.hpp"
#include "screens/palettes/ShellInfoPalette.hpp"
#include "screens/programmeworkshop/ProgrammeTimeline.hpp"
#include "screens/shared/PlaceForm.hpp"
#include "screens/shellwarehouse/ShellWarehouse.hpp"

namespace screens {

QWidget* MakeShellPalette(TFormB1* editor) {
    if (!FormA10) FormA10 = new TFormA10(editor);
    FormA10->SetMode(TFormA10::kModePalette);
    return FormA10;
}

QWidget* ShellPaletteWindow() { return FormA10; }

void RedrawShellPalette() {
    // The flag is lowered only when a palette exists, so a change made without one waits for it.
    if (FormA10 && StockChangedFlag) {
        StockChangedFlag = false;
        FormA10->DrawSlots(0);
    }
}

void PlaceInfoPalettes() {
    const QWidget* beside = FormA10 ? static_cast<const QWidget*>(FormA10.data())
                                    : static_cast<const QWidget*>(FormB1.data());
    // With neither window there is nothing to line up against.
    if (beside == nullptr) return;
    const QRect next = FrameOnScreen(beside);
    PlacePaletteColumn(QPoint(next.right() + 1, next.top()),
                       {{FormB5, TFormB5::kClientHeight}, {FormB3, TFormB3::kClientHeight}}, next);
}

void FreeShellPalette() {
    if (FormA10) delete FormA10.data();
}

}  // namespace screens
