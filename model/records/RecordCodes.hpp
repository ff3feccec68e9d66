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

// Star kind codes in Hoshibako::syurui of a star (the low 16 bits; the engine's built-in stars
// keep a style above them). A star record of the engine starts with its box's code as its kind.
inline constexpr int32_t kStarCodeHachi = 2;      // bee
inline constexpr int32_t kStarCodeUchiboshi = 6;  // sheds embers
inline constexpr int32_t kStarCodeYoraku = 7;     // falling leaf
inline constexpr int32_t kStarCodeKakeboshi = 9;  // plain star, also with a split tip
inline constexpr int32_t kStarCodeRyu = 12;       // dragon
inline constexpr int32_t kStarCodeKowari = 13;    // small split star
inline constexpr int32_t kStarCodeRai = 14;       // thunder: no particle
inline constexpr int32_t kStarCodeFue = 15;       // whistle: no particle
inline constexpr int32_t kStarCodeBunpo = 19;     // split star
inline constexpr int32_t kStarCodeLance = 1041;
inline constexpr int32_t kStarCodeTaki = 1040;  // waterfall lance

// The kinds the engine gives its own star records beside the codes above.
inline constexpr int32_t kStarKindPlainSpark = 0;        // plain star in a spark stage
inline constexpr int32_t kStarKindPlainFlame = 1;        // plain star in a flame stage
inline constexpr int32_t kStarKindTrail = 3;             // trail star of stage mode 1
inline constexpr int32_t kStarKindPlainFlameAcross = 4;  // the same, flying across the view
inline constexpr int32_t kStarKindBunpoSub = 5;          // sub-star of a split star
inline constexpr int32_t kStarKindEmber = 8;             // shed by embers' shedders and waterfalls
inline constexpr int32_t kStarKindTrailSpark = 18;       // shed by trail stars, stands still
inline constexpr int32_t kStarKindKowariSub = 20;        // sub-star of a small split star
inline constexpr int32_t kStarKindHachiFlame = 21;       // bee whose first stage is a flame
inline constexpr int32_t kStarKindSakiwariFlash = 22;    // split-tip flash
inline constexpr int32_t kStarKindHachiTrail = 23;       // shed by a bee
inline constexpr int32_t kStarKindRyuTail = 24;          // dragon among tail stars
inline constexpr int32_t kStarKindSakiwariSpark =
    25;  // split-tip flash whose first stage is a spark
inline constexpr int32_t kStarKindKowariEmpty = 1000;  // small split star with an empty first stage
inline constexpr int32_t kStarKindBunpoEmpty = 1001;   // split star with an empty first stage
inline constexpr int32_t kStarKindFuseSpark = 1024;    // fuse spark of a set piece

// A star box kind without its style bits.
[[nodiscard]] constexpr int32_t StarKindOf(int32_t syurui) { return syurui & 0xFFFF; }

// Star kind byte (low 7 bits used) → star code.
[[nodiscard]] constexpr int32_t StarKindCode(uint8_t starType) {
    switch (starType & 0x7F) {
        case 3:
            return kStarCodeUchiboshi;
        case 4:
            return kStarCodeKowari;
        case 5:
            return kStarCodeHachi;
        case 6:
            return kStarCodeRyu;
        case 7:
            return kStarCodeBunpo;
        case 8:
            return kStarCodeYoraku;
        case 9:
            return kStarCodeRai;
        case 10:
            return kStarCodeFue;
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
