// The ten hotspots of the hub picture, in hub client coordinates, with their highlight pictures.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace screens {

struct Hotspot {
    int32_t code;  // 1-10, what the click opens
    int32_t left, top, right, bottom;
    std::string_view imageName;    // the highlight image's component name
    std::string_view pictureFile;  // in "data\Bmp\Free\"
};

// Stored in the order set piece, 割物, ポカ物, 型物, 打出物, star, programme, shell warehouse,
// star warehouse, programme warehouse. Codes: 1 割物, 2 ポカ物, 3 型物, 4 打出物, 5 star workshop,
// 6 programme workshop, 7 shell warehouse, 8 star warehouse, 9 programme warehouse, 10 set piece.
inline constexpr std::array<Hotspot, 10> kHotspots = {{
    {10, 510, 36, 614, 139, "ImgShikake", "SikaIcon.bmp"},
    {1, 29, 36, 131, 139, "imgWarimono", "WariIcon.bmp"},
    {2, 136, 36, 238, 139, "imgPokamono", "PokaIcon.bmp"},
    {3, 243, 36, 345, 139, "imgKatamono", "KataIcon.bmp"},
    {4, 350, 36, 452, 139, "imgUtidashi", "UtiIcon.bmp"},
    {5, 27, 201, 130, 304, "imgHoshi", "StarIcon.bmp"},
    {6, 161, 201, 264, 304, "imgProgram", "ProIcon.bmp"},
    {7, 295, 201, 398, 304, "imgSorbelFile", "Tama_H.bmp"},
    {8, 402, 201, 505, 304, "imgHoshiFile", "Star_H.bmp"},
    {9, 509, 201, 612, 304, "imgProgramFile", "Pro_H.bmp"},
}};

// The code of the hotspot holding the client point, 0 outside all of them. Right and bottom are
// outside the rectangle.
[[nodiscard]] constexpr int32_t HotspotHitTest(int32_t x, int32_t y) {
    for (const Hotspot& h : kHotspots) {
        if (x >= h.left && x < h.right && y >= h.top && y < h.bottom) return h.code;
    }
    return 0;
}

}  // namespace screens
