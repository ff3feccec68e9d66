/*
 * Turns the bytes of a BMP file into a picture in memory, either 8-bit with a palette or 24-bit
 * RGB, or into its colour table alone. Each decoder starts with ParseHeaders, which fills a
 * Headers struct with range-checked fields. The two picture decoders then check the pixel offset
 * and the amount of pixel data before they read rows. Pictures come out top row first whichever
 * way the file stores them. A value is filled in only on success, so a failed decode returns just
 * the error.
 */
#include <algorithm>
#include <climits>

#include "platform/core/Fs.hpp"
#include "platform/media/Bmp.hpp"
#include "platform/media/BmpFormat.hpp"

namespace platform::gdi {
namespace {

using namespace bmpformat;

// Little-endian. Span indexing is unchecked, so callers must have tested the length first.
uint16_t Get16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
// Each byte is widened before the shift; a byte of 0x80 or more shifted by 24 as an int would run
// into the sign bit.
uint32_t Get32(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
           (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// The fields of the file and info headers this reader uses, checked against the file length.
struct Headers {
    uint32_t offBits = 0;
    uint32_t infoSize = 0;
    int32_t width = 0;
    // Positive once ParseHeaders succeeds; the sign of the file's height field goes into topDown.
    int32_t rows = 0;
    bool topDown = false;
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    // Used for packed data only, where 0 means the file gives no size.
    uint32_t sizeImage = 0;
    size_t tableOffset = 0;
    int32_t colours = 0;  // colour-table entries (0 above 8 bits per pixel)
};

bool KnownInfoSize(uint32_t size) {
    // BITMAPINFOHEADER and its later extensions, whose first 40 bytes have the same layout.
    return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// Checks the headers and the colour table; the pixel data is checked by the callers.
BmpError ParseHeaders(std::span<const uint8_t> file, Headers& h) {
    // The signature comes before the length test, so a short file that starts with "BM" is
    // Truncated and other short data is NotBmp.
    if (file.size() < 2 || file[0] != 'B' || file[1] != 'M') return BmpError::NotBmp;
    // The extra 4 bytes are the info header's own size field, needed before the rest can be
    // measured.
    if (file.size() < kFileHeaderSize + 4) return BmpError::Truncated;
    h.offBits = Get32(file, 10);
    h.infoSize = Get32(file, 14);
    if (!KnownInfoSize(h.infoSize)) return BmpError::UnsupportedHeader;
    // The test above keeps this subtraction from wrapping. Past this point at least 40 info header
    // bytes exist, which covers all the fixed offsets read below.
    if (file.size() - kFileHeaderSize < h.infoSize) return BmpError::Truncated;

    h.width = static_cast<int32_t>(Get32(file, 18));
    const auto height = static_cast<int32_t>(Get32(file, 22));
    h.bitCount = Get16(file, 28);
    h.compression = Get32(file, 30);
    h.sizeImage = Get32(file, 34);
    const uint32_t clrUsed = Get32(file, 46);

    // INT32_MIN is refused because negating it below would overflow.
    if (h.width <= 0 || h.width > kMaxSide || height == 0 || height == INT32_MIN)
        return BmpError::BadSize;
    h.topDown = height < 0;
    h.rows = h.topDown ? -height : height;
    // The product is taken in 64 bits, since two sides within kMaxSide could still exceed the
    // pixel limit together.
    if (h.rows > kMaxSide || int64_t{h.width} * h.rows > kMaxPixels) return BmpError::BadSize;

    h.tableOffset = kFileHeaderSize + h.infoSize;
    if (h.bitCount <= 8) {
        // A 4-bit file may have up to 16 entries. A count of 0 means the full table, so 8 bits
        // with 0 gives 256.
        if (clrUsed > (1u << h.bitCount) || clrUsed > 256) return BmpError::BadColourTable;
        h.colours = clrUsed != 0 ? static_cast<int32_t>(clrUsed) : 1 << h.bitCount;
        if ((file.size() - h.tableOffset) / 4 < static_cast<size_t>(h.colours))
            return BmpError::Truncated;
    }
    return BmpError::None;
}

// The pixel offset must lie after the headers and colour table and inside the file.
BmpError CheckPixelOffset(std::span<const uint8_t> file, const Headers& h) {
    // With a 40-byte info header and 256 colours the table runs from 54 to 1078, so an offset of
    // 1000 is BadColourTable and one of 50 is BadPixelOffset. An offset equal to the file size
    // passes and leaves no pixel bytes.
    const size_t tableEnd = h.tableOffset + 4 * static_cast<size_t>(h.colours);
    if (h.offBits < h.tableOffset || h.offBits > file.size()) return BmpError::BadPixelOffset;
    if (h.offBits < tableEnd) return BmpError::BadColourTable;
    return BmpError::None;
}

void ReadColourTable(std::span<const uint8_t> file, const Headers& h, display::Palette& palette) {
    for (int32_t i = 0; i < h.colours; ++i) {
        const size_t at = h.tableOffset + 4 * static_cast<size_t>(i);
        palette[static_cast<size_t>(i)] = {file[at + 2], file[at + 1], file[at]};
    }
}

// Picture row (top-down) of the file's row `fileRow`.
int32_t PictureRow(const Headers& h, int32_t fileRow) {
    // With 3 rows stored bottom-up, file row 0 is picture row 2.
    return h.topDown ? fileRow : h.rows - 1 - fileRow;
}

}  // namespace

// Skips the pixel offset check, so a file with a sound table but no pixel data still gives its
// colours. Depths below 8 bits are accepted here too.
BmpResult<BmpColourTable> DecodeBmpColourTable(std::span<const uint8_t> file) {
    BmpResult<BmpColourTable> result;
    Headers h;
    result.error = ParseHeaders(file, h);
    if (!result.ok()) return result;
    if (h.bitCount > 8) {
        result.error = BmpError::UnsupportedFormat;
        return result;
    }
    ReadColourTable(file, h, result.value.palette);
    result.value.colours = h.colours;
    return result;
}

BmpResult<Bitmap8> DecodeBmp8(std::span<const uint8_t> file) {
    BmpResult<Bitmap8> result;
    Headers h;
    result.error = ParseHeaders(file, h);
    if (!result.ok()) return result;
    if (h.bitCount != 8 || (h.compression != kBiRgb && h.compression != kBiRle8)) {
        result.error = BmpError::UnsupportedFormat;
        return result;
    }
    result.error = CheckPixelOffset(file, h);
    if (!result.ok()) return result;

    const std::span<const uint8_t> bits = file.subspan(h.offBits);
    Bitmap8 picture;
    picture.width = h.width;
    picture.height = h.rows;
    picture.colours = h.colours;
    ReadColourTable(file, h, picture.palette);
    // The zero fill matters for packed data: pixels that the codes skip or never reach keep index
    // 0.
    picture.pixels.assign(static_cast<size_t>(h.width) * static_cast<size_t>(h.rows), 0);

    if (h.compression == kBiRle8) {
        if (h.sizeImage > bits.size()) {
            result.error = BmpError::Truncated;
            return result;
        }
        // Without a stated size the rest of the file is passed; the decoder stops at the
        // end-of-bitmap code, so trailing bytes do no harm.
        const auto packed = h.sizeImage != 0 ? bits.first(h.sizeImage) : bits;
        if (!DecodeRle8(packed, h.width, h.rows, h.topDown, picture.pixels)) {
            result.error = BmpError::BadRle;
            return result;
        }
    } else {
        // Stored rows are padded to 4 bytes, so a width of 5 takes 8. Dividing by the stride,
        // which is not 0 as the width is positive, avoids a large product.
        const size_t stride = RowStride(h.width, 8);
        if (bits.size() / stride < static_cast<size_t>(h.rows)) {
            result.error = BmpError::Truncated;
            return result;
        }
        const auto w = static_cast<size_t>(h.width);
        for (int32_t fileRow = 0; fileRow < h.rows; ++fileRow) {
            // Takes w bytes, not the whole stride, to leave the padding out of the picture.
            const auto src = bits.subspan(static_cast<size_t>(fileRow) * stride, w);
            std::copy(src.begin(), src.end(),
                      picture.pixels.begin() + static_cast<std::ptrdiff_t>(PictureRow(h, fileRow)) *
                                                   static_cast<std::ptrdiff_t>(w));
        }
    }
    result.value = std::move(picture);
    return result;
}

BmpResult<Bitmap24> DecodeBmp24(std::span<const uint8_t> file) {
    BmpResult<Bitmap24> result;
    Headers h;
    result.error = ParseHeaders(file, h);
    if (!result.ok()) return result;
    if (h.bitCount != 24 || h.compression != kBiRgb) {
        result.error = BmpError::UnsupportedFormat;
        return result;
    }
    result.error = CheckPixelOffset(file, h);
    if (!result.ok()) return result;

    const std::span<const uint8_t> bits = file.subspan(h.offBits);
    const size_t stride = RowStride(h.width, 24);
    // The last row must have its padding too, or the file counts as Truncated.
    if (bits.size() / stride < static_cast<size_t>(h.rows)) {
        result.error = BmpError::Truncated;
        return result;
    }
    Bitmap24 picture;
    picture.width = h.width;
    picture.height = h.rows;
    const auto w = static_cast<size_t>(h.width);
    picture.rgb.resize(w * 3 * static_cast<size_t>(h.rows));
    for (int32_t fileRow = 0; fileRow < h.rows; ++fileRow) {
        const uint8_t* src = bits.data() + static_cast<size_t>(fileRow) * stride;
        uint8_t* dst = picture.rgb.data() + static_cast<size_t>(PictureRow(h, fileRow)) * w * 3;
        for (size_t x = 0; x < w; ++x) {  // the file stores blue, green, red
            dst[3 * x] = src[3 * x + 2];
            dst[3 * x + 1] = src[3 * x + 1];
            dst[3 * x + 2] = src[3 * x];
        }
    }
    result.value = std::move(picture);
    return result;
}

// The one place that reports Unreadable; other errors come from DecodeBmp8.
BmpResult<Bitmap8> LoadBmp8(const std::filesystem::path& path) {
    const auto file = fs::ReadFile(path);
    if (!file) return {{}, BmpError::Unreadable};
    return DecodeBmp8(*file);
}

// The texts are literals, so the returned view stays valid. The last return catches values outside
// the enum.
std::string_view BmpErrorText(BmpError error) {
    switch (error) {
        case BmpError::None:
            return "no error";
        case BmpError::Unreadable:
            return "the file cannot be read";
        case BmpError::Truncated:
            return "the file is shorter than its headers say";
        case BmpError::NotBmp:
            return "not a BMP file";
        case BmpError::UnsupportedHeader:
            return "unsupported info header";
        case BmpError::UnsupportedFormat:
            return "unsupported bit depth or compression";
        case BmpError::BadSize:
            return "invalid picture size";
        case BmpError::BadColourTable:
            return "invalid colour table";
        case BmpError::BadPixelOffset:
            return "invalid pixel data offset";
        case BmpError::BadRle:
            return "packed pixel data ends in the middle of a code";
    }
    return "unknown error";
}

}  // namespace platform::gdi
