/*
 * Checks text drawing on a paletted 96 x 32 surface: which pixels get the colour index, how large
 * the reported extent is, and which inputs come back as errors. The fixture keeps one renderer and
 * one surface for the length of a test, so pixels of an earlier Draw stay until Fill(0), and tests
 * that compare two draws must clear in between. The last two tests call free functions that turn a
 * face name into a font file and a colour into a palette index.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Text.hpp"
#include "platform/media/Font.hpp"

namespace gdi = platform::gdi;
namespace display = platform::display;

namespace {

class TextTest : public ::testing::Test {
  protected:
    gdi::TextRenderer renderer;
    display::Surface surface{96, 32};

    // Builds the set straight from pixel memory, one byte per pixel, so it relies on rows lying
    // back to back: 96 x 32 = 3072 bytes without padding.
    std::set<uint8_t> Indices() const {
        const auto& p = surface.pixels();
        return {p, p + surface.width() * surface.height()};
    }
    int Count(uint8_t index) const {
        int n = 0;
        for (int i = 0; i < surface.width() * surface.height(); ++i)
            n += surface.pixels()[i] == index ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST_F(TextTest, HanabiDrawsSolidPixelsOfOneIndex) {
    const gdi::FontSpec font{"ＭＳ ゴシック", 16, 700};
    const auto result = renderer.Draw(surface.view(), 2, 3, "花火", font, 7);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(Indices(), (std::set<uint8_t>{0, 7}));  // no blended in-between indices
    EXPECT_GT(Count(7), 20);
    EXPECT_EQ(result.extent.width, 32);  // two full-width characters of a 16-pixel font
    EXPECT_LE(result.extent.height, 16);
    EXPECT_GE(result.extent.height, 14);
    // Nothing is drawn left of or above the origin.
    for (int x = 0; x < surface.width(); ++x) EXPECT_EQ(surface.view().at(x, 2), 0);
    for (int y = 0; y < surface.height(); ++y) EXPECT_EQ(surface.view().at(1, y), 0);
}

TEST_F(TextTest, Cp932TextAndFaceNamesGiveTheSamePixels) {
    const gdi::FontSpec utf8Font{"ＭＳ Ｐ明朝", 22, 400};
    ASSERT_TRUE(renderer.Draw(surface.view(), 0, 0, "花火", utf8Font, 1).ok());
    const std::vector<uint8_t> first(surface.pixels(), surface.pixels() + 96 * 32);
    // Without this the first draw's pixels would remain and hide whatever the second draw left
    // out.
    surface.view().Fill(0);
    const std::string face = platform::text::ToCp932("ＭＳ Ｐ明朝");
    const std::string text = platform::text::ToCp932("花火");
    ASSERT_TRUE(renderer.DrawCp932(surface.view(), 0, 0, text, {face, 22, 400}, 1).ok());
    EXPECT_EQ(std::vector<uint8_t>(surface.pixels(), surface.pixels() + 96 * 32), first);
}

TEST_F(TextTest, BoldAndProportionalFacesDiffer) {
    const auto normal = renderer.Draw(surface.view(), 0, 0, "Iil", {"ＭＳ ゴシック", 20, 400}, 1);
    const int normalPixels = Count(1);
    surface.view().Fill(0);
    renderer.Draw(surface.view(), 0, 0, "Iil", {"ＭＳ ゴシック", 20, 700}, 1);
    EXPECT_GT(Count(1), normalPixels);
    const auto proportional = renderer.Measure("Iil", {"ＭＳ Ｐゴシック", 20, 400});
    ASSERT_TRUE(normal.ok() && proportional.ok());
    EXPECT_LT(proportional.extent.width, normal.extent.width);
}

TEST_F(TextTest, ClipsAtTheSurfaceEdges) {
    const gdi::FontSpec font{"MS Gothic", 24, 700};
    // Six 24-pixel full-width characters span 144 pixels, so from x = -10 the run crosses the
    // left, top and right edges.
    ASSERT_TRUE(renderer.Draw(surface.view(), -10, -8, "花火花火花火", font, 3).ok());
    // Only 16 columns and 12 rows remain from this origin.
    ASSERT_TRUE(renderer.Draw(surface.view(), 80, 20, "花火", font, 4).ok());
    EXPECT_GT(Count(3), 0);
    EXPECT_GT(Count(4), 0);
}

TEST_F(TextTest, UnknownFacesAndBadHeightsAreErrors) {
    EXPECT_EQ(renderer.Draw(surface.view(), 0, 0, "a", {"Comic Sans", 16, 400}, 1).error,
              gdi::FontError::UnknownFace);
    EXPECT_EQ(renderer.Measure("a", {"ＭＳ 明朝", 0, 400}).error, gdi::FontError::BadHeight);
    // The failed Draw used index 1, so a count of 0 shows that it left the surface untouched.
    EXPECT_EQ(Count(1), 0);
    const auto empty = renderer.Measure("", {"ＭＳ 明朝", 16, 400});
    ASSERT_TRUE(empty.ok());
    EXPECT_EQ(empty.extent.width, 0);
    EXPECT_GT(empty.extent.height, 0);
}

TEST(FontFaces, NamesMapToTheIpaFonts) {
    EXPECT_EQ(gdi::FontFileForFace("ＭＳ ゴシック")->filename(), "ipag.ttf");
    EXPECT_EQ(gdi::FontFileForFace("ＭＳＰゴシック")->filename(), "ipagp.ttf");
    EXPECT_EQ(gdi::FontFileForFace("MS 明朝")->filename(), "ipam.ttf");
    EXPECT_EQ(gdi::FontFileForFace(platform::text::ToCp932("ＭＳ Ｐ明朝"))->filename(),
              "ipamp.ttf");
    EXPECT_FALSE(gdi::FontFileForFace("ゴシック"));
}

TEST(PaletteMatch, NearestIndexPrefersTheLowestOnTies) {
    display::Palette palette{};
    palette[3] = {250, 0, 250};
    palette[9] = {250, 0, 250};
    palette[200] = {255, 255, 255};
    // Entries 3 and 9 hold the same colour, so the tie is exact and the lower index wins.
    EXPECT_EQ(gdi::NearestPaletteIndex(palette, {255, 0, 255}), 3);
    EXPECT_EQ(gdi::NearestPaletteIndex(palette, {200, 220, 210}), 200);
    // The unset entries are black, and index 0 is the first of them.
    EXPECT_EQ(gdi::NearestPaletteIndex(palette, {5, 5, 5}), 0);
}
