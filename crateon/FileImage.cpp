#include "crateon/FileImage.hpp"

#include "crateon/LittleEndian.hpp"
#include "crateon/PackedPicture.hpp"
#include "platform/core/Fs.hpp"

namespace crateon {

namespace {

// The smallest (OS/2 core) and largest (version 5) info header sizes.
constexpr uint32_t kMinInfoHeaderSize = 12;
constexpr uint32_t kMaxInfoHeaderSize = 124;

}  // namespace

bool MayPadTo(std::span<const uint8_t> image, int32_t count) {
    if (count < 0 || image.size() >= static_cast<size_t>(count)) return true;
    if (image.size() < 2 || image[0] != 'B' || image[1] != 'M') return true;
    // The stated file size, its missing bytes taken as zero.
    uint32_t stated = 0;
    for (size_t i = 0; i < 4 && 2 + i < image.size(); ++i) {
        stated |= static_cast<uint32_t>(image[2 + i]) << (8 * i);
    }
    return stated <= image.size();
}

bool IsWholeImageConsistent(std::span<const uint8_t> image) {
    if (image.size() < 2 || image[0] != 'B' || image[1] != 'M') return true;
    // Too short to tell: readers of "BM" images take the headers as present, so none is served.
    if (image.size() < kFileHeaderSize + 4) return false;
    const uint32_t infoSize = le::ReadU32(&image[kFileHeaderSize]);
    if (infoSize < kMinInfoHeaderSize || infoSize > kMaxInfoHeaderSize)
        return true;  // not a bitmap

    if (image.size() < kHeadersSize) return false;
    const uint32_t fileSize = le::ReadU32(&image[2]);
    const uint32_t pixelOffset = le::ReadU32(&image[10]);
    return fileSize >= kHeadersSize && fileSize <= image.size() && pixelOffset <= fileSize;
}

std::optional<std::vector<uint8_t>> LoadFileImage(std::string_view windowsPathCp932,
                                                  int32_t count) {
    if (windowsPathCp932.empty() || count < 0) return std::nullopt;
    std::optional<std::vector<uint8_t>> image =
        platform::fs::ReadFile(platform::fs::Resolve(windowsPathCp932));
    if (!image) return std::nullopt;
    if (count == 0) {
        if (!IsWholeImageConsistent(*image)) return std::nullopt;
        return image;
    }
    if (image->size() < static_cast<size_t>(count) && !MayPadTo(*image, count)) return std::nullopt;
    // A file shorter than the count gives all its bytes, then zeros up to the count.
    image->resize(static_cast<size_t>(count), 0);
    return image;
}

}  // namespace crateon
