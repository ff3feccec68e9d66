/*
 * Holds one cursor picture and its source rectangle, which Load fills and Draw blits at the mouse
 * position; visibility is kept apart, so loading a picture does not show it.
 */
#include "engine/surfaces/CursorSprite.hpp"

#include <string>

#include "engine/math/ReleaseObject.hpp"
#include "engine/settings/EngineSettings.hpp"
#include "engine/surfaces/Blits.hpp"
#include "engine/surfaces/KeyedSurface.hpp"

namespace engine {

void CursorSprite::Load(int32_t n, const CrateonApi& crateon, const settings::DataPaths& dataPaths,
                        SurfaceLoadReporter& reporter) {
    Release();
    std::string path = settings::LookupSettingString("fn2_MouseCursor" + std::to_string(n));
    if (n > 0) dataPaths.ApplyCdDir(path, settings::kCategoryKeyGameImages);
    surface_ = LoadKeyedSurface(crateon, reporter, path, sourceRect_);
}

void CursorSprite::Draw(platform::display::Surface& backBuffer, int32_t mouseX,
                        int32_t mouseY) const {
    // Show may be called before a picture is loaded; nothing is drawn until both are in place.
    if (visible_ == 0 || !surface_) return;
    BltClippedToScreenKeyed(backBuffer, mouseX, mouseY, *surface_, sourceRect_);
}

void CursorSprite::Release() { ReleaseComObject(surface_); }

}  // namespace engine
