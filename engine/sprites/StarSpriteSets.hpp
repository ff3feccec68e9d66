// The star pictures of a show: one set per star kind family, colour and frame. Before the window
// opens the engine marks which groups and colours the show's stars need; only those are loaded.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/pictures/SurfaceTypes.hpp"
#include "platform/media/Surface.hpp"

struct ShowRequest;

namespace settings {
class EngineSettings;
}

namespace engine {

// Needed-sprite masks, one per group: bit c (0-5) flame colour c, bit 6 + c (6-9) spark colour c.
// Group 0 bee stars (kind 2); 1 ember shedders (6, 1040); 2 dragons (12); 3 stars with flame
// sheets (7, 9, 13, 19, 1041).
using NeededSprites = std::array<uint32_t, 4>;
inline constexpr uint32_t kAllSprites = 0xFFFF;
inline constexpr uint32_t kFlameBits = 0x003F;
inline constexpr uint32_t kSparkBits = 0x03C0;

inline constexpr int kStarRows = 15;  // rows 12-14 exist for the white variant only
inline constexpr int kTrailRows = 12;
inline constexpr int kVariants = 6;  // flame colours 0-4, then white
inline constexpr int kWhiteVariant = 5;

struct StarSpriteSets {
    std::array<std::array<SurfacePtr, kVariants>, kStarRows> hoshi;       // [row][variant]
    std::array<std::array<SurfacePtr, kVariants>, kTrailRows> hoshiback;  // [row][variant]
    std::array<SurfacePtr, 7> sentan;                                     // lamp-star sheets
    std::array<SurfacePtr, 16> ringhachi;                    // bee stars: colour × 4 + frame
    std::array<SurfacePtr, 16> spinhachi;                    // bee trails: colour × 4 + frame
    SurfacePtr yashitubu;                                    // palm-type grain
    std::array<SurfacePtr, 8> yashikira;                     // embers: colour × 2 + frame
    std::array<SurfacePtr, 6> kaihatsu;                      // burst glows
    std::array<platform::display::Rect, 6> kaihatsuLeft{};   // left half of each glow
    std::array<platform::display::Rect, 6> kaihatsuRight{};  // right half of each glow
    std::array<SurfacePtr, 4> kirakira;                      // glitter sparks
    SurfacePtr sakiwari;                                     // split-tip burst

    // The surface at index, or null when the index lies outside the set or nothing is loaded.
    template <size_t N>
    [[nodiscard]] static const platform::display::Surface* At(const std::array<SurfacePtr, N>& set,
                                                              int32_t index) {
        if (index < 0 || static_cast<size_t>(index) >= N) return nullptr;
        return set[static_cast<size_t>(index)].get();
    }
};

// Which groups and colours a show needs (runMode as the engine run rewrote it).
[[nodiscard]] NeededSprites MarkNeededSprites(const ShowRequest* request, int32_t runMode,
                                              int32_t showKind);

// How the sprite sets reach their pictures; the engine's picture loader in a show.
class SpritePictureSource {
  public:
    virtual ~SpritePictureSource() = default;
    // The picture with source colour key 0; null, and already reported as a file error, when it
    // does not load. rect becomes the picture's whole rectangle.
    [[nodiscard]] virtual SurfacePtr LoadKeyedPicture(std::string_view nameCp932,
                                                      platform::display::Rect& rect) = 0;
    // Writes the picture file's colour table into the display palette.
    virtual void ShowPictureColours(std::string_view nameCp932) = 0;
    // ShowPictureColours, then LoadKeyedPicture; a source may do both from one read of the file.
    [[nodiscard]] virtual SurfacePtr LoadKeyedPictureWithColours(std::string_view nameCp932,
                                                                 platform::display::Rect& rect) {
        ShowPictureColours(nameCp932);
        return LoadKeyedPicture(nameCp932, rect);
    }
    // Cursor image 0, loaded with the sprite sets.
    virtual void LoadCursorImage0() = 0;
    // Writes the engine's palette entries back into the display palette.
    virtual void RestorePaletteEntries() = 0;
};

// Loads the sets the masks ask for, in the engine's order; a picture that does not load is
// reported by the source and the rest are still tried. Returns 1.
int32_t LoadSpriteSets(StarSpriteSets& sets, const NeededSprites& masks,
                       const settings::EngineSettings& settings, SpritePictureSource& source);

}  // namespace engine
