// The master's room of the apprentice test: its scenes and steps, the master's scripts (talking,
// scolding, cheering, crying before he speaks), the lanterns, the quit sign, the demonstration
// show between the introduction's two lines, and the pictures and shell it loads.
#include <QMouseEvent>
#include <QTimer>
#include <optional>
#include <string>
#include <vector>

#include "model/bridge/EngineBridge.hpp"
#include "model/pictures/PictureLoading.hpp"
#include "platform/core/Library.hpp"
#include "screens/master/MasterAnime.hpp"
#include "screens/master/MasterRoomForm.hpp"
#include "screens/shared/AnimeBitmap.hpp"
#include "screens/shared/SpeechBalloon.hpp"
#include "tests/screens_tailstars/TailStarFixture.hpp"
#include "tests/support/ScriptedShows.hpp"

namespace {

using screens::TFormDemo;
using screens::demo::TDemoScript;
namespace demo = screens::demo;

// Each test gets its own room, built after the game mode is set to the apprentice test. The
// helpers drive it by hand with ticks and sent events, so no test waits for a real timer or a real
// mouse.
class MasterRoomTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        model::SetGameMode(model::TGameMode::ApprenticeTest);
        room_ = new TFormDemo;
    }
    void TearDown() override {
        // The room goes while the mode and the base fixture still stand, the reverse of SetUp. If
        // the form is already destroyed the QPointer gives null, and deleting null does nothing.
        delete room_.data();
        model::SetGameMode(model::TGameMode::Unloaded);
        ScreensTest::TearDown();
    }

    // Lets the master play until he stops by himself; false when he never does.
    bool PlayOut(int maxTicks = 3000) {
        for (int i = 0; i < maxTicks; ++i) {
            if (!room_->CharaAnime1->AnimeEnabled()) return true;
            room_->CharaAnime1->Tick();
        }
        // The loop looks before it ticks, so a stop caused by the very last tick is seen only
        // here.
        return !room_->CharaAnime1->AnimeEnabled();
    }
    [[nodiscard]] std::string Said() const {
        return room_->Hukidashi1->toPlainText().toStdString();
    }
    // The balloon's line as it reads once typed: "/" breaks the line.
    static std::string Typed(std::string line) {
        // Going byte by byte is enough: in UTF-8 no byte of a longer character equals "/".
        for (char& c : line) c = c == '/' ? '\n' : c;
        return line;
    }
    [[nodiscard]] QRgb RoomPixel(int x, int y) const {
        // Reads the picture held by the label, not the screen, so it works while the room has not
        // been shown.
        return room_->ImgRoom->pixmap().toImage().pixel(x, y);
    }
    void Move(QWidget* over) {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), over->mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers at once and straight to the given widget, so the result can be
        // checked on the next line, wherever the real cursor is.
        QCoreApplication::sendEvent(over, &move);
    }

    QPointer<TFormDemo> room_;
};

TEST_F(MasterRoomTest, OpensOnTheIntroductionWithThePlayersName) {
    EXPECT_EQ(screens::FormDemo, room_);
    EXPECT_EQ(room_->windowTitle().toStdString(), "ごんちゃんの部屋");
    EXPECT_EQ(room_->size(), QSize(640, 422));
    EXPECT_EQ(room_->Scene(), 1);
    EXPECT_EQ(room_->Step(), 1);
    EXPECT_EQ(room_->Hukidashi1->StrSerifu(), demo::Line(1, 1, "弟子"));
    // The comparison above builds its expected line with the same function, so it would also pass
    // if the name were dropped. This check pins the name in the text itself.
    EXPECT_NE(room_->Hukidashi1->StrSerifu().find("弟子さん"), std::string::npos);
    EXPECT_TRUE(room_->BalloonShown());

    // The balloon's text is complete only once he has stopped, so a master who never stops ends
    // the test here.
    ASSERT_TRUE(PlayOut());
    EXPECT_EQ(Said(), Typed(demo::Line(1, 1, "弟子")));
    // He talked over his room: the frame he stopped on is one of the talking ones.
    EXPECT_GE(room_->CharaAnime1->ShownFrame(), 0);
    EXPECT_EQ(room_->CharaAnime1->size(), QSize(144, 240));
}

TEST_F(MasterRoomTest, StepsOutsideAScenesLinesChangeNothing) {
    // The pairs sit on both sides of each limit: scene 1 has steps 1 and 2, scene 2 has 1 to 18,
    // scene 3 ends at 3. Scenes 0, 4 and -1 do not exist.
    const struct {
        int32_t scene, step;
        bool valid;
    } cases[] = {{1, 0, false}, {1, 1, true},  {1, 2, true},   {1, 3, false},
                 {2, 1, true},  {2, 18, true}, {2, 19, false}, {3, 3, true},
                 {3, 4, false}, {0, 1, false}, {4, 1, false},  {-1, -1, false}};
    for (const auto& c : cases) {
        // Each case starts from the same known place, 2/5, so a refused call can be told from one
        // that moved the room.
        room_->ShowScene(2, 5);
        EXPECT_EQ(room_->ShowScene(c.scene, c.step), c.valid) << c.scene << "/" << c.step;
        EXPECT_EQ(room_->NextStep(c.scene, c.step), c.valid) << c.scene << "/" << c.step;
        if (!c.valid) {
            EXPECT_EQ(room_->Scene(), 2);
            EXPECT_EQ(room_->Step(), 5);
        }
    }
}

TEST_F(MasterRoomTest, TheVerdictsStepChoosesHowTheMasterTakesIt) {
    using enum TDemoScript;
    // Indexed by step minus one: step 17 reads entry 16, the only Cry. The score is left alone
    // here, so the script follows from the step.
    const TDemoScript byStep[18] = {Cheer, Cheer, Angry, Angry, Angry, Angry, Angry, Angry, Angry,
                                    Talk,  Angry, Talk,  Talk,  Talk,  Angry, Talk,  Cry,   Talk};
    for (int32_t step = 1; step <= 18; ++step) {
        ASSERT_TRUE(room_->ShowScene(2, step));
        EXPECT_EQ(room_->Script(), byStep[step - 1]) << step;
        EXPECT_EQ(room_->Crying(), step == 17) << step;
    }
    for (const int32_t scene : {1, 3}) {
        ASSERT_TRUE(room_->ShowScene(scene, 1));
        EXPECT_EQ(room_->Script(), Talk);
    }
    // Past the crying step the next line keeps him as he is.
    room_->ShowScene(2, 3);
    // ShowScene would give step 18 the Talk script, as the table above says. NextStep changes the
    // line but leaves the Angry script of step 3 running.
    room_->NextStep(2, 18);
    EXPECT_EQ(room_->Script(), Angry);
    EXPECT_EQ(room_->Step(), 18);
}

TEST_F(MasterRoomTest, TheVerdictNamesTheScore) {
    // Set before the scene is shown, because the line is composed with the score at that point.
    // Tests that leave it alone expect "0" in the line.
    room_->Score = 73;
    room_->ShowScene(2, 2);
    EXPECT_EQ(room_->Hukidashi1->StrSerifu(), demo::Line(2, 2, "73"));
    EXPECT_NE(room_->Hukidashi1->StrSerifu().find("73点"), std::string::npos);
}

TEST_F(MasterRoomTest, HeCriesFirstThenSobsWhileHeSaysHisLine) {
    room_->show();
    room_->ShowScene(2, 17);
    EXPECT_TRUE(room_->Crying());
    EXPECT_FALSE(room_->BalloonShown());
    // He has no balloon to speak into during the first script. It is handed to him when the
    // sobbing starts, which is why the line is then typed from its beginning.
    EXPECT_EQ(room_->CharaAnime1->Hukidashi(), nullptr);
    EXPECT_FALSE(room_->Hukidashi1->isVisible());
    // The balloon lies off the room while he bursts into tears.
    const QRgb inBalloon = RoomPixel(500, 100);

    // The first script runs once; then he sobs with the balloon back and speaks.
    for (int i = 0; i < 200 && room_->Script() == TDemoScript::Cry; ++i) {
        room_->CharaAnime1->Tick();
    }
    ASSERT_EQ(room_->Script(), TDemoScript::Sob);
    EXPECT_TRUE(room_->Crying());
    EXPECT_TRUE(room_->BalloonShown());
    // The same pixel is compared before and after. It differs because the balloon is painted into
    // the room's own picture, apart from the text widget shown over it.
    EXPECT_NE(RoomPixel(500, 100), inBalloon);
    EXPECT_EQ(room_->CharaAnime1->Hukidashi(), room_->Hukidashi1);
    EXPECT_TRUE(room_->Hukidashi1->isVisible());

    ASSERT_TRUE(PlayOut());
    EXPECT_EQ(Said(), Typed(demo::Line(2, 17, "0")));
    EXPECT_EQ(room_->Script(), TDemoScript::Sob);
}

TEST_F(MasterRoomTest, CheeringEndsOnHisRestingPose) {
    room_->ShowScene(2, 1);
    ASSERT_TRUE(PlayOut());
    // Both ends matter: he has to land on the resting frame and also have typed the whole line by
    // then.
    EXPECT_EQ(room_->CharaAnime1->ShownFrame(), demo::kCheerRestFrame);
    EXPECT_EQ(Said(), Typed(demo::Line(2, 1, "0")));
}

TEST_F(MasterRoomTest, TheLanternsLightOneByOneInTheCongratulation) {
    QLabel* lanterns[3] = {room_->ImgToro1, room_->ImgToro2, room_->Imgtoro3};
    // The lantern pictures are 56 by 88, so half the height is 44. A point 50 below the centre
    // falls just outside a lantern of that size, on the wall.
    const QPoint nearFirst = room_->ImgToro1->geometry().center() + QPoint(0, 50);
    const QRgb unlit = RoomPixel(nearFirst.x(), nearFirst.y());
    // isHidden is asked rather than isVisible because the room itself is not shown here. Then
    // isVisible would be false for a lit lantern too.
    for (QLabel* lantern : lanterns) EXPECT_TRUE(lantern->isHidden());

    for (int32_t step = 1; step <= 3; ++step) {
        room_->ShowScene(3, step);
        for (int n = 0; n < 3; ++n) {
            // Lanterns add up with the step: at step 2 the first two are out of hiding and the
            // third is still hidden.
            EXPECT_EQ(!lanterns[n]->isHidden(), n < step) << step << " " << n;
        }
        EXPECT_FALSE(lanterns[0]->pixmap().isNull());
        // The wall round a lit lantern is lit by it.
        EXPECT_GT(qRed(RoomPixel(nearFirst.x(), nearFirst.y())), qRed(unlit));
    }
    // Going back to another scene has to put out all three, not just stop lighting more.
    room_->ShowScene(1, 2);
    for (QLabel* lantern : lanterns) EXPECT_TRUE(lantern->isHidden());
}

TEST_F(MasterRoomTest, TheQuitSignLightsUpUnderTheMouseAndClosesTheRoom) {
    // The lit picture is a second label. Moving over it must keep it lit, and it goes out in two
    // separate ways: a move over the room, or a leave event on the lit picture itself.
    Move(room_->ImgQuit1);
    EXPECT_FALSE(room_->ImgQuit2->isHidden());
    Move(room_->ImgQuit2);
    EXPECT_FALSE(room_->ImgQuit2->isHidden());
    Move(room_->ImgRoom);
    EXPECT_TRUE(room_->ImgQuit2->isHidden());
    Move(room_->ImgQuit1);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(room_->ImgQuit2, &leave);
    EXPECT_TRUE(room_->ImgQuit2->isHidden());

    // Past the introduction the quit sign closes the room with OK, the debug button with Cancel.
    room_->ShowScene(3, 3);
    // ShowModal does not return until the room closes, so the click is queued first and runs
    // inside its event loop. The move comes before the release because the lit picture takes the
    // click.
    QTimer::singleShot(0, room_, [this] {
        Move(room_->ImgQuit1);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10),
                            room_->ImgQuit2->mapToGlobal(QPointF(10, 10)), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(room_->ImgQuit2, &release);
    });
    EXPECT_EQ(room_->ShowModal(), platform::forms::mrOk);
    EXPECT_EQ(sounds_, (std::vector<int>{9}));

    // The same form is run modally a second time, so closing it must leave it usable. Leaving from
    // the last scene does not count as starting the test.
    QTimer::singleShot(0, room_, [this] { room_->btnOut->click(); });
    EXPECT_EQ(room_->ShowModal(), platform::forms::mrCancel);
    EXPECT_FALSE(room_->TestStarted());
}

// A scored show of the demonstration shell runs headless under the virtual clock; Esc ends it.
class MasterRoomShowTest : public MasterRoomTest {
  protected:
    void SetUp() override {
        MasterRoomTest::SetUp();
        std::string escapes;
        // Gives Esc at frames 30, 60 and so on to 3000, a hundred in all. A show in that range is
        // never more than 30 frames from the next one.
        for (int frame = 30; frame <= 3000; frame += 30) escapes += lumivar_test::EscAt(frame);
        scripted_.emplace(program_ / "esc.txt", escapes);
        model::bridge::SetAfterShowHookForTest(
            [this](const ShowRequest& request, const platform::library::Library&) {
                kinds_.push_back(request.kind);
            });
    }
    void TearDown() override {
        // The scripted shows end before the base class deletes the room, the reverse of the order
        // in SetUp.
        scripted_.reset();
        MasterRoomTest::TearDown();
    }

    std::optional<lumivar_test::ScriptedShows> scripted_;
    std::vector<int32_t> kinds_;
};

TEST_F(MasterRoomShowTest, TheIntroductionShowsTheDemonstrationShellThenStartsTheTest) {
    bool hiddenDuringShow = false;
    // This takes the place of the fixture's hook, so it has to record the kind itself. The room's
    // visibility is read inside the hook because the room is back on screen by the time the click
    // returns.
    model::bridge::SetAfterShowHookForTest(
        [&](const ShowRequest& request, const platform::library::Library&) {
            kinds_.push_back(request.kind);
            hiddenDuringShow = !room_->isVisible();
        });
    // The first close runs the show and goes on to the second line; the second closes.
    QTimer::singleShot(0, room_, [this] {
        // The first click runs the whole show before it returns, and the modal loop is still
        // running afterwards. The second click is queued from here so that the loop turns once in
        // between.
        room_->ImgQuit2Click();
        EXPECT_EQ(room_->Scene(), 1);
        EXPECT_EQ(room_->Step(), 2);
        EXPECT_FALSE(room_->TestStarted());
        QTimer::singleShot(0, room_, [this] {
            EXPECT_TRUE(room_->isVisible());
            EXPECT_EQ(room_->Hukidashi1->StrSerifu(), demo::Line(1, 2, "弟子"));
            room_->ImgQuit2Click();
        });
    });

    EXPECT_EQ(room_->ShowModal(), platform::forms::mrOk);

    // Two clicks but one show: the second close leaves from step 2 without another. The sound is
    // still played for both.
    EXPECT_EQ(kinds_, (std::vector<int32_t>{5}));
    EXPECT_TRUE(hiddenDuringShow);
    EXPECT_TRUE(room_->TestStarted());
    EXPECT_EQ(sounds_, (std::vector<int>{9, 9}));
}

TEST_F(MasterRoomShowTest, WithoutTheRoomBeingModalItShowsItselfAgainAfterTheShow) {
    room_->show();
    // Without a modal loop, close() itself runs the show. The room refuses this first close and
    // stands at the second line, and only the next one hides it.
    room_->close();
    EXPECT_TRUE(room_->isVisible());
    EXPECT_EQ(room_->Step(), 2);
    ASSERT_EQ(kinds_, (std::vector<int32_t>{5}));
    room_->close();
    EXPECT_FALSE(room_->isVisible());
    EXPECT_TRUE(room_->TestStarted());
}

TEST(MasterRoomFiles, TheDemonstrationShellLoads) {
    const auto program = tailtest::BuiltProgramFolder();
    model::TSorbelTama shell;
    ASSERT_TRUE(shell.LoadByName(model::PathIn(program, "Default\\t0.srb"), 0))
        << shell.LoadError();
    EXPECT_EQ(shell.type, model::TTamaType::Warimono);
    EXPECT_EQ(shell.name, "お手本");
    EXPECT_EQ(shell.size, 10);
    EXPECT_EQ(shell.LayerCount(), 2);
    EXPECT_EQ(shell.TotalStarCount(), 32);
    EXPECT_EQ(shell.tailStars.size(), 2u);
    // The 10 is the shell's size checked above: no layer may be wider than a shell of that size
    // allows.
    for (const auto& layer : shell.layers) EXPECT_LE(layer->radius, model::TamaRadius(0, 10));
}

TEST(MasterRoomFiles, EveryPictureTheRoomShowsIsThere) {
    const auto program = tailtest::BuiltProgramFolder();
    auto size = [&program](const std::string& file) {
        return model::LoadBmp(model::PathIn(program, "data\\Bmp\\Demo\\" + file)).size();
    };
    // One row taller than the window, which is 422 high.
    EXPECT_EQ(size("room.bmp"), QSize(640, 423));
    EXPECT_EQ(size("bunfuki.bmp"), QSize(236, 156));
    EXPECT_EQ(size("quit1.bmp"), QSize(120, 40));
    EXPECT_EQ(size("quit2.bmp"), QSize(120, 40));
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(size("rt" + std::to_string(n) + ".bmp"), QSize(56, 88)) << n;
        // The lit variants have no fixed size here, so it is enough that each loads as a picture
        // that is not empty.
        EXPECT_FALSE(size("rt" + std::to_string(n) + "l.bmp").isEmpty()) << n;
    }
    // Every frame of every script of the master.
    for (const TDemoScript script : {TDemoScript::Talk, TDemoScript::Angry, TDemoScript::Cheer,
                                     TDemoScript::Cry, TDemoScript::Sob}) {
        std::string text = demo::ScriptText(script);
        std::string field;
        // The text starts with the frame count, followed by that many file names. Each call takes
        // one field off the front, so a text such as "2/a.bmp/b.bmp" gives 2, then a.bmp, then
        // b.bmp. That is why a changeable copy is used.
        screens::TCharaAnime::NextField('/', text, field);
        const int frames = std::stoi(field);
        // A count of zero would let the loop below pass without checking a single picture.
        EXPECT_GT(frames, 0);
        for (int i = 0; i < frames; ++i) {
            screens::TCharaAnime::NextField('/', text, field);
            EXPECT_EQ(model::LoadBmp(model::PathIn(program, field)).size(), QSize(144, 240))
                << field;
        }
    }
}

}  // namespace
