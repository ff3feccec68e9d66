// The panel's clicks and button actions: the sky level with its transition film, the night scene
// and music selectors, and the buttons that step through the entries, start, return or end.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/base/NightScenes.hpp"
#include "engine/core/EngineGlobals.hpp"
#include "engine/core/EngineScenery.hpp"
#include "engine/core/SceneId.hpp"
#include "engine/core/ShowSimulation.hpp"
#include "engine/surfaces/Blits.hpp"
#include "showscreens/panel/ControlPanel.hpp"

namespace showscreens {

using namespace panel;

namespace {

constexpr int32_t kPressFrames = 7;
constexpr int32_t kArrowPressFrames = 4;
constexpr int32_t kWipeCounterOpen = 10;
// The night scenes the background selector steps through.
constexpr int32_t kFirstSelectableBackground = engine::FirstSelectableBackground();
constexpr int32_t kLastSelectableBackground = engine::LastSelectableBackground();
// The night scene whose transition film starts a frame in.
constexpr int32_t kFilmAheadBackground = 11;
constexpr const char* kFilmListPrefix = "data\\sorbelt\\color12\\stream\\stream";
constexpr const char* kFilmPaletteFile = "data\\sorbelt\\color12\\stream.bin";
constexpr int32_t kPaletteFileBytes = 256 * 4;  // red, green, blue, flags per entry

// The sky level a sky-level button's value stands for.
int32_t SkyLevelOfValue(int32_t value) { return 2 - value / 2; }

// The film code of a change between two sky levels.
int32_t FilmCode(int32_t from, int32_t to) {
    static constexpr int32_t kCodes[3][3] = {{-1, 0, 4}, {2, -1, 1}, {3, 5, -1}};
    if (from < 0 || from > 2 || to < 0 || to > 2) return -1;
    return kCodes[from][to];
}

// The preview state a change between two sky-level button values starts.
int32_t PreviewStateOfChange(int32_t fromValue, int32_t toValue) {
    if (fromValue == 0 && toValue == 2) return 1;
    if (fromValue == 0 && toValue == 4) return 5;
    if (fromValue == 2 && toValue == 0) return 2;
    if (fromValue == 2 && toValue == 4) return 3;
    if (fromValue == 4 && toValue == 0) return 6;
    if (fromValue == 4 && toValue == 2) return 4;
    return 0;
}

// The films' palette: 256 entries of red, green, blue and a flag byte; none when the file is
// missing or short.
std::optional<platform::display::Palette> ReadFilmPalette(const engine::CrateonApi& crateon) {
    if (crateon.unityFileLoader == nullptr) return std::nullopt;
    void* block = crateon.unityFileLoader(kFilmPaletteFile, kPaletteFileBytes);
    if (block == nullptr) return std::nullopt;
    const auto* bytes = static_cast<const uint8_t*>(block);
    platform::display::Palette palette{};
    for (size_t i = 0; i < palette.size(); ++i) {
        palette[i] = platform::display::Rgb{bytes[4 * i], bytes[4 * i + 1], bytes[4 * i + 2]};
    }
    std::free(block);
    return palette;
}

engine::ShowSimulation* Simulation() { return engine::TheEngine().simulation; }

}  // namespace

void ControlPanel::MouseDown(int32_t x, int32_t y) {
    if (pendingButton_ >= 0 || wipeState_ != WipeState::Open || boxesHidden_) return;
    if (engine::PointInRect(menuBox_, x, y)) {
        for (size_t k = 0; k < skyButtons_.size(); ++k) {
            const SkyLevelButton& b = skyButtons_[k];
            if (b.enabled && b.visible && engine::PointInRect(b.rect, x, y)) {
                ClickSkyButton(static_cast<int32_t>(k));
                return;
            }
        }
        for (size_t k = 0; k < buttons_.size(); ++k) {
            const PanelButton& b = buttons_[k];
            if (b.enabled && b.visible && engine::PointInRect(b.rect, x, y)) {
                engine::Sounds().PlayClick5();
                pendingButton_ = static_cast<int32_t>(k);
                pendingCountdown_ = kPressFrames;
                return;
            }
        }
        return;
    }
    for (size_t i = 0; i < arrows_.size(); ++i) {
        const BarArrow& a = arrows_[i];
        if (a.enabled && a.visible && engine::PointInRect(a.rect, x, y)) {
            ClickArrow(static_cast<int32_t>(i));
            return;
        }
    }
}

// A release does nothing: every button acts on its press.
void ControlPanel::MouseUp(int32_t /*x*/, int32_t /*y*/) {}

void ControlPanel::ClickSkyButton(int32_t i) {
    engine::Engine& e = engine::TheEngine();
    engine::EngineValues& v = engine::Values();
    int32_t litValue = -1;
    for (SkyLevelButton& b : skyButtons_) {
        if (b.lit) litValue = b.value;
        b.lit = false;
    }
    engine::Sounds().PlayClick();
    SkyLevelButton& hit = skyButtons_[static_cast<size_t>(i)];
    hit.lit = true;

    const int32_t before = v.SkyLevel;
    v.SkyLevel = SkyLevelOfValue(hit.value);
    e.camera.ApplyBackgroundPreset(v.SkyLevel, v.BackgroundIndex);
    if (v.SkyLevel != before) {
        // The night scene takes the new sky level's pictures at once.
        engine::ReloadSceneryBackground(v.BackgroundIndex);
        if (engine::HasFilm(v.BackgroundIndex)) {
            StartTransitionFilm(before, v.SkyLevel);
        }
    }
    settings::WriteDefaultBackground(v.BackgroundIndex, v.SkyLevel);
    if (litValue >= 0) {
        previewState_ = PreviewStateOfChange(litValue, hit.value);
        previewCounter_ = 0;
    }
}

void ControlPanel::StartTransitionFilm(int32_t fromLevel, int32_t toLevel) {
    const int32_t filmCode = FilmCode(fromLevel, toLevel);
    engine::Engine& e = engine::TheEngine();
    Surface* back = e.backBuffer();
    if (filmCode < 0 || back == nullptr || !e.workSurface) return;
    const int32_t background = engine::Values().BackgroundIndex;
    const std::string list = std::string(kFilmListPrefix) + std::to_string(background - 5) +
                             std::to_string(filmCode) + ".txt";
    StreamContext context;
    context.crateon = engine::ResolveCrateon(engine::Values().crateon);
    context.paletteCopy = &e.paletteEntries;
    context.writeDisplay = [&e](const platform::display::Palette& p) {
        if (e.display) e.display->SetPalette(p);
    };
    context.dataPaths = &e.dataPaths;
    const auto palette = ReadFilmPalette(context.crateon);
    HideBoxes();
    stream_ = std::make_unique<StreamSurface>(
        *back, *e.workSurface, palette ? stream_flags::kGivenPalette : 0, 0, list, true,
        palette ? &*palette : nullptr, std::move(context));
    if ((stream_->flags() & stream_flags::kFailed) != 0) {
        stream_.reset();
        ShowBoxes();
        return;
    }
    if (background == kFilmAheadBackground) (void)stream_->Step();
}

void ControlPanel::HideBoxes() {
    engine::Engine& e = engine::TheEngine();
    boxesHidden_ = true;
    engine::Globals().cursorSprite.Hide();
    // The film takes the whole screen: nothing else is drawn while it plays.
    e.drawSuspended = 1;
    engine::Engine::FillSurface(e.workSurface.get(), 0);
}

void ControlPanel::ShowBoxes() {
    engine::Engine& e = engine::TheEngine();
    boxesHidden_ = false;
    e.drawSuspended = 0;
    engine::Globals().cursorSprite.Show();
    engine::Engine::FillSurface(e.workSurface.get(), 0);
}

void ControlPanel::ClickArrow(int32_t i) {
    BarArrow& a = arrows_[static_cast<size_t>(i)];
    engine::EngineValues& v = engine::Values();
    engine::Sounds().PlayClick();
    a.pressCounter = kArrowPressFrames;
    if (i < 2) {
        int32_t next = v.BackgroundIndex;
        if (a.direction == 0 && next > kFirstSelectableBackground) --next;
        if (a.direction == 1 && next < kLastSelectableBackground) ++next;
        next = std::max(next, kFirstSelectableBackground);
        if (next == v.BackgroundIndex) return;
        v.BackgroundIndex = next;
        engine::ReloadSceneryBackground(next);
        engine::Music().SetBackgroundTrack(next);
        musicRestart_ = true;
        settings::WriteDefaultBackground(v.BackgroundIndex, v.SkyLevel);
        return;
    }
    if (a.direction == 0) {
        engine::Music().PreviousTrack();
    } else {
        engine::Music().NextTrack();
    }
}

void ControlPanel::RunButton(int32_t buttonCode) {
    if (engine::ShowSimulation* sim = Simulation()) sim->SetLauncherLooping(false);
    switch (buttonCode) {
        case code::kNext:
            if (PanelEntry* entry = CurrentEntry()) entry->seen = true;
            if (entryIndex_ + 1 < entryCount()) ++entryIndex_;
            StartCounting();
            return;
        case code::kPrevious:
            if (entryIndex_ > 0) --entryIndex_;
            StartCounting();
            return;
        case code::kRepeat:
            if (engine::ShowSimulation* sim = Simulation()) sim->SetLauncherLooping(true);
            break;
        default:
            break;
    }
    // Every other button closes the panel; the wipe runs shut and then the panel leaves.
    leaveCode_ = buttonCode;
    wipeState_ = WipeState::Closing;
    wipeCounter_ = kWipeCounterOpen;
}

void ControlPanel::ClearLeftColours() {
    engine::Engine& e = engine::TheEngine();
    const auto first = static_cast<size_t>(kFirstPanelEntry);
    const auto count = static_cast<size_t>(kLastClearedEntry - kFirstPanelEntry + 1);
    std::fill_n(e.paletteEntries.begin() + first, count, platform::display::Rgb{});
    if (e.display) {
        e.display->SetPaletteEntries(kFirstPanelEntry,
                                     std::span(e.paletteEntries).subspan(first, count));
    }
}

void ControlPanel::RestoreStarColours() {
    engine::Engine& e = engine::TheEngine();
    std::copy(starColours_.begin(), starColours_.end(), e.paletteEntries.begin() + kFirstStarEntry);
    if (e.display) e.display->SetPaletteEntries(kFirstStarEntry, starColours_);
}

void ControlPanel::Leave() {
    engine::Engine& e = engine::TheEngine();
    const int32_t pressed = leaveCode_;
    leaveCode_ = -1;
    ReleaseImages();
    engine::Music().Stop();
    ClearLeftColours();
    if (pressed == code::kEnd) {
        engine::Engine::FillSurface(e.backBuffer(), 0);
        e.Present();
        e.ChangeScene(engine::scene::kQuit);
        return;
    }
    // The show starts again: its stars draw with their own colours.
    RestoreStarColours();
    if (ScoredKind()) {
        e.ChangeScene(engine::scene::kShow);
        return;
    }
    // Back to the show: the next open takes the request's entries afresh.
    takeEntries_ = true;
    e.ReturnToPreviousScene();
}

}  // namespace showscreens
