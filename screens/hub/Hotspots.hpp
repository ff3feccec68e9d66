// The ten hotspots of the hub picture, in hub client coordinates, with their highlight pictures.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace screens {

// What a hotspot opens; `None` is the yard outside all of them.
enum class HotspotCode : int32_t {
    None = 0,
    Warimono = 1,          // 割物 workshop
    Pokamono = 2,          // ポカ物 workshop
    Katamono = 3,          // 型物 workshop
    Utidashi = 4,          // 打出物 workshop
    StarWorkshop = 5,      // star workshop (after its kind chooser)
    ProgramWorkshop = 6,   // programme workshop
    ShellWarehouse = 7,    // shell warehouse, modal
    StarWarehouse = 8,     // star warehouse, modal
    ProgramWarehouse = 9,  // programme warehouse, modal
    Shikake = 10,          // set-piece workshop
};

struct Hotspot {
    HotspotCode code;
    int32_t left, top, right, bottom;
    std::string_view imageName;    // the highlight image's component name
    std::string_view pictureFile;  // in "data\Bmp\Free\"
};

// Stored in the order set piece, 割物, ポカ物, 型物, 打出物, star, programme, shell warehouse,
// star warehouse, programme warehouse.
inline constexpr std::array<Hotspot, 10> kHotspots = {{
    {HotspotCode::Shikake, 510, 36, 614, 139, "ImgShikake", "SikaIcon.bmp"},
    {HotspotCode::Warimono, 29, 36, 131, 139, "imgWarimono", "WariIcon.bmp"},
    {HotspotCode::Pokamono, 136, 36, 238, 139, "imgPokamono", "PokaIcon.bmp"},
    {HotspotCode::Katamono, 243, 36, 345, 139, "imgKatamono", "KataIcon.bmp"},
    {HotspotCode::Utidashi, 350, 36, 452, 139, "imgUtidashi", "UtiIcon.bmp"},
    {HotspotCode::StarWorkshop, 27, 201, 130, 304, "imgHoshi", "StarIcon.bmp"},
    {HotspotCode::ProgramWorkshop, 161, 201, 264, 304, "imgProgram", "ProIcon.bmp"},
    {HotspotCode::ShellWarehouse, 295, 201, 398, 304, "imgSorbelFile", "Tama_H.bmp"},
    {HotspotCode::StarWarehouse, 402, 201, 505, 304, "imgHoshiFile", "Star_H.bmp"},
    {HotspotCode::ProgramWarehouse, 509, 201, 612, 304, "imgProgramFile", "Pro_H.bmp"},
}};

// The hotspot holding the client point, `None` outside all of them. Right and bottom are outside
// the rectangle.
[[nodiscard]] constexpr HotspotCode HotspotHitTest(int32_t x, int32_t y) {
    for (const Hotspot& h : kHotspots) {
        if (x >= h.left && x < h.right && y >= h.top && y < h.bottom) return h.code;
    }
    return HotspotCode::None;
}

}  // namespace screens
