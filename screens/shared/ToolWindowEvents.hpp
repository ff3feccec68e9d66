// The window events every workshop tool window answers the same way: a mouse move (the carried
// sprite follows it), the window's activation and a press on its caption (the palettes come up).
#pragma once

#include <QEvent>
#include <QWidget>

#include "model/pictures/DragSprite.hpp"
#include "platform/forms/CaptionPress.hpp"

namespace screens {

// `captionPress` gets what the window system told of the press (platform::forms::CaptionPress).
template <class Move, class Activate, class CaptionPressed>
void RouteToolWindowEvent(const QWidget& window, const QEvent& event, Move&& move,
                          Activate&& activate, CaptionPressed&& captionPress) {
    switch (event.type()) {
        case QEvent::MouseMove:
            move();
            break;
        case QEvent::WindowActivate:
            activate();
            break;
        default:
            break;
    }
    const auto press = platform::forms::CaptionPressOf(window, event, model::IsDragActive());
    if (press != platform::forms::CaptionPress::None) captionPress(press);
}

}  // namespace screens
