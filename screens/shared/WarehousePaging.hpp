// The paging of the warehouses' thumbnail slots: six slots in rows of two, a scroll bar that moves
// by rows.
#pragma once

namespace screens {

// The scroll bar's maximum for `count` entries: (count - 5) div 2, and 0 while everything fits.
[[nodiscard]] constexpr int WarehouseScrollMax(int count) {
    return count >= 6 ? (count - 5) / 2 : 0;
}

}  // namespace screens
