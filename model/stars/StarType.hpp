// Star kinds with their display names, layer counts and layer position names, and the size index
// shared by stars and shells.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace model {

enum class TStarType : uint8_t {
    STAR_NONE = 0,
    STAR_KAKEBOSHI = 1,  // 掛星
    STAR_SAKIWARI = 2,   // 先割
    STAR_UCHIBOSHI = 3,  // 打ち星
    STAR_KOWARI = 4,     // 小割
    STAR_HACHI = 5,      // 蜂
    STAR_RYU = 6,        // 竜
    STAR_BUNPO = 7,      // 分砲
    STAR_YORAKU = 8,     // 葉落
    STAR_RAI = 9,        // 雷
    STAR_FUE = 10,       // 笛
    STAR_LANCE = 11,     // ランス
    STAR_TAKI = 12,      // 滝ランス
    STAR_ERROR = 13,
};

// The kind a stored number names; a number outside 0-12 reads as STAR_ERROR. Code that compares
// or switches on a kind held as a number goes through this, so each kind is named where it is used.
[[nodiscard]] constexpr TStarType StarTypeOf(int32_t kind) {
    return kind >= 0 && kind < static_cast<int32_t>(TStarType::STAR_ERROR)
               ? static_cast<TStarType>(kind)
               : TStarType::STAR_ERROR;
}

// The number a star file and the show records carry for a kind.
[[nodiscard]] constexpr int32_t StarKindNumber(TStarType kind) {
    return static_cast<int32_t>(kind);
}

// True for 掛星 and 先割, the round stars that share one body.
[[nodiscard]] constexpr bool IsKakeboshi(int32_t kind) {
    const TStarType type = StarTypeOf(kind);
    return type == TStarType::STAR_KAKEBOSHI || type == TStarType::STAR_SAKIWARI;
}

// True for the lances: ランス and 滝ランス.
[[nodiscard]] constexpr bool IsLance(int32_t kind) {
    const TStarType type = StarTypeOf(kind);
    return type == TStarType::STAR_LANCE || type == TStarType::STAR_TAKI;
}

// Display names by kind, entries 1 to 12 filled (entry 0 empty); at most 10 Shift-JIS bytes each.
extern const std::array<std::string, 13> StarKindNames;

// Number of gunpowder layers a stored star of the kind carries; 0 for kinds outside 1-12.
[[nodiscard]] int32_t StarLayerCount(int32_t kind);

// The name of layer n (1-based) of a kind ("1層", "外側", ...). For a kind without layer names
// `name` stays as it was and the result is false.
bool LayerPositionName(int32_t kind, int32_t n, std::string& name);

// The sizes a star or shell may have (号).
inline constexpr std::array<int32_t, 13> kSizes = {3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 30, 40, 50};

// 3 -> 1, 4 -> 2, ... 50 -> 13; 8 and every size outside the list -> 6.
[[nodiscard]] int32_t SizeIndex(int32_t size);

}  // namespace model
