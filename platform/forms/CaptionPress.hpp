// A press on a window's caption or border, as far as the window system tells it. Some window
// systems hand the press to the program before anything happens; under X11 the window manager
// owns the frame and the program only learns what the press started: the window moving, or the
// window becoming active while the pointer is on its frame.
#pragma once

#include <QEvent>
#include <QWidget>

namespace platform::forms {

enum class CaptionPress {
    None,
    Pressed,  // the press itself: what it would start can still be refused
    Started,  // a move or an activation by the frame is already under way
};

// What `event` of the top-level `window` says about a caption press. Moves and activations only
// count while `carrying` (something rides on the mouse): other moves are none of the forms'
// business, and a press inside the window activates it too.
[[nodiscard]] CaptionPress CaptionPressOf(const QWidget& window, const QEvent& event,
                                          bool carrying);

}  // namespace platform::forms
