/*
 * Turns bitmap files into surfaces and palettes by two routes. The surface and colour-table loads
 * each use a DibImage that lives only for the call. The set-up palette reads the file's bytes
 * directly, without Crateon, and overwrites the start of a ready colour cube.
 */
#include "engine/pictures/PictureLoading.hpp"

#include <algorithm>

#include "engine/pictures/BmpLayout.hpp"
#include "engine/pictures/DibImage.hpp"
#include "platform/core/Fs.hpp"

namespace engine {

using platform::display::Palette;
using platform::display::Rect;

SurfacePtr LoadSurfaceFromBmp(const CrateonApi& crateon, std::string_view pathCp932,
                              Rect& rectOut) {
    DibImage image(crateon);
    if (!image.LoadFile(pathCp932)) return nullptr;
    return image.CreateSurface(rectOut);
}

int32_t LoadPaletteFromBmp(const CrateonApi& crateon, Palette& entries,
                           std::string_view pathCp932) {
    DibImage image(crateon);
    if (!image.LoadColorTable(pathCp932)) return 0;
    return image.GetPaletteEntries(entries);
}

Palette ColourCubePalette() {
    Palette cube{};
    for (int i = 0; i < 256; ++i) {
        // Multiplying before dividing keeps precision: i = 37 (bits 001 001 01) gives 36, 36, 85,
        // and i = 255 gives 255 in all three.
        cube[static_cast<size_t>(i)] = platform::display::Rgb{
            static_cast<uint8_t>((i >> 5 & 7) * 255 / 7),
            static_cast<uint8_t>((i >> 2 & 7) * 255 / 7), static_cast<uint8_t>((i & 3) * 255 / 3)};
    }
    return cube;
}

Palette CreatePaletteFromBitmap(std::string_view nameCp932) {
    using namespace engine::bmp;
    Palette entries = ColourCubePalette();
    if (nameCp932.empty()) return entries;
    // There are no bitmap resources in the program, so the name is always a file.
    const auto file = platform::fs::ReadFile(platform::fs::Resolve(nameCp932));
    // This check must precede the header reads, which index the buffer without further tests.
    if (!file || file->size() < kHeadersSize) return entries;
    const uint8_t* info = file->data() + kFileHeaderSize;
    const uint16_t bitCount = ReadU16(info + kBiBitCount);
    if (ReadU32(info + kBiSize) != kInfoHeaderSize || bitCount > 8) return entries;
    const uint32_t used = ReadU32(info + kBiClrUsed);
    // A zero colour count means the full table of the depth: 4 bits give 1 << 4 = 16 entries.
    size_t count = used != 0 ? used : size_t{1} << bitCount;
    // Only entries the file really holds are taken; the rest of the cube stays.
    count = std::min({count, kMaxColours, (file->size() - kHeadersSize) / kColourEntrySize});
    // A file of 62 bytes holds (62 - 54) / 4 = 2 entries, so only cube entries 0 and 1 change.
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* q = file->data() + kHeadersSize + i * kColourEntrySize;
        entries[i] = platform::display::Rgb{q[2], q[1], q[0]};
    }
    return entries;
}

}  // namespace engine
