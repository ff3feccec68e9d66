/*
 * Picks one complete set of key strings from the model file's bytes by counting the fields first
 * and reading the chosen set on a second pass.
 */
#include "showscreens/compose/ModelFile.hpp"

#include "showscreens/keyshells/TextFields.hpp"

namespace showscreens {

ModelSetRead ReadModelSet(std::span<const uint8_t> bytes, uint32_t random) {
    ModelSetRead r;
    TextFields in(bytes);
    int32_t count = 0;
    // r.error starts as Damaged, so each early return reports a damaged file.
    if (!in.NextInt(count) || count <= 0) return r;
    // Only the sets the file really holds can be drawn.
    const int64_t wanted = int64_t{count} * kImitationQuestions;
    int64_t present = 0;
    while (present < wanted && in.Skip(1)) ++present;
    // A count of 5 with 20 strings present gives 20 / 8 = 2 sets; the four left over are never
    // drawn.
    r.sets = static_cast<int32_t>(present / kImitationQuestions);
    if (r.sets == 0) return r;
    r.set = static_cast<int32_t>(random % static_cast<uint32_t>(r.sets));
    in.Rewind();
    if (!in.NextInt(count) || !in.Skip(int64_t{r.set} * kImitationQuestions)) return r;
    for (std::string& keys : r.keys) {
        if (!in.NextToken(keys, kModelKeyLength)) return r;
    }
    r.error = ModelLoadError::None;
    return r;
}

}  // namespace showscreens
