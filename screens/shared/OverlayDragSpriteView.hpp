// The drag sprite of the model shown on screen: every call goes to the forms layer's overlay
// window, which draws the sprite above all windows and lets clicks through.
#pragma once

#include "model/pictures/DragSpriteView.hpp"
#include "platform/forms/OverlayWindow.hpp"

namespace screens {

class OverlayDragSpriteView : public model::DragSpriteView {
  public:
    // The overlay must outlive the view.
    explicit OverlayDragSpriteView(platform::forms::OverlayWindow& overlay) : overlay_(overlay) {}

    [[nodiscard]] QPoint CursorPos() const override;
    void SetSprite(const QImage& picture) override;
    void MoveSprite(const QRect& screenRect) override;
    void HideSprite() override;

  private:
    platform::forms::OverlayWindow& overlay_;
};

}  // namespace screens
