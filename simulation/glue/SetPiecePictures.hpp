// The set-piece show's pictures as the key file "sys\sorbel.hsn" names them: the fuse-spark
// strips of sizes 1-4 and the waterfall's five sprites and four palettes. A picture that does not
// load ends the run with the file message, like every other picture of the engine.
#pragma once

#include <string>
#include <string_view>

#include "engine/pictures/CrateonApi.hpp"
#include "engine/pictures/SurfaceLoadReporter.hpp"
#include "simulation/setpiece/SetPieceSparkDrawing.hpp"

namespace simulation::glue {

// Keys of the key file; each names a base to which a number or colour and ".bmp" are appended.
inline constexpr std::string_view kFuseSparkKey = "fn2_doukasen";
inline constexpr std::string_view kFuseSparkBrightKey = "fn2_doukasen_top";
inline constexpr std::string_view kFuseSparkDyingKey = "fn2_doukasen_d";
inline constexpr std::string_view kNiagaraKey = "fn2_niagara";
inline constexpr std::string_view kNiagaraPaletteKey = "fn2_nia_pal";
// The waterfall palettes' suffixes: orange, gold, nishiki, silver.
inline constexpr std::string_view kNiagaraPaletteColours[kNiagaraColours] = {"dai", "kin", "nis",
                                                                             "gin"};

// The key's picture base followed by `suffix` and ".bmp".
[[nodiscard]] std::string SetPiecePictureName(std::string_view key, std::string_view suffix);

[[nodiscard]] FuseSparkPictures LoadFuseSparkPictures(const engine::CrateonApi& crateon,
                                                      engine::SurfaceLoadReporter& reporter);
[[nodiscard]] NiagaraPictures LoadNiagaraPictures(const engine::CrateonApi& crateon,
                                                  engine::SurfaceLoadReporter& reporter);

}  // namespace simulation::glue
