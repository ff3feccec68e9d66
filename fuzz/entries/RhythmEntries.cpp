// The rhythm game's timing tables ("data\mtt" N ".txt").
#include "fuzz/entries/FuzzEntries.hpp"
#include "fuzz/entries/FuzzScratch.hpp"
#include "showscreens/rhythm/MusicTimingTable.hpp"

namespace fuzz {

void FuzzTimingTable(std::span<const uint8_t> data) {
    InputScope scope;
    showscreens::MusicTimingTable table;
    table.LoadFrom(data);
    // What a round does with it: the window of every edge of every window, a hit there of the
    // largest weight, each bonus taken twice, and the score.
    for (int32_t i = 0; i < table.WindowCount(); ++i) {
        const showscreens::TimingWindow& w = table.Window(i);
        for (const int32_t t : {w.start, w.end, w.start - 1, w.end - 1}) {
            (void)table.FindWindow(t);
            table.AddHits(t, 99);
        }
        (void)table.TakeKeyString(i);
        if (!table.TakeKeyString(i).empty()) __builtin_trap();
    }
    const int32_t score = table.ComputeScore();
    if (score < 0) __builtin_trap();
    (void)table.WindowPoints(table.WindowCount());
}

}  // namespace fuzz
