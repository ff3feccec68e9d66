#include "model/pictures/PictureLoading.hpp"

#include <cstdlib>
#include <cstring>
#include <memory>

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
    // The file header first: its size field says how long the whole image is.
    constexpr int32_t kFileHeader = 14;
    Block head(static_cast<uint8_t*>(loader(name.c_str(), kFileHeader)));
    if (!head || head.get()[0] != 'B' || head.get()[1] != 'M') return std::nullopt;
    const uint32_t size = ReadU32(head.get() + 2);
    if (size < static_cast<uint32_t>(kFileHeader) || size > (1u << 28)) return std::nullopt;
    // Exactly the stated length: the library hands out that many bytes only when the file holds
    // them (a shorter file gives null), so the copy below never reads past what was read.
    Block whole(static_cast<uint8_t*>(loader(name.c_str(), static_cast<int32_t>(size))));
    if (!whole || std::memcmp(whole.get(), head.get(), kFileHeader) != 0) return std::nullopt;
    return std::vector<uint8_t>(whole.get(), whole.get() + size);
}

QImage LoadBmp(const std::filesystem::path& path) {
    const auto block = LoadPackedFile(path);
    if (!block) return {};
    const std::optional<Dib> dib = ParseBmpImage(*block);
    return dib ? DibToImage(*dib) : QImage();
}

std::optional<QList<QRgb>> CreateDIBPalette(const Dib& dib) {
    if (dib.bitCount > 8) return std::nullopt;
    return QList<QRgb>(dib.colours.begin(), dib.colours.end());
}

QRect BitmapRect(const QImage& bitmap) { return QRect(0, 0, bitmap.width(), bitmap.height()); }

}  // namespace model
