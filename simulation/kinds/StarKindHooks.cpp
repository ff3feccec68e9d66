/*
 * Connects the star pool's hooks to the kind steps and the shell burst. The constructor gathers
 * settings, boxes, gravity and set pieces into one world that goes along with each kind step,
 * while the burst is built from the same services. Drawing of fuse and waterfall sparks is passed
 * on to the set pieces and skipped while there are none.
 */
#include "simulation/kinds/StarKindHooks.hpp"

#include "engine/settings/EngineSettings.hpp"
#include "simulation/skyflash/SkyFlash.hpp"

namespace simulation {

StarKindHooks::StarKindHooks(const BurstServices& services, const BurstBoxes& boxes,
                             const settings::EngineSettings& settings)
    : burst_(services, boxes, settings.Int("sampling_time_kiku", 0)) {
    world_.values = KindSettings::From(settings);
    world_.emberBox = boxes.emberBox;
    world_.beeTrailBox = boxes.beeTrailBox[0];
    world_.gravityBySkyLevel = services.gravityBySkyLevel;
    world_.setPieces = services.setPieces;
}

void StarKindHooks::StepKind(StarPool& pool, int32_t index) {
    kinds::StepKind(pool, index, world_);
}

void StarKindHooks::Burst(StarPool& pool, int32_t index) { burst_.Burst(pool, index); }

bool StarKindHooks::IsSkyDim() const {
    const SkyFlash* flash = burst_.services().skyFlash;
    return flash == nullptr || flash->IsDim() != 0;
}

void StarKindHooks::DrawFuseSpark(int16_t displayLeft, int16_t lifeAtSpawn,
                                  const engine::Vec3i& screenPos, uint16_t sizeClass) {
    if (world_.setPieces != nullptr) {
        world_.setPieces->DrawFuseSpark(displayLeft, lifeAtSpawn, screenPos, sizeClass);
    }
}

void StarKindHooks::DrawWaterfallSpark(const StarParticle& record) {
    if (world_.setPieces != nullptr) world_.setPieces->DrawWaterfallSpark(record);
}

void StarKindHooks::SetSetPieces(SetPieceSparks* setPieces) {
    // The kind steps and the burst each keep their own pointer, so both must change together or
    // one would go on using the former set pieces.
    world_.setPieces = setPieces;
    burst_.services().setPieces = setPieces;
}

}  // namespace simulation
