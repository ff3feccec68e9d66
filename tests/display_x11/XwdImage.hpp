// Reads the X Window Dump format that xwd writes: a big-endian header, a colour map, then the
// image in the server's pixel layout. Only the TrueColor layouts of 24/32-bit screens are read.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct XwdImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;  // 0x00RRGGBB, row-major

    [[nodiscard]] uint32_t at(int32_t x, int32_t y) const {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};

// nullopt and *error when the dump is not one this reader understands.
[[nodiscard]] std::optional<XwdImage> ParseXwd(std::span<const uint8_t> bytes, std::string* error);
