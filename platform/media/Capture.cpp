/*
 * Turns two environment variables into a CaptureConfig and saves the frames it lists as 8-bit
 * pictures. One bad list item rejects the whole list, so capture stays off rather than running
 * with part of it. No state is kept here: the caller holds the config and passes it in with each
 * frame.
 */
#include "platform/media/Capture.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "platform/media/Bmp.hpp"

namespace platform::display {

std::optional<std::set<uint64_t>> ParseFrameList(std::string_view text) {
    std::set<uint64_t> frames;
    size_t start = 0;
    // The test is <= so that a trailing comma gives one more, empty item: "1,30," is refused, and
    // so is empty text.
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view item = text.substr(start, end - start);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        uint64_t value = 0;
        const auto [ptr, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
        // The pointer test refuses "30x", where parsing stops early; ec catches numbers too large
        // for 64 bits.
        if (item.empty() || ec != std::errc() || ptr != item.data() + item.size()) {
            return std::nullopt;
        }
        frames.insert(value);
        start = end + 1;
    }
    if (frames.empty()) return std::nullopt;
    return frames;
}

std::optional<CaptureConfig> CaptureConfigFromEnvironment(std::string* error) {
    const char* folder = std::getenv("LUMIVAR_CAPTURE");
    // Capture is simply off here, so *error stays untouched.
    if (folder == nullptr || folder[0] == '\0') return std::nullopt;
    const char* list = std::getenv("LUMIVAR_CAPTURE_FRAMES");
    auto frames = list == nullptr ? std::nullopt : ParseFrameList(list);
    if (!frames) {
        if (error != nullptr) {
            *error =
                "LUMIVAR_CAPTURE needs LUMIVAR_CAPTURE_FRAMES, a list of frame numbers "
                "such as 1,30,60";
        }
        return std::nullopt;
    }
    return CaptureConfig{folder, std::move(*frames)};
}

std::filesystem::path CaptureFilePath(const std::filesystem::path& folder, uint64_t frame) {
    char name[40];
    // Numbers above six digits just get longer; 20 digits still fit the buffer.
    std::snprintf(name, sizeof name, "frame_%06llu.bmp", static_cast<unsigned long long>(frame));
    return folder / name;
}

bool CaptureFrameIfListed(const CaptureConfig& config, uint64_t frame, const SurfaceView& pixels,
                          const Palette& palette) {
    if (!config.frames.contains(frame)) return true;
    std::error_code ec;
    // A failure is not tested here; it shows when the save fails.
    std::filesystem::create_directories(config.folder, ec);
    gdi::Bitmap8 bitmap;
    bitmap.width = pixels.width();
    bitmap.height = pixels.height();
    bitmap.palette = palette;
    bitmap.pixels.resize(static_cast<size_t>(pixels.width()) *
                         static_cast<size_t>(pixels.height()));
    // Copies by row, so the surface's rows need not be adjacent in memory.
    for (int32_t y = 0; y < pixels.height(); ++y) {
        std::copy_n(pixels.row(y), pixels.width(),
                    bitmap.pixels.begin() + static_cast<ptrdiff_t>(y) * pixels.width());
    }
    return gdi::SaveBmp8(CaptureFilePath(config.folder, frame), bitmap);
}

}  // namespace platform::display
