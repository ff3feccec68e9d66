/*
 * Combines pictures pixel by pixel and flood-fills areas of them, working on palette indices when
 * the target is Indexed8 and on 0xRRGGBB colours otherwise. The blit clips first, then brings both
 * pictures to formats it can combine, then runs over the rows. The fill marks its progress in the
 * picture itself, since a filled pixel no longer matches. Alpha is masked off before values are
 * compared or combined and written back as 0xFF. Blit and fill may replace a target of another
 * format with an RGB32 one.
 */
#include "model/pictures/Raster.hpp"

#include <QPoint>
#include <vector>

namespace model {
namespace {

constexpr QRgb kRgbMask = 0x00FFFFFF;

uint32_t Combine(uint32_t d, uint32_t s, Rop op) {
    switch (op) {
        case Rop::Copy:
            return s;
        case Rop::And:
            return d & s;
        case Rop::Or:
            return d | s;
        case Rop::Xor:
            return d ^ s;
    }
    return s;
}

// The formats whose rows can be read and written directly as QRgb words.
bool IsRgb(const QImage& image) {
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
}

// The pixel value of a picture as stored: an index, or a colour without alpha.
uint32_t RawValue(const QImage& image, int x, int y) {
    if (image.format() == QImage::Format_Indexed8) return image.constScanLine(y)[x];
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] & kRgbMask;
}

}  // namespace

QImage To24Bit(const QImage& picture) {
    if (picture.isNull()) return picture;
    return picture.convertToFormat(QImage::Format_RGB32);
}

// Outside pixels give the same 0 as black ones, so a caller that must tell them apart has to check
// the position itself.
QRgb PixelRgb(const QImage& image, int x, int y) {
    if (image.isNull() || !image.valid(x, y)) return 0;
    return image.pixel(x, y) & kRgbMask;
}

void RasterBlit(QImage& dst, QPoint at, const QImage& source, Rop op, QRect from) {
    if (dst.isNull() || source.isNull()) return;
    if (from.isEmpty()) from = source.rect();
    from &= source.rect();
    // Clip the destination rect and shift the source rect with it.
    QRect to(at, from.size());
    // With `at` (-3, 0) and a 10 pixel wide source, the clipped rect starts at 0 and is 7 wide,
    // and `from` moves 3 to the right.
    const QRect clipped = to & dst.rect();
    if (clipped.isEmpty()) return;
    from = QRect(from.topLeft() + (clipped.topLeft() - to.topLeft()), clipped.size());

    const bool indexedPair =
        dst.format() == QImage::Format_Indexed8 && source.format() == QImage::Format_Indexed8;
    // The row loops need bytes or QRgb words, so a target in another format is converted and the
    // caller's image changes format.
    if (!indexedPair && !IsRgb(dst)) {
        if (dst.format() != QImage::Format_Indexed8)
            dst = dst.convertToFormat(QImage::Format_RGB32);
    }
    // Shares the pixels until dst is written, which detaches dst; a source that is the target
    // itself is thus still read as it was.
    QImage src = source;
    // Colours become indices of the target's own table, undithered. Two Indexed8 pictures skip
    // this: index 5 is used as 5 even if their tables differ.
    if (dst.format() == QImage::Format_Indexed8 && src.format() != QImage::Format_Indexed8) {
        src = source.convertToFormat(QImage::Format_Indexed8, dst.colorTable(),
                                     Qt::ThresholdDither | Qt::AvoidDither);
    }
    const bool indexed = dst.format() == QImage::Format_Indexed8;
    const QList<QRgb> table =
        src.format() == QImage::Format_Indexed8 ? src.colorTable() : QList<QRgb>();
    for (int y = 0; y < clipped.height(); ++y) {
        const int sy = from.top() + y;
        const int dy = clipped.top() + y;
        if (indexed) {
            uchar* d = dst.scanLine(dy) + clipped.left();
            const uchar* s = src.constScanLine(sy) + from.left();
            for (int x = 0; x < clipped.width(); ++x) {
                d[x] = static_cast<uchar>(Combine(d[x], s[x], op));
            }
        } else {
            QRgb* d = reinterpret_cast<QRgb*>(dst.scanLine(dy)) + clipped.left();
            for (int x = 0; x < clipped.width(); ++x) {
                uint32_t s = 0;
                if (src.format() == QImage::Format_Indexed8) {
                    const uchar index = src.constScanLine(sy)[from.left() + x];
                    // An index past the end of the colour table counts as black.
                    s = index < table.size() ? (table[index] & kRgbMask) : 0;
                } else if (IsRgb(src)) {
                    s = reinterpret_cast<const QRgb*>(src.constScanLine(sy))[from.left() + x] &
                        kRgbMask;
                } else {
                    s = src.pixel(from.left() + x, sy) & kRgbMask;
                }
                // White XOR 0x112233 gives 0xEEDDCC, stored as 0xFFEEDDCC.
                d[x] = 0xFF000000u | (Combine(d[x] & kRgbMask, s, op) & kRgbMask);
            }
        }
    }
}

void FloodFill(QImage& image, int x, int y, uint32_t value) {
    if (image.isNull() || !image.valid(x, y)) return;
    if (image.format() != QImage::Format_Indexed8 && !IsRgb(image)) {
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    const bool indexed = image.format() == QImage::Format_Indexed8;
    const uint32_t target = RawValue(image, x, y);
    const uint32_t fill = indexed ? (value & 0xFF) : (value & kRgbMask);
    // Without this, filled pixels would still match and neighbouring rows would keep pushing each
    // other without end.
    if (target == fill) return;
    auto set = [&](int px, int py) {
        if (indexed) {
            image.scanLine(py)[px] = static_cast<uchar>(fill);
        } else {
            reinterpret_cast<QRgb*>(image.scanLine(py))[px] = 0xFF000000u | fill;
        }
    };
    // Scanline fill with an explicit stack: no recursion however large the area.
    std::vector<QPoint> stack{QPoint(x, y)};
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        // Another run may have filled this seed since it was pushed.
        if (RawValue(image, p.x(), p.y()) != target) continue;
        int left = p.x();
        while (left > 0 && RawValue(image, left - 1, p.y()) == target) --left;
        int right = p.x();
        while (right + 1 < image.width() && RawValue(image, right + 1, p.y()) == target) ++right;
        for (int px = left; px <= right; ++px) set(px, p.y());
        // Pushes one seed for each matching run directly above or below: if the run covers 2 to 6
        // and pixels 2, 3 and 5 match, it pushes 2 and 5. Parts beyond the run's ends are found
        // when the seed is widened.
        for (const int ny : {p.y() - 1, p.y() + 1}) {
            if (ny < 0 || ny >= image.height()) continue;
            bool inRun = false;
            for (int px = left; px <= right; ++px) {
                const bool match = RawValue(image, px, ny) == target;
                if (match && !inRun) stack.emplace_back(px, ny);
                inRun = match;
            }
        }
    }
}

// The seed is compared by colour even in an Indexed8 picture, while `value` is then an index.
void FloodFillIfSeed(QImage& image, int x, int y, QRgb seedColour, uint32_t value) {
    if (PixelRgb(image, x, y) != (seedColour & kRgbMask)) return;
    FloodFill(image, x, y, value);
}

void FloodCornersIfSeed(QImage& image, QRgb seedColour, uint32_t value) {
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    // Corners are tested one after another, so one already reached by an earlier fill is tested
    // with its new colour.
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
        FloodFillIfSeed(image, corner.x(), corner.y(), seedColour, value);
    }
}

}  // namespace model
