// Which warehouse shells a key launch and a random launch hand to the engine.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace model {
class TSorbelSoko;
class TSorbelTama;
}  // namespace model

namespace screens {

// Key slots 1-16 by shell kind 0-3: kind 0 from slot 1 (at most 9 shells), kind 1 from 10 (2),
// kind 2 from 12 (3), kind 3 from 15 (2).
inline constexpr std::array<int, 4> KeyLaunchFirstSlot = {1, 10, 12, 15};
inline constexpr std::array<int, 4> KeyLaunchMaxShells = {9, 2, 3, 2};

using KeyLaunchArray = std::array<model::TSorbelTama*, 16>;
using RandomLaunchArray = std::array<model::TSorbelTama*, 40>;

// Slot i of the key launch is array place i - 1: the first shells of each kind's list in list
// order; the places a kind does not fill stay empty.
[[nodiscard]] KeyLaunchArray KeyLaunchSlots(const model::TSorbelSoko& soko);

// A number in [0, range).
using RandomBelow = std::function<int32_t(int32_t range)>;

// With at most 40 entries in all five lists: the shells of lists 1-4 in list order. Otherwise 40
// distinct entries drawn over all entries numbered list by list (set pieces last): the i-th draw
// takes the r-th entry not yet drawn, r = random(N - i); a set piece leaves its place empty.
// Works for any number of entries.
[[nodiscard]] RandomLaunchArray RandomLaunchSlots(const model::TSorbelSoko& soko,
                                                  const RandomBelow& random);

}  // namespace screens
