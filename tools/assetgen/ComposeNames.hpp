// Names of the pictures of the single-shell games (free composing and the imitation test): the
// start menu of free composing with its arrows and buttons, the track chooser's frame, the play
// panels of both games, the labels over the two halves of the sky and the imitation result
// screen with its two buttons. Shared by their generator and the key file that names them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/assetgen/EngineAssetNames.hpp"
#include "tools/assetgen/KeyModeNames.hpp"

namespace assetgen::compose {

inline constexpr key_modes::KeyPictureName kComposePictures[] = {
    {"fn2_KeyGUIStartMain", "compose\\startmain.bmp"},
    {"fn2_KeyGUIStartButton0", "compose\\startbutton0.bmp"},
    {"fn2_KeyGUIStartButton1", "compose\\startbutton1.bmp"},
    {"fn2_KeyGUIStartButton2", "compose\\startbutton2.bmp"},
    {"fn2_KeyGUIStartButton3", "compose\\startbutton3.bmp"},
    {"fn2_KeyGUIStartButton4", "compose\\startbutton4.bmp"},
    {"fn2_KeyGUIStartButton5", "compose\\startbutton5.bmp"},
    {"fn2_KeyGuiMain", "compose\\playmain.bmp"},
    {"fn2_KeyGuiMain2", "compose\\playmain2.bmp"},
    {"fn2_KeyScoreMain0", "compose\\imitationmain0.bmp"},
    {"fn2_KeyScoreMain1", "compose\\imitationmain1.bmp"},
    {"fn2_KeyScoreMain2", "compose\\imitationmain2.bmp"},
    {"fn2_KeyScoreSub0", "compose\\imitationsub0.bmp"},
    {"fn2_KeyScoreSub1", "compose\\imitationsub1.bmp"},
    {"fn2_KeyScoreScoreMain", "compose\\resultmain.bmp"},
    {"fn2_KeyScoreScoreButton0", "compose\\resultbutton0.bmp"},
    {"fn2_KeyScoreScoreButton1", "compose\\resultbutton1.bmp"},
};

// The track chooser's frame, which the start menus copy onto their backgrounds.
inline constexpr key_modes::KeyPictureName kMusicPanel{"fn2_KeyPaletteMusic",
                                                       "compose\\musicpanel.bmp"};

// The key file's lines for these pictures.
[[nodiscard]] inline std::vector<std::string> ComposeKeyFileLines() {
    const std::string prefix(engine_assets::kPathSorbel);
    std::vector<std::string> lines;
    for (const key_modes::KeyPictureName& p : kComposePictures) {
        lines.push_back(std::string(p.key) + "=" + prefix + std::string(p.file));
    }
    lines.push_back(std::string(kMusicPanel.key) + "=" + prefix + std::string(kMusicPanel.file));
    return lines;
}

}  // namespace assetgen::compose
