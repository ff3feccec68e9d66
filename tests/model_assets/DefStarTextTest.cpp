// The default star text: blocks by kind, kind 12 without a size, and where the reading stops.
#include "model/assets/DefStarText.hpp"
#include "platform/core/Text.hpp"
#include "tests/model_assets/AssetFixture.hpp"

namespace {

// Turns the readable UTF-8 of a test into the CP932 bytes the parser expects. The converted string
// dies on return, so the parsed contents must own their names and not point into it.
model::DefStarTextContents Parse(const std::string& utf8) {
    const std::string cp932 = platform::text::ToCp932(utf8);
    return model::ParseDefStarText(
        std::span(reinterpret_cast<const uint8_t*>(cp932.data()), cp932.size()));
}

}  // namespace

// Three blocks with CRLF line ends: kind 1 with a size and five layer lines, kind 12 with neither,
// and kind 9 with a size but no layers.
TEST(DefStarText, ReadsEveryKindOfBlock) {
    const auto text = Parse(
        "  大菊  \r\n1\r\n10\r\n0,赤,3,0,5\r\n0,赤,3,0,5\r\n1, 銀 ,9,2,1\r\n0,緑,5,0,5\r\n"
        "0,茶,5,0,5\r\n"
        "滝\r\n12\r\n"
        "雷\r\n9\r\n4\r\n");
    ASSERT_TRUE(text.ok()) << text.error;
    ASSERT_EQ(text.stars.size(), 3u);
    const model::TStar& big = *text.stars[0];
    EXPECT_EQ(big.name, "大菊");
    // Ids are given by position, counting from 1, so the third star gets the first id plus 3.
    EXPECT_EQ(big.id, model::kFirstDefaultStarId + 1);
    EXPECT_EQ(big.size, 10);
    ASSERT_EQ(big.layers.size(), 5u);
    // The third layer line is "1, 銀 ,9,2,1": kind, colour name, brightness, blink and burn, in
    // that order.
    EXPECT_EQ(big.layers[2].kind, 1);
    EXPECT_EQ(big.layers[2].colour, 6) << "a colour name is trimmed";
    EXPECT_EQ(big.layers[2].brightness, 9);
    EXPECT_EQ(big.layers[2].blink, 2);
    EXPECT_EQ(big.layers[2].burn, 1);
    EXPECT_EQ(big.layers[4].colour, 10) << "an unknown colour name is no colour";
    EXPECT_EQ(text.stars[1]->kind, model::TStarType::STAR_TAKI);
    // The text holds no size for this kind; the parser supplies 8. Reading a size line here would
    // swallow the name of the next star.
    EXPECT_EQ(text.stars[1]->size, 8);
    EXPECT_TRUE(text.stars[1]->layers.empty());
    EXPECT_EQ(text.stars[2]->id, model::kFirstDefaultStarId + 3);
    EXPECT_EQ(text.stars[2]->size, 4);
}

TEST(DefStarText, StopsAtAnEndKindACutBlockOrANonNumber) {
    struct Case {
        const char* text;
        // Stars completed before the stop are kept, even when the text ends in an error.
        size_t stars;
        bool ok;
    };
    // Kinds 13 and 0 end the reading quietly, so star c is not reached. A block with too few layer
    // lines is dropped without an error, and so is an empty one. A word where a number belongs, or
    // a layer line with too few fields, is an error.
    const Case cases[] = {
        {"a\n3\n5\n0,白,5,0,5\nb\n13\n5\n0,白,5,0,5\nc\n3\n5\n0,白,5,0,5\n", 1, true},
        {"a\n3\n5\n0,白,5,0,5\nb\n0\n", 1, true},
        {"a\n3\n5\n0,白,5,0,5\nb\n4\n5\n0,白,5,0,5\n", 1, true},  // two layer lines needed
        {"a\n3\n5\n0,白,5,0,5\n\n\n", 1, true},
        {"a\n3\n5\n0,白,5,0,5\nb\nthree\n5\n", 1, false},
        {"a\n3\n5\n0,白,x,0,5\n", 0, false},
        {"a\n3\n5\n0,白,5\n", 0, false},
        {"", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto text = Parse(c.text);
        EXPECT_EQ(text.stars.size(), c.stars);
        EXPECT_EQ(text.ok(), c.ok);
    }
}

TEST_F(AssetTest, DefaultTextGivesOneCountedEntryPerStar) {
    // The two blocks are identical, so only the ids given by position, plus 1 and plus 2, keep the
    // entries from merging.
    WriteText(program_ / "Default" / "DefStar0.dat",
              "星\n3\n5\n0,青,5,0,5\n星\n3\n5\n0,青,5,0,5\n");
    model::SetGameMode(model::TGameMode::ApprenticeTest);
    model::TAsset asset(45000.0);
    asset.LoadForMode();
    ASSERT_EQ(asset.Entries().size(), 2u) << "different ids make different entries";
    EXPECT_EQ(asset.Entries()[0]->count, 1);
    EXPECT_FALSE(asset.LoadDefStarText(program_ / "Default" / "missing.dat"));
}

// A default star's picture goes into the game-mode picture folder in game mode only, into the
// free-mode one in every other mode.
TEST_F(AssetTest, DefaultStarPicturesGoToTheModesPictureFolder) {
    WriteText(program_ / "Default" / "DefStar0.dat", "星\n3\n5\n0,青,5,0,5\n");
    WriteText(program_ / "Default" / "GameStar" / "星.BMP", "picture");
    for (const auto mode :
         {model::TGameMode::ApprenticeTest, model::TGameMode::Game, model::TGameMode::Free}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // Copies from the round before would spoil the checks below, so both go first. Removing a
        // file that does not exist is no error.
        std::filesystem::remove(model::GameStarPictureFolder / "星.BMP");
        std::filesystem::remove(model::FreeStarPictureFolder / "星.BMP");
        model::SetGameMode(mode);
        model::TAsset asset(45000.0);
        ASSERT_TRUE(asset.LoadDefStarText(program_ / "Default" / "DefStar0.dat"));
        const bool game = mode == model::TGameMode::Game;
        EXPECT_EQ(std::filesystem::exists(model::GameStarPictureFolder / "星.BMP"), game);
        EXPECT_EQ(std::filesystem::exists(model::FreeStarPictureFolder / "星.BMP"), !game);
    }
}
