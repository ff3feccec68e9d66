// The installation's data paths and the player's background choice, kept under the product's
// key in the settings store.
#pragma once

#include <cstdint>
#include <string>

namespace settings {

// The product key; the blank between series name and title is the full-width one.
inline constexpr const char* kProductKey = "Software\\TESSAVANT\\Zentora Series\u3000Lumivar";

// Picture categories that can be taken from the CD directory.
inline constexpr uint32_t kCategoryStreamLists = 0x4;
inline constexpr uint32_t kCategoryKeyGameImages = 0x8;  // and cursor images
inline constexpr uint32_t kCategoryEventScenes = 0x10;

class DataPaths {
  public:
    // Reads "LoadMode", "Install Dir" and "CD Dir"; when any of them is missing the mask has
    // every bit set and both folders are empty, so no path takes a prefix.
    DataPaths();

    // Puts the CD directory in front of `path` (Shift-JIS, at most 255 bytes kept) when the
    // category mask has any of `categories` and the CD directory is not empty.
    void ApplyCdDir(std::string& path, uint32_t categories) const;

    [[nodiscard]] uint32_t categoryMask() const { return categoryMask_; }
    [[nodiscard]] const std::string& cdDirectory() const { return cdDirectory_; }
    [[nodiscard]] const std::string& startDirectory() const { return startDirectory_; }

  private:
    void Reset();

    uint32_t categoryMask_ = 0xFFFFFFFFu;  // complement of "LoadMode"
    std::string cdDirectory_;              // Shift-JIS
    std::string startDirectory_;           // current directory at construction, Shift-JIS
};

struct DefaultBackground {
    int32_t skyLevel = 1;         // 0-2
    int32_t backgroundIndex = 6;  // 5-17
};

// "DefaultBG": high word sky level, low word background. Missing or out of range → 1 and 6.
[[nodiscard]] DefaultBackground ReadDefaultBackground();
// Stores whatever is current; nothing is written when the key cannot be created.
void WriteDefaultBackground(int32_t backgroundIndex, int32_t skyLevel);

}  // namespace settings
