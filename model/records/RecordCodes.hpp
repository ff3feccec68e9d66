// Codes that the main program writes into the show records and the engine and the evaluation
// library read back.
#pragma once

#include <cstdint>

namespace records {

// Shell or star size in 号 → Hoshibako::size. Unknown sizes (3 and any other) → 0.
[[nodiscard]] constexpr int32_t SizeCode(int32_t gou) {
    switch (gou) {
        case 4:
            return 1;
        case 5:
            return 2;
        case 6:
            return 3;
        case 7:
            return 4;
        case 8:
            return 5;
        case 9:
            return 6;
        case 10:
            return 7;
        case 15:
            return 8;
        case 20:
            return 9;
        case 30:
            return 10;
        case 40:
            return 11;
        case 50:
            return 12;
        default:
            return 0;
    }
}

// Shell body codes in Hoshibako::syurui.
inline constexpr int32_t kShellRound = 32;
inline constexpr int32_t kShellPokamono = 33;
inline constexpr int32_t kShellThrowOut = 34;
inline constexpr int32_t kShellShaped = 35;

// Shell type byte (low 7 bits used) → body code.
[[nodiscard]] constexpr int32_t ShellKindCode(uint8_t tamaType) {
    switch (tamaType & 0x7F) {
        case 1:
            return kShellPokamono;
        case 2:
            return kShellShaped;
        case 3:
            return kShellThrowOut;
        default:
            return kShellRound;
    }
}

// Star kind codes in Hoshibako::syurui of a star.
inline constexpr int32_t kStarCodeKakeboshi = 9;
inline constexpr int32_t kStarCodeKowari = 13;
inline constexpr int32_t kStarCodeBunpo = 19;
inline constexpr int32_t kStarCodeLance = 1041;
inline constexpr int32_t kStarCodeTaki = 1040;

// Star kind byte (low 7 bits used) → star code.
[[nodiscard]] constexpr int32_t StarKindCode(uint8_t starType) {
    switch (starType & 0x7F) {
        case 3:
            return 6;  // uchiboshi
        case 4:
            return kStarCodeKowari;
        case 5:
            return 2;  // hachi
        case 6:
            return 12;  // ryu
        case 7:
            return kStarCodeBunpo;
        case 8:
            return 7;  // yoraku
        case 9:
            return 14;  // rai
        case 10:
            return 15;  // fue
        case 11:
            return kStarCodeLance;
        case 12:
            return kStarCodeTaki;
        default:
            return kStarCodeKakeboshi;  // kakeboshi, sakiwari, none, error
    }
}

struct StageColourCode {
    int32_t color;
    int32_t syurui;
};

// Gunpowder colour byte (0 white .. 9 orange, 10 black) → Kayaku::color / Kayaku::syurui.
[[nodiscard]] constexpr StageColourCode StageColour(uint8_t kayakuColor) {
    switch (kayakuColor) {
        case 0:
            return {5, 1};  // white
        case 1:
            return {0, 1};  // red
        case 2:
            return {1, 1};  // yellow
        case 3:
            return {2, 1};  // green
        case 4:
            return {3, 1};  // blue
        case 5:
            return {4, 1};  // purple
        case 6:
            return {3, 0};  // silver
        case 7:
            return {2, 0};  // nishiki
        case 8:
            return {1, 0};  // gold
        case 9:
            return {0, 0};  // orange
        default:
            return {999, 999};  // black and anything else
    }
}

// Number of gunpowder stages a star of this code burns through.
[[nodiscard]] constexpr int StagesUsed(int32_t starCode) {
    switch (starCode) {
        case kStarCodeKakeboshi:
            return 5;
        case kStarCodeKowari:
            return 2;
        case kStarCodeBunpo:
            return 3;
        case kStarCodeLance:
            return 3;
        default:
            return 1;
    }
}

}  // namespace records
