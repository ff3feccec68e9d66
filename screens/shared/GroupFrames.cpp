#include "screens/shared/GroupFrames.hpp"

namespace screens {

void FrameGroupsThroughCaptions(QWidget* form) {
    // A box without a caption keeps its frame at its top.
    form->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 7px; }"
        "QGroupBox[title=\"\"] { margin-top: 0px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
        " left: 6px; padding: 0 2px; }"));
}

}  // namespace screens
