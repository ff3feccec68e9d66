/*
 * Loads pictures by path and puts pictures and text on the engine's back buffer for the widgets.
 * The whole-picture draws pass the picture's own rectangle to the cell draws, so the tests for a
 * missing back buffer or an empty picture stand in one place. The back buffer is asked for at each
 * draw and never kept.
 */
#include "showscreens/keywidgets/WidgetPictures.hpp"

#include <cstdio>

#include "engine/core/EngineGlobals.hpp"
#include "engine/pictures/PictureLoading.hpp"
#include "engine/surfaces/Blits.hpp"
#include "engine/surfaces/KeyedSurface.hpp"

namespace showscreens {

namespace {
constexpr const char* kWidgetFace = "ＭＳ ゴシック";
constexpr platform::display::Rgb kWidgetTextColour{255, 0, 255};
}  // namespace

KeyPicture LoadPictureFile(const std::string& path, bool report) {
    KeyPicture p;
    const engine::CrateonApi crateon = engine::ResolveCrateon(engine::Values().crateon);
    if (report) {
        p.surface = engine::LoadKeyedSurface(crateon, engine::LoadReporter(), path, p.rect);
    } else {
        p.surface = engine::LoadSurfaceFromBmp(crateon, path, p.rect);
        // This loader is given no key, so index 0 is made transparent here.
        if (p.surface) p.surface->SetColorKey(0);
    }
    // A failed load must not leave a size behind, since callers compute positions and cells from
    // the rectangle.
    if (!p.surface) p.rect = {};
    return p;
}

std::string TwoDigits(int32_t number) {
    char text[16];
    // Two is the least width, not a limit: 7 gives "07" and 123 gives "123". Sixteen bytes hold
    // any int32 with its sign.
    std::snprintf(text, sizeof text, "%02d", static_cast<int>(number));
    return text;
}

void DrawCellKeyed(const KeyPicture& p, const platform::display::Rect& cell, int32_t x, int32_t y) {
    platform::display::Surface* back = engine::TheEngine().backBuffer();
    if (back == nullptr || !p) return;
    (void)engine::BltClippedToScreenKeyed(*back, x, y, *p.surface, cell);
}

void DrawCellOpaque(const KeyPicture& p, const platform::display::Rect& cell, int32_t x,
                    int32_t y) {
    platform::display::Surface* back = engine::TheEngine().backBuffer();
    if (back == nullptr || !p) return;
    (void)engine::BltClippedToScreen(*back, x, y, *p.surface, cell);
}

void DrawKeyed(const KeyPicture& p, int32_t x, int32_t y) { DrawCellKeyed(p, p.rect, x, y); }
void DrawOpaque(const KeyPicture& p, int32_t x, int32_t y) { DrawCellOpaque(p, p.rect, x, y); }

void DrawWidgetText(std::string_view utf8, int32_t x, int32_t y, int32_t height) {
    engine::Engine& e = engine::TheEngine();
    platform::display::Surface* back = e.backBuffer();
    if (back == nullptr) return;
    e.DrawText(*back, utf8, x, y, height, kWidgetFace, kWidgetTextColour);
}

}  // namespace showscreens
