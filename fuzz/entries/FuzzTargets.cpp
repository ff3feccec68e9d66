/*
 * Ties each target's name to its entry function and its longest input, and cuts inputs that carry
 * two files. Targets hands out the whole table and FindTarget one row of it, both as views of the
 * same constant array, so nothing is copied or freed. SplitTwoFiles stands apart from the table
 * and serves the entries whose input pairs two files.
 */
#include <algorithm>
#include <array>

#include "fuzz/entries/FuzzEntries.hpp"

namespace fuzz {
namespace {

// Lengths in bytes. Picture inputs stay small enough for tens of thousands of runs a second
// while still holding headers, a colour table and a few packed rows.
constexpr std::array kTargets = {
    Target{"crateon", FuzzCrateon, 16384},
    Target{"engine_picture", FuzzEnginePicture, 16384},
    Target{"model_picture", FuzzModelPicture, 16384},
    Target{"bmp", FuzzBmp, 16384},
    Target{"palette_copy", FuzzPaletteCopy, 8192},
    Target{"wav", FuzzWave, 8192},
    Target{"parameter_file", FuzzParameterFile, 16384},
    Target{"key_file", FuzzKeyFile, 4096},
    Target{"registry", FuzzRegistry, 8192},
    Target{"user_record", FuzzUserRecord, 512},
    Target{"star_stock", FuzzStarStock, 8192},
    Target{"defstar_text", FuzzDefStarText, 8192},
    Target{"shell", FuzzShell, 8192},
    Target{"warehouse_shell", FuzzWarehouseShell, 8192},
    Target{"set_piece", FuzzSetPiece, 8192},
    Target{"programme", FuzzProgramme, 16384},
    Target{"model_fuse_graph", FuzzModelFuseGraph, 4096},
    Target{"engine_fuse_graph", FuzzEngineFuseGraph, 4096},
    Target{"key_star_file", FuzzKeyStarFile, 8192},
    Target{"preset_files", FuzzPresetFiles, 8192},
    Target{"replay_log", FuzzReplayLog, 8192},
    Target{"timing_table", FuzzTimingTable, 8192},
    Target{"model_file", FuzzModelFile, 4096},
};

}  // namespace

std::span<const Target> Targets() { return kTargets; }

const Target* FindTarget(std::string_view name) {
    const auto it = std::find_if(kTargets.begin(), kTargets.end(),
                                 [&](const Target& t) { return t.name == name; });
    // The pointer leads into the static table and stays good for the whole run; an unknown name
    // gives nullptr.
    return it == kTargets.end() ? nullptr : &*it;
}

TwoFiles SplitTwoFiles(std::span<const uint8_t> data) {
    if (data.size() < 2) return {{}, data};
    // The first two bytes are a little-endian length, cut to what is left: 05 00 followed by three
    // bytes gives n = 3 and an empty second file.
    const size_t n = std::min<size_t>(data[0] | data[1] << 8, data.size() - 2);
    return {data.subspan(2, n), data.subspan(2 + n)};
}

}  // namespace fuzz
