// The key-launch menus frame by frame: the input lock after every menu entry and click, the lit
// button for the ten frames before its action, keys ignored by the menus, the advisor's words,
// screens opening and coming back, a screen that cannot open, the exit, and the menus of run
// modes 9-12 that take no clicks.
#include "showscreens/keyscores/TutorialScreen.hpp"
#include "tests/showscreens_keymodes/KeyModesFixture.hpp"

namespace showscreens::test {
namespace {

using KeyMenusTest = KeyModesFixture;

TEST_F(KeyMenusTest, AClickWaitsForTheLockAndLightsItsButtonForTenFrames) {
    StartKeyModes();
    EXPECT_EQ(e().scene, engine::scene::kKeyMenus);
    EXPECT_EQ(manager()->state(), KeyMenu::Top);
    EXPECT_EQ(manager()->inputLock(), 10);
    EXPECT_EQ(manager()->buttonCount(), 3);

    // Ten frames bring the lock to 0: a click still counts for nothing.
    Frames(10);
    EXPECT_EQ(manager()->inputLock(), 0);
    ClickButton(0);
    EXPECT_EQ(manager()->chosenButton(), -1);
    EXPECT_FALSE(manager()->actionPending());

    // Once it is below 0 a click outside every button chooses nothing and sets no lock.
    Frame();
    EXPECT_EQ(manager()->inputLock(), -1);
    Click(400, 100);
    EXPECT_EQ(manager()->chosenButton(), -1);
    EXPECT_EQ(manager()->inputLock(), -1);
    // Keys do nothing in the menus.
    PressKey(platform::input::VK_RETURN);
    EXPECT_EQ(manager()->chosenButton(), -1);

    ClickButton(0);
    EXPECT_EQ(manager()->chosenButton(), 0);
    EXPECT_TRUE(manager()->actionPending());
    EXPECT_EQ(manager()->inputLock(), 10);
    ClickButton(1);  // locked: the first choice stands
    EXPECT_EQ(manager()->chosenButton(), 0);

    Frames(9);
    EXPECT_EQ(manager()->state(), KeyMenu::Top);
    EXPECT_EQ(manager()->chosenButton(), 0);
    Frame();  // the lock reaches 0: the single-shell menu opens with a fresh lock
    EXPECT_EQ(manager()->state(), KeyMenu::Single);
    EXPECT_EQ(manager()->chosenButton(), -1);
    EXPECT_FALSE(manager()->actionPending());
    EXPECT_EQ(manager()->inputLock(), 10);
    EXPECT_EQ(manager()->buttonCount(), 5);
    EXPECT_EQ(manager()->advisor()->message(), 0);
    EXPECT_EQ(manager()->advisor()->balloonKind(), 0);
    EXPECT_EQ(e().scene, engine::scene::kKeyMenus);
}

TEST_F(KeyMenusTest, BackAndSeriesMenusWithTheirAdvisorWords) {
    StartKeyModes();
    WaitForInput();
    ClickButton(1);
    Frames(10);
    ASSERT_EQ(manager()->state(), KeyMenu::Series);
    EXPECT_EQ(manager()->advisor()->message(), 3);
    EXPECT_TRUE(manager()->advisor()->shown());

    WaitForInput();
    ClickButton(4);
    Frames(10);
    EXPECT_EQ(manager()->state(), KeyMenu::Top);
    EXPECT_EQ(manager()->inputLock(), 10);
    EXPECT_TRUE(manager()->picturesLoaded());
}

TEST_F(KeyMenusTest, ATutorialOpensTakesNoKeysAndReturnsToItsMenu) {
    StartKeyModes();
    WaitForInput();
    ClickButton(1);
    Frames(10);
    WaitForInput();
    ClickButton(3);
    Frames(10);
    ASSERT_EQ(manager()->state(), KeyMenu::Screen);
    EXPECT_EQ(manager()->returnState(), KeyMenu::Series);
    auto* tutorial = dynamic_cast<TutorialScreen*>(manager()->screen());
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->page(), 1);
    EXPECT_EQ(tutorial->inputLock(), 9);  // its first Move ran in the frame it opened
    // The screen counts its own lock down in the same frames.
    Frames(11);
    PressKey(platform::input::VK_RETURN);
    EXPECT_EQ(tutorial->chosenButton(), -1);
    ClickRect(tutorial->buttonRect());
    EXPECT_EQ(tutorial->chosenButton(), 0);
    Frames(9);
    EXPECT_EQ(manager()->state(), KeyMenu::Screen);
    Frame();
    EXPECT_EQ(manager()->screen(), nullptr);
    EXPECT_EQ(manager()->state(), KeyMenu::Series);
    EXPECT_EQ(manager()->returnState(), KeyMenu::Screen);
    EXPECT_EQ(manager()->inputLock(), 10);
    EXPECT_TRUE(manager()->picturesLoaded());
    EXPECT_EQ(manager()->screensOpened(), 1);
}

// A screen that cannot set itself up.
class BrokenScreen final : public KeyScreen {
  public:
    int32_t Move(int32_t) override { return 1; }
    void Key(int32_t) override {}
    void Mouse(int32_t, int32_t) override {}
    void Draw() override {}
    [[nodiscard]] bool Opened() const override { return false; }
};

TEST_F(KeyMenusTest, AScreenThatCannotOpenLeavesItsMenuUsable) {
    SetKeyScreenMakerForTest([](KeyScreenKind kind, int32_t) -> std::unique_ptr<KeyScreen> {
        if (kind == KeyScreenKind::Imitation) return nullptr;
        return std::make_unique<BrokenScreen>();
    });
    StartKeyModes();
    WaitForInput();
    ClickButton(0);
    Frames(10);
    ASSERT_EQ(manager()->state(), KeyMenu::Single);
    for (const int32_t button : {0, 1}) {  // no screen, then a screen that failed
        WaitForInput();
        ClickButton(button);
        Frames(10);
        EXPECT_EQ(manager()->state(), KeyMenu::Single);
        EXPECT_EQ(manager()->screen(), nullptr);
        EXPECT_EQ(manager()->inputLock(), 10);
        EXPECT_TRUE(manager()->picturesLoaded());
    }
    EXPECT_EQ(manager()->screensRefused(), 2);
    // The menu still answers.
    WaitForInput();
    ClickButton(4);
    Frames(10);
    EXPECT_EQ(manager()->state(), KeyMenu::Top);
}

TEST_F(KeyMenusTest, TheExitRestoresTheStartPaletteAndClosesTheEngine) {
    StartKeyModes();
    EXPECT_NE(e().paletteEntries, startPalette);  // the menus have their own colours
    WaitForInput();
    ClickButton(2);
    Frames(10);
    EXPECT_EQ(e().paletteEntries, startPalette);
    EXPECT_EQ(e().scene, engine::scene::kQuit);
    Pump();
    Pump();
    EXPECT_TRUE(quit);
    EXPECT_EQ(engine::Values().LoadErrorCode, engine::LoadError::None);
}

TEST_F(KeyMenusTest, RunModesNineToTwelveShowMenusThatTakeNoClicks) {
    StartKeyModes(9);
    EXPECT_EQ(engine::Values().RunMode, 0);
    EXPECT_EQ(e().scene, engine::scene::kKeyMenus);
    WaitForInput();
    ClickButton(0);
    PressKey(platform::input::VK_RETURN);
    Frames(12);
    EXPECT_EQ(manager()->state(), KeyMenu::Top);
    EXPECT_EQ(manager()->chosenButton(), -1);
}

}  // namespace
}  // namespace showscreens::test
