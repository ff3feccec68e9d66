// The star workshop's picture control (imgSagyojyo): a white square image the star in progress is
// drawn into.
#pragma once

#include "screens/shared/PictureControl.hpp"

namespace screens {

class TWorkImage : public TPictureControl {
  public:
    TWorkImage(QWidget* parent, int edge) : TPictureControl(parent, QSize(edge, edge), Qt::white) {}
};

}  // namespace screens
