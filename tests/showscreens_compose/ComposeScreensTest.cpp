// Free composing and the imitation test on the in-process engine, opened from the single-shell
// menu and driven frame by frame under the virtual clock with clicks and keys through the engine
// window: the start menu's arrows and locks, a composed shell going up, the imitation answers,
// their total and its high score, a timed-out question, and a model file that cannot be read.
#include <filesystem>
#include <fstream>
#include <string>

#include "FakeKeyServices.hpp"
#include "showscreens/compose/ComposeScreen.hpp"
#include "showscreens/compose/ImitationScreen.hpp"
#include "showscreens/keyscores/HighScoreScreen.hpp"
#include "tests/showscreens_keymodes/KeyModesFixture.hpp"

namespace showscreens::test {
namespace {

namespace vk = platform::input;

class ComposeScreensTest : public KeyModesFixture {
  protected:
    // From the top menu into the single-shell menu, then button `button` of it.
    void OpenSingleMenuScreen(int32_t button) {
        StartKeyModes();
        WaitForInput();
        ClickButton(0);
        Frames(10);
        ASSERT_EQ(manager()->state(), KeyMenu::Single);
        WaitForInput();
        ClickButton(button);
        Frames(10);
    }
    ComposeScreen* compose() { return dynamic_cast<ComposeScreen*>(manager()->screen()); }
    ImitationScreen* imitation() { return dynamic_cast<ImitationScreen*>(manager()->screen()); }
    // Frames until the screen's own lock has run out.
    void WaitForScreen() {
        RunUntil(
            [] { return manager()->screen() == nullptr || manager()->screen()->inputLock() < 0; },
            20);
    }
    // The composer's keys for a key string of digits, "@" and more digits: the body stars, empty
    // layers up to three, the tail stars, then Enter.
    void TypeShell(const std::string& keys) {
        const size_t at = keys.find('@');
        const std::string body = keys.substr(0, at);
        const std::string tail = at == std::string::npos ? "" : keys.substr(at + 1);
        for (const char c : body) PressKey(static_cast<uint32_t>('1' + (c - '0')));
        for (size_t k = body.size(); k < 3; ++k) PressKey('0');
        for (const char c : tail) PressKey(static_cast<uint32_t>('1' + (c - '0')));
        PressKey(vk::VK_RETURN);
    }
    // A shell sharing nothing with the model's key string: other stars in every layer and
    // three tail stars the model does not have.
    static std::string WrongShell(const std::string& keys) {
        const size_t at = keys.find('@');
        std::string body = keys.substr(0, at);
        const std::string tail = at == std::string::npos ? "" : keys.substr(at + 1);
        body.resize(3, '9');
        std::string wrong;
        for (const char c : body) wrong += c == '0' ? '1' : '0';
        wrong += '@';
        for (char c = '0'; c <= '8' && wrong.size() < 7; ++c) {
            if (tail.find(c) == std::string::npos) wrong += c;
        }
        return wrong;
    }
    // Frames until the imitation test shows the answer to the question asked.
    void RunToAnswer() {
        RunUntil([this] { return imitation()->phase() == 3; }, 3000);
        ASSERT_EQ(imitation()->phase(), 3);
    }
    // Frames until the next question is asked (or the game ended).
    void RunToQuestion() {
        RunUntil(
            [this] {
                return imitation() == nullptr || imitation()->phase() == 1 ||
                       imitation()->state() != 1;
            },
            200);
    }
};

// The model file replaced for one test, and put back.
class ModelFileSwap {
  public:
    explicit ModelFileSwap(const std::string* text) {
        std::filesystem::rename(file_, aside_);
        if (text != nullptr) std::ofstream(file_, std::ios::binary) << *text;
    }
    ~ModelFileSwap() {
        std::error_code ec;
        std::filesystem::remove(file_, ec);
        std::filesystem::rename(aside_, file_, ec);
    }
    ModelFileSwap(const ModelFileSwap&) = delete;
    ModelFileSwap& operator=(const ModelFileSwap&) = delete;

  private:
    std::filesystem::path file_ = std::filesystem::path("data") / "keytehon0.txt";
    std::filesystem::path aside_ = std::filesystem::path("data") / "keytehon0.txt.aside";
};

TEST_F(ComposeScreensTest, FreeComposingLaunchesWhatWasComposedAndReturnsToItsMenu) {
    OpenSingleMenuScreen(1);
    ComposeScreen* s = compose();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(e().scene, engine::scene::kKeyMenus);
    EXPECT_TRUE(s->startMenuLoaded());
    EXPECT_EQ(s->track().List(), 1);
    WaitForScreen();
    // The first star set has no previous one; an arrow answers after its 3-frame lock.
    ClickRect(s->buttonRect(ComposeScreen::kPreviousSet));
    EXPECT_EQ(s->starSet(), 0);
    EXPECT_EQ(s->inputLock(), 3);
    WaitForScreen();
    ClickRect(s->buttonRect(ComposeScreen::kNextSet));
    EXPECT_EQ(s->starSet(), 1);
    EXPECT_EQ(s->chosenButton(), ComposeScreen::kNextSet);
    Frames(3);
    EXPECT_EQ(s->chosenButton(), -1);
    WaitForScreen();
    ClickRect(s->buttonRect(ComposeScreen::kNextTrack));
    EXPECT_EQ(s->track().Position(), 1);
    WaitForScreen();
    ClickRect(s->buttonRect(ComposeScreen::kStart));
    Frames(9);
    EXPECT_EQ(s->state(), 0);
    Frame();
    EXPECT_EQ(s->state(), 1);
    EXPECT_EQ(e().scene, engine::scene::kShow);
    EXPECT_TRUE(s->composer().On());

    // Stars 1, 2 and 3 and a tail star go up as one shell.
    WaitForScreen();
    TypeShell("012@4");
    Frame();
    EXPECT_EQ(s->launches(), 1);
    const KeyLayerRecord* shot = s->composer().LastRecord();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Body(0), 0);
    EXPECT_EQ(shot->Body(2), 2);
    EXPECT_EQ(shot->Tail(0), 4);
    EXPECT_EQ(s->composer().Symbols().Count(), 0);
    RunUntil([] { return !e().simulation->StarsEmpty(); }, 300);
    EXPECT_FALSE(e().simulation->StarsEmpty());
    // An empty shell does not go up.
    PressKey(vk::VK_RETURN);
    Frame();
    EXPECT_EQ(s->launches(), 1);

    // A click goes back to the start menu, its back button to the menu.
    Click(300, 100);
    Frames(10);
    EXPECT_EQ(s->state(), 0);
    EXPECT_EQ(e().scene, engine::scene::kKeyMenus);
    EXPECT_EQ(s->starSet(), 1);
    WaitForScreen();
    ClickRect(s->buttonRect(ComposeScreen::kLeave));
    Frames(10);
    EXPECT_EQ(manager()->screen(), nullptr);
    EXPECT_EQ(manager()->state(), KeyMenu::Single);
    EXPECT_TRUE(e().simulation->StarsEmpty());
    EXPECT_EQ(engine::Music().SelectedTrack(), 0);
}

TEST_F(ComposeScreensTest, APerfectImitationTotalsTenThousandAndIsEnteredByName) {
    {
        HighScoreTable t;
        t.Clear();
    }
    OpenSingleMenuScreen(0);
    ImitationScreen* s = imitation();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->state(), 0);
    EXPECT_EQ(e().scene, engine::scene::kShow);
    PressKey('A');  // the screen's lock still runs
    EXPECT_EQ(s->state(), 0);
    WaitForScreen();
    PressKey('A');
    EXPECT_EQ(s->state(), 1);
    for (int32_t q = 0; q < kImitationQuestions; ++q) {
        RunToQuestion();
        ASSERT_EQ(s->phase(), 1);
        EXPECT_EQ(s->question(), q + 1);
        EXPECT_EQ(s->limitTimer().SecondsLeft(), QuestionSeconds(q));
        TypeShell(s->model().Keys()[static_cast<size_t>(q)]);
        const int32_t launched = manager()->frames();
        RunToAnswer();
        // The answer comes after 90 frames.
        EXPECT_GE(manager()->frames() - launched, ImitationScreen::kAnswerFrames);
        EXPECT_EQ(s->lastPoints(), 100) << s->model().Keys()[static_cast<size_t>(q)];
        EXPECT_TRUE(s->showingAnswer());
        EXPECT_EQ(manager()->advisor()->message(), 27);
    }
    EXPECT_EQ(s->total(), 10000);
    RunUntil([&] { return s->state() != 1; }, 100);
    EXPECT_EQ(s->score(), 100);
    EXPECT_EQ(s->rank(), 0);
    ASSERT_EQ(s->state(), 3);
    ASSERT_NE(s->nameEntry(), nullptr);
    EXPECT_EQ(s->scores(), nullptr);  // the name entry holds the table alone
    EXPECT_EQ(e().scene, engine::scene::kKeyMenus);
    WaitForScreen();
    Frames(10);
    for (const uint32_t key : {uint32_t{'A'}, uint32_t{'C'}, uint32_t{'E'}}) PressKey(key);
    PressKey(vk::VK_RETURN);
    Frames(10);
    ASSERT_EQ(s->state(), 2);
    ASSERT_NE(s->scores(), nullptr);
    EXPECT_EQ(s->scores()->Entry(0, 0).score, 100);
    EXPECT_EQ(s->scores()->Entry(0, 0).name, "ace");
    {
        HighScoreTable stored;
        EXPECT_EQ(stored.Entry(0, 0).name, "ace");
    }
    // Leave: the screen ends and the menu is back.
    WaitForScreen();
    ClickRect(s->resultButton(1));
    Frames(10);
    EXPECT_EQ(manager()->screen(), nullptr);
    EXPECT_EQ(manager()->state(), KeyMenu::Single);
}

TEST_F(ComposeScreensTest, RightOnlyOnTheLastQuestionScoresTwentyAndATimeoutAnswersSooner) {
    {
        HighScoreTable t;
        t.Clear();
    }
    OpenSingleMenuScreen(0);
    ImitationScreen* s = imitation();
    ASSERT_NE(s, nullptr);
    WaitForScreen();
    Click(320, 200);
    ASSERT_EQ(s->state(), 1);
    // Question 1 runs out: every mark, no points, the answer 16 frames after the timeout.
    RunToQuestion();
    RunUntil([&] { return s->phase() == 2; }, 2000);
    ASSERT_TRUE(s->timedOut());
    const int32_t timedOut = manager()->frames();
    RunToAnswer();
    EXPECT_LE(manager()->frames() - timedOut, 20);
    EXPECT_EQ(s->lastPoints(), 0);
    EXPECT_EQ(s->marks().Slots(), (std::array<int32_t, 6>{1, 1, 1, 1, 1, 1}));
    // Questions 2-7 wrong, the last one right.
    for (int32_t q = 1; q < kImitationQuestions; ++q) {
        RunToQuestion();
        ASSERT_EQ(s->phase(), 1);
        const std::string& model = s->model().Keys()[static_cast<size_t>(q)];
        TypeShell(q + 1 < kImitationQuestions ? WrongShell(model) : model);
        RunToAnswer();
        EXPECT_EQ(s->lastPoints(), q + 1 < kImitationQuestions ? 0 : 100) << model;
        EXPECT_FALSE(s->timedOut());
    }
    EXPECT_EQ(s->total(), 2000);
    RunUntil([&] { return s->state() != 1; }, 100);
    EXPECT_EQ(s->score(), 20);
    ASSERT_EQ(s->state(), 3);  // an empty table takes it
    WaitForScreen();
    PressKey(vk::VK_RETURN);
    Frames(10);
    ASSERT_EQ(s->state(), 2);
    // Playing again when the models can no longer be read ends the screen: the menu is back.
    const std::string zeroSets = "0\r\n";
    ModelFileSwap swap(&zeroSets);
    WaitForScreen();
    ClickRect(s->resultButton(0));
    Frames(10);
    EXPECT_EQ(manager()->screen(), nullptr);
    EXPECT_EQ(manager()->state(), KeyMenu::Single);
}

// The player's nine stars come from any of the first 100 star sets, beyond the 30 that the
// compose screen offers.
TEST_F(ComposeScreensTest, AnImitationGameDrawsItsStarsFromAHundredSets) {
    StartKeyModes();
    FakeKeyServices services;
    ImitationScreen s(services);
    ASSERT_TRUE(s.Opened());
    // Move the stand-in generator on to a draw that names a set above 29.
    int32_t draw = 0;
    for (;;) {
        const uint32_t before = services.state;
        draw = services.Rand();
        if (draw % ImitationScreen::kImitationStarSets >= 30) {
            services.state = before;
            break;
        }
    }
    s.StartPlay();
    const std::array<int32_t, kStarSetSize> wanted =
        StarSetIndices(draw % ImitationScreen::kImitationStarSets);
    ASSERT_EQ(services.stars.Count(), kStarSetSize);
    for (int32_t k = 0; k < kStarSetSize; ++k) {
        EXPECT_EQ(services.stars.Id(k), wanted[static_cast<size_t>(k)]) << k;
    }
}

// A missing or unreadable model file: the imitation test does not open and its menu stays usable.
class ImitationWithoutModelsTest : public ComposeScreensTest {
  protected:
    void ExpectRefused(const std::string* text) {
        ModelFileSwap swap(text);
        OpenSingleMenuScreen(0);
        EXPECT_EQ(manager()->screen(), nullptr);
        EXPECT_EQ(manager()->state(), KeyMenu::Single);
        EXPECT_EQ(manager()->screensRefused(), 1);
        EXPECT_EQ(engine::Values().LoadErrorCode, engine::LoadError::None);
        // The screen itself tells why.
        ImitationScreen direct;
        EXPECT_FALSE(direct.Opened());
        EXPECT_EQ(direct.model().LoadError(),
                  text == nullptr ? ModelLoadError::Missing : ModelLoadError::Damaged);
        // The menu still answers.
        WaitForInput();
        ClickButton(4);
        Frames(10);
        EXPECT_EQ(manager()->state(), KeyMenu::Top);
    }
};

TEST_F(ImitationWithoutModelsTest, AMissingModelFile) { ExpectRefused(nullptr); }

TEST_F(ImitationWithoutModelsTest, AModelFileWithoutSets) {
    const std::string zeroSets = "0\r\n";
    ExpectRefused(&zeroSets);
}

}  // namespace
}  // namespace showscreens::test
