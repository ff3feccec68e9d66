// Which shells a key launch and a random launch hand over, for warehouses of every size.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "model/shells/SorbelSoko.hpp"
#include "screens/shellwarehouse/ShellLaunchSlots.hpp"

namespace {

using model::TTamaType;

// Checks how KeyLaunchSlots and RandomLaunchSlots choose shells from warehouses filled by
// AddShells. Shells are named by prefix and running number, so a place can be checked by name,
// with NameAt giving "-" for an empty one. The random launch takes its draw as a callback, which
// lets a test forbid drawing, fix the result or feed in pseudo-random numbers.
void AddShells(model::TSorbelSoko& soko, TTamaType type, int count, const std::string& prefix) {
    for (int i = 0; i < count; ++i) {
        auto shell = std::make_unique<model::TSorbelTama>();
        shell->type = type;
        shell->name = prefix + std::to_string(i);
        ASSERT_NE(soko.Add(std::move(shell)), nullptr);
    }
}

std::string NameAt(model::TSorbelTama* shell) { return shell != nullptr ? shell->name : "-"; }

TEST(LaunchSlotsTest, AKeyLaunchTakesTheFirstShellsOfEachKindIntoItsKeys) {
    model::TSorbelSoko soko;
    AddShells(soko, TTamaType::Warimono, 12, "w");
    AddShells(soko, TTamaType::Pokamono, 1, "p");
    AddShells(soko, TTamaType::Katamono, 3, "k");
    AddShells(soko, TTamaType::Shikake, 2, "s");
    const screens::KeyLaunchArray keys = screens::KeyLaunchSlots(soko);
    // Round shells fill keys 1 to 9, so w9 to w11 are left out. The single p0 takes key 10 and key
    // 11 stays empty instead of going to another kind; k0 starts at key 12. The two set pieces get
    // no key.
    const std::vector<std::string> expected = {"w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7",
                                               "w8", "p0", "-",  "k0", "k1", "k2", "-",  "-"};
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(NameAt(keys[i]), expected[i]) << "key " << i + 1;
}

TEST(LaunchSlotsTest, UpToFortyEntriesEveryShellFliesInWarehouseOrder) {
    model::TSorbelSoko soko;
    AddShells(soko, TTamaType::Uchidashi, 5, "u");
    AddShells(soko, TTamaType::Warimono, 20, "w");
    AddShells(soko, TTamaType::Shikake, 3, "s");
    const auto places = screens::RandomLaunchSlots(soko, [](int32_t) -> int32_t {
        ADD_FAILURE() << "nothing is drawn";
        return 0;
    });
    // The `u` shells were added first yet follow the 20 `w` shells, so the order goes by kind and
    // not by time of adding.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(NameAt(places[i]), "w" + std::to_string(i));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(NameAt(places[20 + i]), "u" + std::to_string(i));
    for (size_t i = 25; i < places.size(); ++i) EXPECT_EQ(places[i], nullptr);
}

TEST(LaunchSlotsTest, MoreThanFortyEntriesDrawFortyDistinctOnesAtAnyCount) {
    // Each draw takes the last entry not yet drawn: 10 set pieces (empty places), then the
    // shells from the top down, well past entry 255.
    model::TSorbelSoko soko;
    AddShells(soko, TTamaType::Warimono, 290, "w");
    AddShells(soko, TTamaType::Shikake, 10, "s");
    int32_t expectedRange = 300;
    const auto last = screens::RandomLaunchSlots(soko, [&expectedRange](int32_t range) {
        // The range falls by one with each draw, 300, 299 and so on, because a drawn entry leaves
        // the pool.
        EXPECT_EQ(range, expectedRange--);
        return range - 1;
    });
    for (int i = 0; i < 10; ++i) EXPECT_EQ(last[i], nullptr) << i;
    // Place 10 is the eleventh draw and takes entry 289, hence w289; place 39 ends at w260.
    for (int i = 10; i < 40; ++i) EXPECT_EQ(NameAt(last[i]), "w" + std::to_string(299 - i));

    // Always the first entry not yet drawn: the first forty in order.
    const auto first = screens::RandomLaunchSlots(soko, [](int32_t) { return 0; });
    for (int i = 0; i < 40; ++i) EXPECT_EQ(NameAt(first[i]), "w" + std::to_string(i));

    // Any draws: forty distinct shells.
    uint32_t state = 12345;
    const auto any = screens::RandomLaunchSlots(soko, [&state](int32_t range) {
        state = state * 1103515245u + 12345u;
        // The low bits of such a generator repeat quickly, so they are shifted away; the remainder
        // keeps the draw within 0 to range - 1.
        return static_cast<int32_t>((state >> 8) % static_cast<uint32_t>(range));
    });
    std::set<model::TSorbelTama*> distinct;
    for (model::TSorbelTama* shell : any) {
        if (shell == nullptr) continue;
        EXPECT_TRUE(distinct.insert(shell).second) << shell->name;
    }
    // At most 10 of the 40 draws can hit the 10 set pieces, which leaves at least 30 shells.
    EXPECT_GE(distinct.size(), 30u);
}

}  // namespace
