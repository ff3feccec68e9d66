// The shell-warehouse palette beside the programme editor, from which shells are carried onto
// the chart: made by the workshop's frame, freed when the editor closes.
#pragma once

#include <QWidget>

namespace screens {

class TFormB1;

// Makes the palette (owned by the editor) in its palette mode when it is missing; gives its
// window, or null when there is none.
QWidget* MakeShellPalette(TFormB1* editor);
// The palette's window, or null.
[[nodiscard]] QWidget* ShellPaletteWindow();
// Redraws the palette when its slots changed.
void RedrawShellPalette();
void FreeShellPalette();
// The shell-info and programme-info palettes go beside the shell palette the first time, so they
// cover neither the chart nor its controls.
void PlaceInfoPalettes();

}  // namespace screens
