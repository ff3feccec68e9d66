#include "engine/pictures/DibImage.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "engine/pictures/BmpLayout.hpp"

namespace engine {

namespace {

using namespace engine::bmp;
using platform::display::Palette;
using platform::display::Rect;
using platform::display::Surface;

// What the engine reads of a picture with one call: the headers and a full colour table.
constexpr int32_t kHeadersAndTable = static_cast<int32_t>(kHeadersSize + kFullTableSize);  // 1078

struct FreeBlock {
    void operator()(uint8_t* p) const { std::free(p); }
};

// A block handed out by Crateon, with the number of bytes it was asked for (and holds).
struct FileImage {
    std::unique_ptr<uint8_t, FreeBlock> block;
    size_t length = 0;
    [[nodiscard]] const uint8_t* data() const { return block.get(); }
};

// The first `count` bytes of the file; nullopt when it cannot be read or is shorter.
std::optional<FileImage> ReadPrefix(const CrateonApi& crateon, const std::string& path,
                                    int32_t count) {
    if (!crateon.ready() || count <= 0) return std::nullopt;
    std::unique_ptr<uint8_t, FreeBlock> block(
        static_cast<uint8_t*>(crateon.unityFileLoader(path.c_str(), count)));
    if (!block) return std::nullopt;
    return FileImage{std::move(block), static_cast<size_t>(count)};
}

// The whole picture file image: the headers are read first, then exactly the bytes the file
// header states, so the length of what was read is known. A file shorter than it claims (or one
// that changed between the two reads) gives nullopt.
std::optional<FileImage> ReadWholePicture(const CrateonApi& crateon, const std::string& path) {
    const auto head = ReadPrefix(crateon, path, static_cast<int32_t>(kHeadersSize));
    if (!head) return std::nullopt;
    const uint8_t* h = head->data();
    if (h[0] != 'B' || h[1] != 'M') return std::nullopt;
    const uint32_t size = ReadU32(h + kBfSize);
    if (size < kHeadersSize || size > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    auto image = ReadPrefix(crateon, path, static_cast<int32_t>(size));
    if (!image) return std::nullopt;
    const uint8_t* p = image->data();
    if (p[0] != 'B' || p[1] != 'M' || ReadU32(p + kBfSize) != size) return std::nullopt;
    return image;
}

struct Geometry {
    int32_t width = 0;
    int32_t rows = 0;
    bool bottomUp = true;
    size_t stride = 0;  // bytes of one row, padded to 4
    size_t bytes = 0;   // stride × rows
};

std::optional<Geometry> PictureGeometry(const uint8_t* info) {
    const int32_t width = ReadI32(info + kBiWidth);
    const int32_t height = ReadI32(info + kBiHeight);
    if (width < 1 || width > kMaxPictureSide) return std::nullopt;
    if (height == 0 || height < -kMaxPictureSide || height > kMaxPictureSide) return std::nullopt;
    Geometry g;
    g.width = width;
    g.rows = height < 0 ? -height : height;
    g.bottomUp = height > 0;
    g.stride = (static_cast<size_t>(width) + 3) & ~size_t{3};
    g.bytes = g.stride * static_cast<size_t>(g.rows);
    if (g.bytes > kMaxPictureBytes) return std::nullopt;
    return g;
}

bool IsPlain8BitHeader(const uint8_t* info) {
    return ReadU32(info + kBiSize) == kInfoHeaderSize && ReadU16(info + kBiBitCount) == 8;
}

}  // namespace

std::optional<size_t> DibImage::ColorTableSize(uint32_t coloursUsed) {
    if (coloursUsed > kMaxColours) return std::nullopt;
    return coloursUsed == 0 ? kFullTableSize : coloursUsed * kColourEntrySize;
}

bool DibImage::LoadFile(std::string_view pathCp932) {
    *this = DibImage(crateon_);
    const auto image = ReadWholePicture(crateon_, std::string(pathCp932));
    if (!image) return false;
    const uint8_t* p = image->data();
    const size_t length = image->length;
    const uint8_t* info = p + kFileHeaderSize;

    if (!IsPlain8BitHeader(info)) return false;
    const uint32_t compression = ReadU32(info + kBiCompression);
    if (compression != kCompressionNone && compression != kCompressionRle8) return false;
    const auto tableSize = ColorTableSize(ReadU32(info + kBiClrUsed));
    const auto geometry = PictureGeometry(info);
    if (!tableSize || !geometry) return false;
    // The colour table follows the headers; the pixels start at the pixel offset, which lies
    // after the table and inside the file (a gap in between is skipped).
    const uint32_t pixelOffset = ReadU32(p + kBfOffBits);
    if (pixelOffset < kHeadersSize + *tableSize || pixelOffset > length) return false;

    std::vector<uint8_t> fileHeader(kFileHeaderSize);
    std::vector<uint8_t> infoHeader(kInfoHeaderSize);
    std::vector<uint8_t> bits;
    if (compression == kCompressionRle8) {
        if (!geometry->bottomUp) return false;  // packed pictures are stored bottom-up only
        bits.resize(geometry->bytes);
        crateon_.unrle(fileHeader.data(), infoHeader.data(), bits.data(), p, info, p + pixelOffset);
        // Unrle leaves its zero-filled outputs untouched when it refuses the picture; anything
        // but the same picture unpacked is a failed load.
        const uint8_t* out = infoHeader.data();
        if (fileHeader[0] != 'B' || fileHeader[1] != 'M' || !IsPlain8BitHeader(out) ||
            ReadU32(out + kBiCompression) != kCompressionNone ||
            ReadI32(out + kBiWidth) != geometry->width ||
            ReadI32(out + kBiHeight) != geometry->rows) {
            return false;
        }
    } else {
        if (length - pixelOffset < geometry->bytes) return false;
        std::memcpy(fileHeader.data(), p, kFileHeaderSize);
        std::memcpy(infoHeader.data(), info, kInfoHeaderSize);
        bits.assign(p + pixelOffset, p + length);
    }
    fileHeader_ = std::move(fileHeader);
    infoHeader_ = std::move(infoHeader);
    filedInfoHeader_.assign(info, info + kInfoHeaderSize);
    colorTable_.assign(p + kHeadersSize, p + kHeadersSize + *tableSize);
    bits_ = std::move(bits);
    return true;
}

bool DibImage::LoadColorTable(std::string_view pathCp932) {
    *this = DibImage(crateon_);
    const std::string path(pathCp932);
    auto image = ReadPrefix(crateon_, path, kHeadersAndTable);
    // A small picture can be shorter than a full table: then its whole image is read.
    if (!image) image = ReadWholePicture(crateon_, path);
    if (!image) return false;
    return KeepHeadersAndTable(image->data(), image->length);
}

bool DibImage::KeepHeadersAndTable(const uint8_t* image, size_t length) {
    const auto tableSize = ColorTableSize(ReadU32(image + kFileHeaderSize + kBiClrUsed));
    if (!tableSize || length < kHeadersSize + *tableSize) return false;
    fileHeader_.assign(image, image + kFileHeaderSize);
    infoHeader_.assign(image + kFileHeaderSize, image + kHeadersSize);
    filedInfoHeader_ = infoHeader_;
    colorTable_.assign(image + kHeadersSize, image + kHeadersSize + *tableSize);
    bits_.clear();
    return true;
}

int32_t DibImage::width() const {
    return infoHeader_.empty() ? 0 : ReadI32(infoHeader_.data() + kBiWidth);
}

int32_t DibImage::height() const {
    if (infoHeader_.empty()) return 0;
    const int32_t h = ReadI32(infoHeader_.data() + kBiHeight);
    return h < 0 ? -h : h;
}

SurfacePtr DibImage::CreateSurface(Rect& rectOut) const {
    rectOut = Rect{0, 0, width(), height()};
    if (!hasPixels()) return nullptr;
    auto surface = std::make_unique<Surface>(width(), height());
    DrawToSurface(*surface);
    return surface;
}

bool DibImage::DrawToSurface(Surface& surface) const {
    if (!hasPixels()) return false;
    // Loading checked the size against the bits, so every row read here lies inside them.
    const auto geometry = PictureGeometry(infoHeader_.data());
    if (!geometry || bits_.size() < geometry->bytes) return false;
    const int32_t columns = std::min(geometry->width, surface.width());
    const int32_t rows = std::min(geometry->rows, surface.height());
    for (int32_t y = 0; y < rows; ++y) {
        const int32_t fileRow = geometry->bottomUp ? geometry->rows - 1 - y : y;
        std::memcpy(surface.pixels() + static_cast<size_t>(y) * surface.pitch(),
                    bits_.data() + static_cast<size_t>(fileRow) * geometry->stride,
                    static_cast<size_t>(columns));
    }
    return true;
}

bool DibImage::DrawToSurfaceWithPalette(Surface& surface, const Palette&) const {
    return DrawToSurface(surface);
}

int32_t DibImage::GetPaletteEntries(Palette& entries) const {
    return PaletteEntriesOf(infoHeader_, entries);
}

int32_t DibImage::GetFilePaletteEntries(Palette& entries) const {
    return PaletteEntriesOf(filedInfoHeader_, entries);
}

int32_t DibImage::PaletteEntriesOf(const std::vector<uint8_t>& infoHeader, Palette& entries) const {
    if (infoHeader.size() < kInfoHeaderSize) return 0;
    const uint8_t* info = infoHeader.data();
    const uint16_t bitCount = ReadU16(info + kBiBitCount);
    if (ReadU32(info + kBiSize) != kInfoHeaderSize || bitCount > 8) return 0;
    const uint32_t used = ReadU32(info + kBiClrUsed);
    size_t count = used != 0 ? used : size_t{1} << bitCount;
    count = std::min({count, kMaxColours, colorTable_.size() / kColourEntrySize});
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* q = colorTable_.data() + i * kColourEntrySize;  // blue, green, red, -
        entries[i] = platform::display::Rgb{q[2], q[1], q[0]};
    }
    return static_cast<int32_t>(count);
}

}  // namespace engine
