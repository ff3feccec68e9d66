// Where the free-mode hub's ten hotspots lie on its background, what each one opens and the
// picture of it in "data\Bmp\Free\": the places and pictures are the hub's own (screens/hub), so
// the generated yard and the hub's hit test cannot drift apart; the captions lettered on the
// buildings and the order they are painted in are the generator's.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "screens/hub/Hotspots.hpp"

namespace assetgen::hub {

inline constexpr int kBaseWidth = 640, kBaseHeight = 410;  // "F_Base.bmp"

using Sign = screens::HotspotCode;

struct Hotspot {
    Sign sign;
    int left, top, right, bottom;  // hub client pixels, right and bottom exclusive
    std::string_view file;         // highlight picture
    const char* caption;           // UTF-8, lettered on the building
};

struct SignCaption {
    Sign sign;
    const char* caption;
};

// In the order the buildings are painted.
inline constexpr std::array<SignCaption, 10> kSignCaptions = {{
    {Sign::Warimono, "割物"},
    {Sign::Pokamono, "ポカ物"},
    {Sign::Katamono, "型物"},
    {Sign::Utidashi, "打出物"},
    {Sign::StarWorkshop, "星工房"},
    {Sign::ProgramWorkshop, "プログラム工房"},
    {Sign::ShellWarehouse, "花火倉庫"},
    {Sign::StarWarehouse, "星倉庫"},
    {Sign::ProgramWarehouse, "プログラム倉庫"},
    {Sign::Shikake, "仕掛"},
}};

[[nodiscard]] constexpr Hotspot PlaceOf(const SignCaption& s) {
    for (const screens::Hotspot& h : screens::kHotspots) {
        if (h.code == s.sign)
            return {s.sign, h.left, h.top, h.right, h.bottom, h.pictureFile, s.caption};
    }
    return {s.sign, 0, 0, 0, 0, {}, s.caption};
}

inline constexpr std::array<Hotspot, kSignCaptions.size()> kHotspots = [] {
    std::array<Hotspot, kSignCaptions.size()> spots{};
    for (std::size_t i = 0; i < kSignCaptions.size(); ++i) spots[i] = PlaceOf(kSignCaptions[i]);
    return spots;
}();

static_assert(kHotspots.size() == screens::kHotspots.size());

}  // namespace assetgen::hub
