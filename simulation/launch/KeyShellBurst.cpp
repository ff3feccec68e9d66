// A key shell fired with "|": no rise; it bursts at once in the sky above its mortar.
#include "engine/settings/EngineSettings.hpp"
#include "simulation/launch/ShowLauncher.hpp"
#include "simulation/pool/StarPool.hpp"

namespace simulation {

namespace {
constexpr int32_t kPokamonoBody = 33;
constexpr int32_t kPokamonoRise = -1000;  // 1/100 scene unit per frame
}  // namespace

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
    if ((body->syurui & 0xFFFF) == kPokamonoBody) {
        position.y = (-(body->size * 128 + Rand() % 384) - 512) * 100;
        velocity.y = kPokamonoRise;
    } else {
        position.y = -(Rand() % 400 + body->size * 200 + 1000) * 100;
    }

    const engine::Vec3i p = context_.camera->WorldToCamera(position);
    StarSpawn s;
    s.colour = 0;
    s.projected = context_.projection->ProjectPerspective(p);
    s.pos = p;
    s.vel = context_.camera->RotateToCamera(velocity);
    s.acc = context_.camera->RotateToCamera(Gravity());
    s.drag = 1;
    s.sizeClass = body->size;
    s.life = 0;
    s.kind = body->syurui;
    s.dt = context_.settings->Int("sampling_time_kiku", 0);
    s.box = body;
    s.stages = body->kayaku;
    s.burstAtEnd = false;
    s.stageMode = 1;
    s.spawnKind = 1;
    s.glowFlag = 1;
    s.parentGeneration = 0;  // the shell's burst is generation 1, as for every launched shell
    s.demoRow = 0;
    s.parentIndex = -1;
    s.sourceBox = shell->pMainHoshi;
    const int32_t index = context_.pool->SpawnStar(s);
    if (index != StarPool::kNoRecord && context_.burster != nullptr) {
        context_.burster->Burst(*context_.pool, index);
    }
    return index;
}

}  // namespace simulation
