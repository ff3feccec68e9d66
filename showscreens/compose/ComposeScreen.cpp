/*
 * Runs a screen with two states, the start menu (state_ 0) and play (state_ 1); Move, Key, Mouse
 * and Draw branch on state_. A click that should switch state does not do so itself: it is noted
 * as a chosen button, and a later Move collects it through TakeDueButton and makes the switch.
 * Each switch frees the pictures of the state being left before entering the other, while the
 * composer and the track selector live as long as the screen. Move returns 0 when the leave button
 * comes due and 1 otherwise.
 */
#include "showscreens/compose/ComposeScreen.hpp"

#include "engine/core/EngineGlobals.hpp"
#include "engine/core/SceneId.hpp"
#include "engine/surfaces/Blits.hpp"
#include "showscreens/compose/ScreenSupport.hpp"
#include "showscreens/keylaunchers/KeyLaunchServices.hpp"
#include "showscreens/keywidgets/WidgetPictures.hpp"

namespace showscreens {

namespace {

constexpr const char* kStartMainKey = "fn2_KeyGUIStartMain";
constexpr const char* kMusicPanelKey = "fn2_KeyPaletteMusic";
constexpr const char* kStartButtonKey = "fn2_KeyGUIStartButton";
constexpr const char* kPlayMainKey = "fn2_KeyGuiMain";
constexpr const char* kPlayMain2Key = "fn2_KeyGuiMain2";

constexpr int32_t kMusicPanelX = 395, kMusicPanelY = 13;
constexpr int32_t kStarsX = 88, kStarsY = 11;
constexpr int32_t kTrackTitleX = 435, kTrackTitleY = 42;
constexpr int32_t kPanelY = 319;
constexpr int32_t kPlayMain2X = 468;
constexpr int32_t kStartMessage = 2;
constexpr int32_t kBalloonWide = 2;

// Where each start-menu button sits and whether it is a three-cell arrow strip.
struct StartButton {
    int32_t x, y;
    bool arrow;
};
// Indexed by the Button enum, and the same index picks the picture key, so the rows must stay in
// enum order: set arrows, track arrows, start, leave.
constexpr std::array<StartButton, ComposeScreen::kButtons> kStartButtons{{
    {25, 251, true},
    {388, 251, true},
    {403, 41, true},
    {593, 41, true},
    {455, 345, false},
    {485, 410, false},
}};

// Cell `cell` of a three-cell strip.
platform::display::Rect ArrowCell(const KeyPicture& p, int32_t cell) {
    // Integer division drops leftover columns at the right edge: a strip 91 pixels wide has 30
    // pixel cells, and cell 2 covers 60 to 90.
    const int32_t w = p.rect.width() / 3;
    return {w * cell, 0, w * (cell + 1), p.rect.height()};
}

}  // namespace

ComposeScreen::ComposeScreen() : ComposeScreen(EngineKeyLaunchServices()) {}

ComposeScreen::ComposeScreen(KeyLaunchServices& services)
    : composer_(std::make_unique<ComposeController>(services, 0)) {
    track_.SetList(1);
    // Burst sounds come after the sky-level distance delay.
    engine::Sounds().EnableDistanceDelay();
    // Has to come last: it loads the star set into composer_, which must exist by then.
    EnterStartMenu();
}

// Both states are freed whatever state_ is. Members are destroyed only after this body, so the
// composer's records still exist when ClearSky runs.
ComposeScreen::~ComposeScreen() {
    engine::Music().SelectTrack(0);
    FreeStartMenu();
    FreePlay();
    // The composer's shells go with it: no star may keep burning with their records.
    ClearSky();
}

// Composer and palette are loaded from the same index, so the stars shown are those the composer
// uses. Set the index before calling this.
void ComposeScreen::LoadStarSet() {
    composer_->LoadStarSet(stars_.Index());
    stars_.Load();
}

void ComposeScreen::LoadStartMenu() {
    FreeStartMenu();
    BlankScreen();
    SetPaletteFromKeyPicture(kStartMainKey);
    background_ = LoadKeyPicture(kStartMainKey);
    const KeyPicture music = LoadKeyPicture(kMusicPanelKey);
    // The music panel is copied into the background once, so drawing the menu needs a single
    // picture for both. If either failed to load, the copy is skipped.
    if (background_ && music) {
        (void)engine::BltFastWait(*background_.surface, kMusicPanelX, kMusicPanelY, *music.surface,
                                  music.rect);
    }
    for (int32_t i = 0; i < kButtons; ++i) {
        const auto at = static_cast<size_t>(i);
        buttons_[at] = LoadKeyPicture(IndexedKey(kStartButtonKey, i));
        const StartButton& b = kStartButtons[at];
        // An arrow's click area is one cell, not the whole strip: a 60 pixel strip at x 25 reacts
        // from 25 to 45.
        const int32_t w = b.arrow ? buttons_[at].rect.width() / 3 : buttons_[at].rect.width();
        buttonRects_[at] = {b.x, b.y, b.x + w, b.y + buttons_[at].rect.height()};
    }
}

void ComposeScreen::FreeStartMenu() {
    background_.Release();
    for (KeyPicture& b : buttons_) b.Release();
    stars_.Free();
}

void ComposeScreen::FreePlay() {
    playMain_.Release();
    playMain2_.Release();
    composer_->FreeDisplay();
}

void ComposeScreen::EnterStartMenu() {
    state_ = 0;
    engine::TheEngine().ChangeScene(engine::scene::kKeyMenus);
    (void)engine::Music().DetectDisc();
    LoadStartMenu();
    AdvisorSays(kBalloonWide, kStartMessage);
    // Must follow LoadStartMenu, which starts with FreeStartMenu and so frees the star pictures as
    // well.
    LoadStarSet();
    ShowScreenCursor(true);
    // The menu opens with input locked; Key and Mouse ignore input until the lock, counted down in
    // Move, is open again.
    LockInput();
}

bool ComposeScreen::ArrowPossible(int32_t button) const {
    switch (button) {
        case kPreviousSet:
            return stars_.HasPrevious();
        case kNextSet:
            // With 30 sets the last index is 29, where 29 + 1 < 30 fails and the arrow is blocked.
            return stars_.Index() + 1 < kStarSetCount;
        case kPreviousTrack:
            return track_.HasPrevious();
        case kNextTrack:
            return track_.HasNext();
        default:
            return false;
    }
}

bool ComposeScreen::MoveArrow(int32_t button) {
    if (!ArrowPossible(button)) return false;
    switch (button) {
        case kPreviousSet:
            stars_.SetIndex(stars_.Index() - 1);
            LoadStarSet();
            return true;
        case kNextSet:
            stars_.SetIndex(stars_.Index() + 1);
            LoadStarSet();
            return true;
        case kPreviousTrack:
            return track_.Previous() != 0;
        case kNextTrack:
            return track_.Next() != 0;
        default:
            return false;
    }
}

// The first button containing the point wins. Arrows act at once and lock input briefly; start and
// leave are only recorded here and carried out by StartMenuMove. A click beside all buttons clears
// the choice, which also removes the highlight.
void ComposeScreen::StartMenuMouse(int32_t x, int32_t y) {
    for (int32_t i = 0; i < kButtons; ++i) {
        if (!engine::PointInRect(buttonRects_[static_cast<size_t>(i)], x, y)) continue;
        chosenButton_ = i;
        actionPending_ = 1;
        if (kStartButtons[static_cast<size_t>(i)].arrow) {
            ShortLock();
            if (MoveArrow(i)) {
                engine::Sounds().PlayClick();
            } else {
                engine::Sounds().PlayPartyError();
            }
        } else {
            engine::Sounds().PlayClick5();
            LockInput();
        }
        return;
    }
    chosenButton_ = -1;
}

int32_t ComposeScreen::StartMenuMove() {
    // An arrow can come due here as well, but its move was already made on the click, so only
    // start and leave are handled.
    const int32_t button = TakeDueButton();
    if (button == kStart) {
        FreeStartMenu();
        EnterPlay();
    } else if (button == kLeave) {
        FreeStartMenu();
        return 0;
    }
    return 1;
}

void ComposeScreen::StartMenuDraw() const {
    DrawOpaque(background_, 0, 0);
    track_.Draw(kTrackTitleX, kTrackTitleY);
    // Bit 1 of the frame counter is clear for two frames and set for the next two, so the blink
    // repeats every four frames.
    const bool blink = (engine::TheEngine().framesInScene & 2) != 0;
    for (int32_t i = 0; i < kButtons; ++i) {
        const auto at = static_cast<size_t>(i);
        const KeyPicture& p = buttons_[at];
        const platform::display::Rect& r = buttonRects_[at];
        if (kStartButtons[at].arrow) {
            // An impossible move comes first and holds cell 1 steady, even for the arrow just
            // clicked. Otherwise the chosen arrow shows cell 2, and the rest alternate between
            // cells 0 and 1.
            const int32_t cell = !ArrowPossible(i) ? 1 : chosenButton_ == i ? 2 : blink ? 1 : 0;
            DrawCellKeyed(p, ArrowCell(p, cell), r.left, r.top);
        } else if (chosenButton_ == i) {
            // Start and leave are drawn only while chosen; at other times the background shows in
            // their place.
            DrawOpaque(p, r.left, r.top);
        }
    }
    stars_.Draw(kStarsX, kStarsY);
    DrawScreenAdvisor();
}

void ComposeScreen::EnterPlay() {
    engine::Palettes().StopFade();
    SetPaletteFromKeyPicture(kPlayMainKey);
    playMain_ = LoadKeyPicture(kPlayMainKey);
    playMain2_ = LoadKeyPicture(kPlayMain2Key);
    composer_->PrepareDisplay();
    engine::TheEngine().ChangeScene(engine::scene::kShow);
    ShowScreenCursor(false);
    composer_->Enable();
    state_ = 1;
    // Set now; it acts only once a click has chosen a button.
    actionPending_ = 1;
    composer_->SetDisplayPosition(0, kPanelY);
    AdvisorSays(kAdvisorSilent);
}

void ComposeScreen::PlayMove() {
    engine::Engine& e = engine::TheEngine();
    engine::Music().CheckReplay(e.sceneStartTime);
    composer_->Update();
    if (composer_->LaunchReported()) {
        // The report is cleared as soon as it is seen, so one launch is counted once. Clearing the
        // symbols lets the next shell start from an empty entry.
        composer_->ClearReport();
        composer_->ClearSymbols();
        ++launches_;
    }
    composer_->Tick();
    const int32_t button = TakeDueButton();
    if (button == kNoAction) return;
    // Play has a single button, 0, which PlayMouse chooses for a click anywhere. The number equals
    // kPreviousSet but has nothing to do with it here.
    if (button == 0) {
        // The composer is disabled before FreePlay releases its display, the reverse of EnterPlay,
        // which prepares the display first and enables afterwards.
        composer_->Disable();
        FreePlay();
        engine::Music().Stop();
        EnterStartMenu();
    }
}

void ComposeScreen::PlayKey(int32_t key) { composer_->Key(static_cast<uint32_t>(key)); }

void ComposeScreen::PlayMouse() { ChooseButton(0); }

void ComposeScreen::PlayDraw() const {
    DrawOpaque(playMain_, 0, kPanelY);
    DrawOpaque(playMain2_, kPlayMain2X, kPanelY);
    composer_->Draw(false, {});
}

int32_t ComposeScreen::Move(int32_t /*frames*/) {
    CountDownLock();
    // StartMenuMove may have switched to play, but this call returns straight away, so PlayMove
    // first runs on the next Move.
    if (state_ == 0) return StartMenuMove();
    if (state_ == 1) PlayMove();
    return 1;
}

void ComposeScreen::Key(int32_t key) {
    if (!InputOpen()) return;
    // Keys have no effect in the start menu, which is worked by mouse alone.
    if (state_ == 1) PlayKey(key);
}

void ComposeScreen::Mouse(int32_t x, int32_t y) {
    if (!InputOpen()) return;
    if (state_ == 0) {
        StartMenuMouse(x, y);
    } else if (state_ == 1) {
        PlayMouse();
    }
}

void ComposeScreen::Draw() {
    if (state_ == 0) {
        StartMenuDraw();
    } else if (state_ == 1) {
        PlayDraw();
    }
}

}  // namespace showscreens
