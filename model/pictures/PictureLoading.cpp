#include "model/pictures/PictureLoading.hpp"

#include <cstdlib>
#include <memory>

#include "model/common/ProgramFolder.hpp"
#include "platform/core/Library.hpp"
#include "platform/core/Text.hpp"

namespace model {
namespace {

using UnityFileLoaderFn = void* (*)(const char*, int32_t);

struct FreeBlock {
    void operator()(void* block) const { std::free(block); }
};
using Block = std::unique_ptr<uint8_t, FreeBlock>;

uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

std::optional<std::vector<uint8_t>> LoadPackedFile(const std::filesystem::path& path) {
    platform::library::Library library = platform::library::Library::Load("Crateon.dll");
    if (!library.loaded()) return std::nullopt;
    auto* loader = reinterpret_cast<UnityFileLoaderFn>(library.Symbol("UnityFileLoader"));
    if (!loader) return std::nullopt;
    const std::string name = platform::text::ToCp932(path.string());
    // One read of the whole image. The library hands out a "BM" image only when it shows its
    // headers (18 bytes or more), and a bitmap image only when it holds the bytes its file header
    // states, so the stated length is what the block holds.
    const Block block(static_cast<uint8_t*>(loader(name.c_str(), 0)));
    if (!block) return std::nullopt;
    const uint8_t* image = block.get();
    if (image[0] != 'B' || image[1] != 'M') return std::nullopt;
    constexpr uint32_t kFileHeader = 14;
    constexpr uint32_t kHeaders = kFileHeader + 40;
    const uint32_t infoSize = ReadU32(image + kFileHeader);
    if (infoSize < 12 || infoSize > 124) return std::nullopt;  // not a bitmap file
    const uint32_t size = ReadU32(image + 2);
    if (size < kHeaders || size > (1u << 28)) return std::nullopt;
    return std::vector<uint8_t>(image, image + size);
}

QImage LoadBmp(const std::filesystem::path& path) {
    const auto block = LoadPackedFile(path);
    if (!block) return {};
    const std::optional<Dib> dib = ParseBmpImage(*block);
    return dib ? DibToImage(*dib) : QImage();
}

QImage ProgramFolderPicture(std::string_view windowsPathUtf8) {
    if (windowsPathUtf8.empty()) return {};
    return LoadBmp(ProgramFilePath(windowsPathUtf8));
}

std::optional<QList<QRgb>> CreateDIBPalette(const Dib& dib) {
    if (dib.bitCount > 8) return std::nullopt;
    return QList<QRgb>(dib.colours.begin(), dib.colours.end());
}

QRect BitmapRect(const QImage& bitmap) { return QRect(0, 0, bitmap.width(), bitmap.height()); }

}  // namespace model
