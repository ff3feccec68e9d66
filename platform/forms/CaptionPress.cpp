/*
 * Classifies a single event from its arguments and the pointer's present position, keeping no
 * state between calls. A press on the non-client area counts whether or not something is carried;
 * moves and activations are weighed only while carrying.
 */
#include "platform/forms/CaptionPress.hpp"

#include <QCursor>
#include <QMoveEvent>

namespace platform::forms {

CaptionPress CaptionPressOf(const QWidget& window, const QEvent& event, bool carrying) {
    switch (event.type()) {
        case QEvent::NonClientAreaMouseButtonPress:
            return CaptionPress::Pressed;
        case QEvent::Move: {
            // Only the window system's own moves: the program's moves are not the player's.
            if (!carrying || !event.spontaneous() || !window.isVisible()) return CaptionPress::None;
            const auto& move = static_cast<const QMoveEvent&>(event);
            return move.pos() != move.oldPos() ? CaptionPress::Started : CaptionPress::None;
        }
        case QEvent::WindowActivate: {
            if (!carrying) return CaptionPress::None;
            const QPoint pointer = QCursor::pos();
            // frameGeometry() includes the client area, so a point on the frame is one inside the
            // outer rectangle but outside geometry().
            const bool onFrame =
                window.frameGeometry().contains(pointer) && !window.geometry().contains(pointer);
            return onFrame ? CaptionPress::Started : CaptionPress::None;
        }
        default:
            return CaptionPress::None;
    }
}

}  // namespace platform::forms
