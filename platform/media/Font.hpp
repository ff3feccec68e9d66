// Text drawn onto 8-bit surfaces with the named fonts the game asks for, without anti-aliasing:
// every pixel a glyph covers takes one palette index, every other pixel is left as it was.
//
// Face names: "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝", "ＭＳ Ｐ明朝" (UTF-8 or CP932, with
// or without the blank, full-width or ASCII letters; also "MS Gothic", "MS PGothic", "MS Mincho",
// "MS PMincho") are the IPA fonts of the same kind. Any other face, or a font file that is not
// installed, is an error result.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/media/Surface.hpp"

namespace platform::gdi {

enum class FontError {
    None,
    UnknownFace,      // no font is known under that name
    FontFileMissing,  // the face is known but its font file is not installed
    CannotOpen,       // the font library refused the file or the size
    BadHeight,        // height below 1 or above 1024 pixels
    LibraryFailed,    // the font library could not start, or refused the text
};

struct FontSpec {
    std::string_view face;  // UTF-8 or CP932
    int32_t height = 16;    // character cell height in pixels (ascent + descent)
    int32_t weight = 400;   // 100..900; 600 and above is drawn bold
};

struct TextExtent {
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const TextExtent&, const TextExtent&) = default;
};

struct TextResult {
    TextExtent extent;
    FontError error = FontError::None;
    [[nodiscard]] bool ok() const { return error == FontError::None; }
};

// The font file for a face name, whether or not it is installed; nullopt for an unknown face.
[[nodiscard]] std::optional<std::filesystem::path> FontFileForFace(std::string_view face);

// The palette entry nearest to `colour` (squared RGB distance; the lowest index wins ties).
[[nodiscard]] uint8_t NearestPaletteIndex(const display::Palette& palette, display::Rgb colour);

// Owns the font library for its lifetime and keeps every font it opened (by file, height and
// weight) until it is destroyed. Not thread-safe; use it on the thread that draws.
class TextRenderer {
  public:
    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Width and height of the text's cell box; an empty text is 0 wide and one cell high.
    [[nodiscard]] TextResult Measure(std::string_view utf8, const FontSpec& font);

    // Draws the text with its cell's top-left corner at (x, y), clipped to the target, in palette
    // index `index`. Returns the text's extent (as Measure), also when clipped.
    TextResult Draw(display::SurfaceView target, int32_t x, int32_t y, std::string_view utf8,
                    const FontSpec& font, uint8_t index);
    TextResult DrawCp932(display::SurfaceView target, int32_t x, int32_t y, std::string_view cp932,
                         const FontSpec& font, uint8_t index);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::gdi
