// One tutorial page of the key-launch games (page 0 from the single-shell menu, page 1 from the
// series menu): a full-screen picture with a back button. Keys do nothing.
#pragma once

#include <cstdint>

#include "platform/media/Surface.hpp"
#include "showscreens/keybase/KeyPictures.hpp"
#include "showscreens/keybase/KeyScreen.hpp"

namespace showscreens {

class TutorialScreen final : public KeyScreen {
  public:
    static constexpr int32_t kPageCount = 2;
    static constexpr int32_t kButtonX = 485;
    static constexpr int32_t kButtonY = 410;

    // Page outside 0-1 counts as the nearest page.
    explicit TutorialScreen(int32_t page);
    ~TutorialScreen() override = default;

    int32_t Move(int32_t frames) override;
    void Key(int32_t key) override;
    void Mouse(int32_t x, int32_t y) override;
    void Draw() override;

    [[nodiscard]] int32_t page() const { return page_; }
    [[nodiscard]] const platform::display::Rect& buttonRect() const { return buttonRect_; }

  private:
    void FreePictures();

    int32_t page_ = 0;
    KeyPicture picture_;
    KeyPicture button_;
    platform::display::Rect buttonRect_{};
};

}  // namespace showscreens
