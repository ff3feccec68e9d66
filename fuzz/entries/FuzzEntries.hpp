// The file readers the fuzz targets feed, one entry function each. An entry hands the bytes to
// its reader the way a user's file reaches it (most through a file on disk), then does what the
// program does next with what was read (builds the engine's records, draws, writes it back into
// memory). Shared by the libFuzzer targets (fuzz/) and the corpus replay test
// (tests/fuzz_replay/), so a finding replays through exactly the code that found it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace fuzz {

using Entry = void (*)(std::span<const uint8_t> data);

struct Target {
    std::string_view name;  // also the folder name of its corpus and regression inputs
    Entry entry;
    // Longest input worth trying (libFuzzer's -max_len); longer seeds are still replayed whole.
    size_t maxLength;
};

// Every target, in a fixed order.
[[nodiscard]] std::span<const Target> Targets();
// The target of that name, or null.
[[nodiscard]] const Target* FindTarget(std::string_view name);

// Once per process, before the first input: headless drivers, a private home (unless
// LUMIVAR_HOME names one), the program folder of the libraries, the model's folders and a user.
void Prepare();

// --- the entries (grouped by source file)
// PictureEntries.cpp
void FuzzCrateon(std::span<const uint8_t> data);
void FuzzEnginePicture(std::span<const uint8_t> data);
void FuzzModelPicture(std::span<const uint8_t> data);
void FuzzBmp(std::span<const uint8_t> data);
void FuzzPaletteCopy(std::span<const uint8_t> data);
// SoundEntries.cpp
void FuzzWave(std::span<const uint8_t> data);
// SettingsEntries.cpp
void FuzzParameterFile(std::span<const uint8_t> data);
void FuzzKeyFile(std::span<const uint8_t> data);
void FuzzRegistry(std::span<const uint8_t> data);
// StarEntries.cpp
void FuzzUserRecord(std::span<const uint8_t> data);
void FuzzStarStock(std::span<const uint8_t> data);
void FuzzDefStarText(std::span<const uint8_t> data);
// ShellEntries.cpp
void FuzzShell(std::span<const uint8_t> data);
void FuzzWarehouseShell(std::span<const uint8_t> data);
void FuzzSetPiece(std::span<const uint8_t> data);
void FuzzProgramme(std::span<const uint8_t> data);
// GraphEntries.cpp
void FuzzModelFuseGraph(std::span<const uint8_t> data);
void FuzzEngineFuseGraph(std::span<const uint8_t> data);
// KeyModeEntries.cpp
void FuzzKeyStarFile(std::span<const uint8_t> data);
void FuzzPresetFiles(std::span<const uint8_t> data);
void FuzzReplayLog(std::span<const uint8_t> data);
// RhythmEntries.cpp
void FuzzTimingTable(std::span<const uint8_t> data);
// ComposeEntries.cpp
void FuzzModelFile(std::span<const uint8_t> data);

// The palette-copy input holds two files: a little-endian uint16 length n, the source (n bytes,
// cut to what remains), then the target.
struct TwoFiles {
    std::span<const uint8_t> first;
    std::span<const uint8_t> second;
};
[[nodiscard]] TwoFiles SplitTwoFiles(std::span<const uint8_t> data);

}  // namespace fuzz
