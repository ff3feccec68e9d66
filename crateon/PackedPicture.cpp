/*
 * Turns a whole 8-bit run-length packed bitmap image into unpacked pixels and two matching
 * headers. Sizes and offsets from the source headers are checked against the stated file size
 * before the packed bytes are touched, and any mismatch ends in nullopt. The colour table is not
 * part of the result, though the new headers still leave room for it.
 */
#include "crateon/PackedPicture.hpp"

#include <algorithm>

#include "crateon/LittleEndian.hpp"
#include "crateon/Rle8.hpp"

namespace crateon {

namespace {

// Field offsets within the file header and the info header.
constexpr size_t kBfSize = 2;
constexpr size_t kBfOffBits = 10;
constexpr size_t kBiSize = 0;
constexpr size_t kBiWidth = 4;
constexpr size_t kBiHeight = 8;
constexpr size_t kBiBitCount = 14;
constexpr size_t kBiCompression = 16;
constexpr size_t kBiSizeImage = 20;
constexpr size_t kBiClrUsed = 32;

constexpr uint32_t kMaxColours = 256;
constexpr size_t kColourEntrySize = 4;  // RGBQUAD

}  // namespace

std::optional<UnpackedPicture> ExpandPackedPicture(std::span<const uint8_t> image) {
    if (image.size() < kHeadersSize || image[0] != 'B' || image[1] != 'M') return std::nullopt;
    const uint32_t fileSize = le::ReadU32(&image[kBfSize]);
    const uint32_t pixelOffset = le::ReadU32(&image[kBfOffBits]);
    if (fileSize < kHeadersSize || fileSize > image.size()) return std::nullopt;
    // From here on bytes past the stated size are out of reach, even if the caller's span is
    // longer.
    image = image.first(fileSize);

    const uint8_t* info = &image[kFileHeaderSize];
    if (le::ReadU32(info + kBiSize) != kInfoHeaderSize) return std::nullopt;
    if (le::ReadU16(info + kBiBitCount) != 8) return std::nullopt;
    if (le::ReadU32(info + kBiCompression) != kCompressionRle8) return std::nullopt;
    const uint32_t coloursUsed = le::ReadU32(info + kBiClrUsed);
    if (coloursUsed > kMaxColours) return std::nullopt;
    // A count of 0 means the full 256 entries, so the table ends at 54 + 1024 = 1078; with 16
    // colours it ends at 118.
    const size_t colours = coloursUsed == 0 ? kMaxColours : coloursUsed;
    const size_t tableEnd = kHeadersSize + colours * kColourEntrySize;
    // A gap after the table is allowed. Refusing offsets beyond the file also keeps the
    // subtraction below from wrapping.
    if (pixelOffset < tableEnd || pixelOffset > fileSize) return std::nullopt;

    const uint32_t packedSize = le::ReadU32(info + kBiSizeImage);
    if (packedSize > fileSize - pixelOffset) return std::nullopt;
    // A stated size of 0 means all that is left: 2000 bytes with the pixels at 1078 leave 922.
    const std::span<const uint8_t> packed =
        image.subspan(pixelOffset, packedSize != 0 ? packedSize : fileSize - pixelOffset);

    const int32_t width = le::ReadI32(info + kBiWidth);
    const int32_t height = le::ReadI32(info + kBiHeight);
    const std::optional<size_t> pixelBytes = Rle8PixelBytes(width, height);
    if (!pixelBytes) return std::nullopt;

    UnpackedPicture picture;
    picture.pixels.resize(*pixelBytes);
    if (!UnpackRle8(packed, width, height, picture.pixels)) return std::nullopt;

    // Sizes stay far below 2^32: at most kMaxRle8PixelBytes plus the headers and table.
    picture.fileHeader[0] = 'B';
    picture.fileHeader[1] = 'M';
    // The pixels follow the table directly, so a gap in the source disappears. A 10 × 4 picture
    // with 256 colours has 12-byte rows, 48 pixel bytes and a file size of 1126.
    le::WriteU32(&picture.fileHeader[kBfSize], static_cast<uint32_t>(tableEnd + *pixelBytes));
    le::WriteU32(&picture.fileHeader[kBfOffBits], static_cast<uint32_t>(tableEnd));
    // The copy comes first because the two writes after it replace fields it brings over.
    std::copy_n(info, kInfoHeaderSize, picture.infoHeader.begin());
    le::WriteU32(&picture.infoHeader[kBiCompression], kCompressionNone);
    le::WriteU32(&picture.infoHeader[kBiSizeImage], static_cast<uint32_t>(*pixelBytes));
    return picture;
}

}  // namespace crateon
