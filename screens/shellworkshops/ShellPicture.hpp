// The shell picture of a shell workshop (imgSorbelTama): a picture control of 406 x 390 pixels
// that the shell model paints into (TSorbelTama::SetImage).
#pragma once

#include "screens/shared/PictureControl.hpp"

namespace screens {

class TShellPicture : public TPictureControl {
  public:
    static constexpr int kWidth = 406;
    static constexpr int kHeight = 390;

    explicit TShellPicture(QWidget* parent);
};

}  // namespace screens
