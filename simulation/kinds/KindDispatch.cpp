// Which step each star kind takes in the update.
#include "engine/settings/EngineSettings.hpp"
#include "model/records/RecordCodes.hpp"
#include "simulation/burst/BurstServices.hpp"
#include "simulation/kinds/KindSteps.hpp"
#include "simulation/pool/StarPool.hpp"

namespace simulation {

// Each value is copied here, so the steps never look a setting up by name while the show runs.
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

// The null test must come first, because a record may have no stages. Such a record counts as not
// a spark and takes the flame branch of its caller.
bool FirstStageIsSpark(const StarParticle& r) {
    return r.stages != nullptr && r.stages[0].syurui == kStageSpark;
}

}  // namespace

// Dispatches on the record's kind alone. In the cases with several calls the sprite update runs
// first and the motion or shedding step follows, working on the record it leaves. A kind with no
// case is left untouched.
void StepKind(StarPool& pool, int32_t index, const KindWorld& world) {
    const StarParticle& r = pool.record(index);
    switch (r.kind) {
        case records::kStarKindPlainSpark:
        case records::kStarKindTrail:
        case records::kStarKindSakiwariSpark:
            UpdateTrailStar(pool, index, world);
            break;
        case records::kStarKindBunpoSub:
            // Differs from the next group only when the first stage is not a spark: the flame then
            // goes through UpdateFlameRowZero instead of UpdateFlameStar.
            if (FirstStageIsSpark(r)) {
                UpdateTrailStar(pool, index, world);
            } else {
                UpdateFlameRowZero(pool, index);
            }
            break;
        case records::kStarCodeKowari:
        case records::kStarCodeBunpo:
        case records::kStarKindKowariSub:
            if (FirstStageIsSpark(r)) {
                UpdateTrailStar(pool, index, world);
            } else {
                UpdateFlameStar(pool, index);
            }
            break;
        case records::kStarKindPlainFlame:
        case records::kStarKindPlainFlameAcross:
        case records::kStarKindSakiwariFlash:
        case records::kStarKindKowariEmpty:
        case records::kStarKindBunpoEmpty:
        case records::kStarCodeLance:
            UpdateFlameStar(pool, index);
            break;
        case records::kStarCodeHachi:
            // The order matters: EmitBeeTrail works out its positions from the velocity and
            // acceleration, so it has to see the push or the tripled speed that SteerBee may just
            // have written.
            UpdateBee(pool, index);
            SteerBee(pool, index, world);
            if (pool.TestFlags(index, star_flag::kBeeTrail)) EmitBeeTrail(pool, index, world);
            break;
        case records::kStarCodeUchiboshi:
        case records::kStarKindRyuTail:
            UpdateTrailStar(pool, index, world);
            // Both kinds share this path, but EmitEmbers halves the ember life for
            // kStarKindRyuTail.
            EmitEmbers(pool, index, world);
            break;
        case records::kStarCodeYoraku:
            if (FirstStageIsSpark(r)) {
                UpdateTrailStar(pool, index, world);
            } else {
                UpdateFlameStar(pool, index);
            }
            // The sway follows either sprite update, since it changes only the acceleration.
            SwayLeaf(pool, index, world);
            break;
        case records::kStarKindEmber:
            UpdateEmber(pool, index);
            break;
        case records::kStarCodeRyu:
            UpdateTrailStar(pool, index, world);
            KickDragon(pool, index, world);
            break;
        case records::kStarKindTrailSpark:
            UpdateSpark(pool, index);
            break;
        case records::kStarKindHachiFlame:
            // Steered by the same rules as a bee, but it sheds no trail.
            UpdateFlameStar(pool, index);
            SteerBee(pool, index, world);
            break;
        case records::kStarKindHachiTrail:
            UpdateBeeTrail(pool, index);
            break;
        case records::kStarCodeTaki:
            // Embers are shed even when there are no set pieces; only the spark's own update
            // depends on them.
            EmitWaterfallEmbers(pool, index, world);
            if (world.setPieces != nullptr) world.setPieces->UpdateWaterfallSpark(pool, index);
            break;
        default:
            break;
    }
}

}  // namespace kinds

}  // namespace simulation
