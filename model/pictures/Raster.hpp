// Raster operations on pictures: copy, AND, OR and XOR of one picture into another, and the
// flood fill. Indexed8 into Indexed8 works on the palette indices (as on an 8-bit screen); any
// picture into an RGB32 or ARGB32 target works on the colours (alpha kept opaque).
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>

namespace model {

enum class Rop { Copy, And, Or, Xor };

// Combines `src` (its `from` part, the whole picture when empty) into `dst` with its top-left at
// `at`, clipped to both pictures.
void RasterBlit(QImage& dst, QPoint at, const QImage& src, Rop op, QRect from = {});

// The colour of a pixel as the raster operations see it: 0xRRGGBB (indexed pictures through
// their colour table); 0 outside the picture.
[[nodiscard]] QRgb PixelRgb(const QImage& image, int x, int y);

// Fills the 4-connected area around (x, y) that has the seed pixel's value (its index in an
// Indexed8 picture, its colour otherwise) with `value` (an index, or a colour). With
// `onlyIfSeedIs` set, nothing happens unless the seed pixel has that colour.
void FloodFill(QImage& image, int x, int y, uint32_t value);
void FloodFillIfSeed(QImage& image, int x, int y, QRgb seedColour, uint32_t value);
// FloodFillIfSeed from each of the picture's four corners: the background of that colour around
// a picture becomes `value`.
void FloodCornersIfSeed(QImage& image, QRgb seedColour, uint32_t value);

// An RGB32 copy of any picture.
[[nodiscard]] QImage To24Bit(const QImage& picture);

}  // namespace model
