/*
 * Loads a picture from the program's folder and copies parts of it into the window at unchanged
 * coordinates. A failed load is printed to stderr and comes back as nullopt, which CopyFromPicture
 * accepts, so the drawing steps need no test of their own.
 */
#include "opening/OpeningPictures.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/core/Fs.hpp"
#include "platform/media/Blit.hpp"

namespace opening {

namespace display = platform::display;
namespace gdi = platform::gdi;

std::optional<gdi::Bitmap8> LoadOpeningPicture(std::string_view name) {
    const std::string relative = "Opening\\" + std::string(name) + ".bmp";
    const auto path = platform::fs::Resolve(relative, platform::fs::ProgramFolder());
    gdi::BmpResult<gdi::Bitmap8> loaded = gdi::LoadBmp8(path);
    if (!loaded) {
        std::fprintf(stderr, "lumivar: opening picture %s: %s\n", path.string().c_str(),
                     std::string(gdi::BmpErrorText(loaded.error)).c_str());
        return std::nullopt;
    }
    return std::move(loaded.value);
}

namespace {

display::Rect Intersect(const display::Rect& a, const display::Rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

}  // namespace

void CopyFromPicture(const display::SurfaceView& window, std::optional<gdi::Bitmap8>& picture,
                     const display::Rect& area) {
    if (!picture) return;
    const display::SurfaceView source = picture->view();
    // Clips to both surfaces: rows 239 to 241 on a 240-row picture leave row 239 alone. Areas that
    // do not meet leave no positive width or height, so the empty test must come before the copy.
    const display::Rect part = Intersect(Intersect(area, source.bounds()), window.bounds());
    if (part.empty()) return;
    display::BlitCopy(window, part.left, part.top, source, part);
}

void PaintBlack(const display::SurfaceView& window, const display::Rect& area) {
    display::FillRect(window, area, 0);
}

}  // namespace opening
