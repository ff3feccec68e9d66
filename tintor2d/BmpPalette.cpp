/*
 * Decides from the 54 header bytes alone whether a colour table may be copied; the fields are read
 * in file order, so unused ones must still be consumed.
 */
#include "tintor2d/BmpPalette.hpp"

#include "platform/core/BinIo.hpp"

namespace tintor2d {
namespace {

constexpr uint16_t kBitmapType = 0x4D42;  // "BM"
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint16_t kBitCount = 8;
constexpr uint32_t kFewestColours = 255;

}  // namespace

std::optional<uint32_t> CopyableColourCount(std::span<const uint8_t, kHeadersSize> headers) {
    platform::binio::Reader in(headers);
    const uint16_t type = in.U16("type");
    (void)in.U32("file size");
    (void)in.U32("reserved");
    const uint32_t pixelOffset = in.U32("pixel data offset");
    const uint32_t infoSize = in.U32("information header size");
    (void)in.Skip(8, "width and height");
    (void)in.U16("planes");
    const uint16_t bitCount = in.U16("bit count");
    (void)in.Skip(16, "compression, image size, resolution");
    uint32_t colours = in.U32("colour count");
    if (!in.ok() || type != kBitmapType || infoSize != kInfoHeaderSize || bitCount != kBitCount)
        return std::nullopt;
    // Must come before the range check, which would refuse 0 as too few.
    if (colours == 0) colours = kMaxColours;
    if (colours < kFewestColours || colours > kMaxColours) return std::nullopt;
    // For 256 colours the table ends at 54 + 1024 = 1078: a pixel offset of 1078 passes, 1074 does
    // not.
    if (kColourTableOffset + colours * kColourEntrySize > pixelOffset) return std::nullopt;
    return colours;
}

}  // namespace tintor2d
