// The key-launch games' shell inside the engine window: a top menu leads to a menu of
// single-shell games and a menu of series games; each sub-menu button opens a key-mode screen,
// which runs until its Move returns 0, after which the menu that opened it returns. The menus
// are drawn in scene 1024; the advisor comments in the two sub-menus.
//
// The engine makes one manager for run modes 8-12 and deletes it at its teardown. Every frame
// calls Move and Draw; the window procedure hands over key presses and left clicks. Each menu
// entry sets a 10-frame input lock; a click on a button lights it and sets the lock, and the
// button's action runs in the frame in which the lock reaches 0.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/media/Surface.hpp"
#include "showscreens/keybase/Advisor.hpp"
#include "showscreens/keybase/CurrentAdvisor.hpp"
#include "showscreens/keybase/KeyPictures.hpp"
#include "showscreens/keybase/KeyScreen.hpp"
#include "showscreens/keymodes/KeyScreenKinds.hpp"

namespace showscreens {

enum class KeyMenu : int32_t { Top = 0, Single = 1, Series = 2, Screen = 16 };

class KeyModeManager {
  public:
    static constexpr int32_t kMaxButtons = 5;
    static constexpr int32_t kAdvisorX = 6;
    static constexpr int32_t kAdvisorY = 321;
    static constexpr int32_t kLampSlots = 14;

    // Saves the engine palette, makes the advisor, enters the top menu (scene 1024) and loads the
    // key sounds. The argument is not used.
    explicit KeyModeManager(int32_t unused = 0);
    // Deletes the running screen, releases the menu pictures and deletes the advisor.
    ~KeyModeManager();
    KeyModeManager(const KeyModeManager&) = delete;
    KeyModeManager& operator=(const KeyModeManager&) = delete;

    void Move();
    void Draw();
    // Ignored while the input lock runs; the menus take no keys.
    void Key(int32_t key);
    // Ignored while the input lock runs; a button hit test in the menus.
    void Mouse(int32_t x, int32_t y);

    void EnterTopMenu();
    void EnterSingleMenu();
    void EnterSeriesMenu();
    void EnterSubScreen();
    void ReturnFromSubScreen();
    void SavePalette();
    // Blanks the screen and sets the palette the key modes started with.
    void RestorePalette();

    [[nodiscard]] int32_t frames() const { return frames_; }
    [[nodiscard]] KeyMenu state() const { return state_; }
    [[nodiscard]] KeyMenu returnState() const { return returnState_; }
    [[nodiscard]] int32_t chosenButton() const { return chosenButton_; }
    [[nodiscard]] int32_t inputLock() const { return inputLock_; }
    [[nodiscard]] bool actionPending() const { return actionPending_ != 0; }
    [[nodiscard]] KeyScreen* screen() const { return screen_.get(); }
    [[nodiscard]] Advisor* advisor() const { return advisor_.get(); }
    [[nodiscard]] int32_t buttonCount() const { return buttonCount_; }
    [[nodiscard]] const platform::display::Rect& buttonRect(int32_t i) const {
        return buttonScreenRects_[static_cast<size_t>(i)];
    }
    [[nodiscard]] bool picturesLoaded() const { return background_.surface != nullptr; }
    // Screens opened, and screens that could not open, since the manager was made.
    [[nodiscard]] int32_t screensOpened() const { return screensOpened_; }
    [[nodiscard]] int32_t screensRefused() const { return screensRefused_; }

  private:
    void LoadMenu(KeyMenu menu);
    void ReleaseMenu();
    void RunAction(int32_t button);
    void OpenScreen(KeyScreenKind kind, int32_t argument);
    void EnterMenu(KeyMenu menu);
    // A sub-menu with the advisor's balloon 0 saying `message`.
    void EnterSubMenu(KeyMenu menu, int32_t message);
    [[nodiscard]] bool InMenu() const { return state_ != KeyMenu::Screen; }

    int32_t frames_ = 0;
    KeyMenu state_ = KeyMenu::Top;
    KeyMenu returnState_ = KeyMenu::Top;
    int32_t chosenButton_ = -1;
    int32_t inputLock_ = -1;
    int32_t actionPending_ = 0;
    KeyPicture background_;
    std::array<KeyPicture, kMaxButtons> buttons_;
    std::array<platform::display::Rect, kMaxButtons> buttonScreenRects_{};
    int32_t buttonCount_ = 0;
    platform::display::Palette savedPalette_{};
    std::unique_ptr<Advisor> advisor_;
    std::unique_ptr<KeyScreen> screen_;
    int32_t screensOpened_ = 0;
    int32_t screensRefused_ = 0;
};

}  // namespace showscreens
