// The panel's frame: the transition film, the boxes on the work surface, the preview film, the
// pressed button's countdown and the wipe onto the back buffer.
#include <algorithm>
#include <string>

#include "engine/core/EngineGlobals.hpp"
#include "engine/scenery/Scenery.hpp"
#include "engine/surfaces/Blits.hpp"
#include "platform/media/Blit.hpp"
#include "platform/media/Display.hpp"
#include "showscreens/panel/ControlPanel.hpp"
#include "showscreens/panel/ScoreCountCurve.hpp"

namespace showscreens {

using namespace panel;

namespace {

// Length of one transition step, which plays cells 0 to 8 once, forwards or backwards.
constexpr int32_t kPreviewStepFrames = 9;
constexpr int32_t kIdlePreviewCycle = 23;  // frames 15-22 of the idle cycle show frame 0
// Equals the counter RunButton sets for closing, so the first closing band is 10 * 10 * 4 = 400
// high.
constexpr int32_t kWipeCounterOpen = 10;
constexpr int32_t kWipeMinHeight = 120;  // a closing band lower than this is gone
constexpr int32_t kScreenW = platform::display::kScreenWidth;
constexpr int32_t kScreenH = platform::display::kScreenHeight;

// Cell `cell` of a picture cut into w × h cells, `perRow` in a row, at (x, y) of the target,
// keyed. Cells outside the picture draw nothing.
void DrawCell(Surface& target, int32_t x, int32_t y, const Surface* picture, int32_t cell,
              int32_t w, int32_t h, int32_t perRow) {
    // A missing picture or a negative cell draws nothing, so callers pass surfaces and cell
    // numbers without checking them first.
    if (picture == nullptr || cell < 0) return;
    // Cells count left to right, then down: with 4 per row, cell 5 is column 1 of row 1. perRow
    // must not be 0.
    const int32_t sx = (cell % perRow) * w;
    const int32_t sy = (cell / perRow) * h;
    if (sx + w > picture->width() || sy + h > picture->height()) return;
    (void)engine::BltFastKeyed(target, x, y, *picture, Rect{sx, sy, sx + w, sy + h});
}

// The whole picture, keyed, with its top left corner at (x, y). A null picture is skipped, so a
// picture that did not load leaves only its own place undrawn.
void DrawWhole(Surface& target, int32_t x, int32_t y, const Surface* picture) {
    if (picture == nullptr) return;
    (void)engine::BltFastKeyed(target, x, y, *picture, picture->view().bounds());
}

constexpr platform::display::Rgb kWhite{255, 255, 255};
constexpr platform::display::Rgb kGold{255, 210, 70};

}  // namespace

// Which preview picture is showing. At rest it follows the sky level: film 3 for level 1, 4 for
// level 0, otherwise 2. During a change, film 0 covers the step between button values 0 and 2 and
// film 1 the step between 2 and 4. The result indexes pictures_.previews directly, so that array
// must reach at least 4.
int32_t ControlPanel::previewFilm() const {
    switch (previewState_) {
        case 0: {
            const int32_t level = engine::Values().SkyLevel;
            return level == 1 ? 3 : level == 0 ? 4 : 2;
        }
        case 1:
        case 2:
        case 5:
            return 0;
        default:  // 3, 4, 6
            return 1;
    }
}

// Which cell of that film is showing. A transition runs through nine cells, and the odd states run
// it in reverse: counter 0 gives cell 8 and counter 8 gives cell 0. One film thus serves both
// directions of a step.
int32_t ControlPanel::previewFrame() const {
    if (previewState_ == 0) {
        const int32_t c = previewCounter_ % kIdlePreviewCycle;
        return c < kPreviewCells ? c : 0;
    }
    const int32_t c = previewCounter_ % kPreviewStepFrames;
    const bool backward = previewState_ == 1 || previewState_ == 3 || previewState_ == 5;
    return backward ? kPreviewStepFrames - 1 - c : c;
}

// Advances the preview by one frame. The counter runs on freely at rest, where previewFrame wraps
// it, while a transition ends when it reaches 9. State 5 (value 0 to 4) then continues as 3, and
// state 6 (value 4 to 0) as 2, so a two-level change lasts 18 frames; the other states return to
// rest.
void ControlPanel::StepPreview() {
    ++previewCounter_;
    if (previewState_ == 0 || previewCounter_ < kPreviewStepFrames) return;
    // The two-step films go on with their second half.
    previewState_ = previewState_ == 5 ? 3 : previewState_ == 6 ? 2 : 0;
    previewCounter_ = 0;
}

void ControlPanel::Draw() {
    engine::Engine& e = engine::TheEngine();
    ++frameCounter_;
    // A film that ends in this step leaves stream_ null, and the panel is then drawn in the same
    // frame.
    if (stream_) {
        StepStream();
        if (stream_) return;  // the boxes stay hidden while the film plays
    }
    Surface* work = e.workSurface.get();
    if (work == nullptr || boxesHidden_) return;

    // Both run before the boxes are drawn, so the changes they make show in this frame.
    UpdateScore();
    UpdateScoredButtons();
    if (entryBoxShown_) DrawEntryBox(*work);
    // The pressed button's action runs inside this call. A change of entry therefore reaches the
    // entry box, already drawn, one frame later, while a close started here is picked up by
    // DrawWipe below in the same frame.
    DrawMenuBox(*work);
    if (barsShown_) DrawBars(*work);
    DrawWipe();
    // Set by a click on a background arrow; the flag is cleared so that the track is queued once
    // per change, after the frame is drawn.
    if (musicRestart_) {
        engine::Music().QueueBackgroundTrack();
        musicRestart_ = false;
    }
}

void ControlPanel::StepStream() {
    // A nonzero result means that the film is still playing.
    if (stream_->Step() != 0) return;
    stream_.reset();  // gives the panel's palette back
    ShowBoxes();
}

void ControlPanel::DrawEntryBox(Surface& work) {
    const PanelEntry* entry = CurrentEntry();
    const int32_t x = entryBox_.left;
    const int32_t y = entryBox_.top;
    DrawWhole(work, x, y, pictures_.scoreBase.surface.get());
    if (entry != nullptr) {
        const size_t i = static_cast<size_t>(entryIndex_);
        // The portraits are a separate list from the entries, so the index is checked against
        // their own count.
        if (i < pictures_.portraits.size()) {
            DrawWhole(work, x + kPortraitX, y + kPortraitY, pictures_.portraits[i].surface.get());
        }
    }
    // The entry index is itself the cell number; the picture holds kMaxEntries cells in one row.
    DrawCell(work, x + kIndicatorX, y + kIndicatorY, pictures_.scoreCondition.surface.get(),
             entryIndex_, kIndicatorWidth, kIndicatorHeight, kMaxEntries);
    DrawScore(work, x + kScoreX, y + kScoreY, false);
    // "得点" blinks every 8 frames while the score counts and stays once it is final.
    const bool counting = scoreState_ == ScoreState::Counting;
    if (!counting || (frameCounter_ / 8) % 2 == 0) {
        DrawWhole(work, x + kScoreEntryX, y + kScoreEntryY, pictures_.scoreEntry.surface.get());
    }
    if (entry != nullptr) {
        engine::Engine& e = engine::TheEngine();
        e.DrawText(work, entry->author, x + kAuthorX, y + kAuthorY, kAuthorHeight, kTextFace,
                   kWhite);
        e.DrawText(work, entry->title, x + kTitleX, y + kTitleY, kTitleHeight, kTextFace, kGold);
    }
}

// Draws the score with its left edge at x, in one of three forms: blank cells when there is
// nothing to show, a dud picture for a final result of 0 or less, or digits. bigDud picks only
// which of the two dud pictures is used.
void ControlPanel::DrawScore(Surface& work, int32_t x, int32_t y, bool bigDud) {
    const Surface* digits = pictures_.scoreNumber.surface.get();
    const PanelEntry* entry = CurrentEntry();
    if (scoreState_ == ScoreState::Blank || entry == nullptr) {
        for (int32_t k = 0; k < 3; ++k) {
            DrawCell(work, x + kDigitStep * k, y, digits, kBlankDigitCell, kDigitWidth,
                     kDigitHeight, kDigitCells);
        }
        DrawWhole(work, x + kTenOffsetX, y, pictures_.ten.surface.get());
        return;
    }
    // The dud test reads the entry's result, not shownScore_, and waits for the final state, so a
    // count passing through 0 still draws digits.
    if (scoreState_ == ScoreState::Final && entry->result <= 0) {
        DrawWhole(work, x, y, (bigDud ? pictures_.bigDud : pictures_.dud).surface.get());
        return;
    }
    // Three places, right-aligned, without leading zeros.
    const int32_t value = std::clamp(shownScore_, 0, 999);
    const int32_t places[3] = {value / 100, value / 10 % 10, value % 10};
    for (int32_t k = 0; k < 3; ++k) {
        // A zero is dropped only when no higher digit stands before it: 42 skips the hundreds, 307
        // keeps its middle zero, and 0 still draws a single 0 in the last place.
        const bool leadingZero = places[k] == 0 && k < 2 && value < (k == 0 ? 100 : 10);
        if (leadingZero) continue;
        DrawCell(work, x + kDigitStep * k, y, digits, places[k], kDigitWidth, kDigitHeight,
                 kDigitCells);
    }
    DrawWhole(work, x + kTenOffsetX, y, pictures_.ten.surface.get());
}

// Centres the caption on the button. It is measured with the same face and height that are passed
// to DrawText, since a mismatch would put it off centre. If measuring fails, no caption is drawn.
void ControlPanel::DrawCaption(Surface& work, const PanelButton& b, const char* caption) {
    constexpr int32_t kCaptionHeight = 15;
    const platform::gdi::FontSpec font{kTextFace, kCaptionHeight, 700};
    const platform::gdi::TextResult size = engine::Fonts().Measure(caption, font);
    if (!size.ok()) return;
    const int32_t x = b.rect.left + (kButtonWidth - size.extent.width) / 2;
    const int32_t y = b.rect.top + (kButtonHeight - size.extent.height) / 2;
    engine::TheEngine().DrawText(work, caption, x, y, kCaptionHeight, kTextFace, kWhite);
}

void ControlPanel::DrawMenuBox(Surface& work) {
    DrawWhole(work, menuBox_.left, menuBox_.top, pictures_.controlBase.surface.get());
    for (size_t k = 0; k < skyButtons_.size(); ++k) {
        const SkyLevelButton& b = skyButtons_[k];
        // Only a lit button is drawn; its position in the array is also its cell number.
        if (b.visible && b.lit) {
            DrawCell(work, b.rect.left, b.rect.top, pictures_.controlView.surface.get(),
                     static_cast<int32_t>(k), kSkyButtonWidth, kSkyButtonHeight, kSkyButtonCells);
        }
    }
    const int32_t film = previewFilm();
    DrawCell(work, menuBox_.left + kPreviewX, menuBox_.top + kPreviewY,
             pictures_.previews[static_cast<size_t>(film)].surface.get(), previewFrame(),
             kPreviewWidth, kPreviewHeight, kPreviewCells);
    // Steps after drawing, so the first cell of a transition is shown before the counter moves.
    StepPreview();

    for (size_t k = 0; k < buttons_.size(); ++k) {
        const PanelButton& b = buttons_[k];
        if (!b.visible) continue;
        const int32_t x = b.rect.left;
        const int32_t y = b.rect.top;
        switch (b.code) {
            case code::kScore:
                DrawCell(work, x, y, pictures_.controlMenu.surface.get(), code::kScore,
                         kButtonWidth, kButtonHeight, kButtonCellsPerRow);
                DrawScore(work, x + 2, y + 2, false);
                break;
            case code::kDudMark: {
                // This button has no cell of its own: it borrows the caption button's cell and
                // lays the large dud picture over it when the result is 0 or less.
                DrawCell(work, x, y, pictures_.controlMenu.surface.get(), code::kCaption,
                         kButtonWidth, kButtonHeight, kButtonCellsPerRow);
                const PanelEntry* entry = CurrentEntry();
                if (entry != nullptr && entry->result <= 0) {
                    DrawWhole(work, x, y, pictures_.bigDud.surface.get());
                }
                break;
            }
            default: {
                // Button codes double as cell numbers in the menu picture. For these four, the
                // disabled look is the cell right after their own, so code + 1 must stay free for
                // it. Other buttons look the same whether enabled or not.
                const bool hasOffCell = b.code == code::kNext || b.code == code::kPrevious ||
                                        b.code == code::kStart || b.code == code::kEnd;
                const int32_t cell = !b.enabled && hasOffCell ? b.code + 1 : b.code;
                DrawCell(work, x, y, pictures_.controlMenu.surface.get(), cell, kButtonWidth,
                         kButtonHeight, kButtonCellsPerRow);
                if (b.code == code::kCaption) DrawCaption(work, b, CaptionForKind(panelMode_));
                break;
            }
        }
        // The inviting lamp changes every 4 frames and gives way to the press lamp as soon as a
        // button is pressed.
        if (pendingButton_ < 0 && b.lamp && (frameCounter_ / 4) % 2 == 0) {
            DrawWhole(work, x, y, pictures_.lamps[0].surface.get());
        }
        // The countdown starts at 7 and is drawn before it is lowered, so the lamp is on at 7, 5,
        // 3 and 1 and off at 6, 4 and 2.
        if (pendingButton_ == static_cast<int32_t>(k) && pendingCountdown_ % 2 == 1) {
            DrawWhole(work, x, y, pictures_.lamps[1].surface.get());
        }
    }
    // The pressed button's action runs once its blinking is over.
    StepPress();
}

void ControlPanel::DrawBars(Surface& work) {
    engine::Engine& e = engine::TheEngine();
    DrawWhole(work, bgBar_.left, bgBar_.top, pictures_.bgBar.surface.get());
    DrawWhole(work, musicBar_.left, musicBar_.top, pictures_.musicBar.surface.get());
    // The arrows go over the bar pictures and are drawn only while pressed. Drawing uses up the
    // press counter, so a click shows for 4 frames.
    for (BarArrow& a : arrows_) {
        if (!a.visible || a.pressCounter <= 0) continue;
        DrawCell(work, a.rect.left, a.rect.top, pictures_.barButton.surface.get(), a.direction,
                 kArrowWidth, kArrowHeight, kArrowCells);
        --a.pressCounter;
    }
    const std::string background(engine::Scenery::BackgroundName(engine::Values().BackgroundIndex));
    e.DrawText(work, background, bgBar_.left + kBarTextX, bgBar_.top + kBarTextY, kBarTextHeight,
               kTextFace, kWhite);
    e.DrawText(work, engine::Music().TrackTitle(), musicBar_.left + kBarTextX,
               musicBar_.top + kBarTextY, kBarTextHeight, kTextFace, kWhite);
}

void ControlPanel::StepPress() {
    if (pendingButton_ < 0) return;
    if (--pendingCountdown_ > 0) return;
    // The code is fetched before the index is cleared. Clearing it lets MouseDown accept the next
    // press, which it refuses while one is pending.
    const int32_t code = buttons_[static_cast<size_t>(pendingButton_)].code;
    pendingButton_ = -1;
    RunButton(code);
}

void ControlPanel::DrawWipe() {
    engine::Engine& e = engine::TheEngine();
    Surface* work = e.workSurface.get();
    Surface* back = e.backBuffer();
    // Without both surfaces the wipe stands still, so a closing panel does not leave either.
    if (work == nullptr || back == nullptr) return;
    Rect band{0, 0, kScreenW, kScreenH - 1};
    bool leave = false;
    switch (wipeState_) {
        case WipeState::Opening: {
            // The band grows quickly and then slows: counters 0, 1, 2 and 3 give heights 0, 84,
            // 160 and 228, with a peak of 484 at 11. The panel becomes Open only when the height
            // exceeds the screen's, so the peak must stay above kScreenH; clicks are ignored until
            // then.
            const int32_t open = 11 - wipeCounter_;
            int32_t h = 484 - open * open * 4;
            ++wipeCounter_;
            h = std::max(h, 0);
            if (h > kScreenH) {
                h = kScreenH;
                wipeCounter_ = kWipeCounterOpen;
                wipeState_ = WipeState::Open;
            }
            wipeHeight_ = h;
            // The same rectangle serves as source and target, so the panel is uncovered from the
            // middle outwards without being scaled or moved.
            band = Rect{0, kScreenH / 2 - h / 2, kScreenW, kScreenH / 2 + h / 2};
            break;
        }
        case WipeState::Open:
            wipeHeight_ = kScreenH;
            break;
        case WipeState::Closing: {
            // Closing from counter 10 gives 400, 324, 256, 196 and 144; the next, 100, is under
            // the minimum and becomes 0. The state and counter are reset there, ready for the next
            // opening.
            int32_t h = wipeCounter_ * wipeCounter_ * 4;
            --wipeCounter_;
            if (h > kScreenH) h = kScreenH;
            if (h < kWipeMinHeight) {
                h = 0;
                wipeCounter_ = 0;
                wipeState_ = WipeState::Opening;
                leave = true;
            }
            wipeHeight_ = h;
            band = Rect{0, kScreenH / 2 - h / 2, kScreenW, kScreenH / 2 + h / 2};
            break;
        }
    }
    // Colour 0 is transparent, so the scene already on the back buffer shows wherever the work
    // surface is empty.
    work->SetColorKey(0);
    if (!band.empty()) (void)engine::BltFastKeyed(*back, band.left, band.top, *work, band);
    // Leaving comes last because it releases the pictures and changes the scene.
    if (leave) Leave();
}

}  // namespace showscreens
