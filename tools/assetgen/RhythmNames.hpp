// Names of the rhythm screens' pictures (the start menu of both rhythm games, the hit markers
// over the sky and the result screen with its buttons), shared by their generator and the key
// file that names them. The arrows, the lit start, back and again buttons and the result screen
// are the single-shell games' pictures under a second name.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/ComposeNames.hpp"
#include "tools/assetgen/EngineAssetNames.hpp"
#include "tools/assetgen/KeyModeNames.hpp"

namespace assetgen::rhythm {

inline constexpr key_modes::KeyPictureName kRhythmPictures[] = {
    {"fn2_KeyRhythmStartMain", "rhythm\\startmain.bmp"},
    {"fn2_KeyRhythmStartButton0", "compose\\startbutton0.bmp"},
    {"fn2_KeyRhythmStartButton1", "compose\\startbutton1.bmp"},
    {"fn2_KeyRhythmStartButton2", "compose\\startbutton2.bmp"},
    {"fn2_KeyRhythmStartButton3", "compose\\startbutton3.bmp"},
    {"fn2_KeyRhythmStartButton4", "compose\\startbutton4.bmp"},
    {"fn2_KeyRhythmStartButton5", "compose\\startbutton5.bmp"},
    {"fn2_KeyRhythmShootPoint0", "rhythm\\shootpoint0.bmp"},
    {"fn2_KeyRhythmShootPoint1", "rhythm\\shootpoint1.bmp"},
    {"fn2_KeyRhythmScoreMain", "compose\\resultmain.bmp"},
    {"fn2_KeyRhythmScoreButton0", "rhythm\\replaybutton.bmp"},
    {"fn2_KeyRhythmScoreButton1", "compose\\resultbutton0.bmp"},
    {"fn2_KeyRhythmScoreButton2", "compose\\resultbutton1.bmp"},
};

// The start menu's title is centred on (515, 215); free launching draws its night-scene chooser
// at (394, 108) over it, and the chooser carries that screen's own title at the same place.
inline constexpr float kStartTitleX = 515, kStartTitleY = 215;
inline constexpr float kSceneChooserX = 394, kSceneChooserY = 108;

[[nodiscard]] inline std::vector<std::string> RhythmKeyFileLines() {
    const std::string prefix(engine_assets::kPathSorbel);
    std::vector<std::string> lines;
    for (const key_modes::KeyPictureName& p : kRhythmPictures) {
        lines.push_back(std::string(p.key) + "=" + prefix + std::string(p.file));
    }
    return lines;
}

}  // namespace assetgen::rhythm
