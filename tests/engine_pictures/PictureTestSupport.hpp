// Shared by the engine's picture and surface tests: the real Crateon library loaded through the
// platform loader, pictures made with the platform's bitmap writer, and a recording reporter.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/pictures/CrateonApi.hpp"
#include "engine/pictures/SurfaceLoadReporter.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/Library.hpp"
#include "platform/media/Bmp.hpp"

namespace engine_test {

// Loads "Crateon.dll" once for the test program.
class CrateonLoaded {
  public:
    // Function-local statics are set up once, on the first call, so a failed load is remembered
    // too and later calls return the same api. The library is static as well because the resolved
    // functions live in it and it has to stay loaded.
    static const engine::CrateonApi& Api() {
        static platform::library::Library library = platform::library::Library::Load("Crateon.dll");
        static const engine::CrateonApi api = engine::ResolveCrateon(library);
        return api;
    }
};

struct RecordingReporter final : engine::SurfaceLoadReporter {
    void ReportPictureNotLoaded(std::string_view fileNameCp932) override {
        ++reports;
        // Copies the name, because the view may not outlast the call; a later report replaces it
        // while the count goes on.
        fileName = std::string(fileNameCp932);
    }
    int reports = 0;
    std::string fileName;
};

// A picture with runs and single pixels, so that packing it uses every kind of command.
inline platform::gdi::Bitmap8 PatternPicture(int32_t width, int32_t height, int32_t colours = 256) {
    platform::gdi::Bitmap8 b;
    b.width = width;
    b.height = height;
    b.colours = colours;
    for (int i = 0; i < colours; ++i) {
        b.palette[static_cast<size_t>(i)] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                                             static_cast<uint8_t>(i * 7)};
    }
    b.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            // The left half changes its index every 8 pixels, giving runs; the right half steps by
            // 13, giving neighbours that differ. At width 16 with 256 colours, row 1 holds 3 eight
            // times, then 109, 122, 135.
            const int32_t v = (x < width / 2) ? (y * 3 + x / 8) : (x * 13 + y * 5);
            b.pixels[static_cast<size_t>(y * width + x)] = static_cast<uint8_t>(v % colours);
        }
    }
    return b;
}

inline std::vector<uint8_t> Encode(const platform::gdi::Bitmap8& b,
                                   platform::gdi::BmpWriteOptions options = {}) {
    auto bytes = platform::gdi::EncodeBmp8(b, options);
    // A failed encoding marks the test as failed but lets it go on with an empty vector.
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(std::vector<uint8_t>{});
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    if (!path.parent_path().empty()) std::filesystem::create_directories(path.parent_path());
    // Truncating drops the old contents, so a name reused in a loop keeps no tail of a longer
    // picture. The stream closes on return, before the caller loads the file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Low byte first, as bitmaps store numbers: 36 04 00 00 reads as 0x436 = 1078. The caller must
// keep at + 3 inside the vector. The top byte is made unsigned before its shift, to stay out of an
// int's sign bit.
inline uint32_t GetU32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16) |
           static_cast<uint32_t>(b[at + 3]) << 24;
}
inline uint16_t GetU16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
// Overwrites four bytes in place and never grows the vector; −8 cast to unsigned is stored as F8
// FF FF FF.
inline void PutU32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

// A fresh folder under the test's home, made the current directory for the test's lifetime.
class InFreshFolder {
  public:
    explicit InFreshFolder(const std::string& name)
        : folder_(Make(platform::fs::HomeFolder() / name)), cd_(folder_) {}
    [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }
    [[nodiscard]] bool ok() const { return cd_.ok(); }

  private:
    static std::filesystem::path Make(const std::filesystem::path& p) {
        std::filesystem::remove_all(p);
        std::filesystem::create_directories(p);
        return p;
    }
    // Must stay declared before cd_: members are initialised in this order, and the folder has to
    // exist before it can be made current.
    std::filesystem::path folder_;
    platform::fs::ScopedCurrentDirectory cd_;
};

}  // namespace engine_test
