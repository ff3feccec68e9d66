// Names of the pictures of the engine's own screens, shared by their generators and the settings
// files that name them: the parameter file's "fil" keys (under the picture prefix path_sorbel)
// and the key file's "fn2_BGThemeLamp".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/assetgen/EngineAssetNames.hpp"

namespace assetgen::show_screens {

struct PictureKey {
    std::string_view key;   // the settings key, with its index where it has one
    std::string_view file;  // Windows-style, under the picture prefix
};

// The control panel and result screen.
inline constexpr PictureKey kPanelPictures[] = {
    {"ScoreBase", "panel\\scorebase.bmp"},
    {"ScoreCharacter0", "panel\\portrait0.bmp"},
    {"ScoreCharacter1", "panel\\portrait1.bmp"},
    {"ScoreCharacter2", "panel\\portrait2.bmp"},
    {"ScoreCharacter3", "panel\\portrait3.bmp"},
    {"ScoreCharacter4", "panel\\portrait4.bmp"},
    {"ScoreCharacter5", "panel\\portrait5.bmp"},
    {"ScoreCharacter6", "panel\\portrait6.bmp"},
    {"ScoreCondition", "panel\\entrymark.bmp"},
    {"ScoreEntry", "panel\\tokuten.bmp"},
    {"ScoreNumber", "panel\\digits.bmp"},
    {"ControlBase", "panel\\menubase.bmp"},
    {"ControlMenu", "panel\\buttons.bmp"},
    {"ControlView", "panel\\skybuttons.bmp"},
    {"ControlPreview0", "panel\\preview0.bmp"},
    {"ControlPreview1", "panel\\preview1.bmp"},
    {"ControlPreview2", "panel\\preview2.bmp"},
    {"ControlPreview3", "panel\\preview3.bmp"},
    {"ControlPreview4", "panel\\preview4.bmp"},
    {"ControlLamp0", "panel\\lamp0.bmp"},
    {"ControlLamp1", "panel\\lamp1.bmp"},
    {"BGBarBase", "panel\\scenebar.bmp"},
    {"MusicBarBase", "panel\\musicbar.bmp"},
    {"BarButton", "panel\\arrows.bmp"},
    {"Fuhatu", "panel\\dud.bmp"},
    {"FuhatuBig", "panel\\dudbig.bmp"},
    {"CharTen", "panel\\ten.bmp"},
};
// The picture of the key file's "fn2_BGThemeLamp" (a full path from the program folder).
inline constexpr std::string_view kThemeLampFile = "panel\\themelamp.bmp";

// The event scenes.
inline constexpr PictureKey kEventPictures[] = {
    {"StoryMessage0", "event\\story0.bmp"},   {"StoryMessage1", "event\\story1.bmp"},
    {"StoryMessage2", "event\\story2.bmp"},   {"StoryMessage3", "event\\story3.bmp"},
    {"ending", "event\\ending.bmp"},          {"sorbelshi0", "event\\craftsman0.bmp"},
    {"sorbelshi1", "event\\craftsman1.bmp"},  {"sorbelshi2", "event\\craftsman2.bmp"},
    {"sorbelshi3", "event\\craftsman3.bmp"},  {"sorbelshi4", "event\\craftsman4.bmp"},
    {"sorbelshi5", "event\\craftsman5.bmp"},  {"sorbelshi6", "event\\craftsman6.bmp"},
    {"sorbelshi7", "event\\craftsman7.bmp"},  {"zelka", "event\\rival.bmp"},
    {"sunrise0", "event\\sunrise0.bmp"},      {"sunrise1", "event\\sunrise1.bmp"},
    {"sunrise2", "event\\sunrise2.bmp"},      {"kusudama0", "event\\kusudama0.bmp"},
    {"kusudama1", "event\\kusudama1.bmp"},    {"bunbase", "event\\master.bmp"},
    {"palette_bun1", "event\\masterpal.bmp"}, {"bunpaku", "event\\mouth.bmp"},
    {"bunfuki", "event\\balloon.bmp"},        {"airship", "event\\airship.bmp"},
    {"airlight", "event\\airlight.bmp"},      {"staff", "event\\staff.bmp"},
    {"rollback", "event\\rollback.bmp"},      {"rollup0", "event\\rollup0.bmp"},
    {"rollup1", "event\\rollup1.bmp"},        {"velmend", "event\\endlogo.bmp"},
    {"highlight0", "event\\highlight0.bmp"},  {"highlight1", "event\\highlight1.bmp"},
    {"highlight2", "event\\highlight2.bmp"},  {"highlight3", "event\\highlight3.bmp"},
};

// The file on disk of a name under the picture prefix.
[[nodiscard]] inline std::filesystem::path ScreenPicturePath(const std::filesystem::path& folder,
                                                             std::string_view file) {
    std::string relative(file);
    for (char& c : relative) {
        if (c == '\\') c = '/';
    }
    return folder / "data" / "sorb" / relative;
}

// The file of a key of kPanelPictures or kEventPictures.
template <size_t N>
[[nodiscard]] std::string_view FileOf(const PictureKey (&table)[N], std::string_view key) {
    for (const PictureKey& p : table) {
        if (p.key == key) return p.file;
    }
    return {};
}

// The parameter file's lines of every picture above.
[[nodiscard]] inline std::vector<std::string> ScreenSettingLines() {
    std::vector<std::string> lines;
    for (const PictureKey& p : kPanelPictures) {
        lines.push_back("fil " + std::string(p.key) + "=" + std::string(p.file));
    }
    for (const PictureKey& p : kEventPictures) {
        lines.push_back("fil " + std::string(p.key) + "=" + std::string(p.file));
    }
    return lines;
}

// The key file's line of the theme lamp.
[[nodiscard]] inline std::vector<std::string> ScreenKeyFileLines() {
    return {"fn2_BGThemeLamp=" + std::string(engine_assets::kPathSorbel) +
            std::string(kThemeLampFile)};
}

}  // namespace assetgen::show_screens
