// The star stock file: its exact bytes, loading it back, damaged files and the default files.
#include <filesystem>

#include "model/assets/DefStarText.hpp"
#include "model/assets/StarShop.hpp"
#include "model/assets/StarStockFile.hpp"
#include "model/common/OwnerHeader.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/FsTestHooks.hpp"
#include "tests/model_assets/AssetFixture.hpp"
#include "tests/support/SaveErrorBox.hpp"

using model::TAsset;
using model::TStarType;
namespace fs = std::filesystem;

namespace {

// Appends the value as four bytes, lowest first, so 513 becomes 1, 2, 0, 0.
void PutI32(std::vector<uint8_t>& b, int32_t v) {
    // The value is made unsigned before the shift, so a negative one has a plain bit pattern: -1
    // gives four 0xFF bytes.
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
}

// A stock of two entries: a 蜂 (one layer) counted 2, then a 掛星 (five layers) counted 1.
void FillTwo(TAsset& asset) {
    // A failed ASSERT leaves only this helper, which is why it returns void; the calling test then
    // carries on with a shorter stock.
    ASSERT_TRUE(asset.AddEachStar(
        AssetTest::Entry(*AssetTest::Star(77, TStarType::STAR_KAKEBOSHI, 10, "大星"), 1)));
    ASSERT_TRUE(asset.AddEachStar(
        AssetTest::Entry(*AssetTest::Star(513, TStarType::STAR_HACHI, 5, "青星"), 2)));
}

}  // namespace

TEST_F(AssetTest, StarStockFileHasTheExactBytesAndLoadsBackEqual) {
    {
        // The asset that saves is gone before the one that loads is built, so the values checked
        // at the end come back through the file.
        TAsset asset(45000.0);
        ASSERT_TRUE(asset.AddEachStar(Entry(*Star(513, TStarType::STAR_HACHI, 5, "青星"), 2)));
        ASSERT_EQ(asset.SaveStarFile(model::FreeStarPath), model::WriteResult::Written);
    }
    // The owner header takes 16 bytes. Those not set just below must be zero, since the whole file
    // is compared.
    std::vector<uint8_t> expected(16, 0);
    expected[0] = 1;  // the low byte of the entry count
    // The check byte is computed from the owner's name and the bare file name without its folder,
    // so it belongs to this one file name.
    expected[2] = model::OwnerCheckByte("太郎", model::FreeStarPath.filename().string());
    // The entry count stands here a second time, in full as four bytes at offset 16. The first
    // entry starts at offset 20.
    PutI32(expected, 1);
    // An id above 255 shows the byte order as well: its two lowest bytes are 1 and 2.
    PutI32(expected, 513);                                         // id
    expected.insert(expected.end(), {5, 0, 0, 0});                 // kind 蜂, padding
    PutI32(expected, 5);                                           // size
    expected.insert(expected.end(), {4, 0x90, 0xC2, 0x90, 0xAF});  // "青星" in Shift-JIS
    // Length byte, four name bytes and these 103 zeros make 108 bytes. With id, kind, size and
    // fuse number at four bytes each, the fixed part of an entry is 124 bytes, the figure the
    // damaged-file test uses.
    expected.resize(expected.size() + 100 + 3, 0);     // rest of the name field, padding
    PutI32(expected, 2);                               // fuse number
    // One five-byte record per layer. This star has one layer, so the entry takes 124 + 5 + 4 =
    // 133 bytes.
    expected.insert(expected.end(), {4, 0, 5, 2, 5});  // colour, kind, brightness, blink, burn
    PutI32(expected, 2);                               // count
    EXPECT_EQ(Read(model::FreeStarPath), expected);

    TAsset back(45000.0);
    EXPECT_TRUE(back.LoadStarFile(model::FreeStarPath));
    const auto entries = back.Entries();
    ASSERT_EQ(entries.size(), 1u);
    const model::TStar& star = *entries[0]->star;
    EXPECT_EQ(star.id, 513);
    EXPECT_EQ(star.kind, TStarType::STAR_HACHI);
    EXPECT_EQ(star.size, 5);
    EXPECT_EQ(star.name, "青星");
    ASSERT_EQ(star.layers.size(), 1u);
    // Only the layers are compared, so the id and name of the fresh star do not matter.
    EXPECT_EQ(star.layers[0], Star(0, TStarType::STAR_HACHI, 5, "")->layers[0]);
    EXPECT_EQ(entries[0]->count, 2);
    // A loaded entry starts with nothing pending: its committed count equals its count.
    EXPECT_EQ(entries[0]->committedCount, 2);
}

TEST_F(AssetTest, StockIsWrittenKindByKindAndUsedUpEntriesArePurged) {
    TAsset asset(45000.0);
    FillTwo(asset);
    ASSERT_TRUE(asset.AddEachStar(Entry(*Star(9, TStarType::STAR_KAKEBOSHI, 3, "空星"), 1)));
    // The star added last, of kind 1 and size 3, is the one found in this cell. Its entry stays in
    // the list with a count of zero until the save removes it.
    asset.Cell(1, 3)->front()->count = 0;  // used up and not yet committed
    ASSERT_EQ(asset.SaveStarFile(model::FreeStarPath), model::WriteResult::Written);
    const auto bytes = Read(model::FreeStarPath);
    ASSERT_GE(bytes.size(), 24u);
    // Both copies of the entry count, in the header and at offset 16, are taken after the purge:
    // three entries went in, two are written.
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[16], 2);
    EXPECT_EQ(bytes[24], 1) << "the 掛星 (kind 1) comes before the 蜂 (kind 5)";
    // Saving changes the asset in memory too: the used-up entry leaves its cell, so pointers to
    // such entries must not be kept across a save.
    EXPECT_EQ(asset.Cell(1, 3)->size(), 0u);

    TAsset back(45000.0);
    EXPECT_TRUE(back.LoadStarFile(model::FreeStarPath));
    ASSERT_EQ(back.Entries().size(), 2u);
    EXPECT_EQ(back.Entries()[0]->star->layers.size(), 5u) << "a 掛星 keeps five layer records";
    EXPECT_EQ(back.Entries()[1]->count, 2);
}

TEST_F(AssetTest, DamagedStockFilesFailAndKeepOnlyWholeEntries) {
    {
        TAsset asset(45000.0);
        FillTwo(asset);
        ASSERT_EQ(asset.SaveStarFile(model::FreeStarPath), model::WriteResult::Written);
    }
    const auto good = Read(model::FreeStarPath);
    // This makes 153 bytes. With the 20 bytes in front and the 133 of the second entry, the
    // undamaged file has 306 bytes.
    const size_t firstEntry = 124 + 5 * 5 + 4;  // the 掛星 with its five layer records
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        // The number of entries that must still load: those lying whole in front of the damage.
        size_t kept;
    };
    auto lying = good;
    // The reader cannot rely on the announced number. It takes the two entries that are there and
    // reports failure when the bytes run out at the third.
    lying[16] = 0xFF;  // 255 entries announced, two present
    lying[17] = 0;
    auto negative = good;
    // Four 0xFF bytes read as -1, which must give no entries rather than a huge unsigned count.
    negative[16] = negative[17] = negative[18] = negative[19] = 0xFF;
    auto badName = good;
    // Offset 32 is the name length of the first entry: 20 bytes in front, then id, kind and size.
    // The damage sits in the first entry, so the whole second one is not kept either.
    badName[20 + 12] = 200;  // a name length above the field
    const std::vector<Case> cases = {
        {"cut inside the second entry", {good.begin(), good.begin() + 20 + firstEntry + 60}, 1},
        {"second entry without its count", {good.begin(), good.end() - 4}, 1},
        {"count above the entries", lying, 2},
        {"count below zero", negative, 0},
        {"name longer than its field", badName, 0},
        {"owner header only", {good.begin(), good.begin() + 10}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = program_ / "damaged.str";
        Write(file, c.bytes);
        // A new asset for each case, so entries kept from one damaged file do not add to the next
        // count.
        TAsset asset(45000.0);
        EXPECT_FALSE(asset.LoadStarFile(file));
        EXPECT_EQ(asset.Entries().size(), c.kept);
        const auto contents = model::ReadStarStockFile(file);
        // A damaged file still yields contents, holding what could be read. Callers have to ask
        // complete() as well, because the optional being set does not mean the file was whole.
        ASSERT_TRUE(contents.has_value());
        EXPECT_FALSE(contents->complete());
    }
}

TEST_F(AssetTest, DamagedStockIsReportedAndKeptAsideBeforeTheNextSaveWritesWhatWasRead) {
    {
        TAsset asset(45000.0);
        FillTwo(asset);
        ASSERT_EQ(asset.SaveStarFile(model::FreeStarPath), model::WriteResult::Written);
    }
    auto damaged = Read(model::FreeStarPath);
    // The count is the last field of an entry, so cutting four bytes spoils the second entry and
    // leaves the first whole.
    damaged.resize(damaged.size() - 4);  // the second entry loses its count
    Write(model::FreeStarPath, damaged);

    TAsset asset(45000.0);
    EXPECT_FALSE(asset.LoadStarFile(model::FreeStarPath));
    const auto boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "ファイル読込みエラー");
    // The box is already up after the load, before anything is saved, and it names the file under
    // which the damaged one is kept.
    EXPECT_NE(boxes[0].text.find(model::FreeStarPath.filename().string() + ".bak"),
              std::string::npos);
    // A star made now writes the one whole entry; the damaged file survives beside it.
    ASSERT_EQ(asset.Entries().size(), 1u);
    ASSERT_EQ(asset.SaveStarFile(model::FreeStarPath), model::WriteResult::Written);
    fs::path aside = model::FreeStarPath;
    // This appends to the full name and does not replace the extension: x.str becomes x.str.bak.
    aside += ".bak";
    EXPECT_EQ(Read(aside), damaged);
}

TEST_F(AssetTest, ReadOnlyStockFileIsReportedByItsPathAndLeftAlone) {
    // Three bytes that are no stock file, so the slightest write would show in the comparison
    // below.
    Write(model::FreeStarPath, {1, 2, 3});
    fs::permissions(model::FreeStarPath, fs::perms::owner_write, fs::perm_options::remove);
    TAsset asset(45000.0);
    FillTwo(asset);
    EXPECT_EQ(asset.SaveStarFile(model::FreeStarPath), model::WriteResult::ReadOnly);
    // Write permission comes back before the ASSERT below can end the test. The check above is an
    // EXPECT, so this line is reached whatever the save returned.
    fs::permissions(model::FreeStarPath, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(Read(model::FreeStarPath), (std::vector<uint8_t>{1, 2, 3}));
    const auto boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 1u);
    ExpectSaveErrorBox(boxes[0], model::FreeStarPath.string() + "は読取専用ファイルです。",
                       platform::dialog::Icon::Information);
}

TEST_F(AssetTest, MissingStockFallsBackToTheDefaultStockThenTheDefaultText) {
    // One star: name, kind 3, size 8 and a single layer line. No stock file exists yet, so this
    // text is the last resort that the load finds.
    WriteText(program_ / "Default" / "DefStar2.dat", "白菊\n3\n8\n0,白,5,0,5\n");
    {
        TAsset asset(45000.0);
        // Falling back counts as success, though the file asked for is missing.
        EXPECT_TRUE(asset.LoadStarFile(model::FreeStarPath));
        ASSERT_EQ(asset.Entries().size(), 1u);
        EXPECT_EQ(asset.Entries()[0]->star->name, "白菊");
        EXPECT_EQ(asset.Entries()[0]->star->id, model::kFirstDefaultStarId + 1);
    }
    // A default stock file wins over the text, and its stars' pictures are copied for the user.
    {
        TAsset source(45000.0);
        // The text file is still there, so the number of entries tells which source was read: two
        // from this stock, one from the text.
        FillTwo(source);
        ASSERT_EQ(source.SaveStarFile(program_ / "Default" / "DefStar2.str"),
                  model::WriteResult::Written);
    }
    // The picture is found by the star's name, here that of the 蜂 added by FillTwo.
    Write(program_ / "Default" / "GameStar" / "青星.BMP", {'B', 'M', 0});
    TAsset asset(45000.0);
    EXPECT_TRUE(asset.LoadStarFile(model::FreeStarPath));
    EXPECT_EQ(asset.Entries().size(), 2u);
    EXPECT_EQ(Read(model::FreeStarPictureFolder / "青星.BMP"), (std::vector<uint8_t>{'B', 'M', 0}));
    EXPECT_FALSE(fs::exists(model::FreeStarPath)) << "loading writes no stock file";
}

TEST_F(AssetTest, LoadForModeFillsWarehouseAndStockOfFreeMode) {
    {
        TAsset asset(45000.0);
        FillTwo(asset);
        ASSERT_EQ(asset.SaveStarFile(model::FreeStarPath), model::WriteResult::Written);
    }
    TAsset asset(45000.0);
    asset.LoadForMode();
    ASSERT_NE(asset.warehouse, nullptr);
    EXPECT_EQ(asset.warehouse->Count(0), 0);
    EXPECT_EQ(asset.Entries().size(), 2u);
    // The global pointer refers to this object while it lives; the game-mode test sees it null
    // once the asset is gone.
    EXPECT_EQ(model::Asset, &asset);
}

TEST_F(AssetTest, GameModeAssetSavesStockAndRecordWhenItGoes) {
    // The mode is global state and has to be set before LoadForMode, which chooses its files by
    // it.
    model::SetGameMode(model::TGameMode::Game);
    {
        TAsset asset(45000.0);
        asset.LoadForMode();
        EXPECT_EQ(asset.gameFlags, (std::array<uint8_t, 4>{1, 0, 0, 0}));
        FillTwo(asset);
        // The flag allContestsDone is not set here. It comes back as 1 below, derived from these
        // four results.
        asset.userRecord.contestResults = {-1, -1, -1, -1};
        // No save is called: the end of this block destroys the asset, and that writes the stock
        // and the record.
        asset.userRecord.money = 1234;
    }
    EXPECT_EQ(model::Asset, nullptr);
    TAsset back(45000.0);
    EXPECT_TRUE(back.LoadStarFile(model::StarSokoPath));
    EXPECT_EQ(back.Entries().size(), 2u);
    // The money returns although LoadForMode was not called on this asset.
    EXPECT_EQ(back.userRecord.money, 1234);
    EXPECT_EQ(back.userRecord.allContestsDone, 1);
    EXPECT_TRUE(back.AllContestsDone());
    // No ASSERT stands in this test body, so the mode is put back even when a check fails.
    model::SetGameMode(model::TGameMode::Free);
}

TEST_F(AssetTest, StarShopMergesByKindGroupAndWritesBothLists) {
    model::TStarShop shop;
    model::AddToStarShop(shop, *Star(5, TStarType::STAR_HACHI, 5, "Bee"));
    model::AddToStarShop(shop, *Star(1, TStarType::STAR_SAKIWARI, 5, "Saki"));
    // Same id, kind and size, and a name differing only in case: the count of the first entry
    // rises to 2 and no third entry appears.
    model::AddToStarShop(shop, *Star(5, TStarType::STAR_HACHI, 5, "BEE"));  // merged
    ASSERT_EQ(shop.kakeboshi.size(), 1u);
    ASSERT_EQ(shop.others.size(), 1u);
    EXPECT_EQ(shop.others[0]->count, 2);
    ASSERT_EQ(model::SaveStarShop(shop), model::WriteResult::Written);
    const auto contents = model::ReadStarStockFile(model::StarShopPath);
    ASSERT_TRUE(contents.has_value());
    EXPECT_TRUE(contents->complete());
    ASSERT_EQ(contents->entries.size(), 2u);
    // The 掛星 group is written first, so Saki leads the file although it was added after Bee.
    EXPECT_EQ(contents->entries[0]->star->name, "Saki");
    EXPECT_EQ(contents->entries[1]->count, 2);
}

// A shop file that cannot be written is told as every failed save is, and the old file stays.
TEST_F(AssetTest, AStarShopThatCannotBeWrittenIsReported) {
    model::TStarShop shop;
    shop.path = program_ / "shop.str";
    Write(shop.path, {1, 2, 3});
    model::AddToStarShop(shop, *Star(5, TStarType::STAR_HACHI, 5, "Bee"));
    platform::fs::SetFailBeforeRenameForTest(true);
    EXPECT_EQ(model::SaveStarShop(shop), model::WriteResult::Failed);
    // The switch stays on until it is cleared, so it goes off right after the one save and ahead
    // of the ASSERT below.
    platform::fs::SetFailBeforeRenameForTest(false);
    EXPECT_EQ(Read(shop.path), (std::vector<uint8_t>{1, 2, 3}));
    const auto boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 1u);
    ExpectSaveErrorBox(boxes[0], shop.path.string() + "は開けません。");
}
