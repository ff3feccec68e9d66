/*
 * Loads sprite pictures and switches the display to their colours on request. The colour paths
 * fill shown_, a working palette that starts as a copy of the engine's entries, and pass it to the
 * palette writer only when the file yielded at least one entry. RestorePaletteEntries ends such a
 * change by copying the engine's entries back into shown_ and writing them out. Surfaces go to the
 * caller, who must allow for null.
 */
#include "engine/sprites/EngineSpritePictures.hpp"

#include <utility>

#include "engine/pictures/DibImage.hpp"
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
    // The writer may be an empty std::function, and calling that would throw, so it is tested
    // before each use.
    if (LoadPaletteFromBmp(crateon_, shown_, nameCp932) > 0 && writePalette_) writePalette_(shown_);
}

SurfacePtr EngineSpritePictures::LoadKeyedPictureWithColours(std::string_view nameCp932,
                                                             platform::display::Rect& rect) {
    DibImage image(crateon_);
    if (!image.LoadFile(nameCp932)) {
        // A picture that does not load: its colour table alone may still be read, and the
        // failed load is reported, as when the two are asked one after the other.
        ShowPictureColours(nameCp932);
        return LoadKeyedPicture(nameCp932, rect);
    }
    // The colours are written before the surface is created, so they stay changed even when the
    // surface then fails.
    if (image.GetFilePaletteEntries(shown_) > 0 && writePalette_) writePalette_(shown_);
    SurfacePtr surface = image.CreateSurface(rect);
    // The check guards the dereference as well as reporting: a null surface is returned without a
    // colour key being set.
    if (CheckSurfaceLoaded(surface.get(), nameCp932, reporter_)) surface->SetColorKey(0);
    return surface;
}

void EngineSpritePictures::LoadCursorImage0() { cursor_.Load(0, crateon_, dataPaths_, reporter_); }

void EngineSpritePictures::RestorePaletteEntries() {
    // paletteEntries_ is a reference, so this takes the engine's entries as they are now, not as
    // they were at construction.
    shown_ = paletteEntries_;
    if (writePalette_) writePalette_(paletteEntries_);
}

}  // namespace engine
