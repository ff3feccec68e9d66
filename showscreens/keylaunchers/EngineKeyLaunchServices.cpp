// The key launchers' services on the engine of this load.
#include "engine/core/EngineGlobals.hpp"
#include "engine/core/ShowSimulation.hpp"
#include "showscreens/keylaunchers/KeyLaunchServices.hpp"

namespace showscreens {

namespace {

class EngineServices final : public KeyLaunchServices {
  public:
    [[nodiscard]] int32_t Setting(const char* name) const override {
        // A setting that is not found reads as 0.
        return engine::Settings().Int(name, 0);
    }
    [[nodiscard]] int32_t Rand() override { return engine::Values().random.Next(); }
    [[nodiscard]] KeyShellStatics Statics() override {
        engine::ShowSimulation* sim = engine::TheEngine().simulation;
        // The launcher asks for these when it builds its shells, so a pool built with no
        // simulation gets default values.
        if (sim == nullptr) return {};
        return {sim->KeyShellBodyStage(), sim->KeyShellTailStar()};
    }
    [[nodiscard]] KeyStarTable& Stars() override { return KeyStars(); }
    void LaunchItem(tagSorbel& item) override {
        // Without a simulation the item is dropped, yet the launcher still counts the shell as
        // launched.
        if (engine::ShowSimulation* sim = engine::TheEngine().simulation) sim->LaunchKeyShell(item);
    }
    void BurstNow(tagSorbel& item) override {
        if (engine::ShowSimulation* sim = engine::TheEngine().simulation) sim->BurstKeyShell(item);
    }
    [[nodiscard]] int32_t PlayTime() const override {
        // Both times come from the engine clock, so the result is relative to the music and suits
        // the replay log.
        return static_cast<int32_t>(engine::EngineElapsed() - engine::Music().StartTime());
    }
    [[nodiscard]] bool RecordsInUse(const void* begin, const void* end) const override {
        const engine::ShowSimulation* sim = engine::TheEngine().simulation;
        // No simulation means no stars, so a cooled shell can be reset at once.
        return sim != nullptr && sim->StarsUseRecords(begin, end);
    }
};

}  // namespace

KeyLaunchServices& EngineKeyLaunchServices() {
    static EngineServices services;
    return services;
}

}  // namespace showscreens
