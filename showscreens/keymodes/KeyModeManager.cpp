/*
 * Runs a small state machine in which either a menu or one opened screen receives the frames and
 * the input. A click in a menu only records the button and starts the input lock; Move counts the
 * lock down, releases the menu pictures and then runs the action from the constant tables. Opening
 * a screen remembers the menu in returnState_, and the screen's end reloads that menu from
 * scratch. Menus replace the engine palette, so the one saved at construction is put back before a
 * game screen is built and before quitting.
 */
#include "showscreens/keymodes/KeyModeManager.hpp"

#include "engine/core/EngineGlobals.hpp"
#include "engine/core/SceneId.hpp"
#include "engine/surfaces/Blits.hpp"
#include "showscreens/keymodes/KeyMenus.hpp"

namespace showscreens {

namespace {
KeyModeManager* g_current = nullptr;

// Cursor pictures: 1 over the top menu, 3 over the sub-menus.
constexpr int32_t kTopMenuCursor = 1;
constexpr int32_t kSubMenuCursor = 3;
// What the advisor says in the single-shell and the series menu.
constexpr int32_t kSingleMenuMessage = 0;
constexpr int32_t kSeriesMenuMessage = 3;

void ShowCursor(int32_t picture) {
    engine::EngineGlobals& g = engine::Globals();
    g.cursorSprite.Show();
    g.cursorSprite.Load(picture, engine::ResolveCrateon(g.values.crateon), g.engine.dataPaths,
                        g.loadReporter);
}
}  // namespace

// Null before a manager is made and after it is gone, so callers must test the result.
Advisor* CurrentAdvisor() { return g_current != nullptr ? g_current->advisor() : nullptr; }

KeyModeManager::KeyModeManager(int32_t /*unused*/) {
    g_current = this;
    engine::Palettes().SetSlotCount(kLampSlots);
    // Must come before EnterTopMenu, whose LoadMenu replaces the engine palette; later, the menu's
    // colours would be saved instead.
    SavePalette();
    advisor_ = std::make_unique<Advisor>();
    EnterTopMenu();
    engine::Sounds().LoadKeySounds();
    frames_ = 0;
}

KeyModeManager::~KeyModeManager() {
    // The screen goes first, while the advisor still exists and CurrentAdvisor can still reach it
    // from the screen's destructor.
    screen_.reset();
    ReleaseMenu();
    advisor_.reset();
    // If a newer manager has already registered itself, its pointer must survive the deletion of
    // this one.
    if (g_current == this) g_current = nullptr;
}

void KeyModeManager::SavePalette() { savedPalette_ = engine::TheEngine().paletteEntries; }

void KeyModeManager::RestorePalette() {
    // Blanking comes before the palette change, so the old picture is not shown in the wrong
    // colours.
    BlankScreen();
    engine::Engine& e = engine::TheEngine();
    e.paletteEntries = savedPalette_;
    e.ApplyPaletteEntries();
}

void KeyModeManager::ReleaseMenu() {
    background_.Release();
    for (KeyPicture& b : buttons_) b.Release();
    // With the count at 0, Mouse finds no button and Draw lights none until LoadMenu fills them
    // again.
    buttonScreenRects_ = {};
    buttonCount_ = 0;
}

void KeyModeManager::LoadMenu(KeyMenu menu) {
    ReleaseMenu();
    const KeyMenuLayout& layout = kKeyMenuLayouts[static_cast<size_t>(menu)];
    BlankScreen();
    background_ = LoadKeyPicture(layout.background);
    if (layout.overlay != nullptr) {
        // The overlay is copied into the background's own surface and dropped at the end of this
        // block, so Draw needs just one copy for both.
        const KeyPicture overlay = LoadKeyPicture(layout.overlay);
        if (background_ && overlay) {
            (void)engine::BltFastWait(*background_.surface, 0, 0, *overlay.surface, overlay.rect);
        }
    }
    SetPaletteFromKeyPicture(layout.background);
    buttonCount_ = layout.buttonCount;
    for (int32_t i = 0; i < buttonCount_; ++i) {
        KeyPicture& b = buttons_[static_cast<size_t>(i)];
        b = LoadKeyPicture(IndexedKey(layout.buttonKey, i));
        const auto& at = layout.buttonPositions[static_cast<size_t>(i)];
        // The hit area follows the loaded picture's size: at (5, 345) a picture of 100 by 40 gives
        // the rectangle 5, 345, 105, 385.
        buttonScreenRects_[static_cast<size_t>(i)] = {at[0], at[1], at[0] + b.rect.width(),
                                                      at[1] + b.rect.height()};
    }
}

void KeyModeManager::EnterMenu(KeyMenu menu) {
    switch (menu) {
        case KeyMenu::Single:
            EnterSingleMenu();
            break;
        case KeyMenu::Series:
            EnterSeriesMenu();
            break;
        default:
            EnterTopMenu();
            break;
    }
}

void KeyModeManager::EnterTopMenu() {
    engine::TheEngine().ChangeScene(engine::scene::kKeyMenus);
    LoadMenu(KeyMenu::Top);
    ShowCursor(kTopMenuCursor);
    inputLock_ = KeyScreen::kLockFrames;
    state_ = KeyMenu::Top;
}

void KeyModeManager::EnterSubMenu(KeyMenu menu, int32_t message) {
    LoadMenu(menu);
    ShowCursor(kSubMenuCursor);
    // The advisor must already exist here; the constructor makes it before any menu is entered.
    advisor_->SetBalloon(0);
    advisor_->SetMessage(message);
    inputLock_ = KeyScreen::kLockFrames;
    state_ = menu;
}

void KeyModeManager::EnterSingleMenu() { EnterSubMenu(KeyMenu::Single, kSingleMenuMessage); }

void KeyModeManager::EnterSeriesMenu() { EnterSubMenu(KeyMenu::Series, kSeriesMenuMessage); }

void KeyModeManager::EnterSubScreen() {
    // Order matters: state_ still names the opening menu here and is overwritten on the next line.
    returnState_ = state_;
    state_ = KeyMenu::Screen;
}

void KeyModeManager::ReturnFromSubScreen() {
    EnterMenu(returnState_);
    // Screen marks that no menu is waiting; EnterMenu would turn that value into the top menu.
    returnState_ = KeyMenu::Screen;
}

void KeyModeManager::RunAction(int32_t button) {
    // state_ must be a real menu, since Screen (16) would index past the tables; Move checks this
    // before calling. The count comes from the layout table because Move has already released the
    // menu and set buttonCount_ to 0.
    if (button < 0 || button >= kKeyMenuLayouts[static_cast<size_t>(state_)].buttonCount) return;
    const KeyMenuButton& b =
        kKeyMenuButtons[static_cast<size_t>(state_)][static_cast<size_t>(button)];
    switch (b.action) {
        case KeyMenuAction::SingleMenu:
            EnterSingleMenu();
            break;
        case KeyMenuAction::SeriesMenu:
            EnterSeriesMenu();
            break;
        case KeyMenuAction::Quit:
            RestorePalette();
            engine::TheEngine().ChangeScene(engine::scene::kQuit);
            break;
        case KeyMenuAction::TopMenu:
            EnterTopMenu();
            break;
        case KeyMenuAction::OpenScreen:
            OpenScreen(b.screen, b.argument);
            break;
    }
}

void KeyModeManager::OpenScreen(KeyScreenKind kind, int32_t argument) {
    BlankScreen();
    // Done before the screen is built, so its constructor finds the starting palette and not the
    // menu's.
    if (IsGameScreen(kind)) RestorePalette();
    const KeyMenu menu = state_;
    std::unique_ptr<KeyScreen> opened = CreateKeyScreen(kind, argument);
    if (!opened || !opened->Opened()) {
        // A screen that cannot open leaves its menu where it was, with its pictures and palette
        // again and a fresh lock.
        opened.reset();
        ++screensRefused_;
        // ReturnFromSubScreen would not do here: returnState_ is set only by EnterSubScreen, which
        // a refused screen never reaches.
        EnterMenu(menu);
        return;
    }
    screen_ = std::move(opened);
    ++screensOpened_;
    EnterSubScreen();
}

void KeyModeManager::Move() {
    // The lock passes through 0 in a single frame and then rests at the idle value. Input opens
    // only below 0, so the frame that runs an action still takes no clicks.
    if (--inputLock_ < KeyScreen::kIdleLock) inputLock_ = KeyScreen::kIdleLock;
    if (InMenu() && inputLock_ == 0 && actionPending_ != 0) {
        actionPending_ = 0;
        // Copied out first because the field is cleared, so the menu entered next starts with no
        // lit button.
        const int32_t button = chosenButton_;
        chosenButton_ = -1;
        ReleaseMenu();
        RunAction(button);
    }
    // A screen opened by the action above gets its first Move in this same call.
    if (state_ == KeyMenu::Screen && screen_) {
        if (screen_->Move(frames_) == 0) {
            // The old screen is deleted before the menu loads, so its destructor cannot undo what
            // the menu sets up.
            screen_.reset();
            ReturnFromSubScreen();
        }
    } else if (state_ == KeyMenu::Screen) {
        // No screen to run: back to the menu rather than a screen that never ends.
        ReturnFromSubScreen();
    }
}

void KeyModeManager::Draw() {
    engine::Engine& e = engine::TheEngine();
    platform::display::Surface* back = e.backBuffer();
    if (InMenu() && back != nullptr) {
        if (state_ != KeyMenu::Top) engine::Engine::FillSurface(back, 0);
        if (background_)
            (void)engine::BltFastWait(*back, 0, 0, *background_.surface, background_.rect);
        // True only between a click and its action, which is how the chosen button appears lit
        // while the lock runs.
        if (chosenButton_ >= 0 && chosenButton_ < buttonCount_) {
            const KeyPicture& b = buttons_[static_cast<size_t>(chosenButton_)];
            const platform::display::Rect& at =
                buttonScreenRects_[static_cast<size_t>(chosenButton_)];
            if (b) (void)engine::BltFastWait(*back, at.left, at.top, *b.surface, b.rect);
        }
        if (state_ != KeyMenu::Top && advisor_) advisor_->Draw(kAdvisorX, kAdvisorY);
    } else if (screen_) {
        screen_->Draw();
    }
    // Counted even when nothing could be drawn; Move passes this number to the running screen.
    ++frames_;
}

void KeyModeManager::Key(int32_t key) {
    if (inputLock_ >= 0) return;
    if (state_ == KeyMenu::Screen && screen_) screen_->Key(key);
}

void KeyModeManager::Mouse(int32_t x, int32_t y) {
    if (inputLock_ >= 0) return;
    if (!InMenu()) {
        if (screen_) screen_->Mouse(x, y);
        return;
    }
    bool hit = false;
    // The loop does not stop at a hit, so where rectangles overlap the highest button number wins.
    for (int32_t i = 0; i < buttonCount_; ++i) {
        if (!engine::PointInRect(buttonScreenRects_[static_cast<size_t>(i)], x, y)) continue;
        engine::Sounds().PlayClick5();
        chosenButton_ = i;
        actionPending_ = 1;
        hit = true;
    }
    if (hit) {
        // Starts the countdown to the action and also blocks a second click from changing the
        // choice.
        inputLock_ = KeyScreen::kLockFrames;
    } else {
        chosenButton_ = -1;
    }
}

}  // namespace showscreens
