// Where the free-mode hub's ten hotspots lie on its background (hub client pixels, right and
// bottom exclusive), what each one opens and the picture of it in "data\Bmp\Free\".
#pragma once

#include <array>

namespace assetgen::hub {

inline constexpr int kBaseWidth = 640, kBaseHeight = 410;  // "F_Base.bmp"

enum class Sign {
    Warimono,      // round-shell workshop
    Pokamono,      // pokamono workshop
    Katamono,      // shaped-shell workshop
    Utidashi,      // throw-out-shell workshop
    Star,          // star workshop
    Program,       // programme workshop
    ShellStore,    // shell warehouse
    StarStore,     // star warehouse
    ProgramStore,  // programme warehouse
    Shikake,       // set-piece workshop
};

struct Hotspot {
    Sign sign;
    int left, top, right, bottom;
    const char* file;     // highlight picture
    const char* caption;  // UTF-8, lettered on the building
};

inline constexpr std::array<Hotspot, 10> kHotspots = {{
    {Sign::Warimono, 29, 36, 131, 139, "WariIcon.bmp", "割物"},
    {Sign::Pokamono, 136, 36, 238, 139, "PokaIcon.bmp", "ポカ物"},
    {Sign::Katamono, 243, 36, 345, 139, "KataIcon.bmp", "型物"},
    {Sign::Utidashi, 350, 36, 452, 139, "UtiIcon.bmp", "打出物"},
    {Sign::Star, 27, 201, 130, 304, "StarIcon.bmp", "星工房"},
    {Sign::Program, 161, 201, 264, 304, "ProIcon.bmp", "プログラム工房"},
    {Sign::ShellStore, 295, 201, 398, 304, "Tama_H.bmp", "花火倉庫"},
    {Sign::StarStore, 402, 201, 505, 304, "Star_H.bmp", "星倉庫"},
    {Sign::ProgramStore, 509, 201, 612, 304, "Pro_H.bmp", "プログラム倉庫"},
    {Sign::Shikake, 510, 36, 614, 139, "SikaIcon.bmp", "仕掛"},
}};

}  // namespace assetgen::hub
