// Placing a form over a control: centred over it, or at the top-left of its client area.
#pragma once

class QWidget;

namespace screens {

enum PlaceFormFlags : int {
    kPlaceCentre = 1,      // centred over the control
    kPlaceClientTop = 2,   // top-left corner at the control's client origin (wins over centre)
};

// Screen positions: `control` is a window or a widget inside one; `form` a top-level window.
void PlaceForm(const QWidget* control, QWidget* form, int flags);

}  // namespace screens
