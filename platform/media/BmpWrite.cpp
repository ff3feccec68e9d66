/*
 * Builds BMP files in memory from 8-bit or 24-bit pictures, and saves 8-bit ones to disk. An
 * encoder first checks the picture's size against its pixel buffer and returns nullopt on a
 * mismatch. It then makes the pixel bytes, because the headers written before them must state
 * their length. The output order is headers, colour table (8-bit only), pixel data, and offBits
 * has to agree with it.
 */
#include <algorithm>

#include "platform/core/BinIo.hpp"
#include "platform/core/Fs.hpp"
#include "platform/media/Bmp.hpp"
#include "platform/media/BmpFormat.hpp"

namespace platform::gdi {
namespace {

using namespace bmpformat;

// The limits are the ones the reader applies, so a picture accepted here also passes the reader's
// size check.
bool SizeOk(int32_t width, int32_t height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           int64_t{width} * height <= kMaxPixels;
}

// File header and 40-byte info header; the resolution fields and biClrImportant are 0.
void WriteHeaders(binio::Writer& out, uint32_t offBits, uint32_t bitsSize, int32_t width,
                  int32_t height, uint16_t bitCount, uint32_t compression, uint32_t sizeImage,
                  uint32_t clrUsed) {
    out.U8('B');
    out.U8('M');
    out.U32(offBits + bitsSize);  // bfSize
    out.U16(0);
    out.U16(0);
    out.U32(offBits);
    out.U32(kInfoHeaderSize);
    out.I32(width);
    // A negative height marks rows stored top-down.
    out.I32(height);
    out.U16(1);  // planes
    out.U16(bitCount);
    out.U32(compression);
    out.U32(sizeImage);
    out.I32(0);  // pixels per metre, x and y
    out.I32(0);
    out.U32(clrUsed);
    out.U32(0);  // important colours: all
}

}  // namespace

// The colour count must be 1 to 256; it sets how many palette entries are written.
std::optional<std::vector<uint8_t>> EncodeBmp8(const Bitmap8& bitmap, BmpWriteOptions options) {
    if (!SizeOk(bitmap.width, bitmap.height) || bitmap.colours < 1 || bitmap.colours > 256 ||
        bitmap.pixels.size() !=
            static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height))
        return std::nullopt;

    const bool topDown = options.rowOrder == BmpRowOrder::TopDown;
    // SizeOk has made the height positive, so the negation cannot overflow.
    const int32_t heightField = topDown ? -bitmap.height : bitmap.height;
    const auto colours = static_cast<uint32_t>(bitmap.colours);
    // With 16 colours this is 14 + 40 + 64 = 118.
    const uint32_t offBits = kFileHeaderSize + kInfoHeaderSize + 4 * colours;
    // A full table is written as 0, which readers take as 256 entries at this depth.
    const uint32_t clrUsed = colours == 256 ? 0 : colours;

    std::vector<uint8_t> bits;
    uint32_t compression = kBiRgb;
    uint32_t sizeImage = 0;  // may be 0 for uncompressed pictures
    if (options.compression == BmpCompression::Rle8) {
        bits = EncodeRle8(bitmap.pixels, bitmap.width, bitmap.height, topDown);
        compression = kBiRle8;
        // Packed data has no length that follows from the width and height, so the header must
        // state it.
        sizeImage = static_cast<uint32_t>(bits.size());
    } else {
        const size_t stride = RowStride(bitmap.width, 8);
        const auto w = static_cast<size_t>(bitmap.width);
        // Filling with zeros first also sets the padding at the end of each row; the copy below
        // touches only w bytes per row.
        bits.assign(stride * static_cast<size_t>(bitmap.height), 0);
        for (int32_t row = 0; row < bitmap.height; ++row) {
            // With 3 rows bottom-up, picture row 0 goes to file row 2.
            const int32_t fileRow = topDown ? row : bitmap.height - 1 - row;
            const auto src = bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(row * w);
            std::copy(src, src + static_cast<std::ptrdiff_t>(w),
                      bits.begin() + static_cast<std::ptrdiff_t>(fileRow * stride));
        }
    }

    binio::Writer out;
    WriteHeaders(out, offBits, static_cast<uint32_t>(bits.size()), bitmap.width, heightField, 8,
                 compression, sizeImage, clrUsed);
    for (uint32_t i = 0; i < colours; ++i) {
        const display::Rgb& c = bitmap.palette[i];
        out.U8(c.b);
        out.U8(c.g);
        out.U8(c.r);
        out.U8(0);
    }
    out.Bytes(bits);
    return out.take();
}

// Rows are always written bottom-up and uncompressed.
std::optional<std::vector<uint8_t>> EncodeBmp24(const Bitmap24& bitmap) {
    if (!SizeOk(bitmap.width, bitmap.height) ||
        bitmap.rgb.size() !=
            static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height) * 3)
        return std::nullopt;
    const size_t stride = RowStride(bitmap.width, 24);
    const auto w = static_cast<size_t>(bitmap.width);
    std::vector<uint8_t> bits(stride * static_cast<size_t>(bitmap.height), 0);
    for (int32_t row = 0; row < bitmap.height; ++row) {
        const uint8_t* src = bitmap.rgb.data() + static_cast<size_t>(row) * w * 3;
        uint8_t* dst = bits.data() + static_cast<size_t>(bitmap.height - 1 - row) * stride;
        // Swaps red and blue, as the file stores blue first.
        for (size_t x = 0; x < w; ++x) {
            dst[3 * x] = src[3 * x + 2];
            dst[3 * x + 1] = src[3 * x + 1];
            dst[3 * x + 2] = src[3 * x];
        }
    }
    binio::Writer out;
    // There is no colour table, so the pixels follow the headers directly.
    WriteHeaders(out, kFileHeaderSize + kInfoHeaderSize, static_cast<uint32_t>(bits.size()),
                 bitmap.width, bitmap.height, 24, kBiRgb, 0, 0);
    out.Bytes(bits);
    return out.take();
}

// The bytes are complete before the file is touched, so a refused bitmap leaves an existing file
// as it was.
bool SaveBmp8(const std::filesystem::path& path, const Bitmap8& bitmap, BmpWriteOptions options) {
    const auto bytes = EncodeBmp8(bitmap, options);
    return bytes && fs::WriteFileAtomic(path, *bytes);
}

}  // namespace platform::gdi
