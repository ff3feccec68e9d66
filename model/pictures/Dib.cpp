/*
 * Parses bitmap bytes into a Dib, turns a Dib into a QImage, and encodes a QImage as an 8-bit
 * bitmap file. ParseDib and ParseBmpImage share ParseHeader, which validates sizes and format
 * before any pixel memory is taken. Packed pictures take a detour through the platform's decoder
 * and come back as plain rows, so DibToImage handles only uncompressed data. Row order stays as
 * stored in the Dib, with topDown telling DibToImage which end to start from.
 */
#include "model/pictures/Dib.hpp"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/core/BinIo.hpp"
#include "platform/media/Bmp.hpp"

namespace model {
namespace binio = platform::binio;

uint32_t DibColourCount(uint16_t bitCount, uint32_t colorsUsed) {
    // A deeper picture may carry a colour table too, but it is not read; ParseBmpImage steps over
    // it by means of the pixel offset.
    if (bitCount > 8) return 0;
    return colorsUsed != 0 ? colorsUsed : (1u << bitCount);
}

namespace {

constexpr size_t kInfoHeaderSize = 40;
constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiRle8 = 1;

// Reads the header and colour table; the pixels are taken by the caller.
std::optional<Dib> ParseHeader(binio::Reader& in) {
    Dib dib;
    if (in.U32("header size") != kInfoHeaderSize) return std::nullopt;
    dib.width = in.I32();
    const int32_t height = in.I32();
    (void)in.U16();  // planes
    dib.bitCount = in.U16();
    dib.compression = in.U32();
    (void)in.Skip(12);  // image size, resolution
    dib.colorsUsed = in.U32();
    (void)in.U32();  // colours important
    // One ok() test covers the whole run of reads above. INT32_MIN is refused because its absolute
    // value does not fit in an int32_t.
    if (!in.ok() || dib.width <= 0 || height == 0 || height == INT32_MIN) return std::nullopt;
    // Bounds the later arithmetic: the largest 32-bit picture has rows of 65,536 bytes and takes 1
    // GiB, so rowLength() cannot overflow.
    if (dib.width > 16384 || std::abs(height) > 16384) return std::nullopt;
    if (dib.compression != kBiRgb && dib.compression != kBiRle8) return std::nullopt;
    // This packing is defined for 8-bit pixels only.
    if (dib.compression == kBiRle8 && dib.bitCount != 8) return std::nullopt;
    switch (dib.bitCount) {
        case 1:
        case 4:
        case 8:
        case 24:
        case 32:
            break;
        default:
            return std::nullopt;
    }
    // A negative height marks rows stored from the top down; the sign moves into topDown and the
    // height becomes positive.
    dib.topDown = height < 0;
    dib.height = std::abs(height);
    const uint32_t colours = DibColourCount(dib.bitCount, dib.colorsUsed);
    // Checks the count and the remaining bytes before reserving, so a false count in the header
    // cannot cause a large allocation.
    if (colours > 256 || !in.Need(colours, 4, "colour table")) return std::nullopt;
    dib.colours.reserve(colours);
    for (uint32_t i = 0; i < colours; ++i) {
        // Separate declarations fix the reading order as blue, green, red. As arguments of one
        // qRgb call the reads could happen in any order.
        const uint8_t b = in.U8(), g = in.U8(), r = in.U8();
        (void)in.U8();
        dib.colours.push_back(qRgb(r, g, b));
    }
    return dib;
}

// A run-length packed 8-bit picture, unpacked by the platform's decoder into plain bottom-up rows.
std::optional<Dib> UnpackRle8(std::span<const uint8_t> file, Dib dib) {
    const platform::gdi::BmpResult<platform::gdi::Bitmap8> picture =
        platform::gdi::DecodeBmp8(file);
    // The copy below uses the header's size to walk the decoder's pixels, so the two sizes must
    // agree.
    if (!picture || picture.value.width != dib.width || picture.value.height != dib.height) {
        return std::nullopt;
    }
    // The Dib now describes plain pixels, and both fields must match the rows written below; the
    // colour table from ParseHeader stays.
    dib.compression = kBiRgb;
    dib.topDown = false;
    const auto width = static_cast<size_t>(dib.width);
    const auto rowLength = static_cast<size_t>(dib.rowLength());
    // Rows are padded to a multiple of four bytes, here with zeros: a width of 5 gives (40 + 31) /
    // 32 * 4 = 8 bytes.
    dib.pixels.assign(rowLength * static_cast<size_t>(dib.height), 0);
    for (int32_t y = 0; y < dib.height; ++y) {
        const uint8_t* src = picture.value.pixels.data() + static_cast<size_t>(y) * width;
        // The decoder's rows start at the top and the Dib's at the bottom, so in a picture 10 high
        // row 0 goes to row 9.
        const size_t fileRow = static_cast<size_t>(dib.height - 1 - y);
        std::copy(src, src + width,
                  dib.pixels.begin() + static_cast<std::ptrdiff_t>(fileRow * rowLength));
    }
    return dib;
}

bool TakePixels(binio::Reader& in, Dib& dib) {
    const size_t length = static_cast<size_t>(dib.rowLength()) * static_cast<size_t>(dib.height);
    // Tests the length before Bytes allocates for it.
    if (!in.Need(length, "pixels")) return false;
    dib.pixels = in.Bytes(length);
    return in.ok();
}

}  // namespace

std::optional<Dib> ParseDib(std::span<const uint8_t> bytes) {
    binio::Reader in(bytes);
    std::optional<Dib> dib = ParseHeader(in);
    // Packed pixels need the file header's offset and length; only whole files may be packed.
    if (!dib || dib->compression != kBiRgb || !TakePixels(in, *dib)) return std::nullopt;
    return dib;
}

std::optional<Dib> ParseBmpImage(std::span<const uint8_t> file) {
    binio::Reader in(file);
    if (in.U8() != 'B' || in.U8() != 'M') return std::nullopt;
    (void)in.U32();  // file size
    (void)in.U32();  // reserved
    const uint32_t offset = in.U32();
    if (!in.ok()) return std::nullopt;
    std::optional<Dib> dib = ParseHeader(in);
    if (!dib) return std::nullopt;
    // The decoder gets the whole file, not the rest of the reader, because it parses the headers
    // itself.
    if (dib->compression == kBiRle8) return UnpackRle8(file, std::move(*dib));
    // For an 8-bit picture with 256 colours this is 54 + 1024 = 1078. An offset of 1078 skips
    // nothing, 1100 skips 22 bytes, and one inside the table or past the end of the file is
    // ignored.
    const size_t tableEnd = in.offset();
    // Pixels start at the header's offset when it lies after the table, else right after it.
    if (offset >= tableEnd && offset <= file.size()) (void)in.Skip(offset - tableEnd);
    if (!TakePixels(in, *dib)) return std::nullopt;
    return dib;
}

QImage DibToImage(const Dib& dib) {
    const bool indexed = dib.bitCount <= 8;
    QImage image(dib.width, dib.height, indexed ? QImage::Format_Indexed8 : QImage::Format_RGB32);
    if (image.isNull()) return image;
    if (indexed) {
        QList<QRgb> table(dib.colours.begin(), dib.colours.end());
        // A Dib without colours has each index set to 0 below, so entry 0 must exist.
        if (table.isEmpty()) table.push_back(qRgb(0, 0, 0));
        image.setColorTable(table);
    }
    const int32_t rowLength = dib.rowLength();
    const int32_t colourCount = static_cast<int32_t>(dib.colours.size());
    for (int32_t y = 0; y < dib.height; ++y) {
        // Image rows run from the top; a bottom-up picture 10 high takes image row 0 from stored
        // row 9.
        const int32_t fileRow = dib.topDown ? y : dib.height - 1 - y;
        const uint8_t* src = dib.pixels.data() + static_cast<size_t>(fileRow) * rowLength;
        uchar* dst = image.scanLine(y);
        for (int32_t x = 0; x < dib.width; ++x) {
            if (indexed) {
                int32_t index = 0;
                if (dib.bitCount == 8) {
                    index = src[x];
                } else if (dib.bitCount == 4) {
                    // Two pixels share a byte, the left one in the high half: 0x3A gives index 3,
                    // then 10.
                    index = (x & 1) ? (src[x / 2] & 0x0F) : (src[x / 2] >> 4);
                } else {
                    // Eight pixels share a byte, the leftmost in the highest bit: x = 10 reads bit
                    // 5 of byte 1.
                    index = (src[x / 8] >> (7 - (x & 7))) & 1;
                }
                // An index beyond the table shows its first colour.
                dst[x] = static_cast<uchar>(index < colourCount ? index : 0);
            } else {
                const int32_t step = dib.bitCount / 8;
                // Stored as blue, green, red; the fourth byte of a 32-bit pixel is ignored.
                const uint8_t* p = src + x * step;
                reinterpret_cast<QRgb*>(dst)[x] = qRgb(p[2], p[1], p[0]);
            }
        }
    }
    return image;
}

std::vector<uint8_t> EncodeBmp8(const QImage& picture, const QList<QRgb>& palette) {
    QImage image = picture;
    if (image.format() != QImage::Format_Indexed8) {
        // Without a palette Qt chooses the colour table itself. The flags ask for nearest colours
        // instead of dither patterns.
        image = palette.isEmpty() ? picture.convertToFormat(QImage::Format_Indexed8,
                                                            Qt::ThresholdDither | Qt::AvoidDither)
                                  : picture.convertToFormat(QImage::Format_Indexed8, palette,
                                                            Qt::ThresholdDither | Qt::AvoidDither);
    }
    // Written by the platform's BMP writer with a full 256-entry table (missing entries black).
    platform::gdi::Bitmap8 bitmap;
    bitmap.width = image.width();
    bitmap.height = image.height();
    bitmap.colours = 256;
    const QList<QRgb> table = image.colorTable();
    for (int i = 0; i < table.size() && i < 256; ++i) {
        bitmap.palette[static_cast<size_t>(i)] = {static_cast<uint8_t>(qRed(table[i])),
                                                  static_cast<uint8_t>(qGreen(table[i])),
                                                  static_cast<uint8_t>(qBlue(table[i]))};
    }
    bitmap.pixels.reserve(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height));
    // Copied row by row because QImage pads its scan lines to four bytes, while the bitmap's
    // pixels are packed: a width of 5 takes 5 of every 8 bytes.
    for (int32_t y = 0; y < bitmap.height; ++y) {
        const uchar* row = image.constScanLine(y);
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + bitmap.width);
    }
    auto bytes = platform::gdi::EncodeBmp8(bitmap);
    // An encoder failure gives an empty vector, so a caller must test for that before writing a
    // file.
    return bytes ? std::move(*bytes) : std::vector<uint8_t>{};
}

}  // namespace model
