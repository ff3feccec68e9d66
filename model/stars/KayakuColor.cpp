/*
 * Translates colour numbers into names and picture letters through two tables with a common index,
 * and names back into numbers. Numbers are range-checked before they index a table.
 */
#include "model/stars/KayakuColor.hpp"

#include <array>

namespace model {
namespace {

constexpr std::array<std::string_view, kKayakuColorCount> kNames = {
    "白", "赤", "黄", "緑", "青", "紫", "銀", "錦", "金", "橙", "黒"};
constexpr std::array<std::string_view, kKayakuColorCount> kLetters = {"w", "r", "y", "g", "b", "p",
                                                                      "s", "n", "l", "d", "k"};

bool InRange(int32_t colour) { return colour >= 0 && colour < kKayakuColorCount; }

}  // namespace

bool KayakuColorName(int32_t colour, std::string& name) {
    if (!InRange(colour)) return false;
    name = kNames[colour];
    return true;
}

std::string KayakuColorName(int32_t colour) {
    return InRange(colour) ? std::string(kNames[colour]) : std::string();
}

std::string KayakuColorLetter(int32_t colour) {
    return std::string(InRange(colour) ? kLetters[colour] : kLetters[10]);
}

int32_t KayakuColorIndex(std::string_view name) {
    for (int32_t i = 0; i < kKayakuColorCount; ++i) {
        if (kNames[i] == name) return i;
    }
    // 10 is also the index of 黒, so an unknown name and 黒 cannot be told apart by the result.
    return 10;
}

bool IsSparkColor(int32_t colour) { return colour >= 6 && colour <= 9; }

// Tags 1 to 9 pass through unchanged, so 0 covers both tag 0 and any tag out of range.
int32_t TagToKayakuIndex(int32_t tag) { return tag >= 1 && tag <= 9 ? tag : 0; }

}  // namespace model
