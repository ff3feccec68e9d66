// Test launches from the workshops through the real engine, headless under the virtual clock
// with a scripted Esc: a round shell of two layers filled from the stock flies while the
// workshop and the hub are hidden, and everything comes back as it was; the throw-out workshop
// refuses to launch while a star is carried.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "model/bridge/EngineBridge.hpp"
#include "platform/core/Library.hpp"
#include "screens/shellworkshops/RoundShellWorkshop.hpp"
#include "screens/shellworkshops/ThrowOutWorkshop.hpp"
#include "tests/screens_shellworkshops/WorkshopFixture.hpp"
#include "tests/support/ScriptedShows.hpp"

namespace {

using screens::TForm1;
using workshop_test::MakeStar;

class WorkshopLaunchTest : public workshop_test::WorkshopTest {
  protected:
    void SetUp() override {
        WorkshopTest::SetUp();
        // The show ends by itself into its result screen; Esc leaves it.
        scripted.emplace(program_ / "input.txt", lumivar_test::EscAt(600));
        model::bridge::SetAfterShowHookForTest(
            [this](const ShowRequest& request, const platform::library::Library&) {
                Shown seen;
                seen.kind = request.kind;
                for (QWidget* window : watched) seen.visible.push_back(window->isVisible());
                shows.push_back(seen);
            });
    }
    void TearDown() override {
        scripted.reset();
        WorkshopTest::TearDown();
    }

    struct Shown {
        int32_t kind = 0;
        std::vector<bool> visible;  // of `watched` during the show
    };
    std::vector<QWidget*> watched;
    std::vector<Shown> shows;
    std::optional<lumivar_test::ScriptedShows> scripted;
    const model::TStar star = MakeStar(1, model::TStarType::STAR_KAKEBOSHI, 5);
};

TEST_F(WorkshopLaunchTest, ARoundShellOfTwoLayersFliesAndTheWindowsComeBack) {
    TForm1* form = Open<TForm1>();
    model::ScreenState = model::kScreenShellWorkshop;
    // Two layers, each ring filled from the stock by a double click on its first star.
    for (const int radius : {40, 100}) {
        Carry(star);
        ClickShell(form, At(radius, 0));
        const int32_t layer = model::WorkTama->LayerIndexByRadius(radius);
        ASSERT_GE(layer, 0);
        const model::TSorbelStar& first = *model::WorkTama->Layer(layer)->Ring(0)->stars.front();
        DoubleClickShell(form, At(first.x, first.y));
    }
    ASSERT_EQ(model::WorkTama->LayerCount(), 2);
    ASSERT_GT(model::WorkTama->TotalStarCount(), 10);
    EXPECT_GT(stock.taken, 10);
    // Started from one layer's view: the workshop shows all layers afterwards.
    QTest::mouseClick(form->sbSheaf2, Qt::LeftButton);
    ASSERT_EQ(model::WorkTama->GetSectionView(), 1);
    std::vector<model::TPoint> before;
    for (const auto& layer : model::WorkTama->layers)
        for (const auto& ring : layer->rings)
            for (const auto& placed : ring->stars) before.push_back(placed->Point());

    watched = {form, hub.get()};
    sounds.clear();
    QTest::mouseClick(form->btnTest, Qt::LeftButton);

    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].kind, 7);
    EXPECT_EQ(shows[0].visible, (std::vector<bool>{false, false}));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(hub->isVisible());
    EXPECT_EQ(model::ScreenState, model::kScreenShellWorkshop);
    EXPECT_EQ(sounds.front(), 9);
    EXPECT_EQ(model::WorkTama->GetSectionView(), 0);
    EXPECT_TRUE(form->sbNone->Down());
    // The rings went into their stored orientation for the show and back for editing.
    std::vector<model::TPoint> after;
    for (const auto& layer : model::WorkTama->layers)
        for (const auto& ring : layer->rings)
            for (const auto& placed : ring->stars) after.push_back(placed->Point());
    EXPECT_EQ(after, before);
}

TEST_F(WorkshopLaunchTest, TheThrowOutWorkshopRefusesALaunchWhileAStarIsCarried) {
    auto* form = Open<screens::TForm4>();
    const model::TStar tubeStar = MakeStar(3, model::TStarType::STAR_UCHIBOSHI, 8);
    Carry(tubeStar);
    ClickShell(form, At(0, 0));
    ASSERT_TRUE(form->btnTest->isEnabled());
    Carry(tubeStar);
    sounds.clear();
    QTest::mouseClick(form->btnTest, Qt::LeftButton);
    EXPECT_EQ(sounds, std::vector<int>{12});
    EXPECT_TRUE(shows.empty());
    EXPECT_TRUE(form->isVisible());
}

}  // namespace
