/*
 * Pins the bonus points of a launch by building small shells and comparing GetBonusPoint with
 * fixed numbers. Three parts add up: how far out the outer layer sits, a penalty by total star
 * weight, and the stars in the tail. The first two apply to body kind 32 and not to 33, so the
 * tail cases use a kind 33 body without placements to see the tail's share alone.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "gradex/Gradex.hpp"
#include "tests/gradex/ShowTree.hpp"

using namespace gradex_test;

namespace {

class BonusTest : public ::testing::Test {
  protected:
    // Must stay declared before plain, whose initialiser calls it; members initialise in
    // declaration order.
    ShowTree tree;
    Hoshibako* plain = tree.Star(9);  // weighs 1

    int32_t Bonus(int32_t syurui, std::initializer_list<Ring> rings, Hoshibako* tail = nullptr) {
        return GetBonusPoint(tree.LaunchOf(tree.Shell(tree.Body(syurui, rings), 2, 5, tail)));
    }
};

TEST_F(BonusTest, OuterLayer) {
    // 100 weight units: no weight penalty.
    EXPECT_EQ(Bonus(32, {{plain, 100, 2}}), 5);                     // no outer layer
    EXPECT_EQ(Bonus(32, {{plain, 1, 1, 700}, {plain, 99, 2}}), 5);  // far enough out
    EXPECT_EQ(Bonus(32, {{plain, 1, 1, 699}, {plain, 99, 2}}), 0);
    // Only the first placement of the outer layer counts.
    EXPECT_EQ(Bonus(32, {{plain, 1, 2}, {plain, 1, 1, 600}, {plain, 98, 1, 900}}), 0);
    EXPECT_EQ(Bonus(33, {{plain, 100, 2}}), 0);  // only round shells
}

TEST_F(BonusTest, StarWeightBands) {
    Hoshibako* kowari = tree.Star(13);  // weighs 2
    // Weight is the count times the star's weight. 51 to 499 units cost nothing, 50 units or 500
    // to 699 cost 5, 700 to 999 cost 20, and 1000 cost 40: 5 - 40 = -35.
    const struct {
        Hoshibako* star;
        int count;
        int32_t bonus;  // outer-layer bonus 5 plus the penalty
    } cases[] = {
        {plain, 50, 0},    {plain, 51, 5},    {plain, 499, 5},    {plain, 500, 0},  {plain, 699, 0},
        {plain, 700, -15}, {plain, 999, -15}, {plain, 1000, -35}, {kowari, 300, 0},  // 600 units
        {kowari, 150, 5},                                                            // 300 units
        {kowari, 20, 0},                                                             // 40 units
    };
    for (const auto& c : cases)
        EXPECT_EQ(Bonus(32, {{c.star, c.count, 2}}), c.bonus)
            << c.count << " of kind " << c.star->syurui;
    EXPECT_EQ(Bonus(33, {{plain, 1000, 2}}), 0);  // only round shells
}

TEST_F(BonusTest, TailStars) {
    const auto star = [&](int32_t kind, int32_t size = 0) { return tree.Star(kind, {}, size); };
    // Three stars of kind 13 or of kind 19, or one of kind 12, bring 3. A star of kind 15, or
    // three different sizes within one kind, brings 5 in place of the 3, not on top of it.
    const struct {
        const char* what;
        std::initializer_list<Hoshibako*> tail;
        int32_t bonus;
    } cases[] = {
        {"two kowari", {star(13), star(13)}, 0},
        {"three kowari", {star(13), star(13), star(13)}, 3},
        {"three bunpo", {star(19), star(19), star(19)}, 3},
        {"a ryu", {star(12)}, 3},
        {"kowari in three sizes", {star(13, 1), star(13, 2), star(13, 3)}, 5},
        {"bunpo in three sizes", {star(19, 4), star(19, 0), star(19, 12)}, 5},
        {"three kowari in two sizes", {star(13, 1), star(13, 2), star(13, 1)}, 3},
        {"three sizes over two kinds", {star(13, 1), star(13, 2), star(19, 3)}, 0},
        {"a fue", {star(15)}, 5},
        {"variety replaces kind", {star(12), star(15)}, 5},
        {"empty tail", {}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Bonus(33, {}, tree.Tail(c.tail)), c.bonus) << c.what;
}

TEST_F(BonusTest, CappedAtTen) {
    // 5 for the outer layer plus 5 for the kind 15 star in the tail.
    EXPECT_EQ(Bonus(32, {{plain, 100, 2}}, tree.Tail({tree.Star(15)})), 10);
}

TEST_F(BonusTest, EmptyShell) {
    EXPECT_EQ(GetBonusPoint(tree.LaunchOf(nullptr)), 0);
    EXPECT_EQ(GetBonusPoint(nullptr), 0);
    // A shell record without a root still has its tail.
    Sorbeldama* shell = tree.Shell(nullptr, 1, 5, tree.Tail({tree.Star(15)}));
    // Shell() attaches a root even for a null body, so it has to be removed by hand.
    shell->pSorbeldama = nullptr;
    EXPECT_EQ(GetBonusPoint(tree.LaunchOf(shell)), 5);
}

}  // namespace
