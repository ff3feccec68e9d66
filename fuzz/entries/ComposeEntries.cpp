// The imitation test's model file ("data\keytehon0.txt").
#include "fuzz/entries/FuzzEntries.hpp"
#include "fuzz/entries/FuzzScratch.hpp"
#include "showscreens/compose/ModelFile.hpp"

namespace fuzz {

void FuzzModelFile(std::span<const uint8_t> data) {
    InputScope scope;
    for (const uint32_t random : {0u, 1u, 7u, 32767u, 0xFFFFFFFFu}) {
        const showscreens::ModelSetRead r = showscreens::ReadModelSet(data, random);
        if (r.error != showscreens::ModelLoadError::None) continue;
        // A set that was read lies among the sets the file holds, its strings within bounds.
        if (r.sets <= 0 || r.set < 0 || r.set >= r.sets) __builtin_trap();
        for (const std::string& keys : r.keys) {
            if (keys.empty() || keys.size() > showscreens::kModelKeyLength) __builtin_trap();
        }
    }
}

}  // namespace fuzz
