// The window events every workshop tool window answers the same way: a mouse move (the carried
// sprite follows it), the window's activation and a press on its caption (the palettes come up).
#pragma once

#include <QEvent>

namespace screens {

template <class Move, class Activate, class CaptionPress>
void RouteToolWindowEvent(const QEvent& event, Move&& move, Activate&& activate,
                          CaptionPress&& captionPress) {
    switch (event.type()) {
        case QEvent::MouseMove: move(); break;
        case QEvent::WindowActivate: activate(); break;
        case QEvent::NonClientAreaMouseButtonPress: captionPress(); break;
        default: break;
    }
}

}  // namespace screens
