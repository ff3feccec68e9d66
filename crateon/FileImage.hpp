// The memory image of a data file named by a Windows-style Shift-JIS path.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace crateon {

// False for a whole file image that starts with "BM" but is too short (18 bytes) to show its
// info header size, or that is a bitmap file (signature "BM" and a plausible info header size,
// 12 to 124, at byte 14: a text file cannot hold those NUL bytes) but is shorter than its headers
// (54 bytes), or whose bfSize is below 54 or beyond the image, or whose bfOffBits is beyond
// bfSize. Every reader of a picture takes bfSize as the length of the image, so such a file is
// refused rather than handed out. Any other image is true.
[[nodiscard]] bool IsWholeImageConsistent(std::span<const uint8_t> image);

// Whether an image shorter than `count` may be handed out padded with zeros to `count` bytes:
// false when it starts with "BM" and states a file size (bytes 2-5, missing ones taken as zero)
// beyond its length, so that a caller who asks for the size a file claims never gets a block
// made up of zeros. True for an image of at least `count` bytes.
[[nodiscard]] bool MayPadTo(std::span<const uint8_t> image, int32_t count);

// The whole file (count 0) or its first `count` bytes; a file shorter than a positive count gives
// all its bytes followed by zeros up to `count` (a small picture read for its headers and a full
// colour table still loads). nullopt for an empty path, a negative count, a file that cannot be
// read, a short file that fails MayPadTo, or a whole image that fails IsWholeImageConsistent.
[[nodiscard]] std::optional<std::vector<uint8_t>> LoadFileImage(std::string_view windowsPathCp932,
                                                                int32_t count);

}  // namespace crateon
