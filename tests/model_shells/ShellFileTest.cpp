/*
 * Checks how a shell is stored as a file and what loading, refusing and failing do to the shell,
 * the file and the error boxes. RoundShellWithTail builds a shell in memory and ExpectedFile
 * spells out the matching bytes by hand, so the writer is compared with an independent image, and
 * the damage cases can alter single fields of that image. A change to one of the two therefore has
 * to be made in the other and in the offsets of the damage cases.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "model/common/OwnerHeader.hpp"
#include "model/pictures/BmpColorTable.hpp"
#include "model/pictures/Dib.hpp"
#include "model/pictures/PictureLoading.hpp"
#include "model/pictures/Raster.hpp"
#include "model/shells/ShellGeometry.hpp"
#include "model/shells/SokoSorbel.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/FsTestHooks.hpp"
#include "tests/model_shells/ShellFixtures.hpp"
#include "tests/support/Bytes.hpp"
#include "tests/support/ModelTestFolder.hpp"
#include "tests/support/SaveErrorBox.hpp"

using lumivar_test::Bytes;
using model::TSlot;
using model::TSorbelStar;
using model::TSorbelTama;
namespace fs = std::filesystem;

namespace {

// A round shell "菊" of size 8: one 打ち星 counted 3 times, placed once in a layer of radius 40
// and twice in one of radius 100, and a 雷 as its tail star.
std::unique_ptr<TSorbelTama> RoundShellWithTail() {
    auto shell = std::make_unique<TSorbelTama>();
    shell->type = model::TTamaType::Warimono;
    shell->name = "菊";
    shell->size = 8;
    shell->date = 1.5;  // 31 December 1899, noon
    shell->wariyaku = 6;
    shell->ageyaku = 7;
    shell->tamakawa = 8;
    shell->doukasen = 9;
    shell->angle = 2;
    shell->direction = 1;
    auto star = std::make_unique<model::TStar>(300, model::TStarType::STAR_UCHIBOSHI, "星");
    star->SetSize(8);
    star->layers.push_back(model::TKayakuWork::Create(1, 6));
    // The count has to cover the placed stars: one in the inner and two in the outer layer make 3.
    shell->stars.push_back(std::make_unique<model::TEachStar>(*star, 3));
    // Placed stars refer to the star in the shell's list, not to the local one. The file stores
    // this reference as an index into the list, here 0.
    const auto shared = shell->stars[0]->star;

    auto inner = std::make_unique<model::TLayer>();
    inner->radius = 40;
    // The second and third numbers lie 29 either side of the radius: 40 - 29 = 11 and 40 + 29 =
    // 69. The outer ring has 71 and 129 around 100.
    inner->rings.push_back(std::make_unique<TSlot>(40, 11, 69, 0));
    inner->rings[0]->stars.push_back(
        std::make_unique<TSorbelStar>(shared, 1, model::TPoint{40, 0}));
    auto outer = std::make_unique<model::TLayer>();
    outer->radius = 100;
    outer->rings.push_back(std::make_unique<TSlot>(100, 71, 129, 0));
    outer->rings[0]->stars.push_back(
        std::make_unique<TSorbelStar>(shared, 1, model::TPoint{0, -100}));
    outer->rings[0]->stars.push_back(
        std::make_unique<TSorbelStar>(shared, 1, model::TPoint{-100, 0}));
    outer->rings[0]->stars[1]->fuseNumber = 4;
    shell->layers.push_back(std::move(inner));
    shell->layers.push_back(std::move(outer));

    auto rai = std::make_unique<model::TStar>(301, model::TStarType::STAR_RAI, "雷");
    rai->SetSize(10);
    shell->tailStars.push_back(std::move(rai));
    return shell;
}

// The StarRecord of a star: id, kind, padding, size, name (length, Shift-JIS), fuse number.
void StarRecord(Bytes& b, int32_t id, uint8_t kind, int32_t size,
                std::initializer_list<uint8_t> name) {
    b.i32(id).u8(kind).zeros(3).i32(size).u8(static_cast<uint8_t>(name.size())).raw(name);
    // The zeros fill the name up to 107 bytes, so a name of 2 bytes gets 105 and the record is 124
    // bytes long. A name above 107 bytes would make the unsigned subtraction wrap around.
    b.zeros(107 - name.size()).i32(2);
}

// Owner flag and check byte are parameters because they vary with the save call and the file name;
// the other bytes are fixed. Numbers are little-endian, as the date shows: 1.5 is
// 0x3FF8000000000000, written from the low end.
std::vector<uint8_t> ExpectedFile(uint8_t ownerFlag, uint8_t check) {
    Bytes b;
    b.u8(ownerFlag).u8(0).u8(check).zeros(13);     // OwnerHeader
    b.u8(0).u8(2).raw({0x8B, 0x65}).zeros(104);    // type, name "菊"
    b.i32(8).raw({0, 0, 0, 0, 0, 0, 0xF8, 0x3F});  // size, date 1.5
    b.i32(6).i32(7).i32(8).i32(9).i32(2).i32(1);   // charges, angle, direction
    // Star list entries at offset 144 of the shell header, layers at 148, tail stars at 152. With
    // the two zero words the header ends at 164.
    b.i32(1).i32(2).i32(1).i32(0).i32(0);          // counts, two zero words
    StarRecord(b, 300, 3, 8, {0x90, 0xAF});        // 星
    // The count sits 129 bytes into the star entry, after the record (124) and the spark layer
    // (5). The entry is 133 bytes long.
    b.raw({6, 1, 5, 0, 5}).i32(3);                 // 銀 spark layer, count 3
    b.i32(40).i32(1);                              // layer radius 40, one ring
    b.i32(40).i32(11).i32(69).i32(0).i32(1);       // ring, one star
    b.i32(0).i32(40).i32(0).i32(2);                // star 0 at (40, 0), fuse 2
    // A layer takes 8 bytes, a ring 20 and a placed star 16, so the inner layer has 44 bytes and
    // this one 8 + 20 + 32 = 60.
    b.i32(100).i32(1);
    b.i32(100).i32(71).i32(129).i32(0).i32(2);
    b.i32(0).i32(0).i32(-100).i32(2);
    b.i32(0).i32(-100).i32(0).i32(4);
    StarRecord(b, 301, 9, 10, {0x97, 0x8B});  // tail star 雷, no layers
    return b.v;
}

// Gives each test a user and free mode. guard_ resets the shell globals when the fixture is
// constructed, before SetUp, and again when it is destroyed, after TearDown.
class ShellFileTest : public ModelFolderTest {
  protected:
    void SetUp() override {
        ModelFolderTest::SetUp();
        MakeUser("太郎");
        model::SetGameMode(model::TGameMode::Free);
    }
    void TearDown() override {
        model::SetGameMode(model::TGameMode::Unloaded);
        ModelFolderTest::TearDown();
    }

    fs::path Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        const fs::path path = model::FreeWarehouseFolder / name;
        // The temporary stream closes at the end of the statement, so the file is complete when
        // the path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    shells::ShellStateGuard guard_;
};

std::vector<uint8_t> Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST_F(ShellFileTest, RoundShellWithTwoLayersAndATailIsStoredByteForByteAndLoadsBackEqual) {
    auto shell = RoundShellWithTail();
    const fs::path path = model::FreeWarehouseFolder / "菊.srb";
    ASSERT_EQ(shell->SaveToFile(path, 0x80), model::WriteResult::Written);
    // The check byte is computed from the user's name and the file name, while the 0x80 given to
    // SaveToFile is expected as the first byte.
    const auto expected = ExpectedFile(0x80, model::OwnerCheckByte("太郎", "菊.srb"));
    // Owner header, shell header, star entry, inner layer, outer layer and tail record, 541 bytes
    // together. A slip in the handmade image shows up here, before it is blamed on the writer.
    ASSERT_EQ(expected.size(), 16u + 164 + 133 + 44 + 60 + 124);
    EXPECT_EQ(Read(path), expected);

    TSorbelTama back;
    ASSERT_TRUE(back.LoadByName(path, 0x80)) << back.LoadError();
    EXPECT_EQ(back.type, model::TTamaType::Warimono);
    EXPECT_EQ(back.name, "菊");
    EXPECT_EQ(back.size, 8);
    EXPECT_EQ(back.date, 1.5);
    EXPECT_EQ(back.doukasen, 9);
    EXPECT_EQ(back.direction, 1);
    ASSERT_EQ(back.stars.size(), 1u);
    EXPECT_TRUE(back.stars[0]->star->IsSame(*shell->stars[0]->star));
    EXPECT_EQ(back.stars[0]->count, 3);
    ASSERT_EQ(back.LayerCount(), 2);
    const auto& outer = back.layers[1]->rings[0]->stars;
    ASSERT_EQ(outer.size(), 2u);
    EXPECT_EQ(outer[1]->Point(), (model::TPoint{-100, 0}));
    EXPECT_EQ(outer[1]->fuseNumber, 4);
    // This compares pointers: a loaded placed star has to refer to the entry in the loaded shell's
    // own list, not to a copy of it.
    EXPECT_EQ(outer[1]->star, back.stars[0]->star);
    ASSERT_EQ(back.tailStars.size(), 1u);
    EXPECT_EQ(back.tailStars[0]->kind, model::TStarType::STAR_RAI);

    // Saving what was loaded gives the same bytes again.
    const fs::path again = model::FreeWarehouseFolder / "again.srb";
    back.name = "菊";
    ASSERT_EQ(back.SaveToFile(again, 0x80), model::WriteResult::Written);
    auto bytes = Read(again);
    bytes[2] = expected[2];  // the check byte depends on the file name
    EXPECT_EQ(bytes, expected);
}

TEST_F(ShellFileTest, ThumbnailIsWrittenInTheRealPalColoursAndReloads) {
    // The palette and a casing picture of the program.
    QImage pal(16, 16, QImage::Format_Indexed8);
    QList<QRgb> table(256, qRgb(0, 0, 0));
    // The red part makes these colours distinct. Entry 100, used for the casing, is (100, 155,
    // 188), since 700 & 255 = 188.
    for (int i = 0; i < 256; ++i) table[i] = qRgb(i, 255 - i, (i * 7) & 255);
    table[15] = qRgb(255, 255, 255);
    table[200] = qRgb(192, 192, 192);
    pal.setColorTable(table);
    pal.fill(0);
    fs::create_directories(program_ / "sys");
    {
        const auto bytes = model::EncodeBmp8(pal);
        std::ofstream(program_ / "sys" / "Real.pal", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    QImage casing(312, 312, QImage::Format_RGB32);
    casing.fill(Qt::white);
    // A coloured square of 200 × 200 in the middle of the white picture: (312 - 200) / 2 = 56.
    for (int y = 56; y < 256; ++y)
        for (int x = 56; x < 256; ++x) casing.setPixel(x, y, table[100]);
    fs::create_directories(program_ / "DATA" / "BMP" / "Buhin");
    {
        const auto bytes = model::EncodeBmp8(casing, table);
        std::ofstream(program_ / "DATA" / "BMP" / "Buhin" / "tama8.bmp", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    auto shell = RoundShellWithTail();
    // The palette and the casing picture have to be on disk before this call, which also stores
    // the thumbnail as a file in the warehouse folder.
    const QImage& thumbnail = shell->GetThumbnail();
    const int32_t e = model::ThumbnailSize(8);
    ASSERT_EQ(thumbnail.width(), e);
    EXPECT_EQ(thumbnail.height(), e);
    const fs::path file = model::FreeWarehouseFolder / "菊.bmp";
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(model::ReadBmpColorTable(file),
              model::ReadBmpColorTable(program_ / "sys" / "Real.pal"));
    // The mask drops the alpha byte, which qRgb sets to 0xFF. The centre shows the casing colour,
    // while the corner, white in the casing picture, has to come out grey.
    EXPECT_EQ(model::PixelRgb(thumbnail, e / 2, e / 2) & 0xFFFFFF, table[100] & 0xFFFFFF);
    EXPECT_EQ(model::PixelRgb(thumbnail, 0, 0) & 0xFFFFFF, 0xC0C0C0u);  // the button face
    EXPECT_EQ(model::WorkTama, nullptr);

    // A new shell of that name finds the file; one whose name holds "-" never writes one.
    TSorbelTama same;
    same.name = "菊";
    EXPECT_EQ(same.GetThumbnail().width(), e);
    auto dashed = RoundShellWithTail();
    dashed->name = "菊-2";
    EXPECT_EQ(dashed->GetThumbnail().width(), e);
    EXPECT_FALSE(fs::exists(model::FreeWarehouseFolder / "菊-2.bmp"));
}

TEST_F(ShellFileTest, OwnerHeaderAloneLoadsAsTrueAndTheMarketIsNeverRead) {
    // Sixteen zero bytes make an owner header with nothing after it. Loading succeeds and keeps
    // the name the shell already had.
    const fs::path path = Write("empty.srb", std::vector<uint8_t>(16, 0));
    TSorbelTama shell;
    shell.name = "まま";
    EXPECT_TRUE(shell.LoadByName(path, 0));
    EXPECT_EQ(shell.name, "まま");

    fs::create_directories(model::MarketFolder);
    auto bytes = ExpectedFile(0, 0);
    const fs::path market = model::MarketFolder / "菊.srb";
    std::ofstream(market, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    EXPECT_FALSE(shell.LoadByName(market, 0));
    EXPECT_EQ(shell.name, "まま");
}

TEST_F(ShellFileTest, DamagedFilesFailWithAReasonAndLeaveTheShellAsItWas) {
    const auto good = ExpectedFile(0, 0);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"header cut", {good.begin(), good.begin() + 100}});
    cases.push_back({"body cut", {good.begin(), good.end() - 1}});
    // The cut leaves one of the four bytes of the star's count, which starts at 129 in its entry.
    cases.push_back({"star cut", {good.begin(), good.begin() + 16 + 164 + 130}});
    auto lyingLayers = good;
    lyingLayers[16 + 148] = 200;  // 200 layers announced
    cases.push_back({"layer count", lyingLayers});
    auto lowCount = good;
    lowCount[16 + 164 + 129] = 2;  // the star counted twice but placed three times
    cases.push_back({"low count", lowCount});
    auto badIndex = good;
    // The index follows the layer's 8 and the ring's 20 bytes. With one entry in the star list, 0
    // is the only valid index.
    badIndex[16 + 164 + 133 + 28] = 1;  // a placed star refers to star 1 of 1
    cases.push_back({"star index", badIndex});
    auto negative = good;
    // This is the top byte of the little-endian tail count, so 1 becomes 0x80000001, negative as a
    // signed number.
    negative[16 + 152 + 3] = 0x80;  // tail count below zero
    cases.push_back({"negative", negative});

    for (const Case& c : cases) {
        const fs::path path = Write("bad.srb", c.bytes);
        // Each case gets a fresh shell. In "body cut" the damage comes after intact stars and
        // layers, yet none of them may stay in the shell.
        TSorbelTama shell;
        EXPECT_FALSE(shell.LoadByName(path, 0)) << c.what;
        EXPECT_FALSE(shell.LoadError().empty()) << c.what;
        EXPECT_TRUE(shell.stars.empty()) << c.what;
        EXPECT_TRUE(shell.layers.empty()) << c.what;
        EXPECT_TRUE(shell.tailStars.empty()) << c.what;
    }
}

TEST_F(ShellFileTest, AReadOnlyTargetIsReportedAndLeftUntouched) {
    const fs::path path = Write("菊.srb", {1, 2, 3});
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    auto shell = RoundShellWithTail();
    EXPECT_EQ(shell->SaveToFile(path, 0x80), model::WriteResult::ReadOnly);
    EXPECT_EQ(Read(path), (std::vector<uint8_t>{1, 2, 3}));
    const auto boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "書き込みエラー");
    EXPECT_EQ(boxes[0].text, path.string() + "は読取専用ファイルです。");
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(ShellFileTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
    // The write fails after the new image is out and before it takes the old file's place.
    struct FailWrites {
        // Tying the hook to a scope switches it off again even if the block is left early, so
        // later saves are not affected.
        FailWrites() { platform::fs::SetFailBeforeRenameForTest(true); }
        ~FailWrites() { platform::fs::SetFailBeforeRenameForTest(false); }
    };
    const std::vector<uint8_t> old = {1, 2, 3};
    const fs::path file = Write("菊.srb", old);
    {
        FailWrites failing;
        EXPECT_EQ(RoundShellWithTail()->SaveToFile(file, 0x80), model::WriteResult::Failed);
        model::TSokoSorbel entry;
        entry.type = model::TTamaType::Pokamono;
        // The file name is made from this name, so the second save aims at the same 菊.srb and both
        // boxes show the same path.
        entry.name = "菊";
        EXPECT_EQ(entry.SaveToFolder(model::FreeWarehouseFolder), model::WriteResult::Failed);
    }
    EXPECT_EQ(Read(file), old);
    const auto boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 2u);
    for (const auto& box : boxes) ExpectSaveErrorBox(box, file.string() + "は開けません。");

    // A name no file can carry is reported too, and nothing is written.
    platform::dialog::ClearRecordedForTest();
    model::TSokoSorbel unnamed;
    unnamed.type = model::TTamaType::Pokamono;
    // The slash would turn the name into a file inside a folder "a", so the last check looks for
    // that folder.
    unnamed.name = "a/b";
    EXPECT_EQ(unnamed.SaveToFolder(model::FreeWarehouseFolder), model::WriteResult::Failed);
    ASSERT_EQ(platform::dialog::RecordedForTest().size(), 1u);
    EXPECT_FALSE(fs::exists(model::FreeWarehouseFolder / "a"));
}
