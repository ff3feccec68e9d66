// Which step each star kind takes in the update.
#include "engine/settings/EngineSettings.hpp"
#include "simulation/burst/BurstServices.hpp"
#include "simulation/kinds/KindSteps.hpp"
#include "simulation/pool/StarPool.hpp"

namespace simulation {

KindSettings KindSettings::From(const settings::EngineSettings& s) {
    KindSettings k;
    k.samplingTime = s.Int("sampling_time_kiku", 0);
    k.gravity = s.Int("gravity");
    k.rndHachi = s.Int("rnd_hachi");
    k.accHachi = s.Int("acc_hachi");
    k.dashHachi = s.Int("dash_hachi");
    k.accRyu = s.Int("acc_ryu");
    k.accYoraku = s.Int("acc_yoraku");
    k.dashYoraku = s.Int("dash_yoraku");
    return k;
}

namespace kinds {

namespace {

bool FirstStageIsSpark(const StarParticle& r) {
    return r.stages != nullptr && r.stages[0].syurui == 0;
}

}  // namespace

void StepKind(StarPool& pool, int32_t index, const KindWorld& world) {
    const StarParticle& r = pool.record(index);
    switch (r.kind) {
        case 0:
        case 3:
        case 25:
            UpdateTrailStar(pool, index, world);
            break;
        case 5:
            if (FirstStageIsSpark(r)) {
                UpdateTrailStar(pool, index, world);
            } else {
                UpdateFlameRowZero(pool, index);
            }
            break;
        case 13:
        case 19:
        case 20:
            if (FirstStageIsSpark(r)) {
                UpdateTrailStar(pool, index, world);
            } else {
                UpdateFlameStar(pool, index);
            }
            break;
        case 1:
        case 4:
        case 22:
        case 1000:
        case 1001:
        case 1041:
            UpdateFlameStar(pool, index);
            break;
        case 2:
            UpdateBee(pool, index);
            SteerBee(pool, index, world);
            if (pool.TestFlags(index, star_flag::kBeeTrail)) EmitBeeTrail(pool, index, world);
            break;
        case 6:
        case 24:
            UpdateTrailStar(pool, index, world);
            EmitEmbers(pool, index, world);
            break;
        case 7:
            if (FirstStageIsSpark(r)) {
                UpdateTrailStar(pool, index, world);
            } else {
                UpdateFlameStar(pool, index);
            }
            SwayLeaf(pool, index, world);
            break;
        case 8:
            UpdateEmber(pool, index);
            break;
        case 12:
            UpdateTrailStar(pool, index, world);
            KickDragon(pool, index, world);
            break;
        case 18:
            UpdateSpark(pool, index);
            break;
        case 21:
            UpdateFlameStar(pool, index);
            SteerBee(pool, index, world);
            break;
        case 23:
            UpdateBeeTrail(pool, index);
            break;
        case 1040:
            EmitWaterfallEmbers(pool, index, world);
            if (world.setPieces != nullptr) world.setPieces->UpdateWaterfallSpark(pool, index);
            break;
        default:
            break;
    }
}

}  // namespace kinds

}  // namespace simulation
