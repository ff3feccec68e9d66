// The star-info, shell-info and programme-info palettes and the shop's money display.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGroupBox>
#include <QTimer>
#include <initializer_list>

#include "model/programmes/Program.hpp"
#include "model/shells/SorbelTama.hpp"
#include "platform/core/Text.hpp"
#include "screens/palettes/CurrentProgram.hpp"
#include "screens/palettes/DateText.hpp"
#include "screens/palettes/MoneyDisplay.hpp"
#include "screens/palettes/ProgramInfoPalette.hpp"
#include "screens/palettes/ShellInfo.hpp"
#include "screens/palettes/ShellInfoPalette.hpp"
#include "screens/palettes/StarInfo.hpp"
#include "screens/palettes/StarInfoPalette.hpp"
#include "tests/screens_palettes/PaletteFixture.hpp"

namespace {

using model::TStarType;
using palette_test::PaletteTest;
using palette_test::Star;

// ---- star info

TEST(StarInfoTest, RowsByKind) {
    auto taki = Star(1, TStarType::STAR_TAKI, 10, "滝");
    // The name is passed apart from the star, so a caller can show a star under another name, as
    // the third case does.
    const screens::StarInfoText takiText = screens::DescribeStar(*taki, taki->name);
    EXPECT_EQ(takiText.rows.size(), 1u);
    EXPECT_EQ(takiText.caption, "星情報（滝ランス）");

    auto rai = Star(2, TStarType::STAR_RAI, 5, "雷鳴");
    const screens::StarInfoText raiText = screens::DescribeStar(*rai, rai->name);
    EXPECT_TRUE(raiText.rows.empty());
    EXPECT_EQ(raiText.caption, "星情報（雷）");
    EXPECT_EQ(raiText.name, "雷鳴");

    auto kake = Star(3, TStarType::STAR_KAKEBOSHI, 5, "掛");
    kake->layers[1].colour = 10;  // an empty layer
    kake->layers[0].brightness = 7;
    // Only four layers are left but five rows are still expected. The missing fifth layer must
    // read "無" like an empty one, without reading past the end of the list.
    kake->layers.resize(4);  // a star in progress may have fewer layers than its kind
    const screens::StarInfoText kakeText = screens::DescribeStar(*kake, "制作中");
    ASSERT_EQ(kakeText.rows.size(), 5u);
    EXPECT_EQ(kakeText.rows[0][1], "赤");
    EXPECT_EQ(kakeText.rows[0][2], "7");
    // The first cell is copied from the result, so this pins only the other four: "無" for the
    // colour and blanks for the rest.
    EXPECT_EQ(kakeText.rows[1], (screens::StarInfoRow{kakeText.rows[1][0], "無", "", "", ""}));
    EXPECT_EQ(kakeText.rows[4][1], "無");
    EXPECT_FALSE(kakeText.rows[0][0].empty());  // the layer's position word
}

class StarInfoPaletteTest : public PaletteTest {};

TEST_F(StarInfoPaletteTest, TheStarWorkshopsStarWinsOverTheWarehouseSelection) {
    screens::TFreeA5 warehouse;
    // Nothing is called on the warehouse form. That it exists is what makes the palette read
    // SelectedStar.
    screens::SelectedStar = Star(1, TStarType::STAR_KAKEBOSHI, 5, "赤星");
    screens::TForm6 palette;
    palette.UpdatePallete();
    EXPECT_EQ(palette.lblStarName->text(), QStringLiteral("赤星"));
    // The star returned has an empty name, yet the label reads "制作中". The palette puts that word
    // in for a star in progress and prefers it although the warehouse selection is still set.
    screens::PaletteLinks::StarInProgress = [] { return Star(0, TStarType::STAR_LANCE, 10, ""); };
    palette.UpdatePallete();
    EXPECT_EQ(palette.lblStarName->text(), QStringLiteral("制作中"));
    EXPECT_EQ(palette.windowTitle(), QStringLiteral("星情報（ランス）"));
    // Three rows: the palette ends 15 pixels below the third.
    EXPECT_EQ(palette.height(), palette.lbl[2][0]->geometry().bottom() + 1 + 15);
    EXPECT_EQ(palette.lbl[3][1]->text(), QString());
}

TEST_F(StarInfoPaletteTest, InAWorkshopItShowsTheHeldStarOrNothing) {
    model::ScreenState = model::kScreenShellWorkshop;
    screens::TForm6 palette;
    model::HeldStar = Star(1, TStarType::STAR_HACHI, 5, "蜂");
    palette.UpdatePallete();
    EXPECT_EQ(palette.lblStarName->text(), QStringLiteral("蜂"));
    // An empty hand in a workshop is a real answer, so the name is cleared and the caption loses
    // its kind.
    model::HeldStar.reset();
    palette.UpdatePallete();
    EXPECT_EQ(palette.lblStarName->text(), QString());
    EXPECT_EQ(palette.windowTitle(), QStringLiteral("星情報"));
    // Outside every workshop and without a warehouse nothing changes.
    model::ScreenState = model::kScreenHub;
    // A text the palette would not write itself. If it survives the update, the label was not
    // touched, which a cleared or repeated name could not show.
    palette.lblStarName->setText(QStringLiteral("前"));
    palette.UpdatePallete();
    EXPECT_EQ(palette.lblStarName->text(), QStringLiteral("前"));
}

// With nothing chosen, no cell keeps anything of the star shown before: neither its values nor
// its layers' position words.
TEST_F(StarInfoPaletteTest, NothingChosenLeavesEveryCellEmpty) {
    const auto everyCellEmpty = [](const screens::TForm6& palette) {
        for (const auto& row : palette.lbl) {
            for (const QLabel* cell : row) {
                if (!cell->text().isEmpty()) return false;
            }
        }
        return palette.lblStarName->text().isEmpty();
    };
    // Both sources of a star go through the same steps, and only the way of choosing nothing
    // differs. ASSERT_FALSE proves there was something to clear. When it fails it leaves this
    // lambda only, not the test.
    const auto showThenChooseNothing = [&](screens::TForm6& palette, const auto& chooseNothing) {
        palette.UpdatePallete();
        ASSERT_FALSE(palette.lbl[0][0]->text().isEmpty());
        chooseNothing();
        palette.UpdatePallete();
        EXPECT_TRUE(everyCellEmpty(palette));
        EXPECT_EQ(palette.windowTitle(), QStringLiteral("星情報"));
    };
    {
        // The star warehouse with no star selected.
        screens::TFreeA5 warehouse;
        screens::SelectedStar = Star(1, TStarType::STAR_KAKEBOSHI, 5, "赤星");
        screens::TForm6 palette;
        showThenChooseNothing(palette, [] { screens::SelectedStar.reset(); });
    }
    {
        // A workshop with no star in the hand.
        model::ScreenState = model::kScreenShellWorkshop;
        model::HeldStar = Star(2, TStarType::STAR_SAKIWARI, 5, "先割");
        screens::TForm6 palette;
        showThenChooseNothing(palette, [] { model::HeldStar.reset(); });
    }
}

TEST_F(StarInfoPaletteTest, APressOnTheCaptionPutsTheCarriedStarBack) {
    model::SetGameMode(model::TGameMode::Game);
    Stock(Star(1, TStarType::STAR_KAKEBOSHI, 5, "赤星"), 1);
    // Taking the only star leaves its entry in the list with a count of 0. The press can therefore
    // be checked on the same entry, which goes back to 1.
    model::HeldStar = asset_->TakeStar(*asset_->Entries()[0]->star);
    ASSERT_TRUE(model::HeldStar);
    ASSERT_EQ(asset_->Entries()[0]->count, 0);
    model::BeginDragImage(QImage(8, 8, QImage::Format_RGB32));
    // A pointer that is not null and is never followed. Had it begun as null, the check below
    // would pass even if the link were never called.
    const model::TStar* told = reinterpret_cast<const model::TStar*>(1);
    screens::PaletteLinks::HeldStarChanged = [&told](const model::TStar* held) { told = held; };
    screens::TForm6 palette;
    // The handler is called directly. It has three things to undo together: the held star, the
    // drag image and the count taken from the stock.
    palette.WMNCLButtonDown();
    EXPECT_FALSE(model::HeldStar);
    EXPECT_FALSE(model::IsDragActive());
    EXPECT_EQ(told, nullptr);
    EXPECT_EQ(asset_->Entries()[0]->count, 1);
}

// ---- shell info

std::unique_ptr<model::TSorbelTama> Shell() {
    // The counts are 12 and 3, and the two tail stars add one each, so a full count gives 17. The
    // first tail star is a separate object with the same values as the red one, so merging must
    // compare values, not pointers.
    auto shell = std::make_unique<model::TSorbelTama>();
    shell->SetType(model::TTamaType::Warimono);
    auto red = Star(1, TStarType::STAR_KAKEBOSHI, 5, "赤星");
    shell->stars.push_back(std::make_unique<model::TEachStar>(*red, 12));
    auto blue = Star(2, TStarType::STAR_KAKEBOSHI, 5, "青星");
    shell->stars.push_back(std::make_unique<model::TEachStar>(*blue, 3));
    // Tail stars: one equal to the red star, one of its own.
    shell->tailStars.push_back(Star(1, TStarType::STAR_KAKEBOSHI, 5, "赤星"));
    shell->tailStars.push_back(Star(3, TStarType::STAR_SAKIWARI, 5, "先"));
    return shell;
}

TEST(ShellInfoTest, TailStarsAreCountedIn) {
    const auto shell = Shell();
    const model::TEachStarList stars = screens::CopyStars(*shell);
    // Two kinds from the shell plus the tail star of its own. The other tail star joins the red
    // entry, which goes from 12 to 13.
    ASSERT_EQ(stars.size(), 3u);
    EXPECT_EQ(stars[0]->count, 13);
    EXPECT_EQ(stars[2]->star->name, "先");
    EXPECT_EQ(shell->stars[0]->count, 12);  // the shell's own list is left alone
    const screens::ShellInfoText text = screens::DescribeShell(*shell, stars);
    EXPECT_EQ(text.total, 17);
    // The shell was given neither a name nor a date, and both then read as in progress.
    EXPECT_EQ(text.name, "制作中");
    EXPECT_EQ(text.date, "制作中");
}

TEST(ShellInfoTest, CountsEndInOneColumnWhateverTheirDigits) {
    // A font of fixed widths: blanks 3 pixels, every other byte 6.
    const screens::TextWidth width = [](const std::string& text) {
        // With these widths the padding can be worked out. For "ab" and 12 the letters and digits
        // take 24 pixels, so 42 blanks of 3 reach 150. For 1234 they take 36, and 38 blanks are
        // enough.
        int w = 0;
        for (const char c : text) w += c == ' ' ? 3 : 6;
        return w;
    };
    for (const int32_t count : {1, 12, 123, 1234}) {
        const std::string line = screens::FormatStarLine("ab", count, width, 150);
        const std::string number = std::to_string(count);
        ASSERT_EQ(line.substr(line.size() - number.size()), number);
        const int end = width(line);
        // The end may not fall short of the column, and may pass it by less than one blank, since
        // a blank is the smallest step the padding has.
        EXPECT_GE(end, 150) << count;
        EXPECT_LT(end, 150 + 3) << count;
    }
}

TEST(ShellInfoTest, LongNamesAreCutAtACharacterBoundary) {
    const screens::TextWidth width = [](const std::string& text) {
        return static_cast<int>(text.size());
    };
    auto nameOf = [&](const std::string& name) {
        // A column of 0 asks for no blanks, so the line is the name followed by the single digit
        // 1. Dropping the last byte leaves the name as it was cut.
        const std::string line = screens::FormatStarLine(name, 1, width, 0);
        return line.substr(0, line.size() - 1);
    };
    // A kana counts as two bytes: eight make 16, and seven fill the limit of 14. Thirteen letters
    // and a kana make 15, so the kana goes whole and 13 bytes stay. Twelve letters and a wide
    // character make exactly 14 and stay.
    EXPECT_EQ(nameOf("abcdefghijklm"), "abcdefghijklm");      // 13 bytes stay
    EXPECT_EQ(nameOf("abcdefghijklmnop"), "abcdefghijklmn");  // cut to 14
    EXPECT_EQ(nameOf("あいうえおかきく"), "あいうえおかき");  // 16 bytes to 14
    EXPECT_EQ(nameOf("abcdefghijklmあ"), "abcdefghijklm");    // あ would cross byte 14
    EXPECT_EQ(nameOf("abcdefghijkl犾"), "abcdefghijkl犾");    // lead byte 0xFB kept whole
}

class ShellInfoPaletteTest : public PaletteTest {};

TEST_F(ShellInfoPaletteTest, ShowsAShellAndClearsForNone) {
    auto shell = Shell();
    shell->name = "大玉";
    // Dates are days with the time as a fraction: .5 is noon, and 7 of the day's 1440 minutes make
    // it 12:07.
    shell->date = 45300.5 + 7.0 / (24 * 60);  // 2024-01-09 12:07
    screens::TFormB3 palette;
    palette.show();
    palette.SetInfo(shell.get());
    ASSERT_EQ(palette.lstHoshiNum->count(), 3);
    EXPECT_TRUE(palette.lstHoshiNum->item(0)->text().startsWith(QStringLiteral("赤星 ")));
    EXPECT_TRUE(palette.lstHoshiNum->item(0)->text().endsWith(QStringLiteral(" 13")));
    EXPECT_EQ(palette.memoTotal->text(), QStringLiteral("17"));
    EXPECT_EQ(palette.TimeDate->text(), QStringLiteral("24/01/09 12:07"));
    EXPECT_EQ(palette.lblSorblName->text(), QStringLiteral("大玉"));
    // The counts line up in the list's own font.
    const QFontMetrics metrics(palette.lstHoshiNum->font());
    const int space = metrics.horizontalAdvance(QLatin1Char(' '));
    const int end0 = metrics.horizontalAdvance(palette.lstHoshiNum->item(0)->text());
    const int end1 = metrics.horizontalAdvance(palette.lstHoshiNum->item(1)->text());
    // The real font need not divide evenly into blanks, so lines ending in 13 and in 3 may finish
    // up to one blank apart.
    EXPECT_LE(std::abs(end0 - end1), space);
    EXPECT_LE(end0, palette.lstHoshiNum->viewport()->width());
    // The list only displays.
    palette.lstHoshiNum->setCurrentRow(1);
    // The click handler is called directly and has to drop the selection made just before.
    palette.lstHoshiNumClick();
    EXPECT_TRUE(palette.lstHoshiNum->selectedItems().isEmpty());

    palette.SetInfo(nullptr);
    // The list is not left empty without a shell: it has two rows, the second holding the notice.
    // The total is blank rather than "0", so no shell does not look like a shell without stars.
    ASSERT_EQ(palette.lstHoshiNum->count(), 2);
    EXPECT_EQ(palette.lstHoshiNum->item(1)->text(), QStringLiteral("    未選択"));
    EXPECT_TRUE(palette.Stars().empty());
    EXPECT_EQ(palette.memoTotal->text(), QString());
}

// ---- layout

class PaletteLayoutTest : public PaletteTest {};

TEST_F(PaletteLayoutTest, WhatAGroupBoxHoldsLiesInsideItsFrame) {
    screens::TForm6 star;
    screens::TFormB3 shell;
    screens::TFormB5 programme;
    for (QWidget* palette : std::initializer_list<QWidget*>{&star, &shell, &programme}) {
        palette->show();
        const auto groups = palette->findChildren<QGroupBox*>();
        // With no group box found, the loop below would pass without checking anything.
        EXPECT_FALSE(groups.empty()) << palette->windowTitle().toStdString();
        for (const QGroupBox* group : groups) {
            // Only direct children are taken, because a widget's geometry is relative to its own
            // parent. Deeper ones would be measured against the wrong rectangle.
            for (const QWidget* held : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                EXPECT_TRUE(group->contentsRect().contains(held->geometry()))
                    << palette->windowTitle().toStdString() << " " << group->title().toStdString()
                    << " " << held->objectName().toStdString();
            }
        }
    }
}

// ---- programme info and dates

TEST(DateTextTest, ShellAndProgrammeFormats) {
    // Five past seven is 425 of the day's 1440 minutes. The shell's format pads every part to two
    // digits, while the programme's pads only the minutes.
    const double morning = 45300.0 + (7 * 60 + 5) / 1440.0;  // 2024-01-09 07:05
    EXPECT_EQ(screens::FormatShellDate(morning), "24/01/09 07:05");
    EXPECT_EQ(screens::FormatProgramDate(morning), "7:05 am 24/1/9");
    // The twelve-hour clock has no hour 0: half past midnight reads 12:30 am and one past noon
    // 12:01 pm, while 19 o'clock becomes 7.
    EXPECT_EQ(screens::FormatProgramDate(45300.0 + 30 / 1440.0), "12:30 am 24/1/9");
    EXPECT_EQ(screens::FormatProgramDate(45300.0 + (19 * 60) / 1440.0), "7:00 pm 24/1/9");
    EXPECT_EQ(screens::FormatProgramDate(45300.0 + (12 * 60 + 1) / 1440.0), "12:01 pm 24/1/9");
}

class ProgramInfoPaletteTest : public PaletteTest {
  protected:
    void TearDown() override {
        // CurrentProgram is global, so it is dropped here to keep one test's programme from
        // showing in the next.
        screens::CurrentProgram.reset();
        PaletteTest::TearDown();
    }
};

TEST_F(ProgramInfoPaletteTest, TheLongestSaveDateShowsInFull) {
    screens::TFormB5 palette;
    screens::CurrentProgram = std::make_unique<model::TProgram>();
    // Hour, minute, month and day all have two digits here, which makes the text as long as this
    // format gets.
    screens::CurrentProgram->saveTime = 46387.0 + (12 * 60 + 59) / 1440.0;  // 2026-12-31
    palette.show();
    palette.UpdateInfo();
    const QLabel& date = *palette.lblDate;
    ASSERT_EQ(date.text(), QStringLiteral("12:59 pm 26/12/31"));
    // The text must fit inside the label, and the label inside the palette. Either check alone
    // would miss a date cut off at the other edge.
    EXPECT_GE(date.contentsRect().width(), date.fontMetrics().horizontalAdvance(date.text()));
    EXPECT_LE(date.geometry().right(), palette.rect().right());
}

TEST_F(ProgramInfoPaletteTest, RowsMoveUpWhenSetPiecesAreShown) {
    screens::TFormB5 palette;
    palette.show();
    EXPECT_EQ(palette.numTotal->text(), QStringLiteral("0"));
    EXPECT_EQ(palette.edtProgramName->text(), QString());
    EXPECT_FALSE(palette.NumShikake->isVisible());
    // The row stands at 82 while the set pieces are hidden and moves up to 79 once they appear.
    EXPECT_EQ(palette.numWarimono->y(), 82);

    screens::CurrentProgram = std::make_unique<model::TProgram>();
    screens::CurrentProgram->name = "夏祭り";
    screens::CurrentProgram->title = "トラック2";
    // The first, fourth and fifth counts go to the three fields checked below, and the total is 3
    // + 1 + 0 + 2 + 4 = 10. The fifth is not zero, which brings out the hidden row.
    screens::CurrentProgram->counts = {3, 1, 0, 2, 4, 0, 0};
    palette.UpdateInfo();
    EXPECT_EQ(palette.numWarimono->text(), QStringLiteral("3"));
    EXPECT_EQ(palette.numUchidashi->text(), QStringLiteral("2"));
    EXPECT_EQ(palette.NumShikake->text(), QStringLiteral("4"));
    EXPECT_EQ(palette.numTotal->text(), QStringLiteral("10"));
    // No save time was set, so the date reads as in progress.
    EXPECT_EQ(palette.lblDate->text(), QStringLiteral("制作中"));
    EXPECT_EQ(palette.lblMusicName->text(), QStringLiteral("トラック2"));
    EXPECT_TRUE(palette.NumShikake->isVisible());
    EXPECT_EQ(palette.numWarimono->y(), 79);
    EXPECT_EQ(palette.numUchidashi->y(), 120);

    // Another programme is shown without becoming the current one.
    model::TProgram other;
    other.name = "別";
    // This programme has no set pieces, so the extra row disappears again although the current
    // programme still has four.
    palette.ShowProgram(&other);
    EXPECT_EQ(palette.edtProgramName->text(), QStringLiteral("別"));
    EXPECT_EQ(screens::CurrentProgram->name, "夏祭り");
    EXPECT_FALSE(palette.NumShikake->isVisible());
}

// ---- the shop's money

TEST_F(PaletteTest, MoneyDisplayFollowsSpendingWhileBound) {
    QTimer timer;
    QLabel label;
    screens::ShopMoneyDisplay shop{0, &timer, &label};
    asset_->userRecord.money = 3000;
    {
        // The display follows the money only while this object lives, so the inner block marks how
        // long it is bound.
        screens::ShopMoneyBinding binding(shop);
        // SpendMoney returns what is left, 3000 - 1000 = 2000. The label shows it at once, without
        // a call to update it.
        EXPECT_EQ(asset_->SpendMoney(1000), 2000);
        EXPECT_EQ(label.text(), QStringLiteral("2000"));
        EXPECT_EQ(shop.counter, 6000);
        EXPECT_EQ(timer.interval(), 1);
    }
    (void)asset_->EarnMoney(500);
    EXPECT_EQ(label.text(), QStringLiteral("2000"));  // no longer bound
    // With the player's assets gone there is no sum to read, and an update has to write its
    // warning text instead.
    asset_.reset();
    screens::UpdateMoneyDisplay(shop);
    EXPECT_EQ(label.text(), QStringLiteral("Worning !!"));
}

}  // namespace
