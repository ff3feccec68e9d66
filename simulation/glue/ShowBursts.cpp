#include "simulation/glue/ShowBursts.hpp"

#include "simulation/pool/StarPool.hpp"

namespace simulation::glue {

namespace {
// Records spawned in this frame and not yet updated.
int32_t CountSpawnedNow(const StarPool& pool) {
    int32_t n = 0;
    for (int32_t i = 0; i < StarPool::kRecordCount; ++i) {
        const StarParticle& r = pool.record(i);
        if (!r.IsFree() && (r.flags & star_flag::kSpawnedNow) != 0) ++n;
    }
    return n;
}
}  // namespace

void ShowBursts::Burst(StarPool& pool, int32_t index) {
    const StarParticle& r = pool.record(index);
    if (r.generation != 1) {
        hooks_.Burst(pool, index);
        return;
    }
    // A shell: count what its burst spawns (a tube shell's record is freed by its burst).
    const Hoshibako* body = r.box;
    const int32_t before = CountSpawnedNow(pool);
    hooks_.Burst(pool, index);
    ++shellBursts_;
    starsByBody_[body] += CountSpawnedNow(pool) - before;
}

int32_t ShowBursts::StarsOfBody(const Hoshibako* body) const {
    const auto it = starsByBody_.find(body);
    return it != starsByBody_.end() ? it->second : -1;
}

}  // namespace simulation::glue
