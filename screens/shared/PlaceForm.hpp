// Placing a form over a control: centred over it, or at the top-left of its client area; and
// placing a palette out of a workshop's way the first time a workshop shows it.
#pragma once

#include <initializer_list>

class QPoint;
class QWidget;

namespace screens {

enum PlaceFormFlags : int {
    kPlaceCentre = 1,     // centred over the control
    kPlaceClientTop = 2,  // top-left corner at the control's client origin (wins over centre)
};

// Screen positions: `control` is a window or a widget inside one; `form` a top-level window.
void PlaceForm(const QWidget* control, QWidget* form, int flags);

// Moves the palette's top-left to `at` (screen coordinates, kept on the screen) unless a workshop
// placed it before: where the player moved it since stays.
void PlacePaletteOnce(QWidget* palette, QPoint at);

// One palette of a column; `palette` may be null (not opened yet).
struct PaletteSlot {
    QWidget* palette;
    int clientHeight;  // the palette's client height, known before it exists
};

// Places each palette once (as PlacePaletteOnce) in a column from `top` down, every slot as high
// as its palette with the window's frame. A palette that is not open yet keeps its slot free, so
// one opened later never covers another one's rows; a palette that keeps a place from another
// screen goes to its slot when it covers another palette of the column.
void PlacePaletteColumn(QPoint top, std::initializer_list<PaletteSlot> column);

}  // namespace screens
