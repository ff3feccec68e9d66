// Drawing a picture so that the regions joined to its four corners let the target show through
// (where those regions are white), and the helpers that prepare such pictures.
#pragma once

#include <QImage>
#include <QPoint>
#include <filesystem>

namespace model {

// A 24-bit copy of the picture whose corner regions, unless black, are filled with black.
[[nodiscard]] QImage CornerMask(const QImage& picture);

// Draws `picture` with its top-left at `at`: AND its inverse, XOR its corner mask. White corner
// regions leave the target as it was; other corner colours tint it. Nothing for a null picture.
void BlitTransparent(QImage& target, QPoint at, const QImage& picture);
void BlitTransparentCentred(QImage& target, QPoint centre, const QImage& picture);
// The same onto a picture control's image (the control repaints itself when it shows it).
inline void DrawTransparent(QImage& image, QPoint at, const QImage& picture) {
    BlitTransparent(image, at, picture);
}
inline void DrawTransparentCentred(QImage& image, QPoint centre, const QImage& picture) {
    BlitTransparentCentred(image, centre, picture);
}

// Loads the picture; its corners that have its top-left colour are flood-filled with
// `buttonFace`; `image` is filled with `buttonFace` and gets the picture centred. Nothing when
// the picture does not load.
void ShowBitmapCentered(QImage& image, const std::filesystem::path& path, QRgb buttonFace);

// Each corner pixel that is exactly white: the area of `matchColour` joined to it becomes `fill`.
void PaintWhiteCorners(QImage& image, QRgb fill, QRgb matchColour);

}  // namespace model
