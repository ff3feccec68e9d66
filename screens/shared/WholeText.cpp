/*
 * Shrinks type one pixel at a time until a text fits its control. The field and button setters
 * each work out the free width from the control's style and hand it to PixelSizeToFit, which
 * measures with trial fonts. A field also carries its starting size as a dynamic property, so a
 * short text can grow back after a long one.
 */
#include "screens/shared/WholeText.hpp"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>

namespace screens {

namespace {
// What a line edit keeps free on each side of its text inside its frame, pixels.
constexpr int kLineEditTextMargin = 2;
// The property that remembers a field's own type size before any text squeezed it.
constexpr const char* kOwnPixelSize = "lumivarOwnPixelSize";
}  // namespace

int PixelSizeToFit(const QFont& font, const QString& text, int room) {
    QFont trial = font;
    // A font set in points reports -1 here, so its line height stands in as the starting size.
    int size = font.pixelSize() > 0 ? font.pixelSize() : QFontMetrics(font).height();
    // The floor is returned without being measured, so a long text can still overflow at 8 pixels.
    // A font already at 8 or less keeps its size.
    for (; size > kSmallestTextPixels; --size) {
        trial.setPixelSize(size);
        if (QFontMetrics(trial).horizontalAdvance(text) <= room) break;
    }
    return size;
}

void ShowWholeText(QLineEdit* field, const QString& text) {
    QVariant own = field->property(kOwnPixelSize);
    if (!own.isValid()) {
        const QFont f = field->font();
        own = f.pixelSize() > 0 ? f.pixelSize() : QFontMetrics(f).height();
        field->setProperty(kOwnPixelSize, own);
    }
    QFont font = field->font();
    font.setPixelSize(own.toInt());
    const QMargins margins = field->textMargins();
    const int frame = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                      nullptr, field)
                                        : 0;
    // A 100-pixel field with a frame of 1 and no text margins leaves 100 - 2 - 4 - 1 = 93 pixels.
    const int room =
        field->width() - 2 * frame - 2 * kLineEditTextMargin - margins.left() - margins.right() - 1;
    font.setPixelSize(PixelSizeToFit(font, text, room));
    field->setFont(font);
    field->setText(text);
    field->setCursorPosition(0);
    field->setToolTip(text);
}

void FitCaption(QPushButton* button, int pixelSize) {
    QFont font = button->font();
    font.setPixelSize(pixelSize);
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    font.setPixelSize(PixelSizeToFit(font, button->text(), contents.width() - margin));
    button->setFont(font);
}

}  // namespace screens
