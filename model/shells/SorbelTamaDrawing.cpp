// Drawing a shell: its parts picture (casing and overlay) and its stars.
#include <string>

#include "model/pictures/PictureLoading.hpp"
#include "model/pictures/Raster.hpp"
#include "model/pictures/TransparentDraw.hpp"
#include "model/shells/SorbelTama.hpp"
#include "model/user/UserFolders.hpp"

namespace model {

namespace {

QImage BuhinPicture(const std::string& fileName) { return LoadBmp(PartsPicturePath(fileName)); }

}  // namespace

void TSorbelTama::LoadPartsBitmap() {
    // Sizes from 10 up share one set of pictures: a tube of size 20 loads "tutu10.bmp".
    const int32_t n = size < 10 ? size : 10;
    const std::string number = std::to_string(n);
    partsPicture.reset();
    QImage casing =
        To24Bit(BuhinPicture((type == TTamaType::Uchidashi ? "tutu" : "tama") + number + ".bmp"));
    // The old picture is already dropped, so a missing casing leaves the shell with no parts
    // picture, and Paint then shows the stars on the plain background.
    if (casing.isNull()) return;
    FloodCornersIfSeed(casing, PixelRgb(casing, 0, 0), kButtonFace);
    std::string overlay;
    // Only this overlay depends on the section view, so the picture must be loaded again when the
    // view, type or size changes.
    if (type == TTamaType::Warimono && !sectionView) overlay = "wari";
    if (type == TTamaType::Pokamono) overlay = "poka";
    if (type == TTamaType::Katamono) overlay = "kata";
    if (!overlay.empty()) {
        BlitTransparentCentred(casing, QPoint(casing.width() / 2, casing.height() / 2),
                               BuhinPicture(overlay + number + ".bmp"));
    }
    partsPicture = casing;
}

void TSorbelTama::Paint() {
    if (!image || image->isNull()) return;
    // An indexed picture stores palette positions instead of colours, so it is converted before
    // anything is painted. The result replaces the caller's picture through the pointer.
    if (image->format() == QImage::Format_Indexed8) *image = To24Bit(*image);
    image->fill(QColor::fromRgb(kButtonFace));
    if (partsPicture && !partsPicture->isNull()) {
        DrawTransparentCentred(*image, QPoint(centre.x, centre.y), *partsPicture);
    }
    // A shell without a type and a set piece match neither branch and show the parts picture
    // alone.
    if (type == TTamaType::Warimono) {
        DrawLayers(*image);
    } else if (type == TTamaType::Pokamono || type == TTamaType::Katamono ||
               type == TTamaType::Uchidashi) {
        DrawFlatStars(*image);
    }
}

void TSorbelTama::DrawLayers(QImage& target) const {
    // The section view shows the current layer only. Otherwise the layers are drawn in list order,
    // so with sorted layers the larger ones come over the smaller.
    if (sectionView) {
        if (const TLayer* layer = Layer(currentLayer)) {
            layer->Draw(target, centre, viewSide, currentRing, true);
        }
        return;
    }
    for (const auto& layer : layers) layer->Draw(target, centre, viewSide, 0, false);
}

void TSorbelTama::DrawFlatStars(QImage& target) const {
    // Flat types keep their stars in ring 0 of layer 0; further layers or rings would not be drawn
    // here.
    const TLayer* layer = Layer(0);
    const TSlot* ring = layer ? layer->Ring(0) : nullptr;
    if (!ring) return;
    const int32_t side = type == TTamaType::Katamono ? 0 : 1;
    for (const auto& placed : ring->stars) placed->Draw(target, centre, side);
}

}  // namespace model
