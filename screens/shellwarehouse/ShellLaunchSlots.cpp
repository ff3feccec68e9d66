/*
 * Picks shells out of the warehouse lists into fixed arrays of launch places. The key launch gives
 * each kind its own block of places, while the random launch takes everything if it fits and
 * otherwise draws without repeats. The arrays hold borrowed pointers, so the warehouse must keep
 * those entries while the arrays are in use.
 */
#include "screens/shellwarehouse/ShellLaunchSlots.hpp"

#include <algorithm>
#include <vector>

#include "model/shells/SorbelSoko.hpp"

namespace screens {

KeyLaunchArray KeyLaunchSlots(const model::TSorbelSoko& soko) {
    KeyLaunchArray places{};
    for (int kind = 0; kind < 4; ++kind) {
        const auto k = static_cast<size_t>(kind);
        const int32_t list = kind + 1;
        const int32_t n = std::min(soko.Count(list), KeyLaunchMaxShells[k]);
        for (int32_t i = 0; i < n; ++i) {
            // Slots count from 1 and places from 0: the second shell of kind 2 goes to 12 - 1 + 1
            // = place 12, which is slot 13.
            places[static_cast<size_t>(KeyLaunchFirstSlot[k] - 1 + i)] = soko.GetItem(list, i);
        }
    }
    return places;
}

RandomLaunchArray RandomLaunchSlots(const model::TSorbelSoko& soko, const RandomBelow& random) {
    RandomLaunchArray places{};
    const int32_t total = soko.Count(0);
    if (total <= static_cast<int32_t>(places.size())) {
        size_t place = 0;
        for (int32_t list = 1; list <= 4; ++list) {
            for (int32_t i = 0; i < soko.Count(list) && place < places.size(); ++i) {
                places[place++] = soko.GetItem(list, i);
            }
        }
        return places;
    }
    // Entry numbers run over the lists in order; list k starts after the lists before it.
    std::vector<bool> drawn(static_cast<size_t>(total), false);
    for (size_t i = 0; i < places.size(); ++i) {
        const int32_t left = total - static_cast<int32_t>(i);
        int32_t r = random ? random(left) : 0;
        // An empty function or a number out of range falls back to the first undrawn entry. This
        // also keeps the scan below inside the vector, since exactly `left` entries are still
        // undrawn.
        if (r < 0 || r >= left) r = 0;
        int32_t number = 0;
        for (;; ++number) {
            if (drawn[static_cast<size_t>(number)]) continue;
            // Drawn entries do not use up r: with entry 2 gone, r = 2 passes 0 and 1 and stops at
            // 3.
            if (r-- == 0) break;
        }
        drawn[static_cast<size_t>(number)] = true;
        int32_t start = 0;
        for (int32_t list = 1; list <= model::TSorbelSoko::kListCount; ++list) {
            const int32_t count = soko.Count(list);
            // With 10 entries in list 1 and 5 in list 2, number 12 is past the first list and
            // becomes index 2 of the second.
            if (number < start + count) {
                // Set pieces have no place in a random launch.
                if (list <= 4) places[i] = soko.GetItem(list, number - start);
                break;
            }
            start += count;
        }
    }
    return places;
}

}  // namespace screens
