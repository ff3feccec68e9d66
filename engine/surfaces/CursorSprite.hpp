// The mouse cursor the engine draws itself (the system cursor is hidden over its window).
#pragma once

#include <cstdint>

#include "engine/pictures/CrateonApi.hpp"
#include "engine/pictures/SurfaceLoadReporter.hpp"
#include "engine/pictures/SurfaceTypes.hpp"
#include "engine/settings/DataPaths.hpp"
#include "platform/media/Surface.hpp"

namespace engine {

class CursorSprite {
  public:
    // Cursor picture n: the file named by the key "fn2_MouseCursor" + n of "sys\sorbel.hsn";
    // for n above 0 taken from the CD directory when the key-game category asks for it. The old
    // picture is released first; a picture that does not load is reported.
    void Load(int32_t n, const CrateonApi& crateon, const settings::DataPaths& dataPaths,
              SurfaceLoadReporter& reporter);

    // When visible and loaded: the picture at the mouse position (client coordinates), clipped
    // to the screen, colour key 0.
    void Draw(platform::display::Surface& backBuffer, int32_t mouseX, int32_t mouseY) const;

    void Show() { visible_ = 1; }
    void Hide() { visible_ = 0; }
    void Release();

    [[nodiscard]] bool visible() const { return visible_ != 0; }
    [[nodiscard]] const platform::display::Surface* surface() const { return surface_.get(); }
    [[nodiscard]] const platform::display::Rect& sourceRect() const { return sourceRect_; }

  private:
    int32_t visible_ = 0;
    SurfacePtr surface_;
    platform::display::Rect sourceRect_{};
};

}  // namespace engine
