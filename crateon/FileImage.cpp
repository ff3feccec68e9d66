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

bool IsWholeImageConsistent(std::span<const uint8_t> image) {
    if (image.size() < kFileHeaderSize + 4 || image[0] != 'B' || image[1] != 'M') return true;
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
    if (image->size() < static_cast<size_t>(count)) return std::nullopt;
    image->resize(static_cast<size_t>(count));
    return image;
}

}  // namespace crateon
