// Names of the set-piece show's pictures, shared by their generator and the key file
// "sys\sorbel.hsn" that names them: each key names a base (from the program folder) to which the
// engine appends a size, sprite number or colour and ".bmp".
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/assetgen/EngineAssetNames.hpp"

namespace assetgen::set_piece {

struct PictureBase {
    std::string_view key;
    std::string_view base;  // Windows-style, under the picture prefix
};

inline constexpr PictureBase kFuseSpark{"fn2_doukasen", "setpiece\\doukasen"};
inline constexpr PictureBase kFuseSparkBright{"fn2_doukasen_top", "setpiece\\doukasen_top"};
inline constexpr PictureBase kFuseSparkDying{"fn2_doukasen_d", "setpiece\\doukasen_d"};
inline constexpr PictureBase kNiagara{"fn2_niagara", "setpiece\\niagara"};
inline constexpr PictureBase kNiagaraPalette{"fn2_nia_pal", "setpiece\\nia_pal"};

// Fuse-spark sizes 1-4, waterfall sprites 0-4, waterfall palettes by colour.
inline constexpr int kFuseSparkSizes = 4;
inline constexpr int kNiagaraSprites = 5;
inline constexpr std::array<std::string_view, 4> kNiagaraColours = {"dai", "kin", "nis", "gin"};

// The file on disk of a base with its suffix.
[[nodiscard]] inline std::filesystem::path PicturePath(const std::filesystem::path& folder,
                                                       const PictureBase& picture,
                                                       std::string_view suffix) {
    std::string relative = std::string(picture.base) + std::string(suffix) + ".bmp";
    for (char& c : relative) {
        if (c == '\\') c = '/';
    }
    return folder / "data" / "sorb" / relative;
}

// The key file's lines of every base above.
[[nodiscard]] inline std::vector<std::string> KeyFileLines() {
    std::vector<std::string> lines;
    for (const PictureBase& p :
         {kFuseSpark, kFuseSparkBright, kFuseSparkDying, kNiagara, kNiagaraPalette}) {
        lines.push_back(std::string(p.key) + "=" + std::string(engine_assets::kPathSorbel) +
                        std::string(p.base));
    }
    return lines;
}

}  // namespace assetgen::set_piece
