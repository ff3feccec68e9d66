// A form that sees every key first, whichever of its controls has the focus: key presses meant
// for the form or any control of it (in the same window) go to the form's handler before the
// control gets them. The handler returns true when it took the key; the control then never sees
// it (an edit box's own undo does not run for a key the form took). A key no one takes travels on
// to the control's parents and may reach the handler again, so the handler acts only on keys it
// takes.
#pragma once

#include <QKeyEvent>
#include <QWidget>
#include <functional>

namespace platform::forms {

// The preview lives as long as `form`.
void KeyPreview(QWidget* form, std::function<bool(QKeyEvent& key)> onKey);

}  // namespace platform::forms
