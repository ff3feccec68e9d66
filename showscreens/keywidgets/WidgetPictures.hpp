// Picture helpers of the key-mode widgets on top of the key modes' picture loading: pictures by a
// built file name (with or without a fallback), and the keyed, opaque and cell blits onto the
// back buffer (nothing is drawn while no display exists).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/media/Surface.hpp"
#include "showscreens/keybase/KeyPictures.hpp"

namespace showscreens {

// The picture file `path` (Shift-JIS, Windows style), keyed on index 0; empty when it does not
// load, and then reported (the engine ends with the file message) when `report` is set.
[[nodiscard]] KeyPicture LoadPictureFile(const std::string& path, bool report);

// `number` with `digits` digits and leading zeros ("%02d").
[[nodiscard]] std::string TwoDigits(int32_t number);

void DrawKeyed(const KeyPicture& p, int32_t x, int32_t y);
void DrawOpaque(const KeyPicture& p, int32_t x, int32_t y);
void DrawCellKeyed(const KeyPicture& p, const platform::display::Rect& cell, int32_t x, int32_t y);
void DrawCellOpaque(const KeyPicture& p, const platform::display::Rect& cell, int32_t x, int32_t y);

// Text on the back buffer in the widgets' face "ＭＳ ゴシック" and colour (255, 0, 255).
void DrawWidgetText(std::string_view utf8, int32_t x, int32_t y, int32_t height);

}  // namespace showscreens
