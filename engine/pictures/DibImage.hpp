// One 8-bit bitmap file held in memory while a picture is loaded: file header, info header,
// colour table and pixel bits (rows as in the file: padded to 4 bytes, bottom-up for a positive
// height). Files are read through Crateon; packed (BI_RLE8) pixels are expanded on loading.
//
// Every size and offset of the file is checked against the number of bytes actually read, so a
// short, lying or malformed file is a failed load and never a read outside the file.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/pictures/CrateonApi.hpp"
#include "engine/pictures/SurfaceTypes.hpp"
#include "platform/media/Surface.hpp"

namespace engine {

// Largest picture side and pixel block the loader accepts, so that a few bytes of a lying file
// cannot ask for an unbounded allocation.
inline constexpr int32_t kMaxPictureSide = 16384;
inline constexpr size_t kMaxPictureBytes = size_t{64} << 20;

class DibImage {
  public:
    explicit DibImage(const CrateonApi& crateon) : crateon_(crateon) {}

    // Bytes of the colour table: biClrUsed × 4, or 1024 when biClrUsed is 0; nullopt for more
    // than 256 colours.
    [[nodiscard]] static std::optional<size_t> ColorTableSize(uint32_t coloursUsed);

    // Reads a whole 8-bit picture (plain or packed; the pixels start at the file's pixel offset
    // either way). False when the file cannot be read, is not a 40-byte-header 8-bit picture of
    // a sane size, is shorter than its headers say, or its packed pixels do not expand.
    [[nodiscard]] bool LoadFile(std::string_view pathCp932);

    // Reads only the headers and the colour table (the pixels are not kept). False when the file
    // cannot be read or its table does not fit the file.
    [[nodiscard]] bool LoadColorTable(std::string_view pathCp932);

    // An off-screen surface of the picture's size holding its pixel indices; rectOut becomes
    // (0, 0, width, height) first. Null when no picture is loaded. No colour key.
    [[nodiscard]] SurfacePtr CreateSurface(platform::display::Rect& rectOut) const;

    // Copies the pixel indices into the surface's top-left corner, the picture's top row first
    // (cut to the surface). False when no picture is loaded.
    bool DrawToSurface(platform::display::Surface& surface) const;
    // The same: indices are copied as they are, so another colour table changes nothing here.
    bool DrawToSurfaceWithPalette(platform::display::Surface& surface,
                                  const platform::display::Palette& entries) const;

    // Replaces the first n entries with the colour table (n = biClrUsed, or 1 << biBitCount when
    // 0, at most 256; 0 unless the info header is the 40-byte kind with at most 8 bits per
    // pixel). Returns n.
    int32_t GetPaletteEntries(platform::display::Palette& entries) const;
    // The same from the info header as the file holds it (a packed picture's own header), so
    // after LoadFile it gives what LoadColorTable and GetPaletteEntries give: one read of a
    // picture serves both its colours and its pixels.
    int32_t GetFilePaletteEntries(platform::display::Palette& entries) const;

    [[nodiscard]] int32_t width() const;
    // Rows of the picture (the size of biHeight).
    [[nodiscard]] int32_t height() const;
    [[nodiscard]] bool hasPixels() const { return !bits_.empty(); }

  private:
    bool KeepHeadersAndTable(const uint8_t* image, size_t length);
    int32_t PaletteEntriesOf(const std::vector<uint8_t>& infoHeader,
                             platform::display::Palette& entries) const;

    CrateonApi crateon_;
    std::vector<uint8_t> fileHeader_;
    std::vector<uint8_t> infoHeader_;
    std::vector<uint8_t> filedInfoHeader_;
    std::vector<uint8_t> colorTable_;
    std::vector<uint8_t> bits_;
};

}  // namespace engine
