// The star image window picks the script by the star's kind, plays it on its pictures and names
// the star's kind in its caption.
#include <gtest/gtest.h>

#include <QLabel>

#include "model/user/UserFolders.hpp"
#include "screens/shared/AnimeBitmap.hpp"
#include "screens/shared/CharacterAnimation.hpp"
#include "screens/shared/StarImageWindow.hpp"
#include "screens/shared/WorkshopState.hpp"
#include "tests/screens_shared/AnimeFixtures.hpp"

using anime_test::MakeStar;
using screens::TForm7;
using Kind = model::TStarType;

namespace {

// Fixture for the tests that open the window. They steer it through statics and globals: the two
// hooks below, the held star and the screen state. A test sets these and then calls UpdateAnime,
// which reads them afresh and updates the animation and caption.
class Form7Test : public anime_test::HeldStarTest {
  protected:
    void TearDown() override {
        // The hooks are static and outlive the test. The palette hook captures a local by
        // reference, so if left set, a later form could call it after that local is gone.
        TForm7::WorkshopOpen = nullptr;
        TForm7::SelectedPaletteStar = nullptr;
        HeldStarTest::TearDown();
    }
};

}  // namespace

TEST_F(Form7Test, OpensOnTheNightSkyWithTheAnimationStopped) {
    TForm7 form;
    EXPECT_EQ(form.size(), QSize(121, 165));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("イメージ"));
    EXPECT_EQ(form.Image1->geometry(), QRect(8, 8, 105, 145));
    EXPECT_EQ(form.Image1->pixmap().size(), QSize(105, 145));
    EXPECT_FALSE(form.CharaAnime1->AnimeEnabled());
    // A frame of -1 means that no picture of a script has been shown yet.
    EXPECT_EQ(form.CharaAnime1->ShownFrame(), -1);
}

TEST_F(Form7Test, AHeldStarPlaysTheScriptOfItsKind) {
    struct Case {
        Kind kind;
        size_t steps;
        const char* caption;
    };
    // With this hook set, the held star plays without the test having to set a screen state.
    TForm7::WorkshopOpen = [] { return true; };
    TForm7 form;
    // One form serves all the cases, so each update must replace the previous star's script: the
    // step count goes from 23 to 18 and back.
    for (const Case c : {Case{Kind::STAR_SAKIWARI, 23, "イメージ（先割）"},
                         Case{Kind::STAR_KAKEBOSHI, 18, "イメージ（掛星）"},
                         Case{Kind::STAR_KOWARI, 23, "イメージ（小割）"},
                         Case{Kind::STAR_BUNPO, 23, "イメージ（分砲）"},
                         Case{Kind::STAR_HACHI, 18, "イメージ（蜂）"},
                         Case{Kind::STAR_LANCE, 18, "イメージ（ランス）"}}) {
        model::HeldStar = MakeStar(c.kind, {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}});
        form.UpdateAnime();
        const screens::TCharaAnime& anime = *form.CharaAnime1;
        EXPECT_EQ(anime.Steps().size(), c.steps) << c.caption;
        EXPECT_EQ(form.windowTitle().toStdString(), c.caption);
        EXPECT_TRUE(anime.AnimeEnabled()) << c.caption;
        EXPECT_TRUE(anime.Loop) << c.caption;
        EXPECT_EQ(anime.StarType, c.kind);
        EXPECT_EQ(anime.Kayaku.size(), 5u);
        // The frame count stays at 12 whether the script has 18 or 23 steps, because steps refer
        // to frames by index and may repeat them. At 83 a step, a loop lasts 23 * 83 = 1909 or 18
        // * 83 = 1494.
        ASSERT_EQ(anime.FrameCount(), 12) << c.caption;
        for (const screens::TAnimeStep& step : anime.Steps()) EXPECT_EQ(step.interval, 83);
        EXPECT_EQ(anime.Steps().back().frame, 5);
    }
    // Without a held star the animation stops.
    model::HeldStar.reset();
    form.UpdateAnime();
    EXPECT_FALSE(form.CharaAnime1->AnimeEnabled());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("イメージ"));
}

TEST_F(Form7Test, TheHubsScreenStateTellsWhetherAWorkshopIsOpen) {
    model::HeldStar = MakeStar(Kind::STAR_SAKIWARI, {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}});
    TForm7 form;
    // No hook is set here, so the form has to decide from the screen state alone.
    for (const uint8_t state : {model::kScreenShellWorkshop, model::kScreenSetPiece,
                                model::kScreenHub, model::kScreenStarWorkshop}) {
        model::ScreenState = state;
        // Stopped first, so that an animation still running from the previous state cannot pass
        // for one that this update started.
        form.StopAnime();
        form.UpdateAnime();
        const bool workshop =
            state == model::kScreenShellWorkshop || state == model::kScreenSetPiece;
        EXPECT_EQ(form.CharaAnime1->AnimeEnabled(), workshop) << int(state);
    }
    screens::ResetWorkshopState();
}

TEST_F(Form7Test, ThePalettesStarOnlyChangesTheCaption) {
    TForm7::WorkshopOpen = [] { return false; };
    const auto star = MakeStar(Kind::STAR_YORAKU, {{3, 5}});
    const model::TStar* selected = star.get();
    // Captured by reference, so clearing the variable further down reaches the form without
    // setting the hook again. The pointer is raw; the shared star above keeps it valid.
    TForm7::SelectedPaletteStar = [&] { return selected; };
    TForm7 form;
    form.UpdateAnime();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("イメージ（葉落）"));
    EXPECT_FALSE(form.CharaAnime1->AnimeEnabled());

    selected = nullptr;
    form.UpdateAnime();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("イメージ"));
}

TEST(Form7Pictures, EveryPictureOfTheScriptsLoadsAtItsSize) {
    // Ten burn sheets of 23 x 4 cells of 20 pixels, then the backdrop and the generic star.
    const char* pictures[] = {"a_SI_23.bmp", "a_AK_23.bmp", "a_ki_23.bmp",  "a_mi_23.bmp",
                              "a_ao_23.bmp", "a_mu_23.bmp", "A_gi_s.bmp",   "A_ni_s.bmp",
                              "A_ki_s.bmp",  "A_da_s.bmp",  "img_back.bmp", "image.bmp"};
    // The expected size goes by position, so the order of the array matters: indexes 0 to 9 are
    // sheets of 23 * 20 = 460 by 4 * 20 = 80, while 10 and 11 match the window's 105 x 145 image.
    for (int i = 0; i < 12; ++i) {
        const auto frame = screens::TAnimeBitmap::FromFile(
            model::ProgramFilePath(std::string(anime_test::kHoshi) + pictures[i]));
        ASSERT_TRUE(frame) << pictures[i];
        EXPECT_EQ(QSize(frame->width(), frame->height()), i < 10 ? QSize(460, 80) : QSize(105, 145))
            << pictures[i];
    }
}
