// Taking stars from the stock and putting them back, money, play time and the name checks.
#include <filesystem>
#include <fstream>

#include "model/assets/CurrentNames.hpp"
#include "model/programmes/Program.hpp"
#include "model/shells/SorbelTama.hpp"
#include "tests/model_assets/AssetFixture.hpp"

using model::TAsset;
using model::TStarType;

// Follows one stock through a dropped duplicate, an accepted star, a cancel and a take, while
// counting how often the stock views are told to refresh.
TEST_F(AssetTest, FreeModeKeepsOneEntryPerNameInAKindWhenStarsComeBack) {
    TAsset asset(45000.0);
    ASSERT_TRUE(asset.AddEachStar(Entry(*Star(1, TStarType::STAR_KAKEBOSHI, 5, "赤星"), 1)));
    int refreshed = 0;
    model::StarStockViewsChanged = [&](const model::TEachStar*) { ++refreshed; };

    // Through the shell model's link: the asset installed itself.
    model::AssetPutBackStar(Star(2, TStarType::STAR_KAKEBOSHI, 20, "赤星"));
    // The stocked star has size 5 and the returned one size 20. Free mode compares the name within
    // the kind, so the different size does not earn a second entry, and no refresh is sent.
    EXPECT_EQ(asset.Entries().size(), 1u) << "same name in another size is dropped";
    EXPECT_EQ(refreshed, 0);

    model::AssetPutBackStar(Star(3, TStarType::STAR_KAKEBOSHI, 20, "白星"));
    ASSERT_EQ(asset.Cell(1, 20)->size(), 1u);
    const model::TEachStar& added = *asset.Cell(1, 20)->front();
    EXPECT_EQ(added.count, 1);
    // A count of 1 against a committed count of 0 marks a star added since the last commit.
    // RestoreStars goes back to the committed state, so this entry disappears while the earlier
    // one stays.
    EXPECT_EQ(added.committedCount, 0);
    EXPECT_EQ(refreshed, 1);

    // Cancelling the workshop takes the uncommitted entry out again.
    asset.RestoreStars();
    EXPECT_TRUE(asset.Cell(1, 20)->empty());
    EXPECT_EQ(refreshed, 2);

    // Outside game mode a star is taken as a copy and the stock keeps its count.
    auto taken = model::AssetTakeStar(*asset.Entries()[0]->star);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(asset.Entries()[0]->count, 1);
}

TEST_F(AssetTest, GameModeCountsStarsOutAndBack) {
    model::SetGameMode(model::TGameMode::Game);
    TAsset asset(45000.0);
    const auto star = Star(7, TStarType::STAR_UCHIBOSHI, 6, "金星", 8);
    ASSERT_TRUE(asset.AddEachStar(Entry(*star, 1)));
    EXPECT_EQ(asset.Entries()[0]->star->price, star->Price()) << "game mode prices new entries";

    // Unlike free mode, taking a star uses up stock: the count of 1 drops to 0 and the next take
    // returns null.
    auto first = asset.TakeStar(*star);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(asset.TakeStar(*star), nullptr) << "used up";
    // With nothing left, a demand of 0 is still met and a demand of 1 is not; after the star is
    // put back, 1 is met again.
    EXPECT_TRUE(asset.HasStockFor(*Entry(*star, 1), 0));
    EXPECT_FALSE(asset.HasStockFor(*Entry(*star, 1), 1));

    asset.PutBackStar(std::move(first));
    // The returned star joins its kind, size and name again instead of making a second entry.
    EXPECT_EQ(asset.Entries().size(), 1u);
    EXPECT_EQ(asset.Entries()[0]->count, 1);
    EXPECT_TRUE(asset.HasStockFor(*Entry(*star, 1), 1));

    // A star of no stock cell (kind outside 1-12) is refused, not stored out of the grid.
    EXPECT_FALSE(asset.AddEachStar(Entry(*Star(8, TStarType::STAR_ERROR, 6, "誤"), 1)));
    // Runs before the local asset goes out of scope, so its destructor sees free mode.
    model::SetGameMode(model::TGameMode::Free);
}

TEST_F(AssetTest, SpendingNeedsTheMoneyAndPlayTimeDropsWholeDays) {
    TAsset asset(45000.0);
    asset.userRecord.money = 500;
    // A refused payment returns -999 and leaves the money untouched. Spending the exact balance is
    // allowed.
    EXPECT_EQ(asset.SpendMoney(501), -999);
    EXPECT_EQ(asset.userRecord.money, 500);
    EXPECT_EQ(asset.SpendMoney(500), 0);
    EXPECT_EQ(asset.EarnMoney(30), 30);

    asset.userRecord.playTime = 10;
    // Times are in days, so this is 25 hours after the start. The whole day is dropped and the
    // remaining hour adds 3600 seconds.
    asset.AddPlayTime(45000.0 + 25.0 / 24.0);
    EXPECT_EQ(asset.userRecord.playTime, 10 + 3600);
    // Another 90 seconds on, only 90 are added. Each call therefore measures from the previous
    // one; measuring from the start would add 3690.
    asset.AddPlayTime(45000.0 + 25.0 / 24.0 + 90.0 / 86400.0);
    EXPECT_EQ(asset.userRecord.playTime, 10 + 3600 + 90);
}

TEST_F(AssetTest, NameIsUsedByStockedShellsStarsMarketAndProgrammes) {
    TAsset asset(45000.0);
    // The asset has no warehouse until one is loaded, so this must come before the first Add.
    asset.LoadForMode();
    auto shell = std::make_unique<model::TSorbelTama>();
    shell->SetType(model::TTamaType::Warimono);
    shell->name = "Tama";
    ASSERT_NE(asset.warehouse->Add(std::move(shell)), nullptr);
    auto gone = std::make_unique<model::TSorbelTama>();
    gone->SetType(model::TTamaType::Pokamono);
    gone->name = "Gone";
    // Add takes ownership and returns the stored shell, which is how the stock can be set to 0
    // afterwards.
    asset.warehouse->Add(std::move(gone))->stock = 0;
    ASSERT_TRUE(asset.AddEachStar(Entry(*Star(1, TStarType::STAR_KAKEBOSHI, 5, "Hoshi"), 1)));

    EXPECT_TRUE(asset.IsNameUsed("tama")) << "shell names compare without case";
    EXPECT_FALSE(asset.IsNameUsed("gone")) << "a shell with no stock frees its name";
    EXPECT_TRUE(asset.IsNameUsed("HOSHI"));
    EXPECT_FALSE(asset.IsNameUsed("Ichiba"));

    model::MarketFolder = program_ / "itiba";
    std::filesystem::create_directories(model::MarketFolder);
    // The file name alone makes the name taken, whatever its case; the single byte inside is no
    // real shell.
    Write(model::MarketFolder / "ICHIBA.srb", {0});
    EXPECT_TRUE(asset.IsNameUsed("Ichiba"));

    // The list in memory is a separate source from the market folder, and its names count without
    // any file.
    model::MarketList = std::make_unique<model::TMarketList>();
    model::MarketList->push_back(std::make_unique<model::TSorbelTama>());
    model::MarketList->back()->name = "Uri";
    EXPECT_TRUE(asset.IsNameUsed("uri"));
    EXPECT_FALSE(model::MarketHasName(*model::MarketList, "u\\ri"));

    model::TProgram programme;
    programme.name = "Yoru";
    ASSERT_EQ(programme.Save(), model::WriteResult::Written);
    EXPECT_FALSE(asset.IsNameUsed("yoru")) << "no programme warehouse yet";
    // Built after the save so that it finds "Yoru". Until it exists, the saved programme does not
    // block the name.
    model::ProgramSokoGlobal = std::make_unique<model::TProgramSoko>();
    EXPECT_TRUE(asset.IsNameUsed("yoru"));
}

TEST_F(AssetTest, DefaultNamesSkipWhatTheWarehousesAndTheMarketHold) {
    TAsset asset(45000.0);
    asset.LoadForMode();
    for (const char* name : {"割物花火2", "ポカ物花火1"}) {
        auto shell = std::make_unique<model::TSorbelTama>();
        // The test is on the first UTF-8 byte: 割 begins with E5 and ポ with E3.
        shell->SetType(name[0] == '\xe5' ? model::TTamaType::Warimono : model::TTamaType::Pokamono);
        shell->name = name;
        ASSERT_NE(asset.warehouse->Add(std::move(shell)), nullptr);
    }
    // One 割物 in the warehouse: counting starts at 2, which is taken.
    EXPECT_EQ(model::NewTamaName(0), "割物花火3");
    // One ポカ物 is stocked, so counting starts at 2, which is free.
    EXPECT_EQ(model::NewTamaName(1), "ポカ物花火2");
    // The market's shells count in game mode only.
    model::MarketList = std::make_unique<model::TMarketList>();
    model::MarketList->push_back(std::make_unique<model::TSorbelTama>());
    model::MarketList->back()->name = "型物花火1";
    // The market already holds this name, but free mode ignores it. Game mode below skips it and
    // moves on to 2.
    EXPECT_EQ(model::NewTamaName(2), "型物花火1");
    model::SetGameMode(model::TGameMode::Game);
    EXPECT_EQ(model::NewTamaName(2), "型物花火2");
    model::SetGameMode(model::TGameMode::Free);

    // Programme names skip programmes in the warehouse and files in the free programme folder.
    model::TProgram programme;
    programme.name = "プログラム1";
    ASSERT_EQ(programme.Save(), model::WriteResult::Written);
    model::ProgramSokoGlobal = std::make_unique<model::TProgramSoko>();
    // Only the file name matters, not its content. Number 1 is blocked by the warehouse and number
    // 2 by this file, which leaves 3.
    std::ofstream(model::FreeProgramFolder / "プログラム2.prg") << "x";
    EXPECT_EQ(model::NewProgramName(), "プログラム3");
}

TEST_F(AssetTest, TheWarehouseIsSavedIntoAFolderAndLoadsBackFromIt) {
    const std::filesystem::path folder = model::FreeWarehouseFolder / "saved";
    std::filesystem::create_directories(folder);
    TAsset asset(45000.0);
    asset.SaveSoko(folder);  // no warehouse yet: nothing is written
    EXPECT_TRUE(std::filesystem::is_empty(folder));

    // Loading from an empty folder still gives a warehouse that accepts shells.
    asset.LoadSoko(folder);
    ASSERT_NE(asset.warehouse, nullptr);
    auto shell = std::make_unique<model::TSorbelTama>();
    shell->SetType(model::TTamaType::Warimono);
    shell->SetSize(8);
    shell->name = "夜空";
    ASSERT_NE(asset.warehouse->Add(std::move(shell)), nullptr);
    asset.SaveSoko(folder);

    // A second asset shares no memory with the first, so whatever it finds must have come from the
    // saved folder.
    TAsset reloaded(45000.0);
    reloaded.LoadSoko(folder);
    ASSERT_NE(reloaded.warehouse, nullptr);
    EXPECT_TRUE(reloaded.warehouse->NameExists("夜空"));
    EXPECT_EQ(reloaded.warehouse->Count(1), 1);
}
