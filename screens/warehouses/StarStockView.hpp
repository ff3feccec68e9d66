// The star-stock view of the game-mode star window: the player's stars in four groups (small and
// large 掛星/先割, small and large other kinds), each shown a page at a time in slots of that
// window. The routines find the window's controls by name:
//   "ScrollBar0" + g            the group's scroll bar (QScrollBar); its value is the first
//                               entry shown
//   "imgStar0" + g + s          the slot's picture (QLabel)
//   "pnlStar0" + g + s          the slot's panel
//   "lblSize0", "lblGoyo0", "lblBatu0", "lblCnt0", "lblKoso", "lblName0" + g + s
//                               its labels: size, "号", "×", count, "個", name
// with g the group 1-4 and s the slot 0 to page - 1. A control that is missing is skipped.
#pragma once

#include <QWidget>
#include <array>

namespace model {
class TStar;
}

namespace screens {

// Entries a group shows at a time, groups 1-4.
inline constexpr std::array<int, 4> kStarStockPages = {5, 3, 2, 2};

// The entry selected in the window (group 1-4 and its index), none by default.
struct StarStockSelection {
    int group = -1;
    int index = -1;
};

// Sorts the star stock into the four StarViewLists (kind 1 to 10, size index 13 down to 1;
// lances are left out) and sets the scroll bars' ranges.
void SplitStarStock(QWidget* form);
// Draws every group's shown page into its slots.
void DrawStarStock(QWidget* form, const StarStockSelection& selection = {});
// The count labels of the shown entries that hold the same star as `star`.
void UpdateStarStockCount(QWidget* form, const model::TStar& star);

// The group (1-4) a star belongs to in the view; 0 for lances and other kinds it leaves out.
[[nodiscard]] int StarStockGroupOf(int kind, int size);

}  // namespace screens
