// The control panel's pictures, painted in full colour before they share the panel's palette
// range (entries 10-123): boxes, buttons, digits and marks; the portraits of the result screen;
// the sky-level preview films.
#pragma once

#include <vector>

#include "tools/assetgen/ShowScreensArt.hpp"

namespace assetgen::show_screens::panel_art {

// The panel's colours.
inline constexpr Colour kLacquerTop{30, 34, 78};
inline constexpr Colour kLacquerBottom{10, 12, 34};
inline constexpr Colour kGold{232, 192, 92};
inline constexpr Colour kLightGold{255, 236, 160};
inline constexpr Colour kDarkGold{140, 100, 36};
inline constexpr Colour kInk{20, 16, 24};
inline constexpr Colour kPaper{250, 246, 232};
inline constexpr Colour kVermilion{206, 56, 40};
inline constexpr Colour kDeepVermilion{132, 28, 24};
inline constexpr Colour kIndigo{58, 78, 150};
inline constexpr Colour kDeepIndigo{24, 32, 80};
inline constexpr Colour kGrey{104, 104, 116};
inline constexpr Colour kDarkGrey{50, 50, 60};

// A lacquered box with a gold rim, filling the canvas.
void PaintBox(SpriteCanvas& c);

// Portrait n (0-6) on a 70 × 70 canvas.
[[nodiscard]] CoveredPicture PaintPortrait(int n);

// Preview film n (0-4): 15 frames of 81 × 51 side by side.
[[nodiscard]] CoveredPicture PaintPreviewFilm(int n);

}  // namespace assetgen::show_screens::panel_art
