// Painting the key-launch menus' pictures: the night backdrop with its lacquer panel, the
// lacquered buttons (unlit in the backgrounds, lit as the button pictures), lettering, and the
// step into the key modes' master palette.
#pragma once

#include <filesystem>
#include <string_view>

#include "tools/assetgen/KeyModeNames.hpp"
#include "tools/assetgen/ShowScreensArt.hpp"

namespace assetgen::key_modes {

using show_screens::Colour;
using show_screens::CoveredPicture;
using show_screens::Lettering;
using show_screens::SpriteCanvas;

// The flat panel colour behind the advisor and his balloons: one entry of the master palette
// exactly, so opaque advisor pictures join the sub-menus without a seam.
[[nodiscard]] Colour PanelColour();

// The dark inside of the high-score table's rows and of the name panel's name box: the opaque
// letter strips take them as their cells' ground, so the letters join their boxes without a seam.
inline constexpr Colour kScoreRowInside{14, 14, 40};
inline constexpr Colour kNameBoxInside{8, 8, 24};

// Night sky with a glow low on the horizon and a few fixed stars over the whole canvas.
void PaintNight(SpriteCanvas& c, unsigned seed);
// A firework burst of `rays` rays in colour `c`.
void PaintBurst(SpriteCanvas& c, float cx, float cy, float radius, Colour colour, int rays);
// A button face of the canvas' area at (x, y) with its label: unlit dark lacquer with a dim
// rim, lit warm gold with a glow.
void PaintButton(SpriteCanvas& c, float x, float y, float w, float h, std::string_view label,
                 bool lit, Lettering& letters, int textHeight = 22);
// Writes a picture drawn over the show scene, whose colour table may become the display palette
// there: the master palette with the star sprites' inks in 124-126 and the show's clear colour in
// entry 127 (so stars keep their colours and the sky stays night), the picture in entries 128-255
// only.
[[nodiscard]] bool SaveShowScenePicture(const std::filesystem::path& programFolder,
                                        std::string_view file, const CoveredPicture& picture);
// The rhythm play's palette, carried by its first hit marker: the master palette with the
// show's clear colour in entry 127, and in entries 94-126 the colours of the pictures drawn over
// the play (the hit markers, the remaining-shells counter and its digits), 124-126 being the
// display's own, which the star sprites use. Those entries are the ones the play leaves alone:
// the palette lamps of the key games take 10-93 and a night scene's picture 127-255.
[[nodiscard]] platform::display::Palette PlayPalette();
// Writes a picture drawn over the rhythm play in the play palette's entries 94-126 only.
[[nodiscard]] bool SavePlayPicture(const std::filesystem::path& programFolder,
                                   std::string_view file, const CoveredPicture& picture);
// A sunken well with a gold rim (the preset and star grids, the score boxes).
void PaintWell(SpriteCanvas& c, float x0, float y0, float x1, float y1);
// The panel colour the advisor stands on, with a gold rule along its top.
void PaintAdvisorPanel(SpriteCanvas& c, float x0, float y0, float x1, float y1);
// Lettering centred on (cx, cy) with a dark rim.
void CentredText(SpriteCanvas& c, Lettering& letters, std::string_view utf8, float cx, float cy,
                 int height, Colour fill, std::string_view face = show_screens::kPGothic);
// Lettering with its top-left corner at (x, y), no rim.
void PlainText(SpriteCanvas& c, Lettering& letters, std::string_view utf8, float x, float y,
               int height, Colour fill, std::string_view face = show_screens::kPGothic);

// Writes the picture in the master palette (dithered unless `flat`) as `file` under the
// picture prefix of the program folder.
[[nodiscard]] bool SaveKeyPicture(const std::filesystem::path& programFolder, std::string_view file,
                                  const CoveredPicture& picture, bool flat = false);

// The lettering that failed, reported once per generator.
[[nodiscard]] bool LetteringOk(const Lettering& letters, const char* generator);

}  // namespace assetgen::key_modes
