// A parts picture shown on a control's own face: the background around the drawing, the colour
// of its top-left corner wherever it joins a corner, becomes transparent, so the face shows
// through instead of a box of the picture's background.
#pragma once

#include <QIcon>
#include <QImage>

namespace screens {

[[nodiscard]] QImage KeyCorners(const QImage& picture);

// The picture as a button's glyph, its background keyed out; no icon for a picture that did not
// load.
[[nodiscard]] QIcon GlyphIcon(const QImage& picture);

}  // namespace screens
