/*
 * Loads a picture from a file and draws parts of it through its mask.
 */
#include "screens/shared/AnimeBitmap.hpp"

#include "model/pictures/Raster.hpp"

namespace screens {

std::unique_ptr<TAnimeBitmap> TAnimeBitmap::FromFile(const std::filesystem::path& path) {
    auto frame = std::make_unique<TAnimeBitmap>();
    frame->LoadFromFile(path);
    if (frame->empty()) return nullptr;
    return frame;
}

void TAnimeBitmap::DrawPart(QImage& target, QPoint at, QRect from) const {
    if (empty()) return;
    // An empty rectangle means the whole picture; one reaching outside it draws nothing.
    if (from.isEmpty()) from = image().rect();
    if (!image().rect().contains(from)) return;
    // AND with the mask first blacks out the shape, then OR fills the picture into it.
    model::RasterBlit(target, at, mask(), model::Rop::And, from);
    model::RasterBlit(target, at, image(), model::Rop::Or, from);
}

}  // namespace screens
