/*
 * Turns a star into a drag image: the rect is chosen, it and the picture are checked, then the
 * scaled picture is handed over.
 */
#include "model/shells/DragStar.hpp"

#include "model/pictures/DragSprite.hpp"
#include "model/pictures/Raster.hpp"
#include "model/shells/ShellGeometry.hpp"
#include "model/stars/Star.hpp"
#include "model/stars/WorkshopLink.hpp"

namespace model {

void BeginDragStar(TStar* star) {
    if (!star) return;
    const TRect rect =
        WorkTamaSize ? StarRectInTama(*WorkTamaSize, star, 0, false) : StarRect(star);
    const int32_t width = RectWidth(rect);
    const int32_t height = RectHeight(rect);
    // A star size not listed for the open shell gives an empty rect, so no drag begins.
    if (width <= 0 || height <= 0) return;
    const QImage& front = star->GetPicture(0);
    if (front.isNull()) return;
    BeginDragImage(
        To24Bit(front).scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

}  // namespace model
