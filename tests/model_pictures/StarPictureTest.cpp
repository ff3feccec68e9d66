/*
 * Checks how a star gets its pictures: layer file names are derived from numbers, the layer
 * bitmaps are stacked into a front picture, and a side picture is put together from a base and a
 * kind picture. A composed front picture may also be saved under the star's name and found again
 * by a later star. The tests write tiny bitmaps into the program folder first, because composing
 * reads them from there. Whether a picture is saved depends on the layer count, the name and the
 * global WorkTamaSize, which the fixture resets before each test.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "model/pictures/BmpColorTable.hpp"
#include "model/pictures/Dib.hpp"
#include "model/stars/Star.hpp"
#include "model/stars/StarPicture.hpp"
#include "model/stars/WorkshopLink.hpp"
#include "tests/model_pictures/PictureFixtures.hpp"
#include "tests/support/ModelTestFolder.hpp"

using namespace pictures;
namespace fs = std::filesystem;

namespace {

class StarPictureTest : public ModelFolderTest {
  protected:
    void SetUp() override {
        // Overriding SetUp replaces the base version, so it has to be called explicitly, and
        // before anything that relies on the base fixture's folders.
        ModelFolderTest::SetUp();
        MakeUser("太郎");
        model::SetGameMode(model::TGameMode::Free);
        model::WorkTamaSize.reset();
    }

    // Parent folders are created on the way, so a test can name a nested path directly.
    void Put(const std::string& relative, const QImage& image) {
        const fs::path path = program_ / relative;
        fs::create_directories(path.parent_path());
        const auto bytes = model::EncodeBmp8(image);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
};

}  // namespace

TEST(StarPictureNames, LayerAndSidePictureFiles) {
    EXPECT_EQ(model::LayerBitmapFile(1, 2, 1, true), "DATA\\BMP\\Danmen\\dka_2r.bmp");
    // The last argument picks the folder and the file family: true gives a Danmen name that
    // carries the layer number, false a Star name.
    EXPECT_EQ(model::LayerBitmapFile(2, 6, 1, false), "DATA\\BMP\\Star\\saki.bmp");
    EXPECT_EQ(model::LayerBitmapFile(7, 2, 8, true), "DATA\\BMP\\Danmen\\dbu_ll.bmp");
    EXPECT_EQ(model::LayerBitmapFile(4, 2, 6, true), "DATA\\BMP\\Danmen\\dko_is.bmp");
    EXPECT_EQ(model::LayerBitmapFile(10, 1, 10, true), "DATA\\BMP\\Danmen\\dfue.bmp");
    // A kind without a picture gives an empty string, not a path.
    EXPECT_EQ(model::LayerBitmapFile(13, 1, 1, true), "");
    EXPECT_EQ(model::SideBitmapFile(4, 1), "oka_r.bmp");
    // Colour -1 has no letter, so the name ends right after the underscore.
    EXPECT_EQ(model::SideBitmapFile(11, -1), "ora_.bmp");
    EXPECT_EQ(model::SideBitmapFile(0, 1), "");
}

TEST_F(StarPictureTest, FrontPictureIsComposedFromLayersAndSavedInTheRealPalette) {
    Put("DATA/BMP/Danmen/dka_1r.bmp", FromRows({".rrr.", "rrrrr", "rrrrr", "rrrrr", ".rrr."}));
    Put("DATA/BMP/Danmen/dka_2b.bmp", FromRows({".b.", "bbb", ".b."}));
    QImage pal = FromRows({"0"});
    QList<QRgb> table = Palette();
    table[200] = qRgb(250, 0, 0);  // the red the saved picture maps to
    // Pure red is taken out of index 1, so the red layer has no exact match. The nearest entry is
    // index 200, which is why the outer layer reads back as 0xFA0000.
    table[1] = qRgb(1, 2, 3);
    pal.setColorTable(table);
    Put("sys/Real.pal", pal);

    model::TStar star(5, model::TStarType::STAR_KAKEBOSHI, "赤青");
    star.SetSize(10);
    star.layers.push_back(model::TKayakuWork::Create(0, 1));
    // The 3 × 3 blue picture of the second layer lies centred on the 5 × 5 red one and covers the
    // middle pixel but not the edge.
    star.layers.push_back(model::TKayakuWork::Create(0, 4));
    const QImage& front = star.GetPicture(0);
    ASSERT_EQ(front.size(), QSize(5, 5));

    // Saved as an 8-bit file with the colour table of Real.pal, and loaded back from it.
    const fs::path saved = model::FreeStarPictureFolder / "赤青.bmp";
    ASSERT_TRUE(fs::exists(saved));
    const auto savedTable = model::ReadBmpColorTable(saved);
    ASSERT_TRUE(savedTable);
    EXPECT_EQ(model::ColorTableColours(*savedTable), table);
    EXPECT_EQ(front.format(), QImage::Format_Indexed8);
    EXPECT_EQ(front.pixel(2, 2) & 0xFFFFFF, 0x0000FFu);  // the inner layer on top
    EXPECT_EQ(front.pixel(0, 2) & 0xFFFFFF, 0xFA0000u);  // the outer layer, nearest red
    EXPECT_EQ(front.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);

    // A second star of that name finds the saved picture first.
    model::TStar again(5, model::TStarType::STAR_RAI, "赤青");
    // This star has another kind and no layers to compose from, so the 5 × 5 size shows that the
    // saved file was used.
    EXPECT_EQ(again.GetPicture(0).size(), QSize(5, 5));

    model::DeleteStarPicture(star);
    EXPECT_FALSE(fs::exists(saved));
}

TEST_F(StarPictureTest, NoSavedPictureWhileAShellIsOpenOrForOneLayer) {
    Put("DATA/BMP/Danmen/dka_1r.bmp", FromRows({"rr", "rr"}));
    model::TStar one(1, model::TStarType::STAR_KAKEBOSHI, "one");
    one.layers.push_back(model::TKayakuWork::Create(0, 1));
    EXPECT_EQ(one.GetPicture(0).size(), QSize(2, 2));
    // A single layer still yields a picture; it is only not written to disk.
    EXPECT_FALSE(fs::exists(model::FreeStarPictureFolder / "one.bmp"));

    // With two layers the next star would qualify for saving, so the open shell is what prevents
    // the file.
    model::WorkTamaSize = 10;
    model::TStar two(2, model::TStarType::STAR_KAKEBOSHI, "two");
    two.layers.push_back(model::TKayakuWork::Create(0, 1));
    two.layers.push_back(model::TKayakuWork::Create(0, 1));
    // This test writes no bitmap for the second layer, yet a picture still results.
    EXPECT_FALSE(two.GetPicture(0).isNull());
    EXPECT_FALSE(fs::exists(model::FreeStarPictureFolder / "two.bmp"));

    // A name that cannot be a file name never becomes one.
    model::WorkTamaSize.reset();
    model::TStar bad(3, model::TStarType::STAR_KAKEBOSHI, "../escape");
    // Two layers and no open shell meet the other conditions for saving, which leaves the name as
    // the only reason to refuse.
    bad.layers = two.layers;
    (void)bad.GetPicture(0);
    EXPECT_FALSE(fs::exists(model::FreeStarRoot / "escape.bmp"));
    model::WorkTamaSize.reset();
}

TEST_F(StarPictureTest, SidePictureOfAKowariStandsOnItsBase) {
    Put("DATA/BMP/Okuyuki/okodou90.bmp", FromRows({"gg", "gg", "gg", "gg"}));
    Put("DATA/BMP/Okuyuki/oka_r.bmp", FromRows({".rr.", ".rr."}));
    model::TStar star(1, model::TStarType::STAR_KOWARI, "k");
    star.layers.push_back(model::TKayakuWork::Create(0, 1));
    const QImage& side = star.GetPicture(1);
    // The result is as wide as the 4 × 2 kind picture and as high as the 2 × 4 base. The base
    // fills columns 1 and 2, and the kind picture covers rows 2 and 3.
    ASSERT_EQ(side.size(), QSize(4, 4));
    EXPECT_EQ(side.pixel(0, 0), kWhite);
    EXPECT_EQ(side.pixel(1, 0), kGrey);  // the base, centred
    EXPECT_EQ(side.pixel(1, 3), kRed);   // the kind picture at the bottom, over the base
    EXPECT_EQ(side.pixel(2, 2), kRed);
    EXPECT_EQ(side.pixel(0, 3), kWhite);  // its white corner region lets the background show
    EXPECT_EQ(side.pixel(3, 2), kWhite);
}

TEST_F(StarPictureTest, ColourTableCopyNeedsTwoEightBitFiles) {
    QImage source = FromRows({"0"});
    QList<QRgb> table = Palette();
    table[1] = qRgb(9, 9, 9);
    source.setColorTable(table);
    Put("a.bmp", source);
    Put("b.bmp", FromRows({"r"}));
    // The text begins with the BM signature but is only 15 bytes long, far short of the headers,
    // so a check of the signature alone would accept it.
    std::ofstream(program_ / "c.bmp") << "BM not a bitmap";
    EXPECT_TRUE(model::CopyBmpColorTable(program_ / "a.bmp", program_ / "b.bmp"));
    // Reading the target again shows that the copy reached the file on disk: its entry 1 was red
    // before.
    EXPECT_EQ(model::ColorTableColours(*model::ReadBmpColorTable(program_ / "b.bmp"))[1],
              qRgb(9, 9, 9));
    // The source comes first and the target second, so the unusable file is tried in each role.
    EXPECT_FALSE(model::CopyBmpColorTable(program_ / "c.bmp", program_ / "b.bmp"));
    EXPECT_FALSE(model::CopyBmpColorTable(program_ / "a.bmp", program_ / "c.bmp"));
    EXPECT_FALSE(model::ReadBmpColorTable(program_ / "c.bmp"));
}
