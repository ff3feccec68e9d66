// A key shell fired with "|": no rise; it bursts at once in the sky above its mortar.
#include "engine/settings/EngineSettings.hpp"
#include "model/records/RecordCodes.hpp"
#include "simulation/launch/ShowLauncher.hpp"
#include "simulation/pool/StarPool.hpp"

namespace simulation {

namespace {
constexpr int32_t kPokamonoRise = -1000;  // 1/100 scene unit per frame
}  // namespace

// The shell, its body and the pool are checked before the first random draw, so a shell rejected
// here leaves the sequence unchanged.
int32_t ShowLauncher::BurstKeyShell(const tagSorbel& item) {
    const Sorbeldama* shell = item.pTama;
    if (shell == nullptr || shell->pSorbeldama == nullptr || context_.pool == nullptr) {
        return StarPool::kNoRecord;
    }
    Hoshibako* body = shell->pSorbeldama->pHoshibako;
    if (body == nullptr) return StarPool::kNoRecord;

    engine::Vec3i position;
    position.z = (Setting("position_z_uchiage") + Spread("rndposition_z_uchiage")) * 100;
    position.x = item.x * 100;
    engine::Vec3i velocity;
    if (records::StarKindOf(body->syurui) == records::kShellPokamono) {
        // Negative y is up. Size 5 gives a height of 1152 to 1535 units.
        position.y = (-(body->size * 128 + Rand() % 384) - 512) * 100;
        velocity.y = kPokamonoRise;
    } else {
        // Size 5 gives a height of 2000 to 2399 units.
        position.y = -(Rand() % 400 + body->size * 200 + 1000) * 100;
    }

    // The position needs the full camera transform; velocity and gravity are directions, so they
    // are only rotated.
    return BurstShellAt(*shell, body, context_.camera->WorldToCamera(position),
                        context_.camera->RotateToCamera(velocity),
                        context_.camera->RotateToCamera(Gravity()));
}

}  // namespace simulation
