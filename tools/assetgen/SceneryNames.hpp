// The night-scene pictures' names in the parameter file: the "bgf" lines of the background layer
// lists and the "fil" lines of the flash palettes (palette_newhaikei), all under the picture
// prefix (path_sorbel).
#pragma once

#include <string>
#include <vector>

namespace assetgen::scenery {

[[nodiscard]] std::vector<std::string> SceneryParameterLines();

}  // namespace assetgen::scenery
