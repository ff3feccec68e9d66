/*
 * Builds a bitmap file in memory from the back buffer and the palette, then passes it to an atomic
 * write. The encoder starts from a zeroed buffer of the final size and sets only what differs from
 * 0, so skipped fields and uncopied rows need no code. Encoding touches no disk; only the save
 * step does.
 */
#include "engine/pictures/Screenshot.hpp"

#include <cstring>

#include "engine/pictures/BmpLayout.hpp"
#include "platform/core/Fs.hpp"
#include "platform/media/Display.hpp"

namespace engine {

namespace {

using namespace engine::bmp;

constexpr int32_t kWidth = platform::display::kScreenWidth;
constexpr int32_t kHeight = platform::display::kScreenHeight;
constexpr int32_t kCapturedRows = 400;
constexpr size_t kPixelOffset = kHeadersSize + kFullTableSize;  // 1078

}  // namespace

std::vector<uint8_t> EncodeScreenshot(const platform::display::SurfaceView& backBuffer,
                                      const platform::display::Palette& entries) {
    std::vector<uint8_t> file(kScreenshotFileSize, 0);
    uint8_t* p = file.data();
    p[0] = 'B';
    p[1] = 'M';
    WriteU32(p + kBfSize, static_cast<uint32_t>(kScreenshotFileSize));
    WriteU32(p + kBfOffBits, static_cast<uint32_t>(kPixelOffset));
    uint8_t* info = p + kFileHeaderSize;
    WriteU32(info + kBiSize, static_cast<uint32_t>(kInfoHeaderSize));
    WriteU32(info + kBiWidth, kWidth);
    WriteU32(info + kBiHeight, kHeight);
    WriteU16(info + kBiPlanes, 1);
    WriteU16(info + kBiBitCount, 8);
    for (size_t i = 0; i < kMaxColours; ++i) {
        uint8_t* q = p + kHeadersSize + i * kColourEntrySize;
        // Table entries are stored blue, green, red; the fourth byte keeps its 0.
        q[0] = entries[i].b;
        q[1] = entries[i].g;
        q[2] = entries[i].r;
    }
    // Screen row y is picture row y; the file stores picture row 479 first.
    if (backBuffer.pixels() != nullptr && backBuffer.width() >= kWidth &&
        backBuffer.height() >= kCapturedRows) {
        for (int32_t y = 0; y < kCapturedRows; ++y) {
            // Screen row 0 lands at 1078 + 479 × 640 = 307638, the last 640 bytes of the file, and
            // row 399 at 1078 + 80 × 640 = 52278. Rows need no padding because 640 is a multiple
            // of 4.
            std::memcpy(p + kPixelOffset + static_cast<size_t>(kHeight - 1 - y) * kWidth,
                        backBuffer.row(y), kWidth);
        }
    }
    return file;
}

bool SaveScreenshot(const platform::display::SurfaceView& backBuffer,
                    const platform::display::Palette& entries) {
    const std::vector<uint8_t> file = EncodeScreenshot(backBuffer, entries);
    return platform::fs::WriteFileAtomic(platform::fs::Resolve(kScreenshotFile), file);
}

}  // namespace engine
