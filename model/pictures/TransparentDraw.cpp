/*
 * Draws pictures with see-through corner regions by means of a mask and two raster operations, and
 * prepares pictures by flood-filling from their corners. The mask is black where the target may
 * show and equals the picture elsewhere. Drawing happens on a colour copy of the target's area,
 * and just the part inside the target is copied back.
 */
#include "model/pictures/TransparentDraw.hpp"

#include <array>

#include "model/pictures/PictureLoading.hpp"
#include "model/pictures/Raster.hpp"

namespace model {
namespace {

std::array<QPoint, 4> Corners(const QImage& image) {
    const int r = image.width() - 1;
    const int b = image.height() - 1;
    return {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)};
}

constexpr QRgb kBlack = 0x000000;
constexpr QRgb kWhite = 0xFFFFFF;

}  // namespace

QImage CornerMask(const QImage& picture) {
    QImage mask = To24Bit(picture);
    if (mask.isNull()) return mask;
    for (const QPoint corner : Corners(mask)) {
        if (PixelRgb(mask, corner.x(), corner.y()) != kBlack) {
            FloodFill(mask, corner.x(), corner.y(), kBlack);
        }
    }
    return mask;
}

void BlitTransparent(QImage& target, QPoint at, const QImage& picture) {
    if (picture.isNull() || target.isNull()) return;
    const QImage mask = CornerMask(picture);
    QImage inverse = To24Bit(picture);
    // The inverse is black where mask and picture agree and keeps the picture's colour in the
    // corner regions. There a white pixel gives target AND 0xFFFFFF, XOR 0, which is the target;
    // elsewhere target AND 0, XOR the picture, is the picture.
    RasterBlit(inverse, QPoint(0, 0), mask, Rop::Xor);
    // Work in colours on a copy of the target's area, then put it back.
    const QRect area(at, picture.size());
    QImage work = To24Bit(target.copy(area));
    RasterBlit(work, QPoint(0, 0), inverse, Rop::And);
    RasterBlit(work, QPoint(0, 0), mask, Rop::Xor);
    // Parts of the area outside the target come back from copy() as black; clip them away.
    const QRect inside = area & target.rect();
    if (inside.isEmpty()) return;
    RasterBlit(target, inside.topLeft(), work, Rop::Copy,
               QRect(inside.topLeft() - area.topLeft(), inside.size()));
}

void BlitTransparentCentred(QImage& target, QPoint centre, const QImage& picture) {
    if (picture.isNull()) return;
    // A 5 pixel wide picture centred on x 10 starts at 8 and ends at 12.
    BlitTransparent(target, centre - QPoint(picture.width() / 2, picture.height() / 2), picture);
}

void ShowBitmapCentered(QImage& image, const std::filesystem::path& path, QRgb buttonFace) {
    QImage picture = To24Bit(LoadBmp(path));
    if (picture.isNull() || image.isNull()) return;
    FloodCornersIfSeed(picture, PixelRgb(picture, 0, 0), buttonFace);
    // A colour table may lack the button colour, so the image goes to RGB32 first.
    if (image.format() == QImage::Format_Indexed8)
        image = image.convertToFormat(QImage::Format_RGB32);
    image.fill(QColor::fromRgb(buttonFace));
    // Negative for a picture larger than the image; the blit then clips it and its middle part
    // shows.
    const QPoint at((image.width() - picture.width()) / 2, (image.height() - picture.height()) / 2);
    RasterBlit(image, at, picture, Rop::Copy);
}

void PaintWhiteCorners(QImage& image, QRgb fill, QRgb matchColour) {
    if (image.isNull()) return;
    for (const QPoint corner : Corners(image)) {
        if (PixelRgb(image, corner.x(), corner.y()) != kWhite) continue;
        // A colour missing from the table gives -1, which turns into a huge unsigned value and is
        // skipped below.
        const uint32_t value =
            image.format() == QImage::Format_Indexed8
                ? static_cast<uint32_t>(image.colorTable().indexOf(fill | 0xFF000000u))
                : fill;
        if (image.format() == QImage::Format_Indexed8 && value > 255) continue;
        FloodFillIfSeed(image, corner.x(), corner.y(), matchColour, value);
    }
}

}  // namespace model
