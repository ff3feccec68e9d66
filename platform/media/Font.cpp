/*
 * Opens fonts through SDL_ttf on demand, measures text with them and stamps glyph pixels into an
 * 8-bit surface as one palette index. Measure and Draw both get their font from Impl::Get, which
 * checks the request and keeps what it opened. Draw measures first, so a bad font request or
 * refused text ends there with an error and leaves the target untouched. The library must be
 * running before a font is opened and may stop only after all of them are closed.
 */
#include "platform/media/Font.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "platform/core/Text.hpp"

namespace platform::gdi {
namespace {

// Closes the font when its FontPtr goes, which covers the early return in Get after a failed
// resize.
struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

// The glyph pixels belong to the SDL surface, so Draw keeps its SdlSurfacePtr until the copy is
// done.
struct SurfaceFreer {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFreer>;

constexpr int32_t kMaxHeight = 1024;
constexpr int32_t kBoldWeight = 600;

}  // namespace

struct TextRenderer::Impl {
    bool ttfReady = false;
    // (font file, cell height, bold) -> open font
    std::map<std::tuple<std::string, int32_t, bool>, FontPtr> fonts;

    // The font for the requested face and size, opened on first use; nullptr with `error` set
    // otherwise.
    TTF_Font* Get(const FontSpec& spec, FontError& error) {
        if (!ttfReady) {
            error = FontError::LibraryFailed;
            return nullptr;
        }
        // The upper bound also keeps the square taken below small: 1024 * 1024 is 1048576, well
        // inside int32_t.
        if (spec.height < 1 || spec.height > kMaxHeight) {
            error = FontError::BadHeight;
            return nullptr;
        }
        const auto file = FontFileForFace(spec.face);
        if (!file) {
            error = FontError::UnknownFace;
            return nullptr;
        }
        const bool bold = spec.weight >= kBoldWeight;
        // The key holds the file, not the face name, so two names for the same font share one
        // entry. Weights 600 and 900 share one too, as both just mean bold.
        auto key = std::make_tuple(file->string(), spec.height, bold);
        if (auto it = fonts.find(key); it != fonts.end()) return it->second.get();

        std::error_code ec;
        // With the error_code overload a failed query counts as a missing file instead of
        // throwing.
        if (!std::filesystem::is_regular_file(*file, ec)) {
            error = FontError::FontFileMissing;
            return nullptr;
        }
        FontPtr font(TTF_OpenFont(file->c_str(), spec.height));
        if (!font) {
            error = FontError::CannotOpen;
            return nullptr;
        }
        // The cell height (ascent + descent) must not exceed the height asked for; the point
        // size that gives exactly that height differs a little between fonts.
        const int cell = TTF_FontHeight(font.get());
        if (cell > spec.height) {
            // Scales the size by height / cell, rounded down. Asked for 16 with a cell of 18, it
            // gives 16 * 16 / 18 = 14. The lower bound of 1 keeps a tiny height from becoming size
            // 0.
            const int size = std::max(1, spec.height * spec.height / cell);
            if (TTF_SetFontSize(font.get(), size) != 0) {
                error = FontError::CannotOpen;
                return nullptr;
            }
        }
        TTF_SetFontHinting(font.get(), TTF_HINTING_MONO);
        TTF_SetFontStyle(font.get(), bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
        // Taken before the move empties `font`. The map owns the font from then on, and the
        // pointer stays good when later fonts are added.
        TTF_Font* raw = font.get();
        fonts.emplace(std::move(key), std::move(font));
        return raw;
    }
};

TextRenderer::TextRenderer() : impl_(std::make_unique<Impl>()) {
    // A failed start is not reported here; the first Get returns LibraryFailed instead.
    impl_->ttfReady = TTF_Init() == 0;  // SDL_ttf counts its users
}

TextRenderer::~TextRenderer() {
    // impl_ is destroyed after this body has run, so without the clear the fonts would be closed
    // after TTF_Quit.
    impl_->fonts.clear();
    if (impl_->ttfReady) TTF_Quit();
}

TextResult TextRenderer::Measure(std::string_view utf8, const FontSpec& spec) {
    TextResult result;
    TTF_Font* font = impl_->Get(spec, result.error);
    if (!font) return result;
    if (utf8.empty()) {
        result.extent = {0, TTF_FontHeight(font)};
        return result;
    }
    // A string_view need not end in a NUL, which SDL_ttf expects, hence the copy.
    const std::string text(utf8);
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) {
        result.error = FontError::LibraryFailed;
        return result;
    }
    result.extent = {w, h};
    return result;
}

TextResult TextRenderer::Draw(display::SurfaceView target, int32_t x, int32_t y,
                              std::string_view utf8, const FontSpec& spec, uint8_t index) {
    TextResult result = Measure(utf8, spec);
    // Empty text stops here with its extent, because SDL_ttf treats rendering a text of zero width
    // as an error.
    if (!result.ok() || utf8.empty()) return result;
    // Measure has just succeeded with the same spec, so this finds the stored font and cannot be
    // null.
    TTF_Font* font = impl_->Get(spec, result.error);
    const std::string text(utf8);
    // Solid rendering: an 8-bit surface whose index 0 is the background and any other index a
    // glyph pixel, with no blending.
    SdlSurfacePtr glyphs(TTF_RenderUTF8_Solid(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!glyphs || glyphs->format->BytesPerPixel != 1) {
        result.error = FontError::LibraryFailed;
        return result;
    }
    if (SDL_LockSurface(glyphs.get()) != 0) {
        result.error = FontError::LibraryFailed;
        return result;
    }
    const auto* src = static_cast<const uint8_t*>(glyphs->pixels);
    for (int row = 0; row < glyphs->h; ++row) {
        const int32_t ty = y + row;
        // Clipping is done per row and per pixel. With y = -3 the first three glyph rows are
        // skipped and the fourth lands on target row 0.
        if (ty < 0 || ty >= target.height()) continue;
        // Rows are pitch bytes apart, which can be more than the glyph width.
        const uint8_t* line = src + row * glyphs->pitch;
        uint8_t* out = target.row(ty);
        for (int col = 0; col < glyphs->w; ++col) {
            const int32_t tx = x + col;
            if (line[col] != 0 && tx >= 0 && tx < target.width()) out[tx] = index;
        }
    }
    SDL_UnlockSurface(glyphs.get());
    return result;
}

TextResult TextRenderer::DrawCp932(display::SurfaceView target, int32_t x, int32_t y,
                                   std::string_view cp932, const FontSpec& font, uint8_t index) {
    return Draw(target, x, y, text::ToUtf8(cp932), font, index);
}

}  // namespace platform::gdi
