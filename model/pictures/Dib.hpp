// Device-independent bitmaps as the bitmap files store them: the information header, the colour
// table and the pixel rows, parsed with every length checked, and turned into QImage.
#pragma once

#include <QImage>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace model {

struct Dib {
    int32_t width = 0;
    int32_t height = 0;  // rows; always positive here
    bool topDown = false;
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    uint32_t colorsUsed = 0;
    std::vector<QRgb> colours;    // the colour table, opaque
    std::vector<uint8_t> pixels;  // height × rowLength bytes in file order
    [[nodiscard]] int32_t rowLength() const { return (bitCount * width + 31) / 32 * 4; }
};

// Colour-table entries of an information header: colours used, or 2^bits when 0; none above 8.
[[nodiscard]] uint32_t DibColourCount(uint16_t bitCount, uint32_t colorsUsed);

// An information header (40 bytes) followed by its colour table and pixels. Only uncompressed
// pictures of 1, 4, 8, 24 or 32 bits; nullopt for anything short or inconsistent.
[[nodiscard]] std::optional<Dib> ParseDib(std::span<const uint8_t> infoHeaderOnwards);
// A whole bitmap file image (14-byte file header first); pixels from the header's offset. A
// run-length packed 8-bit picture (BI_RLE8) comes back unpacked, as the plain picture would.
[[nodiscard]] std::optional<Dib> ParseBmpImage(std::span<const uint8_t> file);

// Indexed8 for 1, 4 and 8 bits (with the colour table), RGB32 for 24 and 32 bits.
[[nodiscard]] QImage DibToImage(const Dib& dib);

// An 8-bit bitmap file of the picture: Indexed8 pictures keep their colour table, any other
// picture is mapped to `palette` (256 colours) by nearest colour.
[[nodiscard]] std::vector<uint8_t> EncodeBmp8(const QImage& picture,
                                              const QList<QRgb>& palette = {});

}  // namespace model
