// The engine's view of the key launches: the keys of the key-launch show, the key launchers'
// shells rising or bursting at once, and whether stars still use a key shell's records.
#include <functional>

#include "engine/core/EngineGlobals.hpp"
#include "engine/core/ShowKeys.hpp"
#include "simulation/glue/EngineShowSimulation.hpp"
#include "simulation/glue/SimulationGlobals.hpp"

namespace simulation::glue {

namespace {

// Keys of the key-launch show that launch nothing are the engine's show keys.
class EngineFreeModeKeys final : public FreeModeKeySink {
  public:
    void FreeModeKeys(uint32_t virtualKey, intptr_t keyData) override {
        engine::FreeModeKeys(virtualKey, keyData);
    }
};

EngineFreeModeKeys& FreeModeKeysSink() {
    static EngineFreeModeKeys sink;
    return sink;
}

// The body stage of the key shells: the powder set K8 (a single stage of burn 9256).
constexpr int32_t kKeyShellBodyPowderSet = 8;

bool Inside(const void* p, const void* begin, const void* end) {
    return p != nullptr && !std::less<const void*>()(p, begin) && std::less<const void*>()(p, end);
}

}  // namespace

void EngineShowSimulation::KeyLaunch(uint32_t virtualKey, intptr_t keyData) {
    RefreshScene();
    g_.launcher.context().freeModeKeys = &FreeModeKeysSink();
    g_.launcher.KeyLaunch(virtualKey, keyData, engine::TheEngine().framesInShow);
}

void EngineShowSimulation::LaunchKeyShell(const tagSorbel& item) {
    RefreshScene();
    g_.launcher.LaunchItem(item);
}

void EngineShowSimulation::BurstKeyShell(const tagSorbel& item) {
    RefreshScene();
    (void)g_.launcher.BurstKeyShell(item);
}

bool EngineShowSimulation::StarsUseRecords(const void* begin, const void* end) const {
    for (const StarParticle& r : g_.pool.records()) {
        if (r.IsFree()) continue;
        if (Inside(r.box, begin, end) || Inside(r.stages, begin, end) ||
            Inside(r.sourceBox, begin, end)) {
            return true;
        }
    }
    return false;
}

Kayaku* EngineShowSimulation::KeyShellBodyStage() {
    return g_.builtin != nullptr ? g_.builtin->PowderSetStages(kKeyShellBodyPowderSet) : nullptr;
}

Hoshibako* EngineShowSimulation::KeyShellTailStar() {
    return g_.builtin != nullptr ? &g_.builtin->keyLaunchStarBox : nullptr;
}

}  // namespace simulation::glue
