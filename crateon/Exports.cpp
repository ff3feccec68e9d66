// The C exports: thin wrappers that turn the C++ results into blocks and filled outputs and let
// no exception out.
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "crateon/Crateon.hpp"
#include "crateon/FileImage.hpp"
#include "crateon/LittleEndian.hpp"
#include "crateon/PackedPicture.hpp"

extern "C" void* UnityFileLoader(const char* pathCp932, int32_t count) noexcept {
    try {
        if (pathCp932 == nullptr) return nullptr;
        const auto image = crateon::LoadFileImage(std::string_view(pathCp932), count);
        if (!image) return nullptr;
        // One zero byte past the image, so that text readers always find an end.
        auto* block = static_cast<uint8_t*>(std::malloc(image->size() + 1));
        if (block == nullptr) return nullptr;
        if (!image->empty()) std::memcpy(block, image->data(), image->size());
        block[image->size()] = 0;
        return block;
    } catch (...) {
        return nullptr;
    }
}

// The raw signature carries no lengths. The source image is taken to be bfSize bytes long (the
// length its own file header states; UnityFileLoader never hands out a bitmap image shorter than
// that), and every further offset and size is checked against that length by
// crateon::ExpandPackedPicture. The two source pointers must belong to that image: the info
// header at byte 14, the packed pixels between byte 54 and the image end. The pixels are read
// from bfOffBits, so a gap between the colour table and the pixels is skipped. The pixel output
// is stride × height bytes of the source info header, as the caller allocated it.
extern "C" void Unrle(void* fileHeaderOut, void* infoHeaderOut, void* pixelsOut,
                      const void* sourceImage, const void* sourceInfoHeader,
                      const void* sourcePackedPixels) noexcept {
    try {
        if (fileHeaderOut == nullptr || infoHeaderOut == nullptr || pixelsOut == nullptr ||
            sourceImage == nullptr || sourceInfoHeader == nullptr ||
            sourcePackedPixels == nullptr) {
            return;
        }
        const auto* image = static_cast<const uint8_t*>(sourceImage);
        const uint32_t imageSize = crateon::le::ReadU32(image + 2);
        if (imageSize < crateon::kHeadersSize) return;

        const auto address = [](const void* p) { return reinterpret_cast<uintptr_t>(p); };
        const uintptr_t start = address(image);
        if (address(sourceInfoHeader) != start + crateon::kFileHeaderSize) return;
        const uintptr_t packed = address(sourcePackedPixels);
        if (packed < start + crateon::kHeadersSize || packed - start > imageSize) return;

        const auto picture = crateon::ExpandPackedPicture({image, imageSize});
        if (!picture) return;
        std::memcpy(fileHeaderOut, picture->fileHeader.data(), picture->fileHeader.size());
        std::memcpy(infoHeaderOut, picture->infoHeader.data(), picture->infoHeader.size());
        std::memcpy(pixelsOut, picture->pixels.data(), picture->pixels.size());
    } catch (...) {
    }
}
