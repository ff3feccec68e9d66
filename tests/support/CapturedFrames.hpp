// Frames the engine captured (LUMIVAR_CAPTURE), read back by a test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "platform/media/Bmp.hpp"
#include "platform/media/Capture.hpp"
#include "platform/media/FrameHash.hpp"

namespace lumivar_test {

// The frame numbers as LUMIVAR_CAPTURE_FRAMES lists them: "20,45,90".
template <typename Frames>
std::string FrameList(const Frames& frames) {
    std::string list;
    for (const auto f : frames) list += (list.empty() ? "" : ",") + std::to_string(f);
    return list;
}

// Frame `frame` as captured into `folder`; a failure of the test when it is missing.
inline std::optional<platform::gdi::Bitmap8> CapturedFrame(const std::filesystem::path& folder,
                                                           uint64_t frame) {
    auto picture = platform::gdi::LoadBmp8(platform::display::CaptureFilePath(folder, frame));
    EXPECT_TRUE(picture.ok()) << frame;
    if (!picture.ok()) return std::nullopt;
    return std::move(picture.value);
}

inline uint64_t HashOf(platform::gdi::Bitmap8& frame) {
    return platform::display::FrameHash(frame.view(), frame.palette);
}

}  // namespace lumivar_test
