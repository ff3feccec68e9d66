// A sprite pair made from an 8-bit picture: an image in which palette index 15 is black (0) and
// a mask in which every other index is 0, so AND-ing the mask and OR-ing the image draws the
// picture with index 15 transparent (where the palette's entry 15 is white).
#pragma once

#include <QImage>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "model/pictures/Dib.hpp"

namespace model {

class TBitmapSet {
  public:
    static constexpr uint8_t kTransparentIndex = 15;

    TBitmapSet() = default;  // Create: an empty set
    // CreateCopy: size, image and mask; the palette stays with the source.
    TBitmapSet(const TBitmapSet& source);
    TBitmapSet& operator=(const TBitmapSet&) = delete;

    // Empties the set.
    void Clear();
    // Builds image and mask from the picture's pixel bytes (every byte, whatever the bit count).
    void LoadFromDIB(const Dib& dib);
    // Loads the picture through the packed-file library; a missing file leaves the set alone.
    void LoadFromFile(const std::filesystem::path& path);
    // Draws the set centred on (x, y): mask with AND, then image with OR.
    void Draw(QImage& target, int32_t x, int32_t y) const;

    [[nodiscard]] const QImage& image() const { return image_; }
    [[nodiscard]] const QImage& mask() const { return mask_; }
    [[nodiscard]] const std::optional<QList<QRgb>>& palette() const { return palette_; }
    [[nodiscard]] int32_t width() const { return width_; }
    [[nodiscard]] int32_t height() const { return height_; }
    [[nodiscard]] bool empty() const { return image_.isNull(); }

  private:
    QImage image_;
    QImage mask_;
    std::optional<QList<QRgb>> palette_;
    int32_t width_ = 0;
    int32_t height_ = 0;
};

}  // namespace model
