/*
 * Turns a widget's raw mouse events into click and double-click calls. The filter sees each event
 * before the widget does, and two flags carry what a press or double click began over to the next
 * left release. Handlers run inside the filter, so the widget handles the event only after they
 * return.
 */
#include "platform/forms/VclClicks.hpp"

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <utility>

namespace platform::forms {
namespace {

class ClickFilter : public QObject {
  public:
    ClickFilter(QWidget* widget, std::function<void()> onClick, std::function<void()> onDblClick)
        : QObject(widget),
          widget_(widget),
          onClick_(std::move(onClick)),
          onDblClick_(std::move(onDblClick)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != widget_) return false;
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) pressed_ = true;
                return false;
            case QEvent::MouseButtonDblClick: {
                if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
                // The release that ends a double click is no click of its own.
                pressed_ = true;
                swallowRelease_ = true;
                // Without a double-click handler this does nothing, yet the release is still
                // swallowed, so a double click then gives one click.
                return Fire(onDblClick_);
            }
            case QEvent::MouseButtonRelease: {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                if (mouse->button() != Qt::LeftButton || !pressed_) return false;
                // The flags are settled before Fire, because the handler may destroy this object
                // or run a dialog in which more clicks arrive.
                pressed_ = false;
                if (swallowRelease_) {
                    swallowRelease_ = false;
                    return false;
                }
                // Qt sends the release to the pressed widget even when the pointer has left it. A
                // widget 40 pixels wide holds x 0 to 39, so a release at 39.6 rounds to 40 and
                // gives no click.
                if (!widget_->rect().contains(mouse->position().toPoint())) return false;
                return Fire(onClick_);
            }
            default:
                return false;
        }
    }

  private:
    // Calls the handler; when the handler deleted the widget (and with it this filter) the event
    // is stopped here, so it never reaches the deleted widget.
    bool Fire(const std::function<void()>& handler) {
        if (!handler) return false;
        const std::function<void()> call = handler;  // survives the filter
        // Turns null once the filter is destroyed; after the call only locals may be touched.
        const QPointer<QObject> alive(this);
        call();
        return alive.isNull();
    }

    QWidget* widget_;
    std::function<void()> onClick_;
    std::function<void()> onDblClick_;
    bool pressed_ = false;
    bool swallowRelease_ = false;
};

}  // namespace

void ConnectClicks(QWidget* widget, std::function<void()> onClick,
                   std::function<void()> onDblClick) {
    if (widget == nullptr) return;
    widget->installEventFilter(new ClickFilter(widget, std::move(onClick), std::move(onDblClick)));
}

}  // namespace platform::forms
