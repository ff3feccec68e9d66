// Group boxes drawn the way the forms lay them out: the frame line runs through the middle of
// the caption, so what a box holds just under its caption (from about 15 pixels down) lies
// inside the frame instead of on its line.
#pragma once

#include <QWidget>

namespace screens {

// Draws every group box of the form (and of its children) with its frame through its caption.
void FrameGroupsThroughCaptions(QWidget* form);

}  // namespace screens
