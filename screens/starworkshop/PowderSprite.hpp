// The dropper that follows the mouse while a powder is carried: a drag sprite of the picture
// "DATA\BMP\Star\spo_" + colour letter + ".bmp", the mouse cursor hidden meanwhile. The dropper's
// tip lies 15 pixels left of and 15 pixels below the sprite's centre, which is the cursor.
#pragma once

#include <QImage>
#include <QPoint>
#include <cstdint>

namespace screens {

class TPowderBox;

// From the cursor to the dropper's tip, pixels.
inline constexpr QPoint kDropperTip{-15, 15};

// The dropper picture of a colour; a missing picture gives an empty (fully transparent) one, so
// the powder is carried all the same.
[[nodiscard]] QImage PowderCursorPicture(int32_t colour);

// Brings the sprite in step with what `box` carries (null: nothing): the dropper of the carried
// colour at the cursor while something is carried, no sprite and the normal cursor otherwise.
// bMouseCaptured follows the sprite.
void SyncPowderSprite(const TPowderBox* box);

}  // namespace screens
