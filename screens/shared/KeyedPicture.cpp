/*
 * Finds the background by filling a copy from its corners and comparing it with the untouched
 * original; pixels that differ become fully transparent.
 */
#include "screens/shared/KeyedPicture.hpp"

#include <QPixmap>

#include "model/pictures/Raster.hpp"

namespace screens {

QImage KeyCorners(const QImage& picture) {
    const QImage original = model::To24Bit(picture);
    QImage filled = original;
    const QRgb key = model::PixelRgb(original, 0, 0);
    // The fill colour is the key's complement, as 0xFF00FF for 0x00FF00, so a filled pixel can
    // never equal its original colour.
    model::FloodCornersIfSeed(filled, key, ~key & 0xFFFFFF);
    // What the fills changed is what turns transparent.
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < original.height(); ++y) {
        for (int x = 0; x < original.width(); ++x) {
            if (filled.pixel(x, y) != original.pixel(x, y)) keyed.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    return keyed;
}

QIcon GlyphIcon(const QImage& picture) {
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(KeyCorners(picture)));
}

}  // namespace screens
