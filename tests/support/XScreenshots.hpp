// Screenshots of a real X screen (Xvfb) taken with xwd, compared with the frames the engine drew.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/media/Bmp.hpp"

namespace lumivar_test {

struct Screenshot {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<platform::display::Rgb> pixels;
};

inline uint32_t ReadBig32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) |
           uint32_t{b[at + 3]};
}

// Reads an XWD file of a TrueColor screen, 24 or 32 bits per pixel.
inline std::optional<Screenshot> ReadXwd(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> b{std::istreambuf_iterator<char>(in), {}};
    if (b.size() < 100) return std::nullopt;
    const uint32_t header = ReadBig32(b, 0);
    Screenshot shot;
    shot.width = static_cast<int32_t>(ReadBig32(b, 16));
    shot.height = static_cast<int32_t>(ReadBig32(b, 20));
    const bool lsbFirst = ReadBig32(b, 28) == 0;
    const uint32_t bits = ReadBig32(b, 44);
    const uint32_t stride = ReadBig32(b, 48);
    const size_t at = size_t{header} + size_t{ReadBig32(b, 76)} * 12;
    const size_t bytes = bits / 8;
    if ((bits != 24 && bits != 32) || shot.width <= 0 || shot.height <= 0 ||
        at + size_t{stride} * static_cast<size_t>(shot.height) > b.size()) {
        return std::nullopt;
    }
    for (int32_t y = 0; y < shot.height; ++y) {
        for (int32_t x = 0; x < shot.width; ++x) {
            const uint8_t* p =
                &b[at + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * bytes];
            // Red, green and blue from the high byte of the pixel value down.
            shot.pixels.push_back(
                lsbFirst ? platform::display::Rgb{p[2], p[1], p[0]}
                         : platform::display::Rgb{p[bytes - 3], p[bytes - 2], p[bytes - 1]});
        }
    }
    return shot;
}

// Screenshots of the whole X screen into `file` until one shows `frame` (a frame the engine
// captured) pixel for pixel: the X server draws asynchronously, so one is retaken every 100 ms
// for up to ten seconds. The screen must be exactly the engine's 640 × 480 window. `shot` is the
// last screenshot, `differing` the pixels in which it differs from the frame.
inline void ScreenshotUntilItShows(const platform::gdi::Bitmap8& frame,
                                   const std::filesystem::path& file,
                                   std::optional<Screenshot>& shot, int& differing) {
    const std::string command = "xwd -root -silent -out '" + file.string() + "'";
    differing = -1;
    for (int attempt = 0; attempt < 100 && differing != 0; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ASSERT_EQ(std::system(command.c_str()), 0);
        shot = ReadXwd(file);
        ASSERT_TRUE(shot.has_value());
        ASSERT_EQ(shot->width, 640);
        ASSERT_EQ(shot->height, 480);
        differing = 0;
        for (size_t i = 0; i < shot->pixels.size(); ++i) {
            if (shot->pixels[i] != frame.palette[frame.pixels[i]]) ++differing;
        }
    }
}

}  // namespace lumivar_test
