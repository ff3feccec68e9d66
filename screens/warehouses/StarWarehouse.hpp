// The star warehouse's logic without widgets: the three tab lists over the star stock (the first
// three StarViewLists), the first shown entry of each tab, the selection, the scroll ranges and
// the star sizes the size boxes offer for a shell size.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace model {
class TAsset;
class TEachStar;
}  // namespace model

namespace screens {

// Tabs: 1 掛星 (kinds 1, 2), 2 その他 (kinds 3-10 and any other), 3 ランス (kinds 11, 12).
enum : int { kTabKake = 1, kTabOther = 2, kTabLance = 3 };
[[nodiscard]] int StarTabOf(int32_t kind);

// GetSize's answer when no tab is active.
inline constexpr int32_t kNoSize = -9999;

class TStarWarehouseLists {
  public:
    static constexpr int kTabs = 3;
    static constexpr int kSlots = 5;

    // First shown entry of tabs 1-3 (index 0-2).
    std::array<int32_t, kTabs> firstIndex{};
    int32_t selectedTab = -1;    // -1 none
    int32_t selectedIndex = -1;  // entry index within the selected tab, -1 none

    // The list of tab 1-3 (StarViewLists 0-2); the entries stay the stock's.
    [[nodiscard]] static std::vector<model::TEachStar*>& List(int tab);
    // Empties the three lists and walks the stock by kind 1 to 12 and, within a kind, size index
    // 13 down to 1, adding every entry to the list of its tab.
    static void Rebuild(const model::TAsset& asset);
    static void Clear();

    // The entry shown in a slot (0-4) of a tab, or null.
    [[nodiscard]] model::TEachStar* SlotEntry(int tab, int slot) const;
    [[nodiscard]] bool IsSelected(int tab, int slot) const;
    void ClearSelection() {
        selectedTab = -1;
        selectedIndex = -1;
    }

    // The scroll bar of a tab with n entries: disabled for 5 or fewer, else 0..n - 5.
    struct ScrollRange {
        bool enabled = false;
        int32_t maximum = 0;
    };
    [[nodiscard]] static ScrollRange RangeOf(int tab);
};

// The size-box items for a shell size (0 or less means 8): every size 3-50 the shell accepts for
// 掛星 (tab 1) or その他 (tab 2, measured with 小割) as numbers, and the ランス sizes (tab 3) as
// 小, 中, 大. Empty when the shell accepts no size of that tab.
[[nodiscard]] std::vector<std::string> SizeBoxItems(int tab, int32_t shellSize);
// The text a size box starts with: "8" for tabs 1 and 2 when offered, else the first item;
// "中" for tab 3; empty for an empty box.
[[nodiscard]] std::string SizeBoxStartText(int tab, const std::vector<std::string>& items);
// The size in 号 a size-box text stands for on a tab: the number (tabs 1 and 2) or 3, 10, 30 for
// 小, 中, 大 (tab 3); 0 or less when it stands for none.
[[nodiscard]] int32_t SizeOfBoxText(int tab, const std::string& text);

}  // namespace screens
