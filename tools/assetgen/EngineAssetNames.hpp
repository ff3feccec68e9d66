// Names of the engine's start-up pictures, shared by the picture generators and the settings
// files that name them. Windows-style paths relative to the program folder.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace assetgen::engine_assets {

// Prefix of the parameter file's picture names (its key path_sorbel).
inline constexpr std::string_view kPathSorbel = "data\\sorb\\";

inline constexpr std::string_view kPaletteSystem = "palsys.bmp";
inline constexpr std::array<std::string_view, 4> kPaletteKiku = {"palkiku0.bmp", "palkiku1.bmp",
                                                                 "palkiku2.bmp", "palkiku3.bmp"};
inline constexpr std::array<std::string_view, 4> kPaletteSaki = {"palsaki0.bmp", "palsaki1.bmp",
                                                                 "palsaki2.bmp", "palsaki3.bmp"};
inline constexpr std::string_view kDigitFont = "number.bmp";
// Cursor images by number: 0 in the show, 1 over the key-launch top menu, 2 spare, 3 over the
// key-launch sub-menus and screens.
inline constexpr std::array<std::string_view, 4> kCursors = {"cursor0.bmp", "cursor1.bmp",
                                                             "cursor2.bmp", "cursor3.bmp"};

// Display palette indices of the interface colours that the start-up pictures draw with.
inline constexpr uint8_t kIndexWhite = 1;
inline constexpr uint8_t kIndexOutline = 2;  // near-black, since 0 is the transparent key
inline constexpr uint8_t kIndexLightGrey = 3;
inline constexpr uint8_t kIndexGrey = 4;
inline constexpr uint8_t kIndexGold = 5;
inline constexpr uint8_t kIndexCyan = 6;
inline constexpr uint8_t kIndexShadow = 9;

// The file on disk for a name under the prefix.
[[nodiscard]] inline std::filesystem::path EnginePicturePath(const std::filesystem::path& folder,
                                                             std::string_view name) {
    return folder / "data" / "sorb" / std::string(name);
}

}  // namespace assetgen::engine_assets
