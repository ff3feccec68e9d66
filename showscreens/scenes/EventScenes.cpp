// What the four event scenes share: picture loading, the scene clock and the releases.
#include "showscreens/scenes/EventScenes.hpp"

#include "engine/core/EngineGlobals.hpp"
#include "engine/pictures/PictureLoading.hpp"
#include "engine/settings/DataPaths.hpp"
#include "engine/surfaces/KeyedSurface.hpp"

namespace showscreens {

namespace {
constexpr uint32_t kTicksPerSecond = 15;
}  // namespace

EventScenes::EventScenes() = default;
EventScenes::~EventScenes() = default;

int32_t EventScenes::Ticks(uint32_t start) {
    // Unsigned subtraction gives the right span even across one wrap of the 32-bit clock value.
    const uint32_t elapsed = engine::EngineElapsed() - start;
    // The product is formed in 64 bits because elapsed * 15 would overflow 32 bits after about 3.3
    // days. The division rounds down: 66 ms is still tick 0, 67 ms is tick 1.
    return static_cast<int32_t>(uint64_t{elapsed} * kTicksPerSecond / 1000u);
}

EventScenes::Picture EventScenes::Load(const std::string& name, bool asNamed) {
    std::string path = name;
    if (!asNamed) {
        engine::TheEngine().dataPaths.ApplyCdDir(path, settings::kCategoryEventScenes);
    }
    Picture p;
    p.surface = engine::LoadKeyedSurface(engine::ResolveCrateon(engine::Values().crateon),
                                         engine::LoadReporter(), path, p.rect);
    return p;
}

void EventScenes::ReadPalette(Palette& palette, const std::string& name) {
    std::string path = name;
    engine::TheEngine().dataPaths.ApplyCdDir(path, settings::kCategoryEventScenes);
    (void)engine::LoadPaletteFromBmp(engine::ResolveCrateon(engine::Values().crateon), palette,
                                     path);
}

// Covers the pictures of all four scenes, since their exits share it; members that were never
// loaded are already empty. A new picture or surface member needs a line here, or it stays held
// after its scene ends.
void EventScenes::ReleaseAll() {
    for (Picture& p : storyPanels_) p = Picture{};
    ending_ = Picture{};
    rival_ = Picture{};
    for (Picture& p : craftsmen_) p = Picture{};
    for (Picture& p : sunrise_) p = Picture{};
    for (Picture& p : kusudama_) p = Picture{};
    master_ = Picture{};
    mouth_ = Picture{};
    balloon_ = Picture{};
    airship_ = Picture{};
    airLights_ = Picture{};
    demoText_.reset();
    staff_ = Picture{};
    rollBack_ = Picture{};
    endLogo_ = Picture{};
    for (Picture& p : rollEnds_) p = Picture{};
    for (Picture& p : highlights_) p = Picture{};
    strip_.reset();
}

// Each exit drops everything, so it has to run before the next scene's Start method; run
// afterwards, it would release the pictures just loaded.
void EventScenes::EndStoryMessage() { ReleaseAll(); }
void EventScenes::EndEnding() { ReleaseAll(); }
void EventScenes::EndDemo() { ReleaseAll(); }
void EventScenes::EndStaffRoll() { ReleaseAll(); }

}  // namespace showscreens
