// Scene 162: the staff roll scrolls up at the right of the screen while four programmes of the
// request play in turn over four night scenes; then the maker's logo rises and the engine ends
// by a timer or a key.
#include <algorithm>
#include <array>

#include "engine/core/EngineGlobals.hpp"
#include "engine/core/EngineScenery.hpp"
#include "engine/core/SceneId.hpp"
#include "engine/core/ShowPalette.hpp"
#include "engine/core/ShowSimulation.hpp"
#include "engine/surfaces/Blits.hpp"
#include "model/records/ShowRecords.hpp"
#include "platform/core/Text.hpp"
#include "platform/media/Timers.hpp"
#include "showscreens/scenes/EventScenes.hpp"

namespace showscreens {

namespace {

// The roll's own colours stay while everything else fades.
constexpr int32_t kFirstRollEntry = engine::scene::kStaffRollFirstEntry;
constexpr int32_t kRollEntryEnd = engine::scene::kStaffRollEntryEnd;
// The maker's logo takes entries 10-111 once the fireworks are over.
constexpr int32_t kFirstLogoEntry = 10;
constexpr int32_t kLogoEntryEnd = 112;
constexpr int32_t kStripHeight = engine::kScreenHeight;  // the strip is as tall as the screen
constexpr int32_t kRollEndBottomY = 422;
constexpr int32_t kLogoTop = 305;  // the logo rises until the counter reaches this
constexpr int32_t kFadeSteps = 15;
constexpr int32_t kLogoPhaseFrame = 961;
constexpr int32_t kEndFrame = 1485;
constexpr uintptr_t kEndTimer = 1;
constexpr uint32_t kEndTimerMs = 100;
constexpr int32_t kHighlightY = 435;
// The caption on the staff picture: the second entry's author.
constexpr const char* kCaptionFace = "ＭＳ Ｐ明朝";
constexpr int32_t kCaptionHeight = 22;
constexpr int32_t kCaptionWeight = 400;
constexpr int32_t kCaptionAboveBottom = 48;
// The staff roll's schedule: four programmes, each faded in over its night scene and out again,
// then the last stars, the fade behind the logo and the blank screen. The scene's state is the
// number of the step it waits in; each step waits for its scene frame, then does its action and
// the next step begins. Once past the last step the schedule is over (kRollOver), and the roll
// ends in kStaffRollLastState.
enum class RollAction : uint8_t {
    FirstScene,  // blackened until the frame; then the first night scene fades in, programme 0
    LampsOn,     // the palette animation runs
    FadeOut,     // the scene fades to black and nothing more is launched
    Clear,       // the stars, the lamps and the sky flash are cleared
    NextScene,   // the next night scene and its programme
    LastStars,   // launches stop from kLaunchesEndFrame; the last stars burn out
    LogoFade,    // the night scene fades to black (behind the logo once it has come)
    Blank,       // the screen is blanked and the show cleared
};

struct RollStep {
    RollAction action;
    int32_t frame;      // the scene frame from which the action runs
    int32_t highlight;  // the highlight shown while the step waits (kNoHighlight: none)
    int32_t programme;  // FirstScene, NextScene: the programme (0-3) and its night scene
};

constexpr int32_t kNoHighlight = -1;
constexpr int32_t kLaunchesEndFrame = 1020;

constexpr std::array<RollStep, 17> kRollSteps = {{
    {RollAction::FirstScene, 8, 0, 0},
    {RollAction::LampsOn, 24, 0, 0},
    {RollAction::FadeOut, 150, 0, 0},
    {RollAction::Clear, 175, 0, 0},
    {RollAction::NextScene, 180, 1, 1},
    {RollAction::LampsOn, 195, 1, 0},
    {RollAction::FadeOut, 330, 1, 0},
    {RollAction::Clear, 355, 1, 0},
    {RollAction::NextScene, 360, 2, 2},
    {RollAction::LampsOn, 375, 2, 0},
    {RollAction::FadeOut, 510, 2, 0},
    {RollAction::Clear, 535, 2, 0},
    {RollAction::NextScene, 540, 3, 3},
    {RollAction::LampsOn, 555, 3, 0},
    {RollAction::LastStars, 1140, 3, 0},
    {RollAction::LogoFade, 1290, 3, 0},
    {RollAction::Blank, 1345, kNoHighlight, 0},
}};

// The state after the last step: the schedule is over, the roll waits for its end.
constexpr int32_t kRollOver = static_cast<int32_t>(kRollSteps.size());
static_assert(kRollOver + 1 == kStaffRollLastState);

// The step of an action (its first, for actions that come more than once).
constexpr int32_t StepOf(RollAction action) {
    for (size_t i = 0; i < kRollSteps.size(); ++i) {
        if (kRollSteps[i].action == action) return static_cast<int32_t>(i);
    }
    return kRollOver;
}

// Seconds into entry 1's programme at which its last 32 seconds begin, by its music track − 2.
constexpr int32_t kStaffRollStartOffsets[5] = {85, 94, 96, 105, 117};

// The entries the roll's fades touch: all but the roll's own, and once the logo has come, all
// but the logo's too, so that the logo stays lit while the night scene goes dark behind it.
engine::PaletteMask RollMask(bool logoShown = false) {
    engine::PaletteMask mask{};
    std::fill(mask.begin(), mask.end(), uint8_t{1});
    std::fill(mask.begin() + kFirstRollEntry, mask.begin() + kRollEntryEnd, uint8_t{0});
    if (logoShown) {
        std::fill(mask.begin() + kFirstLogoEntry, mask.begin() + kLogoEntryEnd, uint8_t{0});
    }
    return mask;
}

Palette ShownPalette() {
    const engine::Engine& e = engine::TheEngine();
    return e.display ? e.display->palette() : Palette{};
}

void SetAnimation(bool on) { engine::Values().PaletteAnimationEnabled = on ? 1 : 0; }

void StopLauncher() {
    if (engine::ShowSimulation* sim = engine::TheEngine().simulation) sim->StopLauncher();
}

// Every star gone, the palette effects and the sky flash reset, no burst sound waiting.
void ClearShow(bool resetLamps) {
    engine::Engine& e = engine::TheEngine();
    engine::ShowSimulation* sim = e.simulation;
    if (sim != nullptr) sim->KillAllStars();
    engine::EditShownPalette(e, [&](Palette& shown) {
        if (resetLamps) engine::Palettes().Reset(shown, e.workSurface.get(), e.stripSurface.get());
        if (sim != nullptr) sim->ResetSkyFlash(shown);
    });
    if (sim != nullptr) sim->ClearScheduledSounds();
}

void FadeMaskedToBlack(bool logoShown = false) {
    engine::Palettes().StartMaskedFade(engine::FadeDirection::PaletteToLevel, 0,
                                       RollMask(logoShown), kFadeSteps, ShownPalette());
}

void FadeMaskedFromBlack() {
    engine::Palettes().StartMaskedFade(engine::FadeDirection::LevelToPalette, 0, RollMask(),
                                       kFadeSteps, engine::TheEngine().paletteEntries);
}

void BlackenMasked() {
    engine::EditShownPalette(engine::TheEngine(), [](Palette& shown) {
        engine::PaletteEffects::BlackenEntries(RollMask(), shown);
    });
}

void FillAndPresent() {
    engine::Engine& e = engine::TheEngine();
    engine::Engine::FillSurface(e.backBuffer(), 127);
    e.Present();
}

}  // namespace

void EventScenes::StartStaffRoll() {
    engine::Engine& e = engine::TheEngine();
    const settings::EngineSettings& s = engine::Settings();
    state_ = 0;
    staffStart_ = engine::EngineElapsed();
    endLogoStarted_ = 0;
    endLogoCounter_ = 0;
    scenePalette_ = Palette{};
    ReadPalette(scenePalette_, s.File("rollback"));
    std::copy(scenePalette_.begin() + kFirstRollEntry, scenePalette_.begin() + kRollEntryEnd,
              e.paletteEntries.begin() + kFirstRollEntry);
    e.ApplyPaletteEntries();
    staff_ = Load(s.File("staff"));
    RenderStaffCaption();
    if (staff_.get() != nullptr) {
        strip_ = engine::Engine::CreateSurface(staff_.rect.width(), kStripHeight);
        if (strip_) strip_->SetColorKey(0);
    }
    rollBack_ = Load(s.File("rollback"));
    for (size_t i = 0; i < rollEnds_.size(); ++i) {
        rollEnds_[i] = Load(s.File("rollup", static_cast<int>(i)));
    }
    for (size_t i = 0; i < highlights_.size(); ++i) {
        highlights_[i] = Load(s.File("highlight", static_cast<int>(i)));
    }
    endLogoPalette_ = Palette{};
    ReadPalette(endLogoPalette_, s.File("velmend"));
    endLogo_ = Load(s.File("velmend"));
    e.ApplyPaletteEntries();
}

void EventScenes::RenderStaffCaption() {
    staffCaptioned_ = false;
    const ShowRequest* request = engine::Values().showRequest;
    if (staff_.surface == nullptr || request == nullptr || request->numberEntry < 2 ||
        request->pEntry == nullptr || request->pEntry[1].author == nullptr) {
        return;
    }
    const std::string author = platform::text::ToUtf8(request->pEntry[1].author);
    const platform::gdi::FontSpec font{kCaptionFace, kCaptionHeight, kCaptionWeight};
    const platform::gdi::TextResult size = engine::Fonts().Measure(author, font);
    if (!size.ok()) return;
    // White, in the roll's own entries: the entry of 118-126 nearest to white.
    uint8_t white = kFirstRollEntry;
    int32_t best = -1;
    for (int32_t i = kFirstRollEntry; i < kRollEntryEnd; ++i) {
        const platform::display::Rgb c = scenePalette_[static_cast<size_t>(i)];
        const int32_t brightness = c.r + c.g + c.b;
        if (brightness > best) {
            best = brightness;
            white = static_cast<uint8_t>(i);
        }
    }
    Surface& staff = *staff_.surface;
    const int32_t x = (staff.width() - std::min(size.extent.width, 320)) / 2;
    const int32_t y = staff.height() - kCaptionAboveBottom;
    (void)engine::TheEngine().DrawTextInEntry(staff, author, x, y, kCaptionHeight, kCaptionFace,
                                              white, kCaptionWeight);
    staffCaptioned_ = true;
}

void EventScenes::DrawStaffStrip(int32_t f) {
    engine::Engine& e = engine::TheEngine();
    if (!strip_) return;
    Surface& strip = *strip_;
    strip.view().Fill(0);
    const Rect whole{0, 0, strip.width(), strip.height()};
    if (endLogoStarted_ == 0) {
        const int32_t y = kStripHeight - 2 * f;
        if (staff_.get() != nullptr && y > -staff_.rect.height()) {
            (void)engine::BltClippedToRectKeyed(strip, 0, y, whole, *staff_.get(), staff_.rect);
        }
        if (rollEnds_[0].get() != nullptr) {
            (void)engine::BltClippedToRectKeyed(strip, 0, 0, whole, *rollEnds_[0].get(),
                                                rollEnds_[0].rect);
        }
    } else {
        if (endLogoCounter_ < kLogoTop) {
            std::copy(endLogoPalette_.begin() + kFirstLogoEntry,
                      endLogoPalette_.begin() + kLogoEntryEnd,
                      e.paletteEntries.begin() + kFirstLogoEntry);
            if (e.display) {
                e.display->SetPaletteEntries(
                    kFirstLogoEntry,
                    std::span(endLogoPalette_)
                        .subspan(kFirstLogoEntry, kLogoEntryEnd - kFirstLogoEntry));
            }
        }
        const int32_t y = kStripHeight - std::min(endLogoCounter_, kLogoTop);
        if (endLogo_.get() != nullptr) {
            (void)engine::BltClippedToRectKeyed(strip, 0, y, whole, *endLogo_.get(), endLogo_.rect);
        }
        endLogoCounter_ += 2;
    }
    if (rollEnds_[1].get() != nullptr) {
        (void)engine::BltClippedToRectKeyed(strip, 0, kRollEndBottomY, whole, *rollEnds_[1].get(),
                                            rollEnds_[1].rect);
    }
    // The logo's turn comes once, when the last programme's stars are gone.
    const bool starsGone = e.simulation == nullptr || e.simulation->StarsEmpty();
    if (endLogoStarted_ == 0 && f > kLogoPhaseFrame && state_ >= StepOf(RollAction::LogoFade) &&
        starsGone) {
        ClearShow(true);
        StopLauncher();
        endLogoStarted_ = 1;
        endLogoCounter_ = 1;
    }
}

void EventScenes::DrawStaffHighlight() {
    engine::Engine& e = engine::TheEngine();
    Surface* back = e.backBuffer();
    if (back == nullptr || state_ < 0 || state_ >= kRollOver) return;
    const int32_t highlight = kRollSteps[static_cast<size_t>(state_)].highlight;
    if (highlight == kNoHighlight) return;
    const Picture& p = highlights_[static_cast<size_t>(highlight)];
    if (p.get() == nullptr) return;
    (void)engine::BltClippedToScreenKeyed(*back, engine::kScreenWidth / 2 - p.rect.width() / 2,
                                          kHighlightY, *p.get(), p.rect);
}

void EventScenes::StartStaffRollProgramme(int32_t k) {
    engine::Engine& e = engine::TheEngine();
    const ShowRequest* request = engine::Values().showRequest;
    if (e.simulation == nullptr || request == nullptr || request->pEntry == nullptr) return;
    static constexpr int32_t kEntries[4] = {4, 3, 2, 1};
    const int32_t index = kEntries[k];
    if (index >= request->numberEntry) return;
    ShowEntry* entry = &request->pEntry[index];
    switch (k) {
        case 0:
        case 1:
            e.simulation->StartLauncher(entry);
            break;
        case 2:
            e.simulation->StartLauncherAt(entry, 2000);
            break;
        default: {
            const int32_t track = entry->music - 2;
            const int32_t seconds =
                track >= 0 && track < 5 ? kStaffRollStartOffsets[track] : kStaffRollStartOffsets[0];
            e.simulation->StartLauncherAt(entry, (seconds - 32) * 100);
            break;
        }
    }
}

void EventScenes::SwitchStaffRollBackground(int32_t background) {
    engine::Engine& e = engine::TheEngine();
    FillAndPresent();
    engine::Values().BackgroundIndex = background;
    engine::SetSceneryBackground(background);
    std::copy(scenePalette_.begin() + kFirstRollEntry, scenePalette_.begin() + kRollEntryEnd,
              e.paletteEntries.begin() + kFirstRollEntry);
    if (e.display) {
        e.display->SetPaletteEntries(
            kFirstRollEntry,
            std::span(scenePalette_).subspan(kFirstRollEntry, kRollEntryEnd - kFirstRollEntry));
    }
    FadeMaskedFromBlack();
    BlackenMasked();
    SetAnimation(false);
}

void EventScenes::RunStaffRollSchedule(int32_t f) {
    if (state_ >= 0 && state_ < kRollOver) {
        const RollStep& step = kRollSteps[static_cast<size_t>(state_)];
        if (f < step.frame) {
            // While a step waits.
            if (step.action == RollAction::FirstScene) BlackenMasked();
            if (step.action == RollAction::LastStars && f >= kLaunchesEndFrame) StopLauncher();
        } else {
            RunStaffRollStep(state_);
            ++state_;
        }
    }
    // The roll's own colours are written every frame, whatever the fades do.
    engine::Engine& e = engine::TheEngine();
    if (e.display) {
        e.display->SetPaletteEntries(
            kFirstRollEntry,
            std::span(e.paletteEntries).subspan(kFirstRollEntry, kRollEntryEnd - kFirstRollEntry));
    }
}

void EventScenes::RunStaffRollStep(int32_t index) {
    const RollStep& step = kRollSteps[static_cast<size_t>(index)];
    switch (step.action) {
        case RollAction::FirstScene:
            FadeMaskedFromBlack();
            SetAnimation(false);
            StartStaffRollProgramme(step.programme);
            break;
        case RollAction::LampsOn:
            SetAnimation(true);
            break;
        case RollAction::FadeOut:
            FadeMaskedToBlack();
            SetAnimation(false);
            StopLauncher();
            break;
        case RollAction::Clear:
            ClearShow(true);
            break;
        case RollAction::NextScene:
            SwitchStaffRollBackground(
                engine::scene::kStaffRollBackgrounds[static_cast<size_t>(step.programme)]);
            StartStaffRollProgramme(step.programme);
            break;
        case RollAction::LastStars:
            StopLauncher();
            break;
        case RollAction::LogoFade:
            FadeMaskedToBlack(endLogoStarted_ != 0);
            SetAnimation(false);
            break;
        case RollAction::Blank:
            FillAndPresent();
            ClearShow(false);
            break;
    }
}

void EventScenes::DrawStaffRoll(uint32_t /*start*/) {
    engine::Engine& e = engine::TheEngine();
    const int32_t f = e.framesInScene;
    DrawStaffStrip(f);
    RunStaffRollSchedule(f);
    DrawStaffHighlight();
    if (state_ == kRollOver && f >= kEndFrame && endLogoCounter_ >= kLogoTop) {
        state_ = kStaffRollLastState;
        platform::input::SetTimer(engine::Values().mainWindow, kEndTimer, kEndTimerMs);
    }
}

}  // namespace showscreens
