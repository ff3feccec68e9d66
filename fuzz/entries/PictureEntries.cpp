// Pictures: the packed-file library's loader and unpacker, the engine's loader, the main
// program's loader, the platform's BMP codec and the palette copy.
#include <QImage>
#include <cstdlib>
#include <memory>
#include <vector>

#include "crateon/Crateon.hpp"
#include "engine/pictures/PictureLoading.hpp"
#include "fuzz/entries/FuzzEntries.hpp"
#include "fuzz/entries/FuzzScratch.hpp"
#include "model/pictures/BitmapSet.hpp"
#include "model/pictures/BmpColorTable.hpp"
#include "model/pictures/PictureLoading.hpp"
#include "model/pictures/Raster.hpp"
#include "platform/media/Bmp.hpp"
#include "tintor2d/Tintor2D.hpp"

namespace fuzz {
namespace {

// The blocks UnityFileLoader returns are released with free, so unique_ptr needs this deleter in
// place of its usual delete.
struct FreeBlock {
    void operator()(void* block) const { std::free(block); }
};
using Block = std::unique_ptr<uint8_t, FreeBlock>;

// Little-endian, put together byte by byte, so the position need not be aligned. There is no
// bounds check: four bytes must exist from the position on. Unpack's test for 54 bytes covers its
// highest read, bytes 22 to 25.
uint32_t U32At(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

// Unrle as a careful caller uses it: only on a whole image whose stated length the image really
// has (the library's contract), with outputs of the size the source header asks for.
void Unpack(const uint8_t* image, std::span<const uint8_t> data) {
    constexpr size_t kHeaders = 54;
    // Lengths are tested on data while Unrle reads from image, so the two must hold the same
    // bytes.
    if (data.size() < kHeaders || image[0] != 'B' || image[1] != 'M') return;
    if (U32At(data, 2) > data.size() || U32At(data, 2) < kHeaders) return;
    const auto width = static_cast<int32_t>(U32At(data, 18));
    const auto height = static_cast<int32_t>(U32At(data, 22));
    // The range test comes before std::abs, which has no result for the most negative int32.
    // Negative heights down to -4096 pass, and the output is at most 4096 x 4096 bytes.
    if (width <= 0 || width > 4096 || height == 0 || height < -4096 || height > 4096) return;
    // Rows are rounded up to four bytes: a width of 13 gives a stride of 16.
    const size_t stride = (static_cast<size_t>(width) + 3) & ~size_t{3};
    std::vector<uint8_t> fileHeader(14), infoHeader(40);
    std::vector<uint8_t> pixels(stride * static_cast<size_t>(std::abs(height)));
    const uint32_t offset = U32At(data, 10);
    // A pixel offset from 54 up to the input's length is used as it stands; another value falls
    // back to 54, right behind the two headers.
    const uint8_t* packed =
        image + (offset >= kHeaders && offset <= data.size() ? offset : kHeaders);
    Unrle(fileHeader.data(), infoHeader.data(), pixels.data(), image, image + 14, packed);
}

}  // namespace

void FuzzCrateon(std::span<const uint8_t> data) {
    InputScope scope;
    const std::string path = Cp932Path(WriteScratch("packed.bmp", data));
    if (Block whole{static_cast<uint8_t*>(UnityFileLoader(path.c_str(), 0))}) {
        Unpack(whole.get(), data);
    }
    // Partial reads: the 14-byte file header, both headers together, and one byte more than the
    // file holds.
    for (const int32_t count : {14, 54, static_cast<int32_t>(data.size()) + 1}) {
        Block part{static_cast<uint8_t*>(UnityFileLoader(path.c_str(), count))};
    }
}

void FuzzEnginePicture(std::span<const uint8_t> data) {
    InputScope scope;
    const std::string path = Cp932Path(WriteScratch("engine.bmp", data));
    const engine::CrateonApi crateon{UnityFileLoader, Unrle};
    platform::display::Rect rect{};
    if (engine::SurfacePtr surface = engine::LoadSurfaceFromBmp(crateon, path, rect)) {
        (void)surface->view();
    }
    // The palette starts with the colour cube, so it has defined contents whatever the loader
    // makes of the file.
    platform::display::Palette palette = engine::ColourCubePalette();
    (void)engine::LoadPaletteFromBmp(crateon, palette, path);
    (void)engine::CreatePaletteFromBitmap(path);
}

void FuzzModelPicture(std::span<const uint8_t> data) {
    InputScope scope;
    const std::filesystem::path path = WriteScratch("model.bmp", data);
    const QImage picture = model::LoadBmp(path);
    if (!picture.isNull()) (void)model::To24Bit(picture);
    model::TBitmapSet set;
    set.LoadFromFile(path);
    QImage target(64, 64, QImage::Format_RGB32);
    target.fill(0);
    // The result of LoadFromFile is not looked at, so drawing also runs on a set whose load
    // failed.
    set.Draw(target, 32, 32);
    (void)model::ReadBmpColorTable(path);
}

void FuzzBmp(std::span<const uint8_t> data) {
    InputScope scope;
    namespace gdi = platform::gdi;
    // Encoding needs a decoded picture, while the colour table below is read from the raw bytes
    // even when both decoders refuse them.
    if (auto picture = gdi::DecodeBmp8(data)) {
        // Written back as the game writes its own pictures.
        (void)gdi::EncodeBmp8(picture.value,
                              {gdi::BmpCompression::Rle8, gdi::BmpRowOrder::TopDown});
    }
    if (auto picture = gdi::DecodeBmp24(data)) (void)gdi::EncodeBmp24(picture.value);
    (void)gdi::DecodeBmpColourTable(data);
}

void FuzzPaletteCopy(std::span<const uint8_t> data) {
    InputScope scope;
    // The first file gives the colours; the second is written out twice, so both copiers start
    // from the same target bytes.
    const TwoFiles files = SplitTwoFiles(data);
    const std::filesystem::path source = WriteScratch("source.bmp", files.first);
    // The library rewrites its target in place and the model through a new file: each its own.
    const std::filesystem::path libraryTarget = WriteScratch("target1.bmp", files.second);
    const std::filesystem::path modelTarget = WriteScratch("target2.bmp", files.second);
    (void)tintor2(Cp932Path(source).c_str(), Cp932Path(libraryTarget).c_str());
    (void)model::CopyBmpColorTable(source, modelTarget);
}

}  // namespace fuzz
