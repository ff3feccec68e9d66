/*
 * Tests the warehouse, a collection of shells with a stock each, from loading a folder through
 * counting, taking and selling to deleting files. Shell builds a small placed shell, which either
 * goes into a TSorbelSoko directly or is wrapped in a TSokoSorbel and saved. The type number picks
 * the group: 1 is Warimono, 2 is Pokamono, and 0 means all types in the counts. The game mode
 * matters, because free mode keeps one entry for a repeated name, while the sale test switches to
 * game mode.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "model/common/MainRandom.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "model/shells/SorbelSoko.hpp"
#include "tests/support/ModelTestFolder.hpp"

using model::TSokoSorbel;
using model::TSorbelSoko;
using model::TSorbelTama;
namespace fs = std::filesystem;

namespace {

class WarehouseTest : public ModelFolderTest {
  protected:
    void SetUp() override {
        ModelFolderTest::SetUp();
        MakeUser("太郎");
        model::SetGameMode(model::TGameMode::Free);
    }
    void TearDown() override {
        model::SetGameMode(model::TGameMode::Unloaded);
        model::SetWorkTama(nullptr);
        ModelFolderTest::TearDown();
    }

    // A filled round shell named `name` of size 8, placed by hand.
    static std::unique_ptr<TSorbelTama> Shell(const std::string& name,
                                              model::TTamaType type = model::TTamaType::Warimono) {
        auto shell = std::make_unique<TSorbelTama>();
        shell->SetType(type);
        shell->SetSize(8);
        shell->name = name;
        // The shell is the work shell only while stars are placed. The global is cleared before
        // the shell is handed out, so it does not refer to an object the caller now owns.
        model::SetWorkTama(shell.get());
        const bool placeable = type != model::TTamaType::None;
        // With stars 22 pixels wide the bands are 29..51 and 89..111, so the two stars start two
        // layers. A shell of type None stays empty.
        for (const int32_t r : {40, 100}) {
            if (!placeable) break;
            auto star = std::make_unique<model::TStar>(5, model::TStarType::STAR_KAKEBOSHI, "星");
            star->SetSize(5);
            star->layers.push_back(model::TKayakuWork::Create(0, 2));
            // EXPECT is needed here because a fatal ASSERT returns without a value, which a
            // function with a result cannot do.
            EXPECT_NE(shell->PutStar(star, {r, 0}, 1), nullptr);
        }
        model::SetWorkTama(nullptr);
        return shell;
    }

    static std::vector<uint8_t> Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
};

}  // namespace

TEST_F(WarehouseTest, LoadsTheGoodShellAndReportsTheTruncatedAndTheLyingOnes) {
    const fs::path folder = model::FreeWarehouseFolder;
    TSokoSorbel good(*Shell("良い玉"), 3);
    ASSERT_EQ(good.SaveToFolder(folder), model::WriteResult::Written);
    const auto bytes = Read(folder / "良い玉.srb");
    ASSERT_GT(bytes.size(), 400u);
    EXPECT_EQ(bytes[0], 0x80);      // outside the game warehouse
    EXPECT_EQ(bytes[16 + 164], 3);  // the stock after the shell header

    // The headers and the stock take 16 + 164 + 4 = 184 bytes, so a cut at 300 leaves 116 of the
    // 124 bytes of the star record.
    Write(folder / "切れた玉.srb", {bytes.begin(), bytes.begin() + 300});
    auto lying = bytes;
    // Owner header, shell header, stock, star record and 25 more bytes lead to the star's count at
    // offset 333.
    lying[16 + 164 + 4 + 124 + 25] = 1;  // the star counted once but placed twice
    Write(folder / "嘘の玉.srb", lying);
    Write(folder / "ただの.txt", {1, 2, 3});

    TSorbelSoko soko;
    // Load has to add the missing separator itself, as the comparison with GetFolder at the end
    // shows.
    soko.Load(folder.string().substr(0, folder.string().size() - 1));  // without the separator
    EXPECT_EQ(soko.Count(0), 1);
    ASSERT_NE(soko.GetItem(1, 0), nullptr);
    EXPECT_EQ(soko.GetItem(1, 0)->name, "良い玉");
    EXPECT_EQ(soko.GetItem(1, 0)->stock, 3);
    EXPECT_EQ(soko.GetItem(1, 0)->TotalStarCount(), 2);
    // The text file is neither loaded nor counted as a failure.
    ASSERT_EQ(soko.Failures().size(), 2u);
    for (const auto& failure : soko.Failures()) {
        EXPECT_FALSE(failure.reason.empty()) << failure.path;
        EXPECT_NE(failure.path.filename().string(), "良い玉.srb");
    }
    EXPECT_EQ(soko.GetFolder(), folder);
}

TEST_F(WarehouseTest, CountsAndLookUps) {
    TSorbelSoko soko;
    ASSERT_NE(soko.Add(Shell("菊")), nullptr);
    ASSERT_NE(soko.Add(Shell("牡丹", model::TTamaType::Pokamono)), nullptr);
    EXPECT_EQ(soko.Add(Shell("無", model::TTamaType::None)), nullptr);
    // The stock falls from 1 to 0, but the entry stays: Count still includes it, while
    // StockedCount and GetStocked pass over it.
    soko.GetItem(2, 0)->DecStock();
    EXPECT_EQ(soko.Count(0), 2);
    EXPECT_EQ(soko.StockedCount(0), 1);
    EXPECT_EQ(soko.StockedCount(2), 0);
    // A type number outside the range gives -1, which tells it apart from a valid type with no
    // shells.
    EXPECT_EQ(soko.StockedCount(6), -1);
    EXPECT_EQ(soko.Count(-1), -1);
    EXPECT_EQ(soko.CountOfType(1), 1);
    EXPECT_EQ(soko.CountOfType(4), 0);
    EXPECT_TRUE(soko.NameExists("菊"));
    EXPECT_EQ(soko.GetStocked(1, 0), soko.GetItem(1, 0));
    EXPECT_EQ(soko.GetStocked(2, 0), nullptr);
    // Type 0 stands for all types only in the counts; a look-up with it finds nothing.
    EXPECT_EQ(soko.GetItem(0, 0), nullptr);
    EXPECT_EQ(soko.GetFolder(), model::GameWarehouseFolder);

    // Free mode: a shell of a stocked name gives the entry back unchanged.
    TSokoSorbel* kiku = soko.GetItem(1, 0);
    EXPECT_EQ(soko.Add(Shell("菊")), kiku);
    EXPECT_EQ(kiku->stock, 1);
    EXPECT_EQ(soko.FindSame(*Shell("菊")), kiku);

    auto taken = soko.TakeStocked(1, 0);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(kiku->stock, 0);
    EXPECT_EQ(soko.TakeStocked(1, 0), nullptr);
    EXPECT_EQ(taken->TotalStarCount(), 2);
    // RestoreStock goes back to the committed stock. That is still 0 for this entry, so the shell
    // taken out does not return.
    soko.RestoreStock();
    EXPECT_EQ(kiku->stock, 0);  // never committed
}

TEST_F(WarehouseTest, SavedShellsLoadBackAndDeletingRemovesTheirFiles) {
    TSorbelSoko soko;
    // A new entry starts with a stock of 1, so adding 4 gives the 5 that is read back. Loading
    // also takes the stored stock as the committed one.
    soko.Add(Shell("菊"))->AddStock(4);
    soko.Save(model::FreeWarehouseFolder);
    ASSERT_TRUE(fs::exists(model::FreeWarehouseFolder / "菊.srb"));

    TSorbelSoko again;
    again.Load(model::FreeWarehouseFolder);
    ASSERT_EQ(again.Count(1), 1);
    EXPECT_EQ(again.GetItem(1, 0)->stock, 5);
    EXPECT_EQ(again.GetItem(1, 0)->committedStock, 5);
    again.DeleteByName("きく");  // no such name
    EXPECT_EQ(again.Count(1), 1);
    again.DeleteByName("菊");
    EXPECT_EQ(again.Count(1), 0);
    EXPECT_FALSE(fs::exists(model::FreeWarehouseFolder / "菊.srb"));
}

TEST_F(WarehouseTest, SalesAreNumberedAfterTheSaleFilesThere) {
    const fs::path folder = model::FreeWarehouseFolder;
    for (const char* name : {"S000a.srb", "S001b.srb", "S002c.srb", "S003d.srb", "S004e.srb"}) {
        Write(folder / name, {0});
    }
    EXPECT_EQ(model::NextSaleNumber(folder), 5);
    for (const char* name : {"S000a.srb", "S001b.srb", "S002c.srb", "S004e.srb"})
        fs::remove(folder / name);
    // Only S003d.srb is left. The result matches the number of sale files, not the highest number
    // plus one, which would be 4.
    EXPECT_EQ(model::NextSaleNumber(folder), 1);

    model::SetGameMode(model::TGameMode::Game);
    TSorbelSoko soko;
    TSokoSorbel* sold = soko.Add(Shell("菊"));
    ASSERT_NE(sold, nullptr);
    sold->DecStock();
    // Committing a stock of 0 removes the entry and writes the sale file. Its number is 1 because
    // one sale file is already in the folder.
    soko.CommitStock();
    EXPECT_EQ(soko.Count(0), 0);
    EXPECT_TRUE(fs::exists(folder / "S001菊.srb"));
}

TEST_F(WarehouseTest, UnusableNamesNeverBecomeFiles) {
    TSokoSorbel shell(*Shell(".."), 1);
    EXPECT_EQ(shell.SaveToFolder(model::FreeWarehouseFolder), model::WriteResult::Failed);
    TSokoSorbel slash(*Shell("a/b"), 1);
    EXPECT_EQ(slash.SaveToFolder(model::FreeWarehouseFolder), model::WriteResult::Failed);
    // An empty folder shows that the refused saves left no partial file behind either.
    EXPECT_TRUE(fs::is_empty(model::FreeWarehouseFolder));
}
