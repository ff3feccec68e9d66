/*
 * Finds the preset strings of a set in two steps: ReadPresetRow takes the set's codes from the
 * index file, and ReadPresetStrings turns each code into a position in the string file and fetches
 * the string there.
 */
#include "showscreens/keyshells/PresetFiles.hpp"

#include "platform/core/Fs.hpp"
#include "showscreens/keyshells/TextFields.hpp"

namespace showscreens {

std::optional<std::vector<uint8_t>> ReadDataFile(const char* windowsPath) {
    return platform::fs::ReadFile(platform::fs::Resolve(windowsPath));
}

std::optional<int32_t> ReadPresetSetCount(std::span<const uint8_t> indexFile) {
    TextFields in(indexFile);
    int32_t s = 0;
    if (!in.NextInt(s) || s < 0) return std::nullopt;
    return s;
}

std::optional<PresetRow> ReadPresetRow(std::span<const uint8_t> indexFile, int32_t set) {
    TextFields in(indexFile);
    PresetRow row;
    if (!in.NextInt(row.setCount) || row.setCount < 0) return std::nullopt;
    if (set < 0 || set >= row.setCount) return std::nullopt;
    // The product is formed in 64 bits, so a huge set number from the file cannot overflow it.
    if (!in.Skip(int64_t{set} * kPresets)) return std::nullopt;
    for (int32_t& code : row.codes) {
        if (!in.NextInt(code)) return std::nullopt;
    }
    return row;
}

int32_t PresetCodeIndex(int32_t code) {
    if (code <= 0 || code % 10 == 0) return -1;
    // The last digit counts from 1 within a group of kPresets, so code 23 gives 2 * kPresets + 2.
    return (code / 10) * kPresets + (code % 10) - 1;
}

void ReadPresetStrings(std::span<const uint8_t> stringFile, const PresetCodes& codes,
                       std::array<std::string, kPresets>& presets) {
    TextFields in(stringFile);
    for (size_t k = 0; k < codes.size(); ++k) {
        const int32_t index = PresetCodeIndex(codes[k]);
        // A code without a string leaves its preset as it was, and the next code is still tried.
        if (index < 0) continue;
        // Codes may come in any order, so each search starts again at the front.
        in.Rewind();
        int32_t count = 0;
        if (!in.NextInt(count) || index >= count) return;
        std::string token;
        // A failed read ends the whole job, but presets filled earlier keep their strings.
        if (!in.Skip(index) || !in.NextToken(token, kPresetLength)) return;
        presets[k] = token;
    }
}

}  // namespace showscreens
