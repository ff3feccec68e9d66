// Colour-keyed copy: every source pixel except the key index is written. Every keyed blit of the
// engine (scenery layers, lamp images, sprites, the blit queues) runs through this row copy, so
// it is written without branches on the pixels: blocks of pixels at a time, each destination byte
// chosen by a byte mask (the compiler turns it into a compare and a blend).
#include <cstddef>
#include <cstring>

#include "platform/media/Blit.hpp"

namespace platform::display {
namespace {

// N pixels at `at` of the row: a byte mask from comparing the source with the key picks, byte by
// byte, the destination (key) or the source (any other index).
using Bytes16 = uint8_t __attribute__((vector_size(16)));
using Bytes8 = uint8_t __attribute__((vector_size(8)));
using Bytes4 = uint8_t __attribute__((vector_size(4)));

template <typename Bytes>
inline Bytes Blended(const uint8_t* to, const uint8_t* from, uint8_t key) {
    Bytes source;
    Bytes target;
    std::memcpy(&source, from, sizeof source);
    std::memcpy(&target, to, sizeof target);
    const Bytes keep = reinterpret_cast<Bytes>(source == (Bytes{} + key));  // 0xFF on the key
    return (source & ~keep) | (target & keep);
}

// Whole blocks, the last one ending at the row's end and overlapping the one before it. The last
// block is blended from the row as it was, before any block is stored (reading back a block
// just stored in part would stall the processor), so the bytes both blocks cover get the same
// value twice; this needs destination and source apart.
template <typename Bytes>
inline void BlendRow(uint8_t* __restrict to, const uint8_t* __restrict from, int32_t width,
                     uint8_t key) {
    const int32_t last = width - static_cast<int32_t>(sizeof(Bytes));
    const Bytes tail = Blended<Bytes>(to + last, from + last, key);
    for (int32_t c = 0; c < last; c += static_cast<int32_t>(sizeof(Bytes))) {
        const Bytes block = Blended<Bytes>(to + c, from + c, key);
        std::memcpy(to + c, &block, sizeof block);
    }
    std::memcpy(to + last, &tail, sizeof tail);
}

// Pixels of one row, destination and source apart (no byte of one lies in the other): blocks of
// 16, 8 or 4 by the row's width, no pixel-by-pixel loop but for rows under 4 pixels.
inline void KeyedCopyApart(uint8_t* __restrict to, const uint8_t* __restrict from, int32_t width,
                           uint8_t key) {
    if (width >= 16) {
        BlendRow<Bytes16>(to, from, width, key);
    } else if (width >= 8) {
        BlendRow<Bytes8>(to, from, width, key);
    } else if (width >= 4) {
        BlendRow<Bytes4>(to, from, width, key);
    } else {
        for (int32_t c = 0; c < width; ++c) to[c] = from[c] == key ? to[c] : from[c];
    }
}

// The row loop itself, inlined into BlitKeyed (no call through the library's symbol table for
// every row of a small sprite).
inline void CopyRow(uint8_t* to, const uint8_t* from, int32_t width, uint8_t key) {
    if (width <= 0) return;
    if (to + width <= from || from + width <= to) {
        KeyedCopyApart(to, from, width, key);
    } else if (to > from) {
        // Overlapping within one row, destination to the right: from the end, as memmove does.
        for (int32_t c = width - 1; c >= 0; --c) to[c] = from[c] == key ? to[c] : from[c];
    } else {
        for (int32_t c = 0; c < width; ++c) to[c] = from[c] == key ? to[c] : from[c];
    }
}

}  // namespace

void KeyedCopyRow(uint8_t* to, const uint8_t* from, int32_t width, uint8_t key) {
    CopyRow(to, from, width, key);
}

BlitResult BlitKeyed(const SurfaceView& dst, int32_t x, int32_t y, const SurfaceView& src,
                     const Rect& srcRect, uint8_t key) {
    const Rect dstRect{x, y, x + srcRect.width(), y + srcRect.height()};
    if (!RectInside(srcRect, src.width(), src.height()) ||
        !RectInside(dstRect, dst.width(), dst.height())) {
        return BlitResult::InvalidRect;
    }
    const int32_t width = srcRect.width();
    const int32_t rows = srcRect.height();
    // Blits between different surfaces (nearly all of them) skip the overlap checks of each row.
    const uint8_t* srcFirst = src.row(srcRect.top) + srcRect.left;
    const uint8_t* srcEnd = src.row(srcRect.bottom - 1) + srcRect.right;
    uint8_t* dstFirst = dst.row(y) + x;
    const uint8_t* dstEnd = dst.row(y + rows - 1) + x + width;
    if (dstEnd <= srcFirst || srcEnd <= dstFirst) {
        for (int32_t r = 0; r < rows; ++r) {
            KeyedCopyApart(dstFirst + static_cast<ptrdiff_t>(r) * dst.pitch(),
                           srcFirst + static_cast<ptrdiff_t>(r) * src.pitch(), width, key);
        }
        return BlitResult::Ok;
    }
    const bool bottomUp = dst.pixels() == src.pixels() && y > srcRect.top;
    for (int32_t i = 0; i < rows; ++i) {
        const int32_t r = bottomUp ? rows - 1 - i : i;
        CopyRow(dst.row(y + r) + x, src.row(srcRect.top + r) + srcRect.left, width, key);
    }
    return BlitResult::Ok;
}

}  // namespace platform::display
