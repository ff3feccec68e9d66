// File names of the star sprite pictures, shared by their generator and the parameter file's
// "fil" lines that name them. Every name lies under the picture prefix (path_sorbel).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen::star_sprites {

inline constexpr int kVariants = 6;   // flame colours 0-4, then white
inline constexpr int kStarRows = 15;  // rows 12-14 for the white variant only
inline constexpr int kGlowRows = 12;
inline constexpr int kTrailSheets = 7;  // the lamp-star (trail) sheets
inline constexpr int kBeeSheets = 16;   // spark colour × 4 + size
inline constexpr int kEmberSheets = 8;  // spark colour × 2 + size parity
inline constexpr int kBurstGlows = 6;
inline constexpr int kGlitterSheets = 4;

namespace detail {
inline std::string Numbered(const char* format, int n) {
    char text[32];
    std::snprintf(text, sizeof text, format, n);
    return text;
}
}  // namespace detail

// Base names of the row files: row i is base + two-digit (2i + 1) + ".dat" (star0_01.dat …).
[[nodiscard]] inline std::string StarBase(int variant) {
    return detail::Numbered("star%d_", variant);
}
[[nodiscard]] inline std::string GlowBase(int variant) {
    return detail::Numbered("glow%d_", variant);
}
[[nodiscard]] inline std::string RowFile(const std::string& base, int row) {
    return base + detail::Numbered("%02d", 2 * row + 1) + ".dat";
}
// The trail sheets' key values; the engine appends ".dat".
[[nodiscard]] inline std::string TrailBase(int sheet) { return detail::Numbered("trail%d", sheet); }
[[nodiscard]] inline std::string BeeRing(int k) { return detail::Numbered("beering%02d.bmp", k); }
[[nodiscard]] inline std::string BeeSpin(int k) { return detail::Numbered("beespin%02d.bmp", k); }
inline constexpr std::string_view kPalmGrain = "palmgrain.bmp";
[[nodiscard]] inline std::string PalmGlitter(int k) {
    return detail::Numbered("palmkira%d.bmp", k);
}
[[nodiscard]] inline std::string BurstGlow(int k) { return detail::Numbered("burstglow%d.bmp", k); }
[[nodiscard]] inline std::string Glitter(int k) { return detail::Numbered("glitter%d.bmp", k); }
inline constexpr std::string_view kSplitTip = "splittip.bmp";

// The parameter file's "fil" lines for every star sprite key, in the engine's key names (hex
// indices except sentan's decimal ones). They must follow path_sorbel.
[[nodiscard]] inline std::vector<std::string> SettingLines() {
    std::vector<std::string> lines;
    auto add = [&lines](const char* key, const char* indexFormat, int index,
                        const std::string& value) {
        lines.push_back(std::string("fil ") + key + detail::Numbered(indexFormat, index) + "=" +
                        value);
    };
    for (int k = 0; k < kVariants; ++k) add("hoshiback", "%x", k, GlowBase(k));
    for (int k = 0; k < kVariants; ++k) add("hoshi", "%x", k, StarBase(k));
    for (int i = 0; i < kTrailSheets; ++i) add("sentan", "%d", i, TrailBase(i));
    for (int k = 0; k < kBeeSheets; ++k) add("ringhachi", "%x", k, BeeRing(k));
    for (int k = 0; k < kBeeSheets; ++k) add("spinhachi", "%x", k, BeeSpin(k));
    add("yashitubu", "%x", 0, std::string(kPalmGrain));
    for (int k = 0; k < kEmberSheets; ++k) add("yashikira", "%x", k, PalmGlitter(k));
    for (int k = 0; k < kBurstGlows; ++k) add("kaihatsu", "%x", k, BurstGlow(k));
    for (int k = 0; k < kGlitterSheets; ++k) add("kirakira", "%x", k, Glitter(k));
    lines.push_back("fil sakiwari=" + std::string(kSplitTip));
    return lines;
}

}  // namespace assetgen::star_sprites
