// Where the control panel puts its boxes, buttons and cells (screen pixels), the sizes of the
// cells in its pictures, and which buttons each show kind gets.
#pragma once

#include <array>
#include <cstdint>

#include "engine/base/RunModes.hpp"
#include "platform/media/Surface.hpp"

namespace showscreens::panel {

using platform::display::Rect;

// Boxes: the entry box of the scored kinds 0-4, the menu box below it (or alone), and the two
// selector bars of kinds 7 and above.
inline constexpr int32_t kBoxX = 214;
inline constexpr int32_t kEntryBoxY = 122;
inline constexpr int32_t kMenuBoxYScored = 206;
inline constexpr int32_t kMenuBoxY = 124;
inline constexpr int32_t kBackgroundBarY = 278;
inline constexpr int32_t kMusicBarY = 321;
inline constexpr int32_t kBoxWidth = 212;
inline constexpr int32_t kEntryBoxHeight = 82;
inline constexpr int32_t kMenuBoxHeight = 152;
inline constexpr int32_t kBarHeight = 41;

// Inside the entry box.
inline constexpr int32_t kPortraitX = 6, kPortraitY = 6;
inline constexpr int32_t kPortraitWidth = 70, kPortraitHeight = 70;
inline constexpr int32_t kScoreEntryX = 80, kScoreEntryY = 59;
inline constexpr int32_t kScoreEntryWidth = 34, kScoreEntryHeight = 18;
inline constexpr int32_t kIndicatorX = 102, kIndicatorY = 9;
inline constexpr int32_t kScoreX = 118, kScoreY = 41;
inline constexpr int32_t kAuthorX = 112, kAuthorY = 9, kAuthorHeight = 11;
inline constexpr int32_t kTitleX = 84, kTitleY = 25, kTitleHeight = 13;
inline constexpr const char* kTextFace = "ＭＳ Ｐゴシック";

// Inside the menu box.
inline constexpr int32_t kButtonX = 115;
inline constexpr int32_t kButtonY0 = 3, kButtonStepY = 37;
inline constexpr int32_t kSkyButtonX0 = 11, kSkyButtonStepX = 32, kSkyButtonY = 114;
inline constexpr int32_t kPreviewX = 18, kPreviewY = 42;

// Inside each bar.
inline constexpr int32_t kArrowX0 = 8, kArrowStepX = 156, kArrowY = 8;
inline constexpr int32_t kBarTextX = 51, kBarTextY = 18, kBarTextHeight = 13;

// Picture cells.
inline constexpr int32_t kDigitWidth = 17, kDigitHeight = 31, kDigitCells = 11;
inline constexpr int32_t kBlankDigitCell = 10;
inline constexpr int32_t kDigitStep = 19;   // digits of a score stand this far apart
inline constexpr int32_t kTenOffsetX = 58;  // the 点 sign right of the score field
inline constexpr int32_t kTenWidth = 26, kTenHeight = 31;
inline constexpr int32_t kButtonWidth = 87, kButtonHeight = 35, kButtonCells = 12;
inline constexpr int32_t kButtonCellsPerRow = 3;
inline constexpr int32_t kSkyButtonWidth = 31, kSkyButtonHeight = 33, kSkyButtonCells = 4;
inline constexpr int32_t kPreviewWidth = 81, kPreviewHeight = 51, kPreviewCells = 15;
inline constexpr int32_t kArrowWidth = 41, kArrowHeight = 25, kArrowCells = 2;
inline constexpr int32_t kIndicatorWidth = 6, kIndicatorHeight = 11;
// Entries the result screen presents (the indicator has a cell for each).
inline constexpr int32_t kMaxEntries = 8;
inline constexpr int32_t kDudWidth = 82, kDudHeight = 31;        // Fuhatu
inline constexpr int32_t kBigDudWidth = 87, kBigDudHeight = 35;  // FuhatuBig
inline constexpr int32_t kPreviewFilms = 5;
inline constexpr int32_t kPortraits = 7;
inline constexpr int32_t kLamps = 2;

// Palette entries the panel's pictures draw with; the panel writes their colours when it opens.
inline constexpr int32_t kFirstPanelEntry = 10;
inline constexpr int32_t kLastPanelEntry = 123;
// Entries the panel blackens when it leaves: its own, the stars' 124-126 and the sky flash's 127.
inline constexpr int32_t kLastClearedEntry = 127;
// The stars' own entries, which the star pictures draw with; a show that starts again from the
// panel gets their colours back.
inline constexpr int32_t kFirstStarEntry = 124;
inline constexpr int32_t kStarEntries = 3;

// Button codes: cells of the button sheet. A disabled button of code 0, 3, 6 or 9 shows the cell
// after its own.
namespace code {
inline constexpr int32_t kNext = 0;
inline constexpr int32_t kCaption = 2;
inline constexpr int32_t kPrevious = 3;
inline constexpr int32_t kRepeat = 5;
inline constexpr int32_t kStart = 6;
inline constexpr int32_t kBack = 7;
inline constexpr int32_t kPlay = 8;
inline constexpr int32_t kEnd = 9;
inline constexpr int32_t kScore = 11;
inline constexpr int32_t kDudMark = 12;
}  // namespace code

struct ButtonSpec {
    int32_t code;
    bool enabled;
    bool visible;
};

// Buttons 0-3 (top to bottom) by show kind; kinds 0-4 change their enabled flags as entries are
// seen.
[[nodiscard]] constexpr std::array<ButtonSpec, 4> ButtonsForKind(int32_t kind) {
    using namespace code;
    if (engine::IsPanelShowKind(kind)) {
        return {{{kNext, true, true},
                 {kPrevious, true, true},
                 {kStart, true, true},
                 {kEnd, true, true}}};
    }
    switch (kind) {
        case engine::show_kind::kFree:
        case engine::show_kind::kOneByOne:
            return {{{kCaption, false, true},
                     {kScore, false, true},
                     {kStart, true, true},
                     {kEnd, true, true}}};
        case engine::show_kind::kWorkshopTest:
        case engine::show_kind::kSingleShell:
            return {{{kCaption, false, true},
                     {kDudMark, false, true},
                     {kStart, true, true},
                     {kEnd, true, true}}};
        case engine::show_kind::kProgrammeWarehouse:
            return {{{kCaption, false, true},
                     {kRepeat, true, true},
                     {kPlay, true, true},
                     {kEnd, true, true}}};
        case engine::show_kind::kRandomLaunch:
        case engine::show_kind::kKeyLaunch:
            return {{{kCaption, false, true},
                     {kNext, false, false},
                     {kBack, true, true},
                     {kEnd, true, true}}};
        default:  // 8 and any other kind
            return {{{kCaption, false, true},
                     {kNext, false, false},
                     {kStart, true, true},
                     {kEnd, true, true}}};
    }
}

// The caption of the code-2 button by show kind (UTF-8); empty for kinds without one.
[[nodiscard]] constexpr const char* CaptionForKind(int32_t kind) {
    switch (kind) {
        case engine::show_kind::kFree:
        case engine::show_kind::kOneByOne:
            return "技術点";
        case engine::show_kind::kWorkshopTest:
        case engine::show_kind::kSingleShell:
            return "花火観賞";
        case engine::show_kind::kProgramme:
        case engine::show_kind::kProgrammeWarehouse:
            return "プログラム";
        case engine::show_kind::kRandomLaunch:
            return "ランダム";
        case engine::show_kind::kKeyLaunch:
            return "キー打ち上げ";
        default:
            return "";
    }
}

}  // namespace showscreens::panel
