/*
 * Checks lists of counted star entries, where equal stars share one entry and its count goes up or
 * down as stars are added and taken. AddToList takes the caller's unique_ptr and TakeFromList
 * hands out a new one, so the tests watch both the pointer and the list. TakeOne also depends on
 * the global game mode, which is why that test sets the mode before each group of checks.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/stars/EachStar.hpp"
#include "model/user/UserFolders.hpp"

using model::TEachStar;
using model::TEachStarList;
using model::TStar;
using model::TStarType;

namespace {

std::unique_ptr<TStar> MakeStar(int32_t id, const std::string& name, int32_t size = 5) {
    auto star = std::make_unique<TStar>(id, TStarType::STAR_RAI, name);
    star->SetSize(size);
    return star;
}

class EachStarTest : public ::testing::Test {
  protected:
    void SetUp() override { model::ResetUserFolders(); }  // no picture folder: nothing saved
    void TearDown() override { model::ResetUserFolders(); }
};

}  // namespace

TEST_F(EachStarTest, AddToListCountsEqualStarsAndKeepsTheFirstOne) {
    TEachStarList list;
    auto first = MakeStar(1, "Star");
    TStar* const kept = first.get();
    EXPECT_EQ(model::AddToList(first, &list), kept);
    EXPECT_EQ(first, nullptr);  // the list holds this very star

    auto same = MakeStar(1, "Star");
    EXPECT_EQ(model::AddToList(same, &list), kept);
    EXPECT_EQ(same, nullptr);  // freed
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->count, 2);
    // A duplicate raises only count, 1 + 1 = 2. The committed count keeps its first value until
    // the entry is saved.
    EXPECT_EQ(list[0]->committedCount, 1);

    // Another case of the name is another star here.
    auto other = MakeStar(1, "STAR");
    model::AddToList(other, &list);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(model::IndexOfStar(&list, *MakeStar(1, "STAR")), 1);
    EXPECT_EQ(model::IndexOfStar(nullptr, *kept), -1);

    auto orphan = MakeStar(3, "x");
    // With no list nothing takes ownership, so the call returns null and leaves the unique_ptr
    // filled.
    EXPECT_EQ(model::AddToList(orphan, nullptr), nullptr);
    EXPECT_NE(orphan, nullptr);  // still the caller's
}

TEST_F(EachStarTest, MergeIgnoresTheCaseOfNames) {
    TEachStarList list;
    model::MergeEachStar(list, std::make_unique<TEachStar>(*MakeStar(1, "Star"), 2));
    // MergeEachStar matches names without regard to case, unlike AddToList, and adds the counts: 2
    // + 3 = 5. Size still has to match.
    model::MergeEachStar(list, std::make_unique<TEachStar>(*MakeStar(1, "STAR"), 3));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->count, 5);
    model::MergeEachStar(list, std::make_unique<TEachStar>(*MakeStar(1, "STAR", 8), 1));
    EXPECT_EQ(list.size(), 2u);  // another size
}

TEST_F(EachStarTest, TakeFromListRemovesTheEntryWhenUsedUp) {
    TEachStarList list;
    list.push_back(std::make_unique<TEachStar>(*MakeStar(1, "a"), 2));
    const auto probe = MakeStar(1, "a");
    auto one = model::TakeFromList(*probe, &list);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(list[0]->count, 1);
    // The key lives inside the entry that this call uses up. TakeFromList must finish with the key
    // before it erases the entry, or it would read a freed star.
    auto two = model::TakeFromList(*list[0]->star, &list);  // the entry's own star as the key
    ASSERT_NE(two, nullptr);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(model::TakeFromList(*probe, &list), nullptr);
    EXPECT_EQ(model::TakeFromList(*probe, nullptr), nullptr);
}

TEST_F(EachStarTest, TakeOneCountsOnlyInGameModeTakeCountedAlways) {
    TEachStar entry(*MakeStar(1, "a"), 1);
    model::SetGameMode(model::TGameMode::Free);
    EXPECT_NE(entry.TakeOne(), nullptr);
    EXPECT_NE(entry.TakeOne(), nullptr);
    EXPECT_EQ(entry.count, 1);

    model::SetGameMode(model::TGameMode::Game);
    EXPECT_NE(entry.TakeOne(), nullptr);
    EXPECT_EQ(entry.count, 0);
    EXPECT_EQ(entry.TakeOne(), nullptr);

    model::SetGameMode(model::TGameMode::Free);
    // The count is still 0 from the game-mode part, and TakeCounted refuses at 0 even in free
    // mode, where TakeOne would succeed.
    EXPECT_EQ(entry.TakeCounted(), nullptr);
    // Brings count back to the committed 1 the entry was built with.
    entry.RestoreCount();
    EXPECT_EQ(entry.count, 1);
    EXPECT_NE(entry.TakeCounted(), nullptr);
    EXPECT_EQ(entry.DecCount(), 0);  // never below 0
    EXPECT_EQ(entry.IncCount(), 1);
}

TEST_F(EachStarTest, CopiesAreDeep) {
    TEachStar entry(*MakeStar(1, "a"), 1);
    TEachStar copy(entry);
    // A copy that shared the star pointer would rename the original's star too.
    copy.star->name = "b";
    EXPECT_EQ(entry.star->name, "a");
    // The ids 1 and 9 differ, so only the name decides here.
    EXPECT_TRUE(model::SameStarName(entry, *MakeStar(9, "a")));
}

TEST_F(EachStarTest, EachStarAtGivesTheStarOfAnEntryAndNullPastTheEnd) {
    TEachStarList list;
    auto a = MakeStar(1, "a");
    auto b = MakeStar(2, "b");
    // AddToList empties a and b, so the returned pointers are the only way left to identify the
    // stars.
    TStar* const first = model::AddToList(a, &list);
    TStar* const second = model::AddToList(b, &list);
    EXPECT_EQ(model::EachStarAt(list, 0), first);
    EXPECT_EQ(model::EachStarAt(list, 1), second);
    EXPECT_EQ(model::EachStarAt(list, 2), nullptr);
}
