// Names of the key-launch menus' pictures (menus, advisor, high-score, name-entry and tutorial
// screens) and the one master palette every key-mode picture is painted in, so that lit and
// unlit buttons, the advisor and the screens' digits and letters share their colours.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/media/Surface.hpp"
#include "tools/assetgen/EngineAssetNames.hpp"

namespace assetgen::key_modes {

struct KeyPictureName {
    std::string_view key;   // "sys\sorbel.hsn" key
    std::string_view file;  // Windows-style, under the picture prefix
};

inline constexpr KeyPictureName kMenuPictures[] = {
    {"fn2_KeyAdmMain", "keymode\\topmenu.bmp"},
    {"fn2_KeyAdmButton0", "keymode\\topbutton0.bmp"},
    {"fn2_KeyAdmButton1", "keymode\\topbutton1.bmp"},
    {"fn2_KeyAdmButton2", "keymode\\topbutton2.bmp"},
    {"fn2_KeyAdmRenBack", "keymode\\seriesmenu.bmp"},
    {"fn2_KeyAdmTanBack", "keymode\\singlemenu.bmp"},
    {"fn2_KeyAdmTanButton0", "keymode\\singlebutton0.bmp"},
    {"fn2_KeyAdmTanButton1", "keymode\\singlebutton1.bmp"},
    {"fn2_KeyAdmTanButton2", "keymode\\singlebutton2.bmp"},
    {"fn2_KeyAdmTanButton3", "keymode\\singlebutton3.bmp"},
    {"fn2_KeyAdmTanButton4", "keymode\\singlebutton4.bmp"},
    {"fn2_KeyAdmRenButton0", "keymode\\seriesbutton0.bmp"},
    {"fn2_KeyAdmRenButton1", "keymode\\seriesbutton1.bmp"},
    {"fn2_KeyAdmRenButton2", "keymode\\seriesbutton2.bmp"},
    {"fn2_KeyAdmRenButton3", "keymode\\seriesbutton3.bmp"},
    {"fn2_KeyAdmRenButton4", "keymode\\seriesbutton4.bmp"},
    {"fn2_KeyHighScoreMain", "keymode\\hiscoremain.bmp"},
    {"fn2_KeyHighScorePlate0", "keymode\\hiscoreplate0.bmp"},
    {"fn2_KeyHighScorePlate1", "keymode\\hiscoreplate1.bmp"},
    {"fn2_KeyHighScoreButton", "keymode\\hiscorebutton.bmp"},
    {"fn2_KeyHighScoreName", "keymode\\hiscorename.bmp"},
    {"fn2_KeyTutorialMain0", "keymode\\tutorial0.bmp"},
    {"fn2_KeyTutorialMain1", "keymode\\tutorial1.bmp"},
    {"fn2_KeyTutorialButton0", "keymode\\tutorialbutton0.bmp"},
    {"fn2_KeyTutorialButton1", "keymode\\tutorialbutton1.bmp"},
};

inline constexpr KeyPictureName kAdvisorPictures[] = {
    {"fn2_Gonroku_Anime0", "keymode\\advisor0.bmp"},
    {"fn2_Gonroku_Anime1", "keymode\\advisor1.bmp"},
    {"fn2_Gonroku_Anime2", "keymode\\advisor2.bmp"},
    {"fn2_Gonroku_Anime3", "keymode\\advisor3.bmp"},
    {"fn2_Gonroku_Anime4", "keymode\\advisor4.bmp"},
    {"fn2_Gonroku_Anime5", "keymode\\advisor5.bmp"},
    {"fn2_Gonroku_Fukidashi0", "keymode\\balloon0.bmp"},
    {"fn2_Gonroku_Fukidashi1", "keymode\\balloon1.bmp"},
    {"fn2_Gonroku_Fukidashi2", "keymode\\balloon2.bmp"},
};

// The file on disk for a name under the picture prefix.
[[nodiscard]] inline std::filesystem::path KeyPicturePath(const std::filesystem::path& folder,
                                                          std::string_view file) {
    std::string name(file);
    for (char& c : name) {
        if (c == '\\') c = '/';
    }
    return folder / "data" / "sorb" / name;
}

// The key file's lines for these pictures.
[[nodiscard]] inline std::vector<std::string> KeyMenuKeyFileLines() {
    std::vector<std::string> lines;
    for (const KeyPictureName& p : kMenuPictures) {
        lines.push_back(std::string(p.key) + "=" + std::string(engine_assets::kPathSorbel) +
                        std::string(p.file));
    }
    for (const KeyPictureName& p : kAdvisorPictures) {
        lines.push_back(std::string(p.key) + "=" + std::string(engine_assets::kPathSorbel) +
                        std::string(p.file));
    }
    return lines;
}

// The master palette of the key-launch games: 0 black (the colour key), 1-9 the engine's
// interface colours (cursor and text keep their colours), 10-225 a 6 × 6 × 6 colour cube, 226-240
// a ramp of night blues and 241-255 a ramp of golds. Every key-mode picture carries it as its
// colour table.
[[nodiscard]] platform::display::Palette KeyModePalette();

}  // namespace assetgen::key_modes
