// The key-launch games' data files: the key stars ("data\keyhoshiA_0.txt"), the preset index and
// key strings ("data\hindex.txt" with "data\dsorbel0.txt") and the replay log
// ("UserData\Replay.txt").
#include "fuzz/entries/FuzzEntries.hpp"
#include "fuzz/entries/FuzzScratch.hpp"
#include "showscreens/keylaunchers/ReplayLog.hpp"
#include "showscreens/keyshells/KeyShell.hpp"
#include "showscreens/keyshells/KeyStarTable.hpp"
#include "showscreens/keyshells/PresetFiles.hpp"

namespace fuzz {

void FuzzKeyStarFile(std::span<const uint8_t> data) {
    InputScope scope;
    showscreens::KeyStarTable table;
    table.LoadSetFrom(data, 0);
    table.LoadAllFrom(data);
    // What the composer and the launchers read of every star.
    for (int32_t i = -1; i <= table.Count(); ++i) {
        (void)table.ColourCode(i);
        (void)table.SizeClass(i);
        if (const Hoshibako* star = table.Record(i)) (void)showscreens::PullSparkSlots(*star);
    }
}

void FuzzPresetFiles(std::span<const uint8_t> data) {
    InputScope scope;
    const TwoFiles files = SplitTwoFiles(data);
    (void)showscreens::ReadPresetSetCount(files.first);
    for (const int32_t set : {0, 1, 29}) {
        std::array<std::string, showscreens::kPresets> presets;
        if (const auto row = showscreens::ReadPresetRow(files.first, set)) {
            showscreens::ReadPresetStrings(files.second, row->codes, presets);
        }
    }
}

void FuzzReplayLog(std::span<const uint8_t> data) {
    InputScope scope;
    showscreens::ReplayLog log;
    log.Parse(data);
    for (int32_t i = 0; i < log.Count(); ++i) (void)log.Entry(i);
    // Written back, it reads the same.
    const std::vector<uint8_t> written = log.Serialise();
    showscreens::ReplayLog again;
    again.Parse(written);
    if (again.Serialise() != written) __builtin_trap();
}

}  // namespace fuzz
