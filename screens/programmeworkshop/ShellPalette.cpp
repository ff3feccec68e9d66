#include "screens/programmeworkshop/ShellPalette.hpp"

#include "screens/programmeworkshop/FormB1.hpp"
#include "screens/shellwarehouse/FormA10.hpp"

namespace screens {

QWidget* MakeShellPalette(TFormB1* editor) {
    if (!FormA10) FormA10 = new TFormA10(editor);
    FormA10->SetMode(TFormA10::kModePalette);
    return FormA10;
}

QWidget* ShellPaletteWindow() { return FormA10; }

void RedrawShellPalette() {
    if (FormA10 && StockChangedFlag) {
        StockChangedFlag = false;
        FormA10->DrawSlots(0);
    }
}

void FreeShellPalette() {
    if (FormA10) delete FormA10.data();
}

}  // namespace screens
