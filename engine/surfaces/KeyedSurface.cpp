/*
 * Loads a sprite picture and sets its colour key only after the load check has passed, so a failed
 * load is returned without being touched.
 */
#include "engine/surfaces/KeyedSurface.hpp"

#include "engine/pictures/PictureLoading.hpp"

namespace engine {

SurfacePtr LoadKeyedSurface(const CrateonApi& crateon, SurfaceLoadReporter& reporter,
                            std::string_view fileNameCp932, platform::display::Rect& rectOut) {
    SurfacePtr surface = LoadSurfaceFromBmp(crateon, fileNameCp932, rectOut);
    if (CheckSurfaceLoaded(surface.get(), fileNameCp932, reporter)) surface->SetColorKey(0);
    return surface;
}

}  // namespace engine
