// Painting the pictures of the engine's own screens (control panel, event scenes, transition
// films): a supersampled full-colour canvas that also keeps how much of each pixel is covered,
// lettering in any of the four IPA faces, and the step into 8-bit: a palette built for a range of
// entries from the pictures that share it, and each picture put into that range (uncovered
// pixels become index 0, the colour key).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/media/Surface.hpp"
#include "tools/assetgen/HubCanvas.hpp"

namespace assetgen::show_screens {

using hub::Colour;
using hub::Mask;
using hub::Point;
using hub::Rgb;

// Colour and coverage per pixel, rows top-down; colour is not premultiplied.
struct CoveredPicture {
    int width = 0, height = 0;
    std::vector<Colour> colour;
    std::vector<float> cover;  // 0-1
};

// A canvas that also keeps how much of each pixel its shapes cover.
class SpriteCanvas : public hub::Canvas {
  public:
    SpriteCanvas(int width, int height);

    // A rectangle with rounded corners of radius r.
    void RoundRect(float x0, float y0, float x1, float y1, float r, Colour c, float alpha = 1);
    // Lettering with a one-pixel dark rim around it, for text over busy pictures.
    void OutlinedStamp(const Mask& mask, float x, float y, Colour fill, Colour rim,
                       float rimWidth = 1);

    // The picture with its coverage (in place of the plain canvas' picture).
    [[nodiscard]] CoveredPicture Resolve() const;
};

// Lettering at the canvas' sample resolution in one of the engine's four faces.
class Lettering {
  public:
    [[nodiscard]] Mask Text(std::string_view utf8, int height, std::string_view face, int weight) {
        return letters_.InFace(utf8, height, face, weight);
    }
    [[nodiscard]] bool ok() const { return letters_.ok(); }

  private:
    hub::Lettering letters_;
};

inline constexpr std::string_view kGothic = "ＭＳ ゴシック";
inline constexpr std::string_view kPGothic = "ＭＳ Ｐゴシック";
inline constexpr std::string_view kMincho = "ＭＳ 明朝";
inline constexpr std::string_view kPMincho = "ＭＳ Ｐ明朝";

[[nodiscard]] inline float Width(const Mask& m) { return hub::MaskWidth(m); }
[[nodiscard]] inline float Height(const Mask& m) { return hub::MaskHeight(m); }

// `count` colours that stand for every covered pixel of the pictures (median cut).
[[nodiscard]] std::vector<platform::display::Rgb> BuildColours(
    const std::vector<const CoveredPicture*>& pictures, int count);

// `colours` written into entries first, first + 1, ... of `palette`.
void PlaceColours(platform::display::Palette& palette, int first,
                  const std::vector<platform::display::Rgb>& colours);

// The picture in entries first .. first + count - 1 of `palette`; pixels covered less than half
// become 0. With `dither` the rounding error is spread to the neighbours (serpentine).
[[nodiscard]] std::vector<uint8_t> ToEntries(const CoveredPicture& picture,
                                             const platform::display::Palette& palette, int first,
                                             int count, bool dither);

// Writes an 8-bit picture with the palette as its colour table; prints why when it cannot.
[[nodiscard]] bool SavePicture(const std::filesystem::path& file, int width, int height,
                               const std::vector<uint8_t>& pixels,
                               const platform::display::Palette& palette);

// The engine's interface colours 1-9 over black, for the palettes that replace the whole display
// palette, so the engine's text and cursor keep their colours.
[[nodiscard]] platform::display::Palette InterfacePalette();

}  // namespace assetgen::show_screens
