// The rhythm screens' life and their start menu: firework set, track (and night scene) choice.
#include "showscreens/rhythm/RhythmScreen.hpp"

#include "engine/core/EngineGlobals.hpp"
#include "engine/core/SceneId.hpp"
#include "engine/surfaces/Blits.hpp"
#include "showscreens/keybase/CurrentAdvisor.hpp"
#include "showscreens/keylaunchers/KeyLaunchServices.hpp"
#include "showscreens/keyscores/HighScoreScreen.hpp"
#include "showscreens/keywidgets/WidgetPictures.hpp"
#include "showscreens/rhythm/RhythmAdvisor.hpp"
#include "showscreens/rhythm/RhythmLayout.hpp"

namespace showscreens {

namespace layout = rhythm_layout;

RhythmScreen::RhythmScreen()
    : RhythmScreen(EngineKeyLaunchServices(), std::make_unique<engine::Joystick>(), 0) {}

RhythmScreen::RhythmScreen(KeyLaunchServices& services, std::unique_ptr<engine::Joystick> joystick)
    : RhythmScreen(services, std::move(joystick), 0) {}

RhythmScreen::RhythmScreen(KeyLaunchServices& services, std::unique_ptr<engine::Joystick> joystick,
                           int32_t hasSceneChoice)
    : controller_(services, std::move(joystick)), hasSceneChoice_(hasSceneChoice) {
    // Only the screen with a night scene choice switches to list 1; otherwise the selector keeps
    // the list it was built with.
    if (hasSceneChoice_ != 0) track_.SetList(1);
    EnterStartMenu();
    // Burst sounds follow their shells one frame later, whatever the height.
    engine::Sounds().DisableDistanceDelay();
}

// Releases the images of menu, play and result without looking at state_, since the screen can be
// deleted in different states.
RhythmScreen::~RhythmScreen() {
    engine::Music().SelectTrack(0);
    nameEntry_.reset();
    FreeStartMenu();
    FreePlayImages();
    FreeResultImages();
    presets_.Free();
    scene_.Free();
    rankPicture_.Free();
    highScores_.reset();  // writes the tables
}

// The lock counts down before the state runs, so a choice whose lock reaches 0 here is acted on in
// the same frame. Only the start menu and the result can return 0, which ends the screen.
int32_t RhythmScreen::Move(int32_t /*frames*/) {
    CountDownLock();
    switch (state_) {
        case kStartMenu:
            return StartMenuMove();
        case kPlay:
            PlayMove();
            // PlayMove may have left the play state, so the state is tested again before the
            // launch controller gets its tick.
            if (state_ == kPlay) controller_.Tick();
            return 1;
        case kResult:
            return ResultMove();
        case kNameEntry:
            NameEntryMove();
            return 1;
        case kReplay:
            ReplayMove();
            return 1;
        default:
            return 1;
    }
}

void RhythmScreen::Key(int32_t key) {
    if (!InputOpen()) return;
    // Play keys need inputOn_ as well as an open lock; name entry needs just the lock.
    if (state_ == kPlay && inputOn_ != 0) {
        controller_.Key(static_cast<uint32_t>(key));
    } else if (state_ == kNameEntry && nameEntry_) {
        nameEntry_->Key(key);
    }
}

void RhythmScreen::Mouse(int32_t x, int32_t y) {
    if (!InputOpen()) return;
    switch (state_) {
        case kStartMenu:
            StartMenuMouse(x, y);
            break;
        case kPlay:
            PlayMouse(x, y);
            break;
        case kResult:
            ResultMouse(x, y);
            break;
        case kNameEntry:
            if (nameEntry_) nameEntry_->Mouse(x, y);
            break;
        case kReplay:
            // In replay a click counts wherever it falls; it leaves a flag and does nothing else
            // here.
            actionPending_ = 1;
            break;
        default:
            break;
    }
}

void RhythmScreen::Draw() {
    switch (state_) {
        case kStartMenu:
            StartMenuDraw();
            break;
        case kPlay:
            PlayDraw();
            break;
        case kResult:
            ResultDraw();
            break;
        case kNameEntry:
            if (nameEntry_) nameEntry_->Draw();
            break;
        default:
            break;
    }
}

// ---- Start menu ----

void RhythmScreen::EnterStartMenu() {
    engine::TheEngine().ChangeScene(engine::scene::kKeyMenus);
    (void)engine::Music().DetectDisc();
    state_ = kStartMenu;
    ClearChoice();
    // Clears what the last round left, since kAgainButton on the result screen leads back here
    // with the same object.
    hitFlags_ = 0;
    score_ = 0;
    window_ = 0;
    windowPoints_ = 0;
    LoadStartMenu();
    engine::Globals().cursorSprite.Show();
    controller_.Enable();
    Advise(layout::kAdvisorBalloon,
           hasSceneChoice_ != 0 ? layout::kFreeMessage : layout::kRhythmMessage);
    LockInput();
}

void RhythmScreen::LoadStartMenu() {
    FreeStartMenu();
    BlankScreen();
    SetPaletteFromKeyPicture(layout::kStartMain);
    background_ = LoadKeyPicture(layout::kStartMain);
    {
        // The music panel is copied into the background surface once, so StartMenuDraw needs a
        // single blit for both and the panel can go out of scope with this block.
        const KeyPicture panel = LoadKeyPicture(layout::kMusicPanel);
        if (background_ && panel) {
            (void)engine::BltFastWait(*background_.surface, layout::kMusicPanelX,
                                      layout::kMusicPanelY, *panel.surface, panel.rect);
        }
    }
    // Six pictures serve up to eight buttons: the layout's picture number says which one a button
    // uses, and buttonPicture_ keeps it for drawing.
    for (size_t i = 0; i < pictures_.size(); ++i) {
        pictures_[i] = LoadKeyPicture(IndexedKey(layout::kStartButton, static_cast<int32_t>(i)));
    }
    for (size_t i = 0; i < layout::kStartButtons.size(); ++i) {
        const layout::StartButtonPlace& b = layout::kStartButtons[i];
        const KeyPicture& p = pictures_[static_cast<size_t>(b.picture)];
        buttonPicture_[i] = b.picture;
        // The strip holds its cells side by side, so 90 pixels with 3 cells make a button 30 wide.
        buttonRects_[i] = {b.left, b.top, b.left + p.rect.width() / b.cells,
                           b.top + p.rect.height()};
    }
    if (hasSceneChoice_ != 0) scene_.Load();
    presets_.Load();
}

void RhythmScreen::FreeStartMenu() {
    background_.Release();
    for (KeyPicture& p : pictures_) p.Release();
    scene_.Free();
    presets_.Free();
}

namespace {

// Tested by exclusion, so the two scene arrows, numbered after kLeave, count as arrows too.
bool IsArrow(int32_t button) {
    return button != RhythmScreen::kStart && button != RhythmScreen::kLeave;
}

}  // namespace

// Clicks and drawing share this switch, so an arrow's look comes from the same selector that its
// click moves. Start and leave fall to the default and give 0.
int32_t RhythmScreen::ArrowStep(int32_t button, bool move) {
    switch (button) {
        case kPreviousSet:
            return move ? presets_.Previous() : presets_.HasPrevious();
        case kNextSet:
            return move ? presets_.Next() : presets_.HasNext();
        case kPreviousTrack:
            return move ? track_.Previous() : track_.HasPrevious();
        case kNextTrack:
            return move ? track_.Next() : track_.HasNext();
        case kPreviousScene:
            return move ? scene_.Previous() : scene_.HasPrevious();
        case kNextScene:
            return move ? scene_.Next() : scene_.HasNext();
        default:
            return 0;
    }
}

void RhythmScreen::StartMenuMouse(int32_t x, int32_t y) {
    int32_t hit = -1;
    // Without a scene choice the count is 6, so the scene arrows, 6 and 7, cannot be hit.
    for (int32_t i = 0; i < StartButtonCount(); ++i) {
        if (engine::PointInRect(buttonRects_[static_cast<size_t>(i)], x, y)) {
            hit = i;
            break;
        }
    }
    // Stored on a miss as well: -1 takes away the highlight.
    chosenButton_ = hit;
    if (hit < 0) return;
    actionPending_ = 1;
    if (!IsArrow(hit)) {
        engine::Sounds().PlayClick5();
        LockInput();
        return;
    }
    // An arrow moves its selector right here in the click, while start and leave wait for
    // StartMenuMove. The short lock holds back the next click.
    ShortLock();
    const int32_t moved = ArrowStep(hit, true);
    if (moved != 0) {
        engine::Sounds().PlayClick();
    } else {
        engine::Sounds().PlayPartyError();
    }
}

int32_t RhythmScreen::StartMenuMove() {
    const int32_t button = TakeDueButton();
    if (button == kStart) {
        // The choice is read while presets_ is still loaded, as FreeStartMenu frees it next; the
        // menu's pictures are gone before play begins.
        LoadRound(presets_.Index(), track_.Position());
        FreeStartMenu();
        EnterPlay();
    } else if (button == kLeave) {
        FreeStartMenu();
        return 0;
    }
    // A due arrow ends here without effect, because StartMenuMouse has already made its move.
    return 1;
}

void RhythmScreen::LoadRound(int32_t set, int32_t position) {
    controller_.LoadSet(set);
    timing_.Load(position);
}

void RhythmScreen::StartMenuDraw() {
    engine::Engine& e = engine::TheEngine();
    DrawOpaque(background_, 0, 0);
    track_.Draw(layout::kTrackTitleX, layout::kTrackTitleY);
    if (hasSceneChoice_ != 0) scene_.Draw(layout::kSceneX, layout::kSceneY);
    for (int32_t i = 0; i < StartButtonCount(); ++i) {
        const auto u = static_cast<size_t>(i);
        const KeyPicture& p = pictures_[static_cast<size_t>(buttonPicture_[u])];
        if (!p) continue;
        const platform::display::Rect& at = buttonRects_[u];
        if (!IsArrow(i)) {
            // Start and leave are drawn only while chosen; at other times the background shows.
            if (chosenButton_ == i) DrawOpaque(p, at.left, at.top);
            continue;
        }
        // Bit 1 of the counter flips every two frames, so a movable arrow blinks: frames 0-1 show
        // cell 0, frames 2-3 cell 1, frames 4-5 cell 0 again.
        int32_t cell = (e.framesInScene & 2) != 0 ? 1 : 0;
        // An arrow that cannot move rests on cell 1. This is tested before the highlight, so a
        // click that used up the last step shows cell 1, not 2.
        if (ArrowStep(i, false) == 0) {
            cell = 1;
        } else if (chosenButton_ == i) {
            cell = 2;
        }
        const int32_t w = at.width();
        // With cells 30 wide, cell 2 is copied from columns 60-90 of the strip.
        DrawCellKeyed(p, {w * cell, 0, w * (cell + 1), at.height()}, at.left, at.top);
    }
    presets_.Draw(layout::kPresetsX, layout::kPresetsY);
    if (Advisor* advisor = CurrentAdvisor()) advisor->Draw(layout::kAdvisorX, layout::kAdvisorY);
}

}  // namespace showscreens
