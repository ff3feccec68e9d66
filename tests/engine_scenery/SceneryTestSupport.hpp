// Shared by the scenery tests: the real Crateon library, a host that records what a background
// load asks of the engine, a recording reporter, a folder of small marked pictures with the
// parameter lines that name them, and the scenery on the program folder's pictures.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/pictures/CrateonApi.hpp"
#include "engine/pictures/SurfaceLoadReporter.hpp"
#include "engine/scenery/Scenery.hpp"
#include "engine/settings/EngineSettings.hpp"
#include "engine/settings/SettingsCodec.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/Library.hpp"
#include "platform/media/Bmp.hpp"

namespace scenery_test {

using platform::display::Palette;
using platform::display::Rgb;

inline const engine::CrateonApi& Crateon() {
    static platform::library::Library library = platform::library::Library::Load("Crateon.dll");
    static const engine::CrateonApi api = engine::ResolveCrateon(library);
    return api;
}

struct RecordingReporter final : engine::SurfaceLoadReporter {
    void ReportPictureNotLoaded(std::string_view fileNameCp932) override {
        failed.emplace_back(fileNameCp932);
    }
    std::vector<std::string> failed;
};

// Records every call in order, and keeps a display palette.
struct RecordingHost final : engine::SceneryHost {
    void BlankScreen() override { calls.push_back("blank"); }
    void DisableSkyFlash() override {
        calls.push_back("flash off");
        flashEnabled = false;
    }
    void EnableSkyFlash() override {
        calls.push_back("flash on");
        flashEnabled = true;
    }
    void ResetCamera(int32_t skyLevel, int32_t backgroundIndex) override {
        calls.push_back("camera " + std::to_string(skyLevel) + " " +
                        std::to_string(backgroundIndex));
    }
    void SetDisplayEntries(int32_t first, std::span<const Rgb> colours) override {
        calls.push_back("entries " + std::to_string(first) + " " + std::to_string(colours.size()));
        for (size_t i = 0; i < colours.size() && first + i < 256; ++i)
            display[first + i] = colours[i];
    }
    std::vector<std::string> calls;
    bool flashEnabled = false;
    Palette display{};
};

// The lists the loading cases read, with the number of entries they use.
struct ListUse {
    const char* family;
    int entries;
};
inline constexpr ListUse kLists[] = {
    {"newhaikei10", 2}, {"newhaikei11", 7},  {"newhaikei20", 2}, {"newhaikei21", 2},
    {"newhaikei30", 6}, {"newhaikei31", 16}, {"newhaikei40", 1}, {"newhaikei41", 1},
    {"newhaikei50", 2}, {"newhaikei51", 6},  {"newhaikei60", 2}, {"newhaikei61", 2},
    {"newhaikei70", 2}, {"newhaikei71", 2},  {"newhaikei80", 1}, {"newhaikei81", 2},
    {"newhaikei90", 2}, {"newhaikei91", 1},  {"newhaikeia0", 2}, {"newhaikeia1", 2},
};
inline constexpr int kFlashPalettes = 44;

// Marker index of a list entry's picture: every opaque pixel of it has this index.
class MarkedPictures {
  public:
    // Writes the pictures into `folder`/pics and returns the settings that name them.
    explicit MarkedPictures(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder / "pics");
        std::vector<std::string> lines{"fil path_sorbel=pics\\"};
        int id = 0;
        for (const ListUse& list : kLists) {
            for (int e = 0; e < list.entries; ++e, ++id) {
                const std::string key = std::string(list.family) + Hex(e);
                const std::string file = "L" + std::string(list.family + 9) + "_" + Hex(e) + ".bmp";
                markers_[key] = static_cast<uint8_t>(128 + id);
                Save(folder / "pics" / file, LayerPicture(static_cast<uint8_t>(128 + id)));
                lines.push_back("bgf " + key + "=" + file);
            }
        }
        for (int i = 0; i < kFlashPalettes; ++i) {
            const std::string file = "P" + Hex(i) + ".bmp";
            Save(folder / "pics" / file, FlashPicture(i));
            lines.push_back("fil palette_newhaikei" + Hex(i) + "=" + file);
        }
        settings.LoadParameterBytes(settings::EncodeSettingsFile(lines));
    }

    [[nodiscard]] uint8_t Marker(const std::string& family, int entry) const {
        return markers_.at(family + Hex(entry));
    }
    // Colour e of the palette table of the picture with this marker.
    [[nodiscard]] static Rgb PictureColour(uint8_t marker, int e) {
        return {static_cast<uint8_t>(e), marker, static_cast<uint8_t>(255 - e)};
    }
    [[nodiscard]] static Rgb FlashColour(int palette, int e) {
        return {static_cast<uint8_t>(palette), static_cast<uint8_t>(e), 7};
    }

    static constexpr int32_t kWidth = 16;
    static constexpr int32_t kHeight = 8;
    settings::EngineSettings settings;

  private:
    static std::string Hex(int n) {
        char text[8];
        std::snprintf(text, sizeof text, "%x", n);
        return text;
    }
    // Column 0 is transparent; every other pixel is the marker.
    static platform::gdi::Bitmap8 LayerPicture(uint8_t marker) {
        platform::gdi::Bitmap8 b;
        b.width = kWidth;
        b.height = kHeight;
        for (int e = 0; e < 256; ++e) b.palette[static_cast<size_t>(e)] = PictureColour(marker, e);
        b.pixels.assign(static_cast<size_t>(kWidth * kHeight), marker);
        for (int32_t y = 0; y < kHeight; ++y) b.pixels[static_cast<size_t>(y * kWidth)] = 0;
        return b;
    }
    static platform::gdi::Bitmap8 FlashPicture(int palette) {
        platform::gdi::Bitmap8 b;
        b.width = 4;
        b.height = 4;
        for (int e = 0; e < 256; ++e) b.palette[static_cast<size_t>(e)] = FlashColour(palette, e);
        b.pixels.assign(16, 1);
        return b;
    }
    static void Save(const std::filesystem::path& path, const platform::gdi::Bitmap8& b) {
        ASSERT_TRUE(platform::gdi::SaveBmp8(path, b)) << path;
    }
    std::map<std::string, uint8_t> markers_;
};

// The scenery on the program folder's parameter file and generated pictures, the current
// directory while it lives.
struct ProgramScenery {
    platform::fs::ScopedCurrentDirectory inProgram{platform::fs::ProgramFolder()};
    settings::EngineSettings settings;
    bool parameterFileRead = settings.LoadParameterFile();
    RecordingReporter reporter;
    RecordingHost host;
    platform::display::Palette entries{};
    engine::Scenery scenery;
    engine::SceneryContext Context() { return {settings, Crateon(), reporter, entries, host}; }
};

// A fresh folder under the test's home, the current directory while it lives.
class InFreshFolder {
  public:
    explicit InFreshFolder(const std::string& name)
        : folder_(Make(platform::fs::HomeFolder() / name)), cd_(folder_) {}
    [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }

  private:
    static std::filesystem::path Make(const std::filesystem::path& p) {
        std::filesystem::remove_all(p);
        std::filesystem::create_directories(p);
        return p;
    }
    std::filesystem::path folder_;
    platform::fs::ScopedCurrentDirectory cd_;
};

}  // namespace scenery_test

namespace scenery_test {

// The marked pictures, written once for the test program; each test runs in their folder with a
// fresh scenery, reporter, host and engine palette copy.
class SceneryFixture : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (pictures_) return;
        folder_ = platform::fs::HomeFolder() / "scenery_marked";
        std::filesystem::remove_all(folder_);
        pictures_ = std::make_unique<MarkedPictures>(folder_);
    }

    [[nodiscard]] engine::SceneryContext Context() {
        return {pictures_->settings, Crateon(), reporter, entries, host};
    }
    [[nodiscard]] static const MarkedPictures& Pictures() { return *pictures_; }
    [[nodiscard]] static const std::filesystem::path& Folder() { return folder_; }

    static inline std::filesystem::path folder_;
    static inline std::unique_ptr<MarkedPictures> pictures_;

    platform::fs::ScopedCurrentDirectory inFolder{folder_};
    RecordingReporter reporter;
    RecordingHost host;
    Palette entries{};
    engine::Scenery scenery;
};

}  // namespace scenery_test
