// Generates the engine's two settings files in their stored form: the parameter file
// "sys\dudidar.hsn" and the key file "sys\sorbel.hsn".
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/settings/SettingsCodec.hpp"
#include "platform/core/Fs.hpp"
#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/ComposeNames.hpp"
#include "tools/assetgen/EngineAssetNames.hpp"
#include "tools/assetgen/KeyModeNames.hpp"
#include "tools/assetgen/KeyWidgetNames.hpp"
#include "tools/assetgen/RhythmNames.hpp"
#include "tools/assetgen/SceneryNames.hpp"
#include "tools/assetgen/SetPieceNames.hpp"
#include "tools/assetgen/ShowScreenNames.hpp"
#include "tools/assetgen/StarSpriteNames.hpp"

namespace {

using namespace assetgen::engine_assets;

struct IntParameter {
    const char* key;
    int value;
};

// Section "prm". The display and loop switches first; then the firework simulation's tuning
// (units: 1/100 scene unit for positions, per cent of a star's life for the colour change).
// FrameNum, gravity and the drag fMyu are those of the rise model the evaluation library scores
// with (15 frames a second, gravity 40, 4 % drag), so a shell bursts when and where the programme
// workshop says it does. The mortars stand 490000 units beyond the origin, spread over 80000
// in depth: far enough that the biggest shells burst below the top edge at sky levels 0 and 1,
// close enough that they stay in the steep view of sky level 2. The depth is the only number
// here that sets how wide a programme's chart (x × 280) shows: ±65, ±98 and ±238 pixels at sky
// levels 0, 1 and 2. Filling the width at level 1 would need the mortars some 4000 units in
// front of the origin, where even a 10号 shell bursts above the top edge. A lamp's rise and
// fade together stay within its life.
constexpr IntParameter kParameters[] = {
    {"FrameNum", 15},
    {"bUseEmulation", 0},
    {"bFullscreen", 0},
    {"bBGM", 1},
    {"bKakudai", 0},
    {"bFrame", 0},
    {"bPalam", 0},
    {"bPosRandom", 0},
    {"bProgram", 0},
    {"speed", 2000},
    {"gravity", 40},
    {"fMyu", 40},
    {"position_x_uchiage", 0},
    {"position_y_uchiage", 0},
    {"position_z_uchiage", 4900},
    {"rndposition_x_uchiage", 20000},
    {"rndposition_y_uchiage", 0},
    {"rndposition_z_uchiage", 800},
    {"sampling_time_kiku0", 100},
    {"kikupalstartcount0", 10},
    {"kikupalendcount0", 50},
    {"sakipalstartcount", 20},
    {"sakipalendcount", 60},
    {"num_palettechange", 4},
    {"interval_palettechange", 4},
    {"num_kikuhoshi0", 64},
    {"num_shinkiku", 32},
    {"rnd_hachi", 8},
    {"acc_hachi", 20},
    {"dash_hachi", 40},
    {"acc_ryu", 20},
    {"acc_yoraku", 10},
    {"dash_yoraku", 20},
    {"botanlife", 32},
    {"life_lance", 300},  // frames a set piece's lance burns at least
};

std::vector<std::string> ParameterLines() {
    std::vector<std::string> lines{"// Lumivar show engine parameters"};
    for (const IntParameter& p : kParameters) {
        lines.push_back(std::string("prm ") + p.key + "=" + std::to_string(p.value));
    }
    // The prefix comes first, so that every picture name below takes it.
    lines.push_back("fil path_sorbel=" + std::string(kPathSorbel));
    for (auto& line : assetgen::scenery::SceneryParameterLines()) lines.push_back(std::move(line));
    lines.push_back("fil palette_system=" + std::string(kPaletteSystem));
    for (size_t i = 0; i < kPaletteKiku.size(); ++i) {
        lines.push_back("fil palette_kiku" + std::to_string(i) + "=" +
                        std::string(kPaletteKiku[i]));
    }
    for (size_t i = 0; i < kPaletteSaki.size(); ++i) {
        lines.push_back("fil palette_saki" + std::to_string(i) + "=" +
                        std::string(kPaletteSaki[i]));
    }
    lines.push_back("fil number=" + std::string(kDigitFont));
    // The star sprite sets.
    for (std::string& line : assetgen::star_sprites::SettingLines())
        lines.push_back(std::move(line));
    // Sky-flash palettes: the night sky and the six flash colours.
    lines.push_back("fil sora=sora.bmp");
    for (int i = 0; i < 6; ++i)
        lines.push_back("fil color_sora" + std::to_string(i) + "=csora" + std::to_string(i) +
                        ".bmp");
    // The pictures of the control panel and the event scenes.
    for (std::string& line : assetgen::show_screens::ScreenSettingLines())
        lines.push_back(std::move(line));
    lines.push_back("str name_sorbel=Lumivar");
    lines.push_back("str title_sorbel=Zentora Series Lumivar");
    return lines;
}

std::vector<std::string> KeyFileLines() {
    std::vector<std::string> lines{"// Lumivar picture names"};
    for (size_t i = 0; i < kCursors.size(); ++i) {
        lines.push_back("fn2_MouseCursor" + std::to_string(i) + "=" + std::string(kPathSorbel) +
                        std::string(kCursors[i]));
    }
    for (std::string& line : assetgen::show_screens::ScreenKeyFileLines())
        lines.push_back(std::move(line));
    // The key-launch menus, their advisor and the high-score and tutorial screens.
    for (std::string& line : assetgen::key_modes::KeyMenuKeyFileLines())
        lines.push_back(std::move(line));
    for (std::string& line : assetgen::key_widgets::WidgetKeyFileLines())
        lines.push_back(std::move(line));
    // Free composing and the imitation test.
    for (std::string& line : assetgen::compose::ComposeKeyFileLines())
        lines.push_back(std::move(line));
    // The rhythm game and free rhythm launching.
    for (std::string& line : assetgen::rhythm::RhythmKeyFileLines())
        lines.push_back(std::move(line));
    for (std::string& line : assetgen::set_piece::KeyFileLines()) lines.push_back(std::move(line));
    return lines;
}

bool Write(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const std::vector<uint8_t> bytes = settings::EncodeSettingsFile(lines);
    if (platform::fs::WriteFileAtomic(file, bytes)) return true;
    std::fprintf(stderr, "assetgen: cannot write %s\n", file.string().c_str());
    return false;
}

}  // namespace

ASSETGEN_GENERATOR(engine_settings_files) {
    const bool parameters = Write(programFolder / "sys" / "dudidar.hsn", ParameterLines());
    const bool keys = Write(programFolder / "sys" / "sorbel.hsn", KeyFileLines());
    return parameters && keys;
}
