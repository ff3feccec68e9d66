// Placing a form over a control: centred over it, or at the top-left of its client area; and
// placing a palette out of a workshop's way the first time a workshop shows it.
#pragma once

#include <QPoint>
#include <QRect>
#include <initializer_list>

class QWidget;

namespace screens {

enum PlaceFormFlags : int {
    kPlaceCentre = 1,     // centred over the control
    kPlaceClientTop = 2,  // top-left corner at the control's client origin, below a main
                          // window's menu bar (wins over centre)
};

// Screen positions: `control` is a window or a widget inside one; `form` a top-level window.
void PlaceForm(const QWidget* control, QWidget* form, int flags);

// Centres the window on the screen (by its size: a window not shown yet has no frame).
void CentreOnScreen(QWidget* form);

// Moves the palette's top-left to `at` (screen coordinates, kept on the screen) unless a workshop
// placed it before: where the player moved it since stays.
void PlacePaletteOnce(QWidget* palette, QPoint at);

// Title bar and borders a window manager adds to a tool window, in height and in width, allowed
// for until the window system tells the real frame.
inline constexpr int kFrameAllowance = 32;
inline constexpr int kBorderAllowance = 8;

// How long the window system takes to frame windows just shown, for a second look at them.
inline constexpr int kFramesSettleMs = 300;

// The window's frame on the screen; for a window whose frame the window system has not told yet,
// its geometry with room for the frame to come. The frame keeps the window's top-left corner and
// grows to the right and down.
[[nodiscard]] QRect FrameOnScreen(const QWidget* window);

// One palette of a column; `palette` may be null (not opened yet).
struct PaletteSlot {
    QWidget* palette;
    int clientHeight;  // the palette's client height, known before it exists
};

// Places each palette once (as PlacePaletteOnce) in a column from `top` down, every slot as high
// as its palette with the window's frame. A palette that is not open yet keeps its slot free, so
// one opened later never covers another one's rows. A palette that keeps a place from another
// screen goes to its slot when it covers `clear` (the window the column stands by) or another
// palette of the column.
void PlacePaletteColumn(QPoint top, std::initializer_list<PaletteSlot> column,
                        QRect clear = QRect());

}  // namespace screens
