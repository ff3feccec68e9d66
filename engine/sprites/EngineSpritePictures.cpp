#include "engine/sprites/EngineSpritePictures.hpp"

#include <utility>

#include "engine/pictures/PictureLoading.hpp"
#include "engine/surfaces/KeyedSurface.hpp"

namespace engine {

EngineSpritePictures::EngineSpritePictures(const CrateonApi& crateon, SurfaceLoadReporter& reporter,
                                           CursorSprite& cursor,
                                           const settings::DataPaths& dataPaths,
                                           const platform::display::Palette& paletteEntries,
                                           PaletteWriter writePalette)
    : crateon_(crateon),
      reporter_(reporter),
      cursor_(cursor),
      dataPaths_(dataPaths),
      paletteEntries_(paletteEntries),
      writePalette_(std::move(writePalette)),
      shown_(paletteEntries) {}

SurfacePtr EngineSpritePictures::LoadKeyedPicture(std::string_view nameCp932,
                                                  platform::display::Rect& rect) {
    return LoadKeyedSurface(crateon_, reporter_, nameCp932, rect);
}

void EngineSpritePictures::ShowPictureColours(std::string_view nameCp932) {
    if (LoadPaletteFromBmp(crateon_, shown_, nameCp932) > 0 && writePalette_) writePalette_(shown_);
}

void EngineSpritePictures::LoadCursorImage0() { cursor_.Load(0, crateon_, dataPaths_, reporter_); }

void EngineSpritePictures::RestorePaletteEntries() {
    shown_ = paletteEntries_;
    if (writePalette_) writePalette_(paletteEntries_);
}

}  // namespace engine
