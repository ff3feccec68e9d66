// The preset files of the key modes. "data\hindex.txt": the number of firework sets S, then S
// rows of nine two-digit preset codes (a row is a set, its codes the presets in keypad order).
// "data\dsorbel0.txt": the number of key strings K, then K key strings. A code c names key string
// (c / 10) × 9 + (c mod 10) − 1.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace showscreens {

inline constexpr const char* kPresetIndexFile = "data\\hindex.txt";
inline constexpr const char* kPresetStringFile = "data\\dsorbel0.txt";
inline constexpr int32_t kPresets = 9;
inline constexpr size_t kPresetLength = 63;  // bytes of a preset key string
inline constexpr int32_t kDefaultSetCount = 30;

using PresetCodes = std::array<int32_t, kPresets>;

struct PresetRow {
    int32_t setCount = 0;  // S of the file
    PresetCodes codes{};
};

// Row `set` of the index file; none when the file is short, its count is negative, or the set is
// not among its rows.
[[nodiscard]] std::optional<PresetRow> ReadPresetRow(std::span<const uint8_t> indexFile,
                                                     int32_t set);
// The set count alone (the first number), or none.
[[nodiscard]] std::optional<int32_t> ReadPresetSetCount(std::span<const uint8_t> indexFile);

// The key-string index of a code; -1 for a code whose units digit is 0 or a negative code.
[[nodiscard]] int32_t PresetCodeIndex(int32_t code);

// The key strings the codes name, into `presets` in order; each token is cut to 63 bytes. A code
// that is refused leaves its preset; a code past the file's strings stops there, and the later
// presets keep theirs.
void ReadPresetStrings(std::span<const uint8_t> stringFile, const PresetCodes& codes,
                       std::array<std::string, kPresets>& presets);

// The files' bytes (empty when missing), through the program's paths.
[[nodiscard]] std::optional<std::vector<uint8_t>> ReadDataFile(const char* windowsPath);

}  // namespace showscreens
