// The night scenes a show stands in, by number: the one table that the scenery, the settings
// check, the control panel's 背景 arrows and its films read.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

struct NightScene {
    int32_t number;
    std::string_view name;  // as the control panel's bar shows it, padded to its field
    bool selectable;        // the 背景 arrows step through it
    bool film;              // a transition film plays between its sky levels
    bool mirror;            // its tiles are made from the finished frame (万華鏡)
};

inline constexpr std::array<NightScene, 13> kNightScenes{{
    {5, "   \u3000なし", true, false, false},
    {6, "    隅田川", true, false, false},
    {7, "   \u3000 城", true, false, false},
    {8, "    遊園地", true, false, false},
    {9, "     祭り", false, false, false},
    {10, "    富士山", false, true, false},
    {11, "     桜島", false, true, false},
    {12, "    錦帯橋", false, true, false},
    {13, "    江ノ島", false, true, false},
    {14, "     大橋", false, false, false},
    {15, "    野球場", false, false, false},
    {16, "    万華鏡", false, false, true},
    {17, "   万華鏡２", false, false, true},
}};

inline constexpr int32_t kFirstBackground = kNightScenes.front().number;
inline constexpr int32_t kLastBackground = kNightScenes.back().number;
// 万華鏡 mirrors its tiles; 万華鏡２ lays them at random.
inline constexpr int32_t kSymmetricMirrorBackground = 16;
// The scene a show stands in when the settings name none that exists.
inline constexpr int32_t kDefaultBackground = 6;

// The scene of `number`, or nullptr when there is none.
[[nodiscard]] constexpr const NightScene* FindNightScene(int32_t number) {
    for (const NightScene& scene : kNightScenes) {
        if (scene.number == number) return &scene;
    }
    return nullptr;
}

// The first and last scene the 背景 arrows step through (they are next to each other).
[[nodiscard]] constexpr int32_t FirstSelectableBackground() {
    for (const NightScene& scene : kNightScenes) {
        if (scene.selectable) return scene.number;
    }
    return kFirstBackground;
}
[[nodiscard]] constexpr int32_t LastSelectableBackground() {
    int32_t last = kFirstBackground;
    for (const NightScene& scene : kNightScenes) {
        if (scene.selectable) last = scene.number;
    }
    return last;
}

[[nodiscard]] constexpr bool HasFilm(int32_t number) {
    const NightScene* scene = FindNightScene(number);
    return scene != nullptr && scene->film;
}
[[nodiscard]] constexpr bool IsMirrorBackground(int32_t number) {
    const NightScene* scene = FindNightScene(number);
    return scene != nullptr && scene->mirror;
}

static_assert(FirstSelectableBackground() == 5 && LastSelectableBackground() == 8);

}  // namespace engine
