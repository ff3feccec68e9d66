// The event scenes' pictures, painted in full colour before each group takes its palette range:
// the story panels (entries 112-126), the ending (the whole palette), the demo (80-126), the staff
// roll (118-126) and the maker's end logo (10-111).
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/ShowScreensArt.hpp"

namespace assetgen::show_screens::event_art {

struct Painted {
    std::string key;  // the settings key of the picture
    CoveredPicture picture;
    bool dither = false;
};

[[nodiscard]] std::vector<Painted> PaintEnding(Lettering& letters);
[[nodiscard]] std::vector<Painted> PaintDemo(Lettering& letters);

// The master's mouth on his portrait (the portrait's own coordinates), shared by the portrait and
// the mouth cells drawn over it.
inline constexpr float kMouthX = 72;
inline constexpr float kMouthY = 104;

}  // namespace assetgen::show_screens::event_art
