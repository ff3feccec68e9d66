// Drawing helpers of the shell workshops' small pictures: a framed night-sky panel, the kraft
// shell ball, and saving a painted picture in the colours of "sys\Real.pal".
#pragma once

#include <filesystem>

#include "tools/assetgen/HubCanvas.hpp"
#include "tools/assetgen/HubScene.hpp"

namespace assetgen::workshop {

using hub::Canvas;
using hub::Colour;
using hub::Picture;
using hub::Rgb;

// Colours of the panels; the frame is a palette colour so that it stays one flat line.
inline const Colour kFrame = Rgb(40, 38, 44);
inline const Colour kSkyTop = Rgb(14, 18, 52);
inline const Colour kSkyBottom = Rgb(40, 34, 78);
inline const Colour kStarlight = Rgb(220, 224, 255);
inline const Colour kGoldLight = Rgb(255, 226, 128);

// Fills the canvas with a night sky (the same faint stars every run, from `seed`) inside a
// one-pixel frame of `frame`.
void SkyPanel(Canvas& c, unsigned seed, Colour frame = kFrame);
// A one-pixel frame round the canvas.
void Frame(Canvas& c, Colour frame);
// The kraft shell ball of radius r, lit from the upper left, with its fuse pointing along
// (dx, dy) (a unit vector; the fuse trails behind the ball).
void ShellBall(Canvas& c, float cx, float cy, float r, float dx, float dy);

// Writes the picture as an 8-bit BMP in the colours of "sys\Real.pal".
bool SavePicture(const std::filesystem::path& path, const Picture& picture);

}  // namespace assetgen::workshop
