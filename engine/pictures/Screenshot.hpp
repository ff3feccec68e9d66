// The screenshot the show scene writes on Scroll Lock: "Capture.bmp" in the current directory,
// a 640 × 480 8-bit bitmap holding the top 400 rows of the back buffer above 80 rows of index 0.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/media/Surface.hpp"

namespace engine {

inline constexpr const char* kScreenshotFile = "Capture.bmp";
inline constexpr size_t kScreenshotFileSize = 308278;  // 14 + 40 + 1024 + 640 × 480

// The file's bytes: "BM", bfSize 308278, bfOffBits 1078; info header 40, 640 × 480, one plane,
// 8 bits, no compression, every other field 0; the 256 palette entries; the rows bottom-up.
// A back buffer smaller than 640 × 400 gives an all-zero picture.
[[nodiscard]] std::vector<uint8_t> EncodeScreenshot(
    const platform::display::SurfaceView& backBuffer, const platform::display::Palette& entries);

// Writes "Capture.bmp" (replacing an old one); false, with nothing written, when it cannot.
bool SaveScreenshot(const platform::display::SurfaceView& backBuffer,
                    const platform::display::Palette& entries);

}  // namespace engine
