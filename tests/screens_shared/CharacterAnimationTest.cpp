// The character animation: script parsing, how the steps advance and loop, and the star-burn
// drawing into its own work area, with every table index checked.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "model/pictures/PictureLoading.hpp"
#include "model/pictures/Raster.hpp"
#include "model/user/UserFolders.hpp"
#include "screens/shared/AnimeBitmap.hpp"
#include "screens/shared/CharacterAnimation.hpp"
#include "screens/shared/SpeechBalloon.hpp"
#include "screens/shared/StarImageWindow.hpp"
#include "tests/screens_shared/AnimeFixtures.hpp"

using anime_test::HeldStarTest;
using anime_test::MakeStar;
using screens::TCharaAnime;
using Kind = model::TStarType;

namespace {

const std::string kLook0 = "data\\bmp\\anime\\w_look_0.bmp";
const std::string kLook1 = "data\\bmp\\anime\\w_look_1.bmp";

// Two frames and the given steps.
std::string TwoFrameScript(const std::string& steps) {
    return "2/" + kLook0 + "/" + kLook1 + "/" + steps;
}

// The steps of the star window's long script over its pictures less the last (the generic
// star), so that the sheet of kinds without burn pictures is missing.
std::string ElevenPictureScript() {
    const char* pictures[] = {"a_SI_23.bmp", "a_AK_23.bmp", "a_ki_23.bmp", "a_mi_23.bmp",
                              "a_ao_23.bmp", "a_mu_23.bmp", "A_gi_s.bmp",  "A_ni_s.bmp",
                              "A_ki_s.bmp",  "A_da_s.bmp",  "img_back.bmp"};
    std::string script = "11/";
    for (const char* picture : pictures) script += std::string(anime_test::kHoshi) + picture + "/";
    script += "23/";
    for (int step = 0; step < 23; ++step) script += std::to_string(std::min(step, 5)) + ",5/";
    return script;
}

// The star image window's layout: a night-sky picture with the animation over it.
struct SkyStage {
    QWidget window;
    QLabel* sky = new QLabel(&window);
    TCharaAnime* anime = new TCharaAnime(&window);
    QImage background;

    SkyStage() {
        background = model::To24Bit(model::LoadBmp(
            model::ProgramFilePath(std::string(anime_test::kHoshi) + "img_back.bmp")));
        sky->setGeometry(8, 8, 105, 145);
        sky->setPixmap(QPixmap::fromImage(background));
        anime->setGeometry(8, 8, 105, 145);
        anime->SetBackImage(sky);
    }
    // Loads a star-window script and starts it.
    void Play(const std::string& script) {
        anime->Script = script;
        anime->LoadScript();
        anime->Start();
    }
};

}  // namespace

TEST(CharaAnime, NextFieldSkipsEmptyFieldsAndTrims) {
    std::string text = " 2 // a.bmp /\tb.bmp/ ";
    std::vector<std::string> fields;
    for (std::string field;;) {
        TCharaAnime::NextField('/', text, field);
        if (field.empty()) break;
        fields.push_back(field);
    }
    EXPECT_EQ(fields, (std::vector<std::string>{"2", "a.bmp", "b.bmp"}));
    EXPECT_TRUE(text.empty());
}

TEST(CharaAnime, TheIntervalIsTheTimersUntilAStepSetsIt) {
    TCharaAnime anime;
    anime.SetInterval(40);
    EXPECT_EQ(anime.Interval(), 40);
    anime.Script = TwoFrameScript("3/0,5/1,60/");
    anime.LoadScript();
    anime.Start();
    anime.Tick();
    EXPECT_EQ(anime.Interval(), 83);
}

TEST(CharaAnime, ScriptGivesFramesAndStepsInMilliseconds) {
    TCharaAnime anime;
    anime.Script = TwoFrameScript("3/0,5/1,60/ 1 , 1 /");
    anime.LoadScript();
    EXPECT_EQ(anime.FrameCount(), 2);
    ASSERT_EQ(anime.Steps().size(), 3u);
    EXPECT_EQ(anime.Steps()[0].interval, 83);  // 5 ticks of 1/60 s
    EXPECT_EQ(anime.Steps()[1].interval, 1000);
    EXPECT_EQ(anime.Steps()[1].frame, 1);
    EXPECT_EQ(anime.Steps()[2].interval, 16);
    anime.Start();
    anime.Tick();
    EXPECT_EQ(anime.Interval(), 83);
    anime.Tick();
    EXPECT_EQ(anime.Interval(), 1000);
}

TEST(CharaAnime, AStepNamingAFrameBeyondTheListRestartsAtStepZero) {
    TCharaAnime anime;
    anime.Script = TwoFrameScript("3/0,5/1,5/7,5/");
    anime.LoadScript();
    anime.Start();
    EXPECT_EQ(anime.ShownFrame(), 0);
    std::vector<int> shown;
    for (int i = 0; i < 6; ++i) {
        anime.Tick();
        shown.push_back(anime.ShownFrame());
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 0, 1, 0, 1}));
    // The last step is never reached, so a script without Loop keeps playing.
    EXPECT_TRUE(anime.AnimeEnabled());
}

TEST(CharaAnime, LoopAndLoopCounterDecideWhenItStops) {
    struct Case {
        bool loop;
        int32_t counter;
        int ticksUntilStopped;  // 0: still playing after 300 ticks
    };
    for (const Case c : {Case{false, 0, 3}, Case{true, 2, 6}, Case{true, 1, 3}, Case{true, 0, 0}}) {
        TCharaAnime anime;
        int notified = 0;
        anime.OnNotify = [&](QObject*) { ++notified; };
        anime.Script = TwoFrameScript("3/0,5/1,5/0,5/");
        anime.LoadScript();
        anime.Loop = c.loop;
        anime.LoopCounter = c.counter;
        anime.Start();
        int ticks = 0;
        while (anime.AnimeEnabled() && ticks < 300) {
            anime.Tick();
            ++ticks;
        }
        const std::string label =
            "loop " + std::to_string(c.loop) + " counter " + std::to_string(c.counter);
        if (c.ticksUntilStopped == 0) {
            EXPECT_TRUE(anime.AnimeEnabled()) << label;
            EXPECT_EQ(notified, 0) << label;
        } else {
            EXPECT_EQ(ticks, c.ticksUntilStopped) << label;
            EXPECT_EQ(notified, 1) << label;
            EXPECT_TRUE(anime.isVisible()) << label;
        }
    }
}

TEST(CharaAnime, ABalloonDrivesTheTypingAndEndsTheAnimationWithItsWholeLine) {
    QWidget owner;
    auto* balloon = new screens::THukidashi(&owner);
    auto* anime = new TCharaAnime(&owner);
    anime->Script = TwoFrameScript("2/0,8/1,8/");
    anime->LoadScript();
    anime->Loop = true;
    anime->SetHukidashi(balloon);
    balloon->SetStrSerifu("よし");
    anime->Start();
    anime->Tick();
    EXPECT_EQ(balloon->toPlainText().toStdString(), "よ");
    anime->Tick();
    EXPECT_TRUE(anime->AnimeEnabled());
    anime->Tick();
    EXPECT_FALSE(anime->AnimeEnabled());
    EXPECT_EQ(balloon->toPlainText().toStdString(), "よし");
}

class CharaAnimeDrawing : public HeldStarTest {};

TEST_F(CharaAnimeDrawing, WithoutAHeldStarOnlyTheBackgroundIsDrawn) {
    SkyStage stage;
    ASSERT_FALSE(stage.background.isNull());
    stage.anime->StarType = Kind::STAR_KAKEBOSHI;
    stage.Play(screens::TForm7::ScriptB());
    for (int i = 0; i < 20; ++i) {
        stage.anime->Tick();
        ASSERT_TRUE(anime_test::SameColours(stage.anime->WorkArea(), stage.background)) << i;
    }
    // Without a background the work area is plain grey.
    TCharaAnime bare;
    bare.Script = TwoFrameScript("1/0,5/");
    bare.LoadScript();
    bare.Start();
    QImage grey(105, 145, QImage::Format_RGB32);
    grey.fill(qRgb(192, 192, 192));
    EXPECT_TRUE(anime_test::SameColours(bare.WorkArea(), grey));
}

TEST_F(CharaAnimeDrawing, TheHeldStarBurnsFromTheSheetOfItsLayerColourAndBrightness) {
    // Layers of a 掛星: red at brightness 9 (row 0) burns first; blue at 0 (row 3) from step 5.
    model::HeldStar = MakeStar(Kind::STAR_KAKEBOSHI, {{1, 9}, {4, 0}, {2, 5}, {3, 5}, {0, 5}});
    SkyStage stage;
    stage.anime->StarType = Kind::STAR_KAKEBOSHI;
    stage.Play(screens::TForm7::ScriptB());
    struct Expect {
        int ticks;   // ticks after Start
        int sheet;   // gunpowder colour
        int column;  // the step drawn
        int row;
        int y;  // where the cell lies: 120 less the rise of 5 per step
    };
    const std::string hoshi = anime_test::kHoshi;
    int done = 0;
    for (const Expect e : {Expect{1, 1, 0, 0, 115}, Expect{6, 4, 5, 3, 90}}) {
        for (; done < e.ticks; ++done) stage.anime->Tick();
        const auto sheet = screens::TAnimeBitmap::FromFile(
            model::ProgramFilePath(hoshi + (e.sheet == 1 ? "a_AK_23.bmp" : "a_ao_23.bmp")));
        ASSERT_TRUE(sheet);
        QImage expected = stage.background.copy();
        sheet->DrawPart(expected, QPoint(42, e.y), QRect(e.column * 20, e.row * 20, 20, 20));
        EXPECT_FALSE(anime_test::SameColours(expected, stage.background)) << "an empty cell";
        EXPECT_TRUE(anime_test::SameColours(stage.anime->WorkArea(), expected))
            << "step " << e.column;
    }
}

TEST_F(CharaAnimeDrawing, IndexesOutsideTheirTablesDrawNothing) {
    struct Case {
        const char* what;
        Kind kind;
        std::vector<std::pair<int, int>> layers;  // (colour, brightness)
        int frames;                               // pictures of the script kept
    };
    const std::vector<Case> cases = {
        {"colour beyond the sheets",
         Kind::STAR_KAKEBOSHI,
         {{42, 5}, {42, 5}, {42, 5}, {42, 5}, {42, 5}},
         12},
        {"negative colour", Kind::STAR_KOWARI, {{-1, 5}, {-3, 5}}, 12},
        {"brightness beyond the rows", Kind::STAR_HACHI, {{1, 12}}, 12},
        {"negative brightness", Kind::STAR_YORAKU, {{2, -1}}, 12},
        {"no layers at all", Kind::STAR_BUNPO, {}, 12},
        {"no generic picture", Kind::STAR_RYU, {}, 11},
    };
    for (const Case& c : cases) {
        model::HeldStar = MakeStar(c.kind, c.layers);
        SkyStage stage;
        stage.anime->StarType = c.kind;
        stage.anime->Kayaku = model::HeldStar->layers;
        stage.Play(c.frames == 12 ? screens::TForm7::ScriptA() : ElevenPictureScript());
        for (int i = 0; i < 30; ++i) {
            stage.anime->Tick();
            ASSERT_TRUE(anime_test::SameColours(stage.anime->WorkArea(), stage.background))
                << c.what << ", tick " << i;
        }
    }
    // Steps past the burn tables of a 掛星 (a 23-step script) draw nothing either.
    model::HeldStar = MakeStar(Kind::STAR_KAKEBOSHI, {{1, 5}, {1, 5}, {1, 5}, {1, 5}, {1, 5}});
    SkyStage stage;
    stage.anime->StarType = Kind::STAR_KAKEBOSHI;
    stage.Play(screens::TForm7::ScriptA());
    for (int i = 0; i < 19; ++i) stage.anime->Tick();
    for (int step = 18; step < 23; ++step) {
        EXPECT_TRUE(anime_test::SameColours(stage.anime->WorkArea(), stage.background)) << step;
        stage.anime->Tick();
    }
    // Cells that lie partly or wholly off their sheet (the backdrop, 105 pixels wide, stands as
    // the sheet of the colourless powder) draw nothing from column 5 on.
    model::HeldStar = MakeStar(Kind::STAR_KAKEBOSHI, {{10, 9}, {10, 9}, {10, 9}, {10, 9}, {10, 9}});
    stage.Play(screens::TForm7::ScriptB());
    for (int i = 0; i < 6; ++i) stage.anime->Tick();
    for (int step = 5; step < 18; ++step) {
        EXPECT_TRUE(anime_test::SameColours(stage.anime->WorkArea(), stage.background)) << step;
        stage.anime->Tick();
    }
    // Frames out of range show the background alone.
    stage.anime->ShowFrame(99);
    EXPECT_EQ(stage.anime->ShownFrame(), -1);
    stage.anime->DrawFrame(-4);
    EXPECT_EQ(stage.anime->ShownFrame(), -1);
}
