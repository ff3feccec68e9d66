// One frame of a character animation or one star-burn sheet: an image and a mask made from an
// 8-bit picture with palette index 15 transparent. Drawing ANDs the mask and ORs the image.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <filesystem>
#include <memory>

#include "model/pictures/BitmapSet.hpp"

namespace screens {

class TAnimeBitmap : public model::TBitmapSet {
  public:
    TAnimeBitmap() = default;

    // The frame of a packed picture file, or null when the file does not load.
    [[nodiscard]] static std::unique_ptr<TAnimeBitmap> FromFile(const std::filesystem::path& path);

    // Draws the part `from` of the frame (the whole frame when empty) with its top-left at `at`.
    // A part that does not lie wholly on the frame draws nothing.
    void DrawPart(QImage& target, QPoint at, QRect from = {}) const;
};

}  // namespace screens
