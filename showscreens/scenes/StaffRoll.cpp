// Scene 162: the staff roll scrolls up at the right of the screen while four programmes of the
// request play in turn over four night scenes; then the maker's logo rises and the engine ends
// by a timer or a key.
#include <algorithm>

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
    if (endLogoStarted_ == 0 && f > kLogoPhaseFrame && state_ >= 15 && starsGone) {
        ClearShow(true);
        StopLauncher();
        endLogoStarted_ = 1;
        endLogoCounter_ = 1;
    }
}

void EventScenes::DrawStaffHighlight() {
    engine::Engine& e = engine::TheEngine();
    Surface* back = e.backBuffer();
    if (back == nullptr || state_ < 0 || state_ > 15) return;
    const Picture& p = highlights_[static_cast<size_t>(state_ / 4)];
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
    // Four programmes, each faded in over a night scene and out again.
    struct Segment {
        int32_t background;
        int32_t programme;
    };
    switch (state_) {
        case 0:
            if (f < 8) {
                BlackenMasked();
            } else {
                FadeMaskedFromBlack();
                SetAnimation(false);
                StartStaffRollProgramme(0);
                state_ = 1;
            }
            break;
        case 1:
        case 5:
        case 9:
        case 13: {
            static constexpr int32_t kOnFrames[4] = {24, 195, 375, 555};
            if (f >= kOnFrames[state_ / 4]) {
                SetAnimation(true);
                ++state_;
            }
            break;
        }
        case 2:
        case 6:
        case 10: {
            static constexpr int32_t kOffFrames[3] = {150, 330, 510};
            if (f >= kOffFrames[state_ / 4]) {
                FadeMaskedToBlack();
                SetAnimation(false);
                StopLauncher();
                ++state_;
            }
            break;
        }
        case 3:
        case 7:
        case 11: {
            static constexpr int32_t kClearFrames[3] = {175, 355, 535};
            if (f >= kClearFrames[state_ / 4]) {
                ClearShow(true);
                ++state_;
            }
            break;
        }
        case 4:
        case 8:
        case 12: {
            static constexpr Segment kNext[3] = {{engine::scene::kStaffRollBackgrounds[1], 1},
                                                 {engine::scene::kStaffRollBackgrounds[2], 2},
                                                 {engine::scene::kStaffRollBackgrounds[3], 3}};
            static constexpr int32_t kSwitchFrames[3] = {180, 360, 540};
            const int32_t i = state_ / 4 - 1;
            if (f >= kSwitchFrames[i]) {
                SwitchStaffRollBackground(kNext[i].background);
                StartStaffRollProgramme(kNext[i].programme);
                ++state_;
            }
            break;
        }
        case 14:
            if (f >= 1020) StopLauncher();
            if (f >= 1140) state_ = 15;
            break;
        case 15:
            if (f >= 1290) {
                FadeMaskedToBlack(endLogoStarted_ != 0);
                SetAnimation(false);
                state_ = 16;
            }
            break;
        case 16:
            if (f >= 1345) {
                FillAndPresent();
                ClearShow(false);
                state_ = 17;
            }
            break;
        default:
            break;
    }
    // The roll's own colours are written every frame, whatever the fades do.
    engine::Engine& e = engine::TheEngine();
    if (e.display) {
        e.display->SetPaletteEntries(
            kFirstRollEntry,
            std::span(e.paletteEntries).subspan(kFirstRollEntry, kRollEntryEnd - kFirstRollEntry));
    }
}

void EventScenes::DrawStaffRoll(uint32_t /*start*/) {
    engine::Engine& e = engine::TheEngine();
    const int32_t f = e.framesInScene;
    DrawStaffStrip(f);
    RunStaffRollSchedule(f);
    DrawStaffHighlight();
    if (state_ == 17 && f >= kEndFrame && endLogoCounter_ >= kLogoTop) {
        state_ = kStaffRollLastState;
        platform::input::SetTimer(engine::Values().mainWindow, kEndTimer, kEndTimerMs);
    }
}

}  // namespace showscreens
