// Scene 144: four message panels fade in and out, one after another, over the fireworks of the
// story list; then the whole screen fades to white and the engine closes.
#include <algorithm>

#include "engine/core/EngineGlobals.hpp"
#include "engine/core/SceneId.hpp"
#include "engine/pictures/PictureLoading.hpp"
#include "engine/surfaces/Blits.hpp"
#include "showscreens/scenes/EventScenes.hpp"

namespace showscreens {

namespace {

// The panels' colours: display entries 112-126.
constexpr int32_t kFirstPanelEntry = 112;
constexpr int32_t kPanelEntryEnd = 127;
constexpr int32_t kFullLevel = 8;
// Panels 0-2 take 80 ticks each from tick 8: 8 fading in, 56 full, 8 fading out.
constexpr int32_t kPanelPeriod = 80;
constexpr int32_t kPanelStart = 8;
constexpr int32_t kFadeTicks = 8;
constexpr int32_t kFullTicks = 56;
// Panel 3 fades in from tick 300, is full until 367, then goes at once.
constexpr int32_t kLastPanelStart = 300;
constexpr int32_t kLastPanelEnd = 367;
constexpr int32_t kWhiteFadeTick = 465;
constexpr int32_t kWhiteFadeSteps = 30;
constexpr int32_t kCloseTick = 615;
constexpr uint32_t kWholePalette = 0u | (256u << 16);

}  // namespace

void EventScenes::StartStoryMessage() {
    engine::Engine& e = engine::TheEngine();
    const settings::EngineSettings& s = engine::Settings();
    state_ = 0;
    scenePalette_ = Palette{};
    // The panels' names are taken as they stand, without the CD directory.
    (void)engine::LoadPaletteFromBmp(engine::ResolveCrateon(engine::Values().crateon),
                                     scenePalette_, s.File("StoryMessage", 0));
    std::copy(scenePalette_.begin() + kFirstPanelEntry, scenePalette_.begin() + kPanelEntryEnd,
              e.paletteEntries.begin() + kFirstPanelEntry);
    e.ApplyPaletteEntries();
    for (size_t i = 0; i < storyPanels_.size(); ++i) {
        storyPanels_[i] = Load(s.File("StoryMessage", static_cast<int>(i)), true);
    }
}

void EventScenes::StoryMessageTimer(uint32_t /*start*/) {}

void EventScenes::DrawStoryPanel(int32_t panel, int32_t level, int32_t steps) {
    engine::Engine& e = engine::TheEngine();
    Surface* back = e.backBuffer();
    const Picture& p = storyPanels_[static_cast<size_t>(panel)];
    if (back != nullptr && p.get() != nullptr) {
        const int32_t x = (back->width() - p.rect.width()) / 2;
        const int32_t y = (back->height() - p.rect.height()) / 2;
        (void)engine::BltClippedToScreenKeyed(*back, x, y, *p.get(), p.rect);
    }
    if (!e.display || steps <= 0) return;
    // Each channel scaled by level / steps, multiplied before it is divided.
    Palette shown = e.display->palette();
    for (int32_t i = kFirstPanelEntry; i < kPanelEntryEnd; ++i) {
        const platform::display::Rgb c = scenePalette_[static_cast<size_t>(i)];
        shown[static_cast<size_t>(i)] = platform::display::Rgb{
            static_cast<uint8_t>(c.r * level / steps), static_cast<uint8_t>(c.g * level / steps),
            static_cast<uint8_t>(c.b * level / steps)};
    }
    e.display->SetPalette(shown);
}

void EventScenes::DrawStoryMessage(uint32_t start) {
    const int32_t t = Ticks(start);
    for (int32_t i = 0; i < 4; ++i) {
        const int32_t begin = i < 3 ? kPanelPeriod * i + kPanelStart : kLastPanelStart;
        if (t < begin) break;
        const int32_t full = begin + kFadeTicks;
        if (t < full) {
            DrawStoryPanel(i, t - begin, kFullLevel);
        } else if (i < 3 && t < full + kFullTicks) {
            DrawStoryPanel(i, kFullLevel, kFullLevel);
        } else if (i < 3 && t < full + kFullTicks + kFadeTicks) {
            DrawStoryPanel(i, kPanelPeriod * i + kPanelPeriod - 1 - t, kFullLevel);
        } else if (i == 3 && t < kLastPanelEnd) {
            DrawStoryPanel(i, kFullLevel, kFullLevel);
        }
    }

    engine::Engine& e = engine::TheEngine();
    if (state_ == 0) {
        if (t >= kWhiteFadeTick) {
            const Palette shown = e.display ? e.display->palette() : Palette{};
            engine::Palettes().StartRangeFade(engine::FadeDirection::PaletteToLevel, 255,
                                              kWholePalette, kWhiteFadeSteps, shown);
            engine::Values().PaletteAnimationEnabled = 0;
            state_ = 1;
        }
        return;
    }
    ++state_;
    if (t >= kCloseTick) {
        state_ = 0;
        e.ChangeScene(engine::scene::kQuit);
    }
}

}  // namespace showscreens
