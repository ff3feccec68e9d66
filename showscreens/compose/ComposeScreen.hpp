// Free composing, from the single-shell menu. A start menu (scene 1024) chooses the star set
// the composer's nine stars come from and the track; in play (scene 100) the keypad composes
// shells with the key composer and launches them one at a time while the track plays, and a
// click goes back to the start menu. The start menu's back button ends the screen.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "showscreens/keybase/KeyPictures.hpp"
#include "showscreens/keybase/KeyScreen.hpp"
#include "showscreens/keylaunchers/ComposeController.hpp"
#include "showscreens/keywidgets/KeySelectors.hpp"
#include "showscreens/keywidgets/PresetPalette.hpp"

namespace showscreens {

class KeyLaunchServices;

// The star sets the start menus choose among.
inline constexpr int32_t kStarSetCount = 30;

class ComposeScreen final : public KeyScreen {
  public:
    static constexpr int32_t kButtons = 6;
    enum Button : int32_t {
        kPreviousSet = 0,
        kNextSet = 1,
        kPreviousTrack = 2,
        kNextTrack = 3,
        kStart = 4,
        kLeave = 5,
    };

    // The engine's launch services.
    ComposeScreen();
    explicit ComposeScreen(KeyLaunchServices& services);
    // Track 0 selected again; no star keeps burning with the composer's records.
    ~ComposeScreen() override;

    int32_t Move(int32_t frames) override;
    void Key(int32_t key) override;
    void Mouse(int32_t x, int32_t y) override;
    void Draw() override;

    void EnterStartMenu();
    int32_t StartMenuMove();
    void StartMenuMouse(int32_t x, int32_t y);
    void StartMenuDraw() const;
    void EnterPlay();
    void PlayMove();
    void PlayKey(int32_t key);
    void PlayMouse();
    void PlayDraw() const;

    [[nodiscard]] int32_t starSet() const { return stars_.Index(); }
    [[nodiscard]] const TrackSelector& track() const { return track_; }
    [[nodiscard]] ComposeController& composer() { return *composer_; }
    [[nodiscard]] const platform::display::Rect& buttonRect(int32_t i) const {
        return buttonRects_.at(static_cast<size_t>(i));
    }
    [[nodiscard]] bool startMenuLoaded() const { return static_cast<bool>(background_); }
    // Shells the composer sent up since the screen was made.
    [[nodiscard]] int32_t launches() const { return launches_; }

  private:
    void LoadStartMenu();
    void FreeStartMenu();
    void FreePlay();
    // The key stars of the chosen set, then their pictures.
    void LoadStarSet();
    // True when the arrow's move can be made.
    [[nodiscard]] bool ArrowPossible(int32_t button) const;
    // Makes the arrow's move; false when it was not possible.
    bool MoveArrow(int32_t button);

    StarPalette stars_;
    TrackSelector track_;
    std::unique_ptr<ComposeController> composer_;
    KeyPicture background_;
    std::array<KeyPicture, kButtons> buttons_;
    std::array<platform::display::Rect, kButtons> buttonRects_{};
    KeyPicture playMain_;
    KeyPicture playMain2_;
    int32_t launches_ = 0;
};

}  // namespace showscreens
