/*
 * Sets up the picture control for the shell with its fixed size, button-face colour and name.
 */
#include "screens/shellworkshops/ShellPicture.hpp"

#include "model/shells/SorbelTama.hpp"

namespace screens {

TShellPicture::TShellPicture(QWidget* parent)
    : TPictureControl(parent, QSize(kWidth, kHeight), QColor::fromRgb(model::kButtonFace)) {
    setObjectName(QStringLiteral("imgSorbelTama"));
}

}  // namespace screens
