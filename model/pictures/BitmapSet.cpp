/*
 * Splits an indexed picture into an image and a mask and draws the two with raster operations.
 * Loading from a file ends in LoadFromDIB, which replaces the whole set.
 */
#include "model/pictures/BitmapSet.hpp"

#include "model/pictures/PictureLoading.hpp"
#include "model/pictures/Raster.hpp"

namespace model {

// Copies the pixels deeply, so the two sets share no image data.
TBitmapSet::TBitmapSet(const TBitmapSet& source)
    : image_(source.image_.copy()),
      mask_(source.mask_.copy()),
      width_(source.width_),
      height_(source.height_) {}

void TBitmapSet::Clear() {
    image_ = QImage();
    mask_ = QImage();
    palette_.reset();
    width_ = 0;
    height_ = 0;
}

void TBitmapSet::LoadFromDIB(const Dib& dib) {
    Clear();
    palette_ = CreateDIBPalette(dib);
    width_ = dib.width;
    height_ = dib.height;
    Dib image = dib;
    Dib mask = dib;
    for (uint8_t& byte : image.pixels) {
        if (byte == kTransparentIndex) byte = 0;
    }
    for (uint8_t& byte : mask.pixels) {
        if (byte != kTransparentIndex) byte = 0;
    }
    image_ = DibToImage(image);
    mask_ = DibToImage(mask);
}

void TBitmapSet::LoadFromFile(const std::filesystem::path& path) {
    const auto block = LoadPackedFile(path);
    if (!block) return;
    // A file that does not parse also leaves the old contents, because only LoadFromDIB clears
    // them.
    if (const std::optional<Dib> dib = ParseBmpImage(*block)) LoadFromDIB(*dib);
}

void TBitmapSet::Draw(QImage& target, int32_t x, int32_t y) const {
    if (image_.isNull()) return;
    // Integer halves: a set 5 wide drawn at x = 10 starts at column 8.
    const QPoint at(x - width_ / 2, y - height_ / 2);
    // The AND must come first to blacken the picture's area; after the OR it would wipe out the
    // colours just drawn.
    RasterBlit(target, at, mask_, Rop::And);
    RasterBlit(target, at, image_, Rop::Or);
}

}  // namespace model
