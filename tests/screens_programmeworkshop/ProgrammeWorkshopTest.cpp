// The programme workshop on the hub, offscreen: launches placed, picked up and moved on the
// chart; the music chooser; zoom and scroll; playback under the virtual clock up to its end;
// storing through the hub's save dialog (an empty name stores nothing, a file the game cannot read
// is kept as ".bak" before it is written over); closing with an unsaved
// programme; and the clean-up of the workshop's own working files when it closes.
#include <unistd.h>

#include <QFontMetrics>
#include <QListWidget>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <functional>

#include "model/common/CommonUtilities.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"
#include "screens/palettes/ProgramInfoPalette.hpp"
#include "screens/palettes/ShellInfoPalette.hpp"
#include "screens/programmeworkshop/MusicChooser.hpp"
#include "screens/shared/SizeDialog.hpp"
#include "screens/shared/WholeText.hpp"
#include "screens/shellworkshops/RoundShellWorkshop.hpp"
#include "tests/screens_programmeworkshop/ProgrammeFixture.hpp"
#include "tests/support/ButtonGlyphs.hpp"
#include "tests/support/DiscWithout.hpp"
#include "tests/support/SaveErrorBox.hpp"

namespace {

namespace fs = std::filesystem;
using programme_test::ProgrammeTest;
using screens::TFormB1;

// Runs the workshop tests on a virtual clock, so playback moves by exactly the time a test adds
// with Advance and the ticks it makes by calling Timer1Timer itself. Chart times, launch times and
// PlayTime count five units to the second: 10 is two seconds, and the 600 units of a new timeline
// are two minutes.
class ProgrammeWorkshopTest : public ProgrammeTest {
  protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        platform::clock::SetVirtual(true);
        platform::clock::SetVirtualTime(1000);
    }
    void TearDown() override {
        // Back to real time before the base class takes the hub down, so the virtual clock does
        // not outlast the test.
        platform::clock::SetVirtual(false);
        ProgrammeTest::TearDown();
    }
};

// Opening the second palette from the menu has to place it clear of the one already on screen. The
// records are set before OpenWorkshop because the workshop decides from them which palettes it
// opens with.
TEST_F(ProgrammeWorkshopTest, AnInfoPaletteOpenedLaterCoversNoOtherPalettesRows) {
    // The programme-info palette is off, the shell-info palette on: the workshop opens with one.
    model::Asset->userRecord.programInfoPaletteShown = 0;
    model::Asset->userRecord.shellInfoPaletteShown = 1;
    ASSERT_NE(OpenWorkshop(), nullptr);
    ASSERT_NE(screens::FormB3, nullptr);
    ASSERT_TRUE(screens::FormB3->isVisible());
    EXPECT_EQ(screens::FormB5, nullptr);

    screens::FormB0->itemProInfoOnOff->trigger();  // ウィンドウ > プログラム情報パレット表示
    QApplication::processEvents();
    ASSERT_NE(screens::FormB5, nullptr);
    ASSERT_TRUE(screens::FormB5->isVisible());
    const QRect info = screens::FormB5->frameGeometry();
    const QRect shell = screens::FormB3->frameGeometry();
    // Checking that the frames do not cross is not enough, as offscreen frames may have no title
    // bar. The next check therefore also fixes the order, programme info above shell info, and
    // asks for 20 pixels more than the upper palette's client height between their tops.
    EXPECT_FALSE(info.intersects(shell));
    // Room for a title bar the window manager adds above each palette.
    EXPECT_GE(shell.top() - info.top(), screens::TFormB5::kClientHeight + 20);
}

// Here the shell-info palette already exists when the programme workshop opens, at a place chosen
// by another workshop. Opening must still leave the two palettes apart, so the layout cannot count
// on having placed both itself.
TEST_F(ProgrammeWorkshopTest, AShellInfoPalettePlacedByAShellWorkshopMakesWayForTheProgrammes) {
    model::Asset->userRecord.programInfoPaletteShown = 1;
    model::Asset->userRecord.shellInfoPaletteShown = 1;
    // The round-shell workshop first (its size dialog answered OK), then back to the hub: the
    // shell-info palette stays where that workshop put it.
    QTimer::singleShot(0, [] {
        // The size dialog is modal and holds up FormClick until it is answered, so the answer is
        // queued on the event loop before the hub is clicked.
        if (auto* size = dynamic_cast<screens::TForm9*>(QApplication::activeModalWidget())) {
            size->btnOK->click();
        }
    });
    hub->FormMouseMove({80, 90});
    hub->FormClick({80, 90});
    QApplication::processEvents();
    ASSERT_NE(screens::Form1, nullptr);
    ASSERT_NE(screens::FormB3, nullptr);
    hub->itemExitClick();  // フリーモードメニューに戻る
    Settle();
    ASSERT_EQ(screens::Form1, nullptr);
    // The shell-info palette outlives the shell workshop that opened it. Without this the rest of
    // the test would only see a freshly placed palette.
    ASSERT_NE(screens::FormB3, nullptr);

    ASSERT_NE(OpenWorkshop(), nullptr);
    ASSERT_NE(screens::FormB5, nullptr);
    EXPECT_TRUE(screens::FormB5->isVisible());
    EXPECT_TRUE(screens::FormB3->isVisible());
    EXPECT_FALSE(screens::FormB5->frameGeometry().intersects(screens::FormB3->frameGeometry()));
}

// Follows a launch through its whole handling: carried in, dropped, found again by a nearby click,
// carried once more and dropped elsewhere. While it is carried it belongs to HeldTama and is gone
// from the programme's entries, so the count goes from 3 to 2 and back to 3.
TEST_F(ProgrammeWorkshopTest, TheHubOpensTheEditorAndLaunchesArePlacedPickedAndMoved) {
    TFormB1* form = OpenWorkshop();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(model::ScreenState, model::kScreenProgramme);
    EXPECT_NE(screens::FormB0, nullptr);
    // With no launches there is nothing to fly or store, so both buttons start disabled and come
    // on after the drops. Zoom starts at its smallest step, which leaves only the plus button
    // usable.
    EXPECT_FALSE(form->btnTest->isEnabled());
    EXPECT_FALSE(form->btnKansei->isEnabled());
    EXPECT_TRUE(form->BitBtnPlus->isEnabled());
    EXPECT_FALSE(form->BitBtnMinus->isEnabled());
    EXPECT_FALSE(form->ChartImage().isNull());

    Drop(form, "一", -200, 25);
    Drop(form, "二", 0, 50);
    Drop(form, "三", 250, 100);
    ASSERT_TRUE(screens::CurrentProgram);
    // Dropped at the launch's pixel, read back with truncation toward zero.
    const auto placed = Launches(*screens::CurrentProgram);
    ASSERT_EQ(placed.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const auto [x, t] = placed[i];
        const screens::ChartPixel at = form->Chart.PixelOf(x, t);
        // Turning a stored point into a pixel and back must give the same point, otherwise picking
        // a launch up and putting it down on the same spot would shift it a little each time.
        EXPECT_EQ(form->Chart.PointAt(at.x, at.y), (screens::ChartPoint{x, t}));
    }
    // One pixel covers several units of x, so the drop at (0, 50) may come back slightly off: up
    // to 4 in x and 1 in time.
    EXPECT_NEAR(placed[1].first, 0, 4);
    EXPECT_NEAR(placed[1].second, 50, 1);
    EXPECT_FALSE(screens::HeldTama);
    EXPECT_TRUE(form->btnTest->isEnabled());
    EXPECT_TRUE(form->btnKansei->isEnabled());
    // The marker shows on the chart where the launch lies.
    const screens::ChartPixel second = form->Chart.PixelOf(placed[1].first, placed[1].second);
    // Compares the marker's pixel with one 30 pixels to the right at the same launch time, which
    // lies clear of the marker.
    EXPECT_NE(form->ChartImage().pixel(second.x, second.y),
              form->ChartImage().pixel(second.x + 30, second.y));

    // A click near a launch picks it up with its drag sprite; a click elsewhere puts it down.
    sounds_.clear();
    // Clicks 3 pixels right of and 2 below the marker's centre, to show that picking takes the
    // nearby launch and needs no exact hit.
    QTest::mouseClick(form->imgProgram, Qt::LeftButton, {}, QPoint(second.x + 3, second.y + 2));
    ASSERT_TRUE(screens::HeldTama);
    EXPECT_EQ(screens::HeldTama->name, "二");
    EXPECT_EQ(sounds_, std::vector<int>{6});
    EXPECT_TRUE(model::IsDragActive());
    EXPECT_EQ(screens::CurrentProgram->entries.size(), 2u);
    const screens::ChartPixel moved = form->Chart.PixelOf(100, 200);
    QTest::mouseClick(form->imgProgram, Qt::LeftButton, {}, QPoint(moved.x, moved.y));
    EXPECT_FALSE(screens::HeldTama);
    EXPECT_FALSE(model::IsDragActive());
    ASSERT_EQ(screens::CurrentProgram->entries.size(), 3u);
    // Time 200 is later than the other launches at about 25 and 100, and this launch was also the
    // last one put down, so it stands at the back whether entries are kept by time or by order of
    // dropping.
    EXPECT_EQ(screens::CurrentProgram->entries.back()->shell->name, "二");
    // A click far from every launch picks nothing.
    sounds_.clear();
    QTest::mouseClick(form->imgProgram, Qt::LeftButton, {}, QPoint(5, 350));
    EXPECT_FALSE(screens::HeldTama);
    EXPECT_TRUE(sounds_.empty());
}

TEST_F(ProgrammeWorkshopTest, ThePlayButtonShowsItsFaceAroundItsPicture) {
    TFormB1* form = OpenWorkshop();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(lumivar_test::GlyphCoversFace(*form->BitBtnPlay), "");
}

// The chart shows 300 units (one minute) at zoom 1 and a quarter of that, 75 units, at zoom 4. The
// scroll bar moves in steps of 50 units at zoom 1 and 25 at zoom 4, so the same place on the
// timeline has a different bar value at each zoom.
TEST_F(ProgrammeWorkshopTest, ZoomAndScrollKeepTheChartOnTheTimeline) {
    TFormB1* form = OpenWorkshop();
    ASSERT_NE(form, nullptr);
    QTest::mouseClick(form->BitBtnPlus, Qt::LeftButton);
    QTest::mouseClick(form->BitBtnPlus, Qt::LeftButton);
    EXPECT_EQ(form->Chart.ChartZoom, 4);
    EXPECT_FALSE(form->BitBtnPlus->isEnabled());
    // The last possible top is 600 - 75 = 525, and 525 / 25 gives 21 steps.
    EXPECT_EQ(form->TimeScrollBar->maximum(), 21);
    EXPECT_FALSE(form->lblTime[1]->isVisible());
    form->TimeScrollBar->setValue(21);
    // Step 21 is 21 * 25 = 525 units, and 525 / 5 = 105 seconds, shown as 1:45.
    EXPECT_EQ(form->Chart.ChartTop, 525);
    EXPECT_EQ(form->lblTime[0]->text(), "1:45");
    QTest::mouseClick(form->BitBtnMinus, Qt::LeftButton);
    QTest::mouseClick(form->BitBtnMinus, Qt::LeftButton);
    EXPECT_EQ(form->Chart.ChartZoom, 1);
    // At zoom 1 a top of 525 would show 225 units past the end of the timeline, so zooming out
    // pulls it back to 600 - 300 = 300, which is bar value 300 / 50 = 6. The seven labels then
    // stand ten seconds apart, from 1:00 to 2:00.
    EXPECT_EQ(form->Chart.ChartTop, 300);
    EXPECT_EQ(form->TimeScrollBar->value(), 6);
    EXPECT_EQ(form->lblTime[0]->text(), "1:00");
    EXPECT_EQ(form->lblTime[6]->text(), "2:00");
    // The arrow down at the end makes the timeline 30 s longer.
    form->TimeScrollBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // The bar was already at its maximum of 6, so the step lengthens the timeline from 600 to 750
    // units. The new maximum is (750 - 300) / 50 = 9, and the chart goes straight to the new end
    // at 9 * 50 = 450, or 1:30, not just one step on.
    EXPECT_EQ(form->Chart.ChartLength, 750);
    EXPECT_EQ(form->TimeScrollBar->maximum(), 9);
    EXPECT_EQ(form->Chart.ChartTop, 450);
    EXPECT_EQ(form->lblTime[0]->text(), "1:30");
}

// Takes one playback through pause, resume, a page change and the end of the timeline. The times
// add up to 2 + 1 + 60 + 60 = 123 seconds played, with the five paused seconds left out.
TEST_F(ProgrammeWorkshopTest, PlaybackRunsToItsEndAndStopsWithoutADeadPause) {
    TFormB1* form = OpenWorkshop();
    ASSERT_NE(form, nullptr);
    Drop(form, "一", 0, 10);
    const screens::ChartPixel marker = form->Chart.PixelOf(0, 10);
    // The marker's colour before playback, kept to tell a burning marker from an unlit one and to
    // see that stopping puts it back.
    const QRgb markerPixel = form->ChartImage().pixel(marker.x, marker.y);

    QTest::mouseClick(form->BitBtnPlay, Qt::LeftButton);
    EXPECT_EQ(form->PlayState, screens::kPlayPlaying);
    EXPECT_EQ(form->BitBtnPlay->text(), "一時停止");
    EXPECT_TRUE(form->Timer1.isActive());
    EXPECT_TRUE(form->imgTimeBar->isVisible());
    EXPECT_EQ(form->PlayEnd, 600);

    // Two seconds in: the marker burns.
    platform::clock::Advance(2000);
    form->Timer1Timer();
    // Two seconds at five units each reach 10, the launch time of the only shell. The track bar
    // and the marker are looked at after one more tick, at the same clock time.
    EXPECT_EQ(form->PlayTime, 10);
    form->Timer1Timer();
    EXPECT_EQ(form->TimeTrackBar->value(), 10);
    EXPECT_NE(form->ChartImage().pixel(marker.x, marker.y), markerPixel);

    // Paused for five seconds, resumed where it stopped.
    QTest::mouseClick(form->BitBtnPlay, Qt::LeftButton);
    EXPECT_EQ(form->PlayState, screens::kPlayPaused);
    EXPECT_EQ(form->BitBtnPlay->text(), " 再生 ");
    platform::clock::Advance(5000);
    form->Timer1Timer();
    // A tick while paused must leave the time alone even though the clock has moved on five
    // seconds.
    EXPECT_EQ(form->PlayTime, 10);
    QTest::mouseClick(form->BitBtnPlay, Qt::LeftButton);
    EXPECT_EQ(form->PlayState, screens::kPlayPlaying);
    platform::clock::Advance(1000);
    form->Timer1Timer();
    // Three seconds have been played, so 3 * 5 = 15. Counting the pause as well would give 40.
    EXPECT_EQ(form->PlayTime, 15);

    // The chart pages on with the playback.
    platform::clock::Advance(60000);
    form->Timer1Timer();
    form->Timer1Timer();
    // 63 seconds are 315 units, past the first page of 0 to 300, so the chart turns to the page
    // that starts at 300, bar value 6.
    EXPECT_EQ(form->Chart.ChartTop, 300);
    EXPECT_EQ(form->TimeScrollBar->value(), 6);

    // Past the end everything is as after 停止, and 再生 starts again.
    platform::clock::Advance(60000);
    form->Timer1Timer();
    form->Timer1Timer();
    // 123 seconds are 615 units, past PlayEnd at 600. Playback has to end as stopped and not as
    // paused: the timer is off, the time bar hidden, the chart back at its top and the marker
    // unlit, so that the next click on the play button starts afresh.
    EXPECT_EQ(form->PlayState, screens::kPlayStopped);
    EXPECT_EQ(form->BitBtnPlay->text(), " 再生 ");
    EXPECT_FALSE(form->Timer1.isActive());
    EXPECT_FALSE(form->imgTimeBar->isVisible());
    EXPECT_EQ(form->Chart.ChartTop, 0);
    EXPECT_EQ(form->TimeTrackBar->value(), 0);
    EXPECT_EQ(form->ChartImage().pixel(marker.x, marker.y), markerPixel);
    QTest::mouseClick(form->BitBtnPlay, Qt::LeftButton);
    EXPECT_EQ(form->PlayState, screens::kPlayPlaying);
    QTest::mouseClick(form->BitBtnStop, Qt::LeftButton);
    EXPECT_EQ(form->PlayState, screens::kPlayStopped);
}

// The clock stands still in this test, so the changes in PlayTime come from the ticks alone: 10
// units forward or back for each tick while a button is held. Releasing the mouse returns to
// playing, the state from before the button went down.
TEST_F(ProgrammeWorkshopTest, FastForwardAndRewindWhileHeldThenPlayOn) {
    TFormB1* form = OpenWorkshop();
    ASSERT_NE(form, nullptr);
    QTest::mouseClick(form->BitBtnPlay, Qt::LeftButton);
    form->BitBtnFFMouseDown();
    EXPECT_EQ(form->PlayState, screens::kPlayForward);
    form->Timer1Timer();
    form->Timer1Timer();
    EXPECT_EQ(form->PlayTime, 20);  // two seconds a tick
    form->FormMouseUp();
    EXPECT_EQ(form->PlayState, screens::kPlayPlaying);
    form->BitBtnRewindMouseDown();
    EXPECT_EQ(form->PlayState, screens::kPlayRewind);
    form->Timer1Timer();
    EXPECT_EQ(form->PlayTime, 10);
    form->Timer1Timer();
    form->Timer1Timer();
    // One tick brings 10 to 0, and the next would bring it to -10. Rewinding stops at the start of
    // the timeline.
    EXPECT_EQ(form->PlayTime, 0);
    form->FormMouseUp();
    EXPECT_EQ(form->PlayState, screens::kPlayPlaying);
}

// Every title the chooser lists shows whole in the music field, from its first letter: none is
// scrolled or cut by the narrow field.
TEST_F(ProgrammeWorkshopTest, TheMusicFieldShowsEveryTitleWhole) {
    TFormB1* form = OpenWorkshop();
    ASSERT_NE(form, nullptr);
    // Samples from the start, the middle and the end of the list. Row 18 is the last of the
    // nineteen titles, just before the row for no music.
    for (int row : {1, 8, 18}) {
        SCOPED_TRACE(row);
        QString chosen;
        // The chooser is modal and the click on btnSelMusic returns only once it is closed, so the
        // choice is queued first. That also keeps the captured reference to chosen valid while the
        // callback runs.
        QTimer::singleShot(0, [&chosen, row] {
            auto* chooser = qobject_cast<QWidget*>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            auto* list = chooser->findChild<QListWidget*>("MusicListBox");
            list->setCurrentRow(row);
            chosen = list->currentItem()->text();
            QTest::mouseClick(chooser->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
        });
        QTest::mouseClick(form->btnSelMusic, Qt::LeftButton);
        QLineEdit* field = form->Edit1;
        EXPECT_EQ(field->text(), chosen);
        // A line edit scrolls to keep its cursor in view, so a cursor left at the end of a long
        // title would push the first letters out of sight.
        EXPECT_EQ(field->cursorPosition(), 0);
        const int textWidth = QFontMetrics(field->font()).horizontalAdvance(field->text());
        // The frame takes its width from both sides of the field, and the title has to fit in what
        // is left.
        EXPECT_LE(textWidth, field->width() - 2 * field->style()->pixelMetric(
                                                      QStyle::PM_DefaultFrameWidth, nullptr, field))
            << chosen.toStdString();
        // A long title may be made to fit by a smaller font, but not by one below the smallest
        // readable size.
        EXPECT_GE(field->font().pixelSize(), screens::kSmallestTextPixels);
    }
}

// A choice in the list has to reach the programme's track, music index and title, the text field
// and the icon, and then decide whether playback also runs the CD.
TEST_F(ProgrammeWorkshopTest, TheMusicChooserSetsTheDiscTrackAndTheIcon) {
    TFormB1* form = OpenWorkshop();
    ASSERT_NE(form, nullptr);
    const QImage before = form->Icon();
    std::vector<std::string> rows;
    QTimer::singleShot(0, [&rows] {
        auto* chooser = qobject_cast<QWidget*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        auto* list = chooser->findChild<QListWidget*>("MusicListBox");
        for (int i = 0; i < list->count(); ++i) rows.push_back(list->item(i)->text().toStdString());
        // The list begins with the disc's track 2, so row 2 is track 4.
        list->setCurrentRow(2);
        QTest::mouseClick(chooser->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
    });
    QTest::mouseClick(form->btnSelMusic, Qt::LeftButton);
    // The build's disc folder holds the game disc: its nineteen titles, then "音楽無し".
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows.front(), "Beams");
    EXPECT_EQ(rows.back(), "音楽無し");
    ASSERT_TRUE(screens::CurrentProgram);
    EXPECT_EQ(screens::CurrentProgram->cdTrack, 4);
    EXPECT_EQ(screens::CurrentProgram->musicIndex, 6);
    EXPECT_EQ(screens::CurrentProgram->title, "光景");
    EXPECT_EQ(form->Edit1->text(), "光景");
    EXPECT_NE(form->Icon(), before);

    // With music playing the CD runs along; 停止 stops both.
    QTest::mouseClick(form->BitBtnPlay, Qt::LeftButton);
    EXPECT_TRUE(form->MediaPlayerEnabled);
    EXPECT_EQ(form->MediaPlayer1.GetMode(), platform::forms::MediaPlayer::Mode::Playing);
    QTest::mouseClick(form->BitBtnStop, Qt::LeftButton);
    EXPECT_FALSE(form->MediaPlayerEnabled);
    EXPECT_EQ(form->PlayState, screens::kPlayStopped);

    // Refused while a shell is carried.
    screens::CarryShell(programme_test::RoundShell("x"), QImage());
    sounds_.clear();
    QTest::mouseClick(form->btnSelMusic, Qt::LeftButton);
    // The refusal sound is the only one heard. No answer is queued for a chooser here, so the
    // click has to return without opening one.
    EXPECT_EQ(sounds_, std::vector<int>{12});
}

// The editor shows a stored programme's music as every read of the programme titles it: a chosen
// track by its number, a contest piece of the game mode by its title.
TEST_F(ProgrammeWorkshopTest, AStoredProgrammeOpensWithTheTitleOfItsMusic) {
    struct Case {
        model::TGameMode mode;
        uint8_t musicIndex;
        int32_t cdTrack;
        const char* shown;
    };
    // In free mode the stored index 6 is passed over and the title comes from track 3. In game
    // mode index 2 names the piece, although the track is 3 as well.
    for (const Case& c : {Case{model::TGameMode::Free, 6, 3, "トラック3"},
                          Case{model::TGameMode::Game, 2, 3, "VJQ Dance"}}) {
        model::SetGameMode(c.mode);
        model::TProgram stored;
        stored.name = "曲";
        stored.musicIndex = c.musicIndex;
        stored.cdTrack = c.cdTrack;
        const fs::path file = program_ / "music.prg";
        ASSERT_EQ(stored.SaveToFile(file), model::WriteResult::Written);
        // The programme is written and loaded again so that its title comes from reading the file.
        // It must be in CurrentProgram before the form is built, because the form fills its music
        // field and icon while it is constructed.
        screens::CurrentProgram = std::make_unique<model::TProgram>();
        ASSERT_TRUE(screens::CurrentProgram->Load(file));
        auto* form = new TFormB1(hub.get());
        EXPECT_EQ(form->Edit1->text().toStdString(), c.shown) << c.musicIndex;
        EXPECT_EQ(form->Icon().isNull(), false);
        // This form was made directly and not through the hub, so the test deletes it itself,
        // before the programme it shows is released.
        delete form;
        screens::CurrentProgram.reset();
    }
    // The last case leaves game mode set, and the free-mode hub is still to be taken down.
    model::SetGameMode(model::TGameMode::Free);
}

// 再生 with the programme's track file gone or unreadable: one box naming the song and the file
// for each 再生, and the chart plays on without music to its end.
TEST_F(ProgrammeWorkshopTest, PlayNamesAMusicTrackThatCannotBePlayed) {
    struct Case {
        const char* name;
        std::vector<std::string> missing, unreadable;
    };
    TFormB1* form = OpenWorkshop();
    ASSERT_NE(form, nullptr);
    QTimer::singleShot(0, [] {
        auto* chooser = qobject_cast<QWidget*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        chooser->findChild<QListWidget*>("MusicListBox")->setCurrentRow(2);
        QTest::mouseClick(chooser->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
    });
    QTest::mouseClick(form->btnSelMusic, Qt::LeftButton);
    ASSERT_EQ(screens::CurrentProgram->cdTrack, 4);

    const Case cases[] = {{"gone", {"Track04.ogg"}, {}}, {"unreadable", {}, {"Track04.ogg"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one pass of the loop, so each case plays against its own disc folder, with the
        // track file either gone or unreadable.
        const lumivar_test::DiscWithout disc(c.name, c.missing, c.unreadable);
        platform::dialog::ClearRecordedForTest();
        QTest::mouseClick(form->BitBtnPlay, Qt::LeftButton);
        auto boxes = platform::dialog::RecordedForTest();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "エラー");
        EXPECT_EQ(boxes[0].icon, platform::dialog::Icon::Warning);
        const std::string song = form->Edit1->text().toStdString();
        EXPECT_NE(boxes[0].text.find("「" + song + "」"), std::string::npos) << boxes[0].text;
        // The file stands on a line of its own: a long path never breaks a sentence.
        EXPECT_NE(boxes[0].text.find("\n" + (disc.folder() / "Track04.ogg").string() + "\n"),
                  std::string::npos)
            << boxes[0].text;
        // The headless log holds the same box.
        const auto logged = platform::dialog::ReadDialogLog();
        ASSERT_FALSE(logged.empty());
        EXPECT_EQ(logged.back().second, boxes[0].text);

        // The chart plays on without music; pausing and resuming names nothing again.
        EXPECT_EQ(form->PlayState, screens::kPlayPlaying);
        EXPECT_FALSE(form->MediaPlayerEnabled);
        platform::clock::Advance(3000);
        QTest::qWait(120);  // a finished CD play would have stopped the chart by now
        form->Timer1Timer();
        form->Timer1Timer();
        EXPECT_EQ(form->PlayState, screens::kPlayPlaying);
        // Three seconds at five units each: the chart keeps its time from the clock, with no CD
        // running.
        EXPECT_EQ(form->PlayTime, 15);
        QTest::mouseClick(form->BitBtnPlay, Qt::LeftButton);
        QTest::mouseClick(form->BitBtnPlay, Qt::LeftButton);
        EXPECT_EQ(form->PlayState, screens::kPlayPlaying);
        // Pausing and resuming continues the same playback, so the count stays at 1. Stopping and
        // playing again starts a new one, which brings the second box.
        EXPECT_EQ(platform::dialog::RecordedForTest().size(), 1u);

        // Each new 再生 says it again.
        QTest::mouseClick(form->BitBtnStop, Qt::LeftButton);
        QTest::mouseClick(form->BitBtnPlay, Qt::LeftButton);
        EXPECT_EQ(platform::dialog::RecordedForTest().size(), 2u);
        // The next case begins with a click on the play button, which would pause instead of start
        // if playback were still running.
        QTest::mouseClick(form->BitBtnStop, Qt::LeftButton);
    }
}

TEST_F(ProgrammeWorkshopTest, AnEmptyNameStoresNothingAndTheWorkshopStays) {
    TFormB1* form = OpenWorkshop();
    ASSERT_NE(form, nullptr);
    Drop(form, "一", 0, 10);
    // A file name that is all extension leaves no name.
    platform::forms::QueueFileDialogAnswersForTest({model::FreeProgramFolder / ".PRG"});
    // The first attempt calls the hub's save directly to see it report failure, the second goes
    // through the button to see that the workshop does not close. Both get as far as the file
    // dialog, hence two recorded dialogs.
    EXPECT_FALSE(hub->SaveWork());
    platform::forms::QueueFileDialogAnswersForTest({model::FreeProgramFolder / ".x.PRG"});
    QTest::mouseClick(form->btnKansei, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(screens::FormB1);
    EXPECT_TRUE(form->isVisible());
    ASSERT_TRUE(screens::CurrentProgram);
    EXPECT_EQ(screens::CurrentProgram->entries.size(), 1u);
    EXPECT_EQ(platform::forms::RecordedFileDialogsForTest().size(), 2u);
    for (const auto& file : fs::directory_iterator(model::FreeProgramFolder)) {
        ADD_FAILURE() << "stored " << file.path();
    }
}

TEST_F(ProgrammeWorkshopTest, AProgrammeThatCannotBeWrittenStaysInTheWorkshopUnderItsName) {
    TFormB1* form = OpenWorkshop();
    ASSERT_NE(form, nullptr);
    Drop(form, "一", 0, 10);
    // Copied before the failed save: choosing a place that cannot be written must change neither
    // the warehouse folder nor the programme's name, although the dialog answered with another
    // folder and another name.
    const fs::path folder = model::FreeProgramFolder;
    const std::string name = screens::CurrentProgram->name;
    // A folder that cannot be made: its parent is a file.
    std::ofstream(program_ / "plain") << "x";
    platform::dialog::ClearRecordedForTest();
    platform::forms::QueueFileDialogAnswersForTest({program_ / "plain" / "夜空.PRG"});
    QTest::mouseClick(form->btnKansei, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(screens::FormB1);
    EXPECT_TRUE(form->isVisible());
    ASSERT_TRUE(screens::CurrentProgram);
    EXPECT_EQ(screens::CurrentProgram->name, name);
    EXPECT_EQ(screens::CurrentProgram->entries.size(), 1u);
    EXPECT_EQ(model::FreeProgramFolder, folder);
    const auto boxes = platform::dialog::RecordedForTest();
    ASSERT_FALSE(boxes.empty());
    ExpectSaveErrorBox(boxes.back(), (program_ / "plain" / "夜空.PRG").string() + "は開けません。");

    // The warehouse folder takes it afterwards.
    platform::forms::QueueFileDialogAnswersForTest({folder / "夜空.PRG"});
    QTest::mouseClick(form->btnKansei, Qt::LeftButton);
    Settle();
    EXPECT_FALSE(screens::CurrentProgram);
    EXPECT_TRUE(fs::exists(model::PathIn(folder, "夜空.PRG")));
}

TEST_F(ProgrammeWorkshopTest, AProgrammeFileThatCannotBeReadIsKeptAsBakBeforeItIsWrittenOver) {
    const fs::path target = model::FreeProgramFolder / "夜空.PRG";
    fs::path aside = target;
    // Appends to the whole file name, giving 夜空.PRG.bak. Replacing the extension would give a
    // different name.
    aside += ".bak";
    // Writes a readable programme with one launch named 旧, while the workshop later stores one
    // named 新, so the shell's name tells which of the two a file holds.
    const auto saveWhole = [&target] {
        model::TProgram old;
        old.name = "夜空";
        old.AddEntry(std::make_unique<model::TProgramSorbel>(programme_test::RoundShell("旧"), 0,
                                                             10, QImage()));
        ASSERT_EQ(old.SaveToFile(target), model::WriteResult::Written);
    };
    struct Case {
        const char* what;
        std::function<void()> make;
        // Whether the old file is expected to be set aside as .bak. That happens for a file that
        // cannot be read, while a whole programme is simply replaced after the question.
        bool kept;
    };
    const std::vector<Case> cases = {
        {"cut inside its launches",
         [&] {
             saveWhole();
             // Losing its last ten bytes leaves a file that begins like a programme but ends too
             // early, so looking at its start alone would not show the damage.
             fs::resize_file(target, fs::file_size(target) - 10);
         },
         true},
        {"not a programme", [&] { std::ofstream(target) << "not a programme"; }, true},
        {"a whole programme", saveWhole, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the copy left by the case before, so that a .bak found below was made by this
        // one.
        fs::remove(aside);
        c.make();
        const auto before = platform::fs::ReadFile(target);
        ASSERT_TRUE(before);
        TFormB1* form = OpenWorkshop();
        ASSERT_NE(form, nullptr);
        Drop(form, "新", 0, 10);
        platform::dialog::ClearRecordedForTest();
        // Yes answers the question about overwriting, which comes for readable and unreadable
        // files alike. The notice about the kept copy follows as a second box.
        platform::dialog::QueueAnswersForTest({platform::dialog::Result::Yes});
        platform::forms::QueueFileDialogAnswersForTest({target});
        QTest::mouseClick(form->btnKansei, Qt::LeftButton);
        Settle();
        ASSERT_FALSE(screens::FormB1) << "stored, the workshop closed";
        const auto boxes = platform::dialog::RecordedForTest();
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes[0].text,
                  "夜空を上書きしますか？\n" +
                      model::PathIn(model::RealFolder(target.parent_path()), "夜空.PRG").string());
        std::string why;
        EXPECT_TRUE(model::IsWholeProgramFile(target, why)) << why;
        model::TProgram written;
        ASSERT_TRUE(written.Load(target));
        ASSERT_EQ(written.entries.size(), 1u);
        EXPECT_EQ(written.entries[0]->shell->name, "新");
        EXPECT_EQ(fs::exists(aside), c.kept);
        if (!c.kept) {
            EXPECT_EQ(boxes.size(), 1u);
            continue;
        }
        EXPECT_EQ(platform::fs::ReadFile(aside), before) << "the old bytes are kept";
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[1].caption, "ファイル読込みエラー");
        EXPECT_EQ(boxes[1].text, target.string() +
                                     "を読み込めませんでした。新しいプログラムを書き込みます。"
                                     "\n元のファイルは夜空.PRG.bakとして残しました。");
    }
}

// Cancel keeps the workshop and its programme open; No closes it and drops the programme without
// writing a file. The first try closes the form itself and the second leaves through the hub, and
// each has to ask, which makes two boxes.
TEST_F(ProgrammeWorkshopTest, ClosingAnUnsavedProgrammeAsksAndNoKeepsNothing) {
    TFormB1* form = OpenWorkshop();
    ASSERT_NE(form, nullptr);
    Drop(form, "一", 0, 10);
    platform::dialog::ClearRecordedForTest();
    platform::dialog::QueueAnswersForTest({platform::dialog::Result::Cancel});
    form->close();
    Settle();
    ASSERT_TRUE(screens::FormB1);
    platform::dialog::QueueAnswersForTest({platform::dialog::Result::No});
    hub->itemExitClick();
    Settle();
    EXPECT_FALSE(screens::FormB1);
    EXPECT_FALSE(screens::CurrentProgram);
    const auto boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "保存しますか？");
    EXPECT_EQ(boxes[0].caption, "保存の確認");
    EXPECT_EQ(model::ScreenState, model::kScreenHub);
    EXPECT_TRUE(fs::is_empty(model::FreeProgramFolder));
}

// The same ending is treated differently from folder to folder: .sk~ files go from the temp and
// programme folders, in upper case too, but stay in data, while shikake1.tmp goes from data and
// keep.tmp stays in temp. Names that merely contain such an ending, like keep.sk~1 and
// keep.tmp.bak, stay everywhere.
TEST_F(ProgrammeWorkshopTest, ClosingRemovesOnlyTheWorkshopsOwnWorkingFiles) {
    TFormB1* form = OpenWorkshop();
    ASSERT_NE(form, nullptr);
    const fs::path temp = model::GetTempDir();
    const fs::path data = program_ / "data";
    const auto touch = [](const fs::path& p) { std::ofstream(p) << "x"; };
    for (const char* name : {"a.sk~", "B.SK~", "keep.sk~1", "keep.tmp"}) touch(temp / name);
    for (const char* name : {"p.sk~", "keep.prg"}) touch(model::FreeProgramFolder / name);
    for (const char* name : {"shikake1.tmp", "keep.tmp.bak", "keep.sk~"}) touch(data / name);
    // Outside the private folders nothing is touched.
    const fs::path outside =
        fs::temp_directory_path() / ("lumivar_keep_" + std::to_string(::getpid()) + ".sk~");
    touch(outside);

    form->close();
    Settle();
    ASSERT_FALSE(screens::FormB0);

    std::vector<std::string> left;
    for (const fs::path& folder : {temp, model::FreeProgramFolder, data}) {
        for (const auto& e : fs::directory_iterator(folder)) {
            // Skips folders, such as the linked picture folder inside data.
            if (e.is_regular_file()) left.push_back(e.path().filename().string());
        }
    }
    // A directory iterator gives its entries in no set order, so they are sorted before the
    // comparison.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"keep.prg", "keep.sk~", "keep.sk~1", "keep.tmp",
                                              "keep.tmp.bak"}));
    EXPECT_TRUE(fs::exists(outside));
    fs::remove(outside);
}

}  // namespace
