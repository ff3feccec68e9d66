/*
 * Supplies the tables that decide how a parameter name is understood: which names carry an index,
 * in which radix and up to how many slots, which integers start at something other than 0, and
 * which file names go without the path prefix. Matching walks a table from the top and stops at
 * the first name the key begins with, so the position of an entry is part of its meaning.
 */
#include "engine/settings/SettingKeys.hpp"

#include <array>

namespace settings {

namespace {
using enum IndexRadix;

// Families whose number of slots the engine does not fix get room for 64 entries.
constexpr int kOpenFamily = 64;

// adjust_x_aidabig has to stand before adjust_x_aida: the other way round, "adjust_x_aidabig2"
// would leave "big2", whose "b" is a hex digit, and the value would land in element 11 of
// adjust_x_aida.
constexpr std::array kIntKeys{
    IndexedKey{"sampling_time_kiku", Hex, 16},
    IndexedKey{"sampling_time_yashi", Hex, 16},
    IndexedKey{"kikupalstartcount", Hex, 16},
    IndexedKey{"kikupalendcount", Hex, 16},
    IndexedKey{"num_kikuhoshi", Hex, 16},
    IndexedKey{"life_kiku", Hex, 16},
    IndexedKey{"interval_patterndisplay_yashi", Hex, 16},
    IndexedKey{"interval_patterndisplay", Hex, 16},
    IndexedKey{"adjust_x_aidabig", Hex, 16},
    IndexedKey{"adjust_y_aidabig", Hex, 16},
    IndexedKey{"adjust_x_aida", Hex, 16},
    IndexedKey{"adjust_y_aida", Hex, 16},
};

// Radix and slot count work together: "chukan10" is element 10, but "ringhachi10" is 16, one past
// its last slot, and is dropped; its element 10 is written "ringhachia". The digits that end the
// newhaikei names belong to the name, so "newhaikei102" is element 2 of newhaikei10.
constexpr std::array kFileKeys{
    IndexedKey{"palette_newhaikei", Hex, kOpenFamily},
    IndexedKey{"palette_kiku", Hex, 4},
    IndexedKey{"palette_saki", Hex, 4},
    IndexedKey{"palette_bun", Hex, kOpenFamily},
    IndexedKey{"hoshiback", Hex, 6},
    IndexedKey{"hoshi", Hex, 6},
    IndexedKey{"sentan", Decimal, 7},
    IndexedKey{"hachi", Decimal, kOpenFamily},
    IndexedKey{"chukan", Decimal, kOpenFamily},
    IndexedKey{"ringhachi", Hex, 16},
    IndexedKey{"spinhachi", Hex, 16},
    IndexedKey{"yashitubu", Hex, 16},
    IndexedKey{"yashikira", Hex, 8},
    IndexedKey{"kaihatsu", Hex, 6},
    IndexedKey{"kirakira", Hex, 4},
    IndexedKey{"color_sora", Hex, kOpenFamily},
    IndexedKey{"ScoreCharacter", Hex, kOpenFamily},
    IndexedKey{"ControlPreview", Hex, kOpenFamily},
    IndexedKey{"ControlLamp", Hex, kOpenFamily},
    IndexedKey{"newhaikei10", Hex, kOpenFamily},
    IndexedKey{"newhaikei11", Hex, kOpenFamily},
    IndexedKey{"newhaikei20", Hex, kOpenFamily},
    IndexedKey{"newhaikei21", Hex, kOpenFamily},
    IndexedKey{"newhaikei30", Hex, kOpenFamily},
    IndexedKey{"newhaikei31", Hex, kOpenFamily},
    IndexedKey{"newhaikei40", Hex, kOpenFamily},
    IndexedKey{"newhaikei41", Hex, kOpenFamily},
    IndexedKey{"newhaikei50", Hex, kOpenFamily},
    IndexedKey{"newhaikei51", Hex, kOpenFamily},
    IndexedKey{"newhaikei52", Hex, kOpenFamily},
    IndexedKey{"newhaikei60", Hex, kOpenFamily},
    IndexedKey{"newhaikei61", Hex, kOpenFamily},
    IndexedKey{"newhaikei62", Hex, kOpenFamily},
    IndexedKey{"newhaikei70", Hex, kOpenFamily},
    IndexedKey{"newhaikei71", Hex, kOpenFamily},
    IndexedKey{"newhaikei72", Hex, kOpenFamily},
    IndexedKey{"newhaikei80", Hex, kOpenFamily},
    IndexedKey{"newhaikei81", Hex, kOpenFamily},
    IndexedKey{"newhaikei82", Hex, kOpenFamily},
    IndexedKey{"newhaikei90", Hex, kOpenFamily},
    IndexedKey{"newhaikei91", Hex, kOpenFamily},
    IndexedKey{"newhaikeia0", Hex, kOpenFamily},
    IndexedKey{"newhaikeia1", Hex, kOpenFamily},
    IndexedKey{"sorbelshi", Hex, kOpenFamily},
    IndexedKey{"sunrise", Hex, kOpenFamily},
    IndexedKey{"kusudama", Hex, kOpenFamily},
    IndexedKey{"StoryMessage", Hex, kOpenFamily},
    IndexedKey{"rollup", Hex, kOpenFamily},
    IndexedKey{"highlight", Hex, kOpenFamily},
};

// The constructor stores these through SetInt, so a line in the file replaces them. None begins
// with an indexed name, so each fills a single slot.
constexpr std::array kIntDefaults{
    IntDefault{"speed", 2000},   IntDefault{"gravity", 30},     IntDefault{"fMyu", 30},
    IntDefault{"botanlife", 32}, IntDefault{"life_lance", 300},
};
}  // namespace

std::span<const IndexedKey> IndexedIntKeys() { return kIntKeys; }
std::span<const IndexedKey> IndexedFileKeys() { return kFileKeys; }
std::span<const IntDefault> IntDefaults() { return kIntDefaults; }

// path_sorbel defines the prefix and so cannot take it. Names are compared whole, and Apply asks
// only for section "fil": the same name under "bgf" is prefixed.
bool IsUnprefixedFileKey(std::string_view name) {
    return name == "path_sorbel" || name == "BGM_name_menu" || name == "BGM_name_sorbel" ||
           name == "BGM_name";
}

}  // namespace settings
