// Placing a form over a control: centred over it, or at the top-left of its client area; and
// placing a palette out of a workshop's way the first time a workshop shows it.
#pragma once

class QPoint;
class QWidget;

namespace screens {

enum PlaceFormFlags : int {
    kPlaceCentre = 1,      // centred over the control
    kPlaceClientTop = 2,   // top-left corner at the control's client origin (wins over centre)
};

// Screen positions: `control` is a window or a widget inside one; `form` a top-level window.
void PlaceForm(const QWidget* control, QWidget* form, int flags);

// Moves the palette's top-left to `at` (screen coordinates, kept on the screen) unless a workshop
// placed it before: where the player moved it since stays.
void PlacePaletteOnce(QWidget* palette, QPoint at);

}  // namespace screens
