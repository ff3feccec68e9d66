// Text that a narrow field or button shows whole: the type steps down, pixel by pixel, until the
// text fits between the control's margins, but never below a size that still reads.
#pragma once

#include <QFont>
#include <QString>

class QLineEdit;
class QPushButton;

namespace screens {

// The smallest type a squeezed text is set in, pixels.
inline constexpr int kSmallestTextPixels = 8;

// The largest pixel size, from `font`'s own down to kSmallestTextPixels, at which `text` is no
// wider than `room` pixels.
[[nodiscard]] int PixelSizeToFit(const QFont& font, const QString& text, int room);

// Puts `text` into the read-only field in the largest type up to the field's own at which it
// shows whole, from its first character; the whole text is also the field's tooltip.
void ShowWholeText(QLineEdit* field, const QString& text);

// Sets the button's caption in the largest type up to `pixelSize` at which it fits the button.
void FitCaption(QPushButton* button, int pixelSize);

}  // namespace screens
