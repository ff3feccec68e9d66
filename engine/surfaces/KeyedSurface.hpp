// Loading a sprite picture: the surface, reported when it does not load, with colour key 0.
#pragma once

#include <string_view>

#include "engine/pictures/CrateonApi.hpp"
#include "engine/pictures/SurfaceLoadReporter.hpp"
#include "engine/pictures/SurfaceTypes.hpp"

namespace engine {

// LoadSurfaceFromBmp, CheckSurfaceLoaded, source colour key 0. Null (and reported) when the
// picture does not load.
[[nodiscard]] SurfacePtr LoadKeyedSurface(const CrateonApi& crateon, SurfaceLoadReporter& reporter,
                                          std::string_view fileNameCp932,
                                          platform::display::Rect& rectOut);

}  // namespace engine
