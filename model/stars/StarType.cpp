/*
 * Holds the names and lookups by star kind and by size. The functions that take a kind pass the
 * number through StarTypeOf first, so an unknown one ends in a default answer instead of an index
 * outside a table.
 */
#include "model/stars/StarType.hpp"

namespace model {

using enum TStarType;

const std::array<std::string, 13> StarKindNames = {"",   "掛星",   "先割",    "打ち星", "小割",
                                                   "蜂", "竜",     "分砲",    "葉落",   "雷",
                                                   "笛", "ランス", "滝ランス"};

int32_t StarLayerCount(int32_t kind) {
    // Layers per kind 0-12.
    static constexpr std::array<int32_t, 13> kLayers = {0, 5, 5, 1, 2, 1, 1, 3, 1, 0, 0, 3, 1};
    // The check must come before the indexing: kind 12 reads the last entry, while 13 or -1 gives
    // 0.
    return StarTypeOf(kind) != STAR_ERROR ? kLayers[static_cast<size_t>(kind)] : 0;
}

bool LayerPositionName(int32_t kind, int32_t n, std::string& name) {
    switch (StarTypeOf(kind)) {
        case STAR_KAKEBOSHI:
        case STAR_SAKIWARI:
        case STAR_UCHIBOSHI:
        case STAR_LANCE:
        case STAR_TAKI:
            name = std::to_string(n) + "層";
            return true;
        case STAR_KOWARI:
            name = n == 1 ? "外側" : "内側";
            return true;
        case STAR_HACHI:
        case STAR_RYU:
        case STAR_YORAKU:
            name = "内側";
            return true;
        case STAR_BUNPO:
            // n is not checked against the layer count, so 3 and anything above it is named as the
            // right side.
            name = n == 1 ? "外側" : n == 2 ? "左側" : "右側";
            return true;
        default:
            return false;
    }
}

// The result is the size's place in kSizes counted from 1: 7 is fifth and gives 5, 9 is seventh
// and gives 7. The 6 between them is the place of size 8.
int32_t SizeIndex(int32_t size) {
    switch (size) {
        case 3:
            return 1;
        case 4:
            return 2;
        case 5:
            return 3;
        case 6:
            return 4;
        case 7:
            return 5;
        case 9:
            return 7;
        case 10:
            return 8;
        case 15:
            return 9;
        case 20:
            return 10;
        case 30:
            return 11;
        case 40:
            return 12;
        case 50:
            return 13;
        default:
            return 6;  // 8 and every size outside the list
    }
}

}  // namespace model
