// Frame capture for tests: LUMIVAR_CAPTURE=<folder> with LUMIVAR_CAPTURE_FRAMES=<n>,<n>,...
// writes each listed presented frame (the first present is frame 1) as an 8-bit BMP with the
// palette it was shown in: <folder>/frame_<n, six digits>.bmp. The folder is created if missing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "platform/media/Surface.hpp"

namespace platform::display {

struct CaptureConfig {
    std::filesystem::path folder;
    std::set<uint64_t> frames;
};

// Parses "1,30,60" (spaces allowed); nullopt on anything else or an empty list.
[[nodiscard]] std::optional<std::set<uint64_t>> ParseFrameList(std::string_view text);

// nullopt when LUMIVAR_CAPTURE is unset or empty. When it is set but the frame list is missing
// or malformed, nullopt and *error says why.
[[nodiscard]] std::optional<CaptureConfig> CaptureConfigFromEnvironment(std::string* error);

[[nodiscard]] std::filesystem::path CaptureFilePath(const std::filesystem::path& folder,
                                                    uint64_t frame);

// Writes the frame when it is listed; false only when a listed frame could not be written.
bool CaptureFrameIfListed(const CaptureConfig& config, uint64_t frame, const SurfaceView& pixels,
                          const Palette& palette);

}  // namespace platform::display
