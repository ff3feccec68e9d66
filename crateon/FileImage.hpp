// The memory image of a data file named by a Windows-style Shift-JIS path.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace crateon {

// False for a whole file image that is a bitmap file (signature "BM" and a plausible info header
// size, 12 to 124, at byte 14: a text file cannot hold those NUL bytes) but is shorter than its
// headers (54 bytes), or whose bfSize is below 54 or beyond the image, or whose bfOffBits is
// beyond bfSize. Every reader of a picture takes bfSize as the length of the image, so such a
// file is refused rather than handed out. Any other image is true.
[[nodiscard]] bool IsWholeImageConsistent(std::span<const uint8_t> image);

// The whole file (count 0) or its first `count` bytes. nullopt for an empty path, a negative
// count, a file that cannot be read, a file shorter than a positive count, or a whole image that
// fails IsWholeImageConsistent.
[[nodiscard]] std::optional<std::vector<uint8_t>> LoadFileImage(std::string_view windowsPathCp932,
                                                                int32_t count);

}  // namespace crateon
