/*
 * Watches the whole application's events, because a key press goes straight to the focused control
 * and a filter on the form alone would miss it. Each call adds one filter, owned by its form as a
 * child and deleted with it.
 */
#include "platform/forms/KeyPreview.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <utility>

namespace platform::forms {
namespace {

class KeyPreviewFilter : public QObject {
  public:
    KeyPreviewFilter(QWidget* form, std::function<bool(QKeyEvent&)> onKey)
        : QObject(form), form_(form), onKey_(std::move(onKey)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Key presses sent to a non-widget such as a QWindow pass by; the handler sees the key
        // when a widget receives it.
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        auto* target = static_cast<QWidget*>(watched);
        if (target != form_ && !form_->isAncestorOf(target)) return false;
        return onKey_(*static_cast<QKeyEvent*>(event));
    }

  private:
    QWidget* form_;
    std::function<bool(QKeyEvent&)> onKey_;
};

}  // namespace

void KeyPreview(QWidget* form, std::function<bool(QKeyEvent& key)> onKey) {
    if (form == nullptr || !onKey || QCoreApplication::instance() == nullptr) return;
    new KeyPreviewFilter(form, std::move(onKey));
}

}  // namespace platform::forms
