// The generated pictures of the program folder, read as the engine reads them, for the tests that
// hold a picture against the place its screen draws it at.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/core/Fs.hpp"
#include "platform/media/Bmp.hpp"

namespace testpictures {

using platform::gdi::Bitmap8;

// A picture under the picture prefix, by its Windows-style name ("keywidget\\scene.bmp").
inline Bitmap8 Load(const std::string& file) {
    auto result = platform::gdi::LoadBmp8(
        platform::fs::Resolve("data\\sorb\\" + file, platform::fs::ProgramFolder()));
    EXPECT_TRUE(result.ok()) << file;
    return result.ok() ? std::move(result.value) : Bitmap8{};
}

inline uint8_t At(const Bitmap8& b, int x, int y) {
    return b.pixels[static_cast<size_t>(y) * static_cast<size_t>(b.width) + static_cast<size_t>(x)];
}

}  // namespace testpictures
