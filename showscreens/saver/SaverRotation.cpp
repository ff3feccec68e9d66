/*
 * Steps through paired lists of night scenes and sky levels, timed by a 16-bit frame counter.
 * Start fills the lists and sets the phase so that a change is due; Update then runs FadeOut,
 * ChangeScene and the restart of the phase at fixed frame counts. These are matched exactly, so
 * Update has to see the counter values one by one. One index_ serves both lists, which must stay
 * equally long.
 */
#include "showscreens/saver/SaverRotation.hpp"

#include <algorithm>

#include "engine/core/EngineGlobals.hpp"
#include "engine/core/EngineScenery.hpp"
#include "platform/core/Registry.hpp"
#include "showscreens/saver/SaverSettings.hpp"

namespace showscreens {

namespace {

namespace reg = platform::registry;

constexpr uint32_t kWholePalette = 0u | (256u << 16);
// A change count leaves room for the two fades within the 16-bit counter.
constexpr int32_t kMaxChangeCount = 65535 - 2 * SaverRotation::kFadeFrames;

bool ValidScene(uint8_t scene) { return scene >= 5 && scene <= 17; }
bool ValidSkyLevel(uint8_t level) { return level <= 2; }

}  // namespace

void SaverRotation::SetDefaults() {
    scenes_ = {10, 11, 12, 13};
    skyLevels_ = {1, 1, 1, 1};
}

void SaverRotation::LoadFromRegistry() {
    scenes_.clear();
    skyLevels_.clear();
    changeCount_ = kDefaultChangeCount;
    const std::string key = SaverKey();
    if (!reg::KeyExists(key)) {
        SetDefaults();
        return;
    }
    size_t size = 0;
    std::vector<uint8_t> scenes;
    std::vector<uint8_t> levels;
    // One failed read gives up both lists, since scenes and levels are used in pairs. The change
    // count is still read afterwards.
    if (reg::QuerySize(key, "background", size) != reg::Status::Ok || size == 0 ||
        reg::QueryBinary(key, "background", scenes, size) != reg::Status::Ok ||
        reg::QueryBinary(key, "fmnlist", levels, size) != reg::Status::Ok) {
        SetDefaults();
    } else {
        // The rotation is as long as the shorter list; out-of-range entries are left out.
        const size_t n = std::min(scenes.size(), levels.size());
        for (size_t i = 0; i < n; ++i) {
            // Leaving out the pair keeps the lists in step: scenes 10, 4, 12 with levels 1, 1, 3
            // leave just scene 10 at level 1.
            if (!ValidScene(scenes[i]) || !ValidSkyLevel(levels[i])) continue;
            scenes_.push_back(scenes[i]);
            skyLevels_.push_back(levels[i]);
        }
        if (scenes_.empty()) SetDefaults();
    }
    uint32_t changeCount = 0;
    // Compared unsigned before the cast, so a huge value cannot turn negative; outside 1-65503 the
    // default of 150 stays.
    if (reg::QueryDword(key, "ChangeCount", changeCount) == reg::Status::Ok && changeCount >= 1 &&
        changeCount <= static_cast<uint32_t>(kMaxChangeCount)) {
        changeCount_ = static_cast<int32_t>(changeCount);
    }
}

void SaverRotation::Start(int32_t useDefaults, uint16_t frameCounter) {
    if (useDefaults != 0) {
        SetDefaults();
    } else {
        LoadFromRegistry();
    }
    running_ = true;
    // Backdated by a whole wait: at counter 100 with a count of 150 this stores 65486, and
    // PhaseFrames(100) gives 150, the frame of the fade.
    phaseStart_ = static_cast<uint16_t>(frameCounter - changeCount_);
    // Starts on the last entry, so the first ChangeScene wraps to entry 0.
    index_ = count() - 1;
}

void SaverRotation::FadeOut() {
    engine::Palettes().StartRangeFade(engine::FadeDirection::PaletteToLevel, 0, kWholePalette,
                                      kFadeFrames, engine::TheEngine().paletteEntries);
    engine::Values().PaletteAnimationEnabled = 0;
}

void SaverRotation::ChangeScene() {
    engine::Engine& e = engine::TheEngine();
    engine::EngineValues& v = engine::Values();
    index_ = count() > 0 ? (index_ + 1) % count() : 0;
    if (count() == 0) return;
    v.SkyLevel = skyLevels_[static_cast<size_t>(index_)];
    e.camera.ApplyBackgroundPreset(v.SkyLevel, v.BackgroundIndex);
    v.BackgroundIndex = scenes_[static_cast<size_t>(index_)];
    engine::SetSceneryBackground(v.BackgroundIndex);
    engine::TheScenery().CountFrame();
    engine::Palettes().StartRangeFade(engine::FadeDirection::LevelToPalette, 0, kWholePalette,
                                      kFadeFrames, e.paletteEntries);
}

void SaverRotation::Update(uint16_t frameCounter) {
    if (!running_) return;
    const int32_t t = PhaseFrames(frameCounter);
    // With a count of 150 the fade out starts at 150, the scene changes at 166 and the phase
    // restarts at 182.
    if (t == changeCount_) {
        FadeOut();
    } else if (t == changeCount_ + kFadeFrames) {
        ChangeScene();
    } else if (t == changeCount_ + 2 * kFadeFrames) {
        engine::Values().PaletteAnimationEnabled = 1;
        phaseStart_ = frameCounter;
        // A single entry has nothing to change to, so the rotation stops once it is shown.
        if (count() < 2) running_ = false;
    }
}

}  // namespace showscreens
