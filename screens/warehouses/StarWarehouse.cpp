/*
 * Keeps the warehouse's rules for lists, selection and size boxes apart from its widgets. Rebuild
 * sorts the stock's entries by StarTabOf into the shared StarViewLists; SlotEntry, IsSelected and
 * RangeOf then translate between slots, scroll offsets and list indexes. For the size boxes,
 * SizeBoxItems makes the texts, SizeBoxStartText picks one and SizeOfBoxText turns it back into a
 * number. The lists are static while offsets and selection belong to an object, so Rebuild resets
 * neither of these.
 */
#include "screens/warehouses/StarWarehouse.hpp"

#include <algorithm>
#include <charconv>

#include "model/assets/Asset.hpp"
#include "model/shells/ShellGeometry.hpp"
#include "model/stars/StarType.hpp"
#include "screens/shared/LanceSize.hpp"

namespace screens {

namespace {
// Sizes in 号 the size boxes may list.
constexpr int32_t kSmallestSize = 3;
constexpr int32_t kLargestSize = 50;
// The star kind whose accepted sizes each box lists.
constexpr int32_t kKindOfKakeBox = static_cast<int32_t>(model::TStarType::STAR_KAKEBOSHI);
constexpr int32_t kKindOfOtherBox = static_cast<int32_t>(model::TStarType::STAR_KOWARI);
constexpr int32_t kKindOfLanceBox = static_cast<int32_t>(model::TStarType::STAR_LANCE);
constexpr int32_t kDefaultShellSize = 8;
}  // namespace

int StarTabOf(int32_t kind) {
    if (model::IsKakeboshi(kind)) return kTabKake;
    if (model::IsLance(kind)) return kTabLance;
    return kTabOther;
}

// A tab outside 1 to 3 is clamped to the nearest one, so the index is valid whatever the caller
// passes. SlotEntry tests the range itself in order to answer null instead.
std::vector<model::TEachStar*>& TStarWarehouseLists::List(int tab) {
    return model::StarViewLists[static_cast<size_t>(std::clamp(tab, 1, kTabs) - 1)];
}

void TStarWarehouseLists::Clear() {
    for (int tab = 1; tab <= kTabs; ++tab) List(tab).clear();
}

void TStarWarehouseLists::Rebuild(const model::TAsset& asset) {
    Clear();
    for (int32_t kind = 1; kind <= model::TAsset::kKinds; ++kind) {
        for (int32_t index = model::TAsset::kSizeIndexes; index >= 1; --index) {
            const model::TStarUnit* cell =
                asset.Cell(kind, model::kSizes[static_cast<size_t>(index - 1)]);
            if (cell == nullptr) continue;
            for (const auto& entry : *cell) List(StarTabOf(kind)).push_back(entry.get());
        }
    }
}

model::TEachStar* TStarWarehouseLists::SlotEntry(int tab, int slot) const {
    if (tab < 1 || tab > kTabs || slot < 0 || slot >= kSlots) return nullptr;
    const auto& list = List(tab);
    // Summed in 64 bits so that a large offset cannot overflow. Offset 7 and slot 2 give entry 9.
    const int64_t n = int64_t{firstIndex[static_cast<size_t>(tab - 1)]} + slot;
    return n >= 0 && static_cast<size_t>(n) < list.size() ? list[static_cast<size_t>(n)] : nullptr;
}

bool TStarWarehouseLists::IsSelected(int tab, int slot) const {
    // Compares list indexes rather than slots, so the mark moves with its entry as the tab
    // scrolls.
    return tab == selectedTab && selectedIndex >= 0 &&
           int64_t{firstIndex[static_cast<size_t>(tab - 1)]} + slot == selectedIndex;
}

TStarWarehouseLists::ScrollRange TStarWarehouseLists::RangeOf(int tab) {
    const auto n = static_cast<int32_t>(List(tab).size());
    // Eight entries give a maximum of 3, whose page shows entries 3 to 7.
    if (n <= kSlots) return {};
    return {true, n - kSlots};
}

std::vector<std::string> SizeBoxItems(int tab, int32_t shellSize) {
    if (shellSize <= 0) shellSize = kDefaultShellSize;
    const int32_t kind = tab == kTabKake    ? kKindOfKakeBox
                         : tab == kTabOther ? kKindOfOtherBox
                                            : kKindOfLanceBox;
    const model::SizeSet allowed = model::StarSizesFor(kind, shellSize);
    std::vector<std::string> items;
    for (int32_t size = kSmallestSize; size <= kLargestSize; ++size) {
        if (!allowed.test(static_cast<size_t>(size))) continue;
        items.push_back(tab == kTabLance ? LanceSizeName(size) : std::to_string(size));
    }
    // Sizes whose text came out empty are dropped, so the box has no blank lines.
    std::erase(items, std::string());
    return items;
}

std::string SizeBoxStartText(int tab, const std::vector<std::string>& items) {
    if (items.empty()) return {};
    const std::string preferred = tab == kTabLance ? "中" : "8";
    if (std::find(items.begin(), items.end(), preferred) != items.end()) return preferred;
    // The lance tab keeps "中" even when the items lack it.
    return tab == kTabLance ? preferred : items.front();
}

int32_t SizeOfBoxText(int tab, const std::string& text) {
    if (tab == kTabLance) return LanceSizeToNumber(text);
    int32_t size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    // The whole text must be a number that fits: "10" gives 10, while "8a", an empty text or an
    // overflowing number gives 0.
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return size;
}

}  // namespace screens
