// The key-launch show and the letter cursor: letters launch at the cursor's grid position even
// without an entry, keypad keys launch the entry's items, other keys go to the free-mode keys.
#include "platform/media/VirtualKeys.hpp"
#include "tests/sim_launch/LauncherFixture.hpp"

namespace vk = platform::input;

struct RecordingKeys : simulation::FreeModeKeySink {
    void FreeModeKeys(uint32_t key, intptr_t) override { keys.push_back(key); }
    std::vector<uint32_t> keys;
};

class KeyLaunchTest : public LauncherTest {
  protected:
    KeyLaunchTest() {
        engine::Camera buildCamera;
        engine::EngineRandom generator;
        engine::EngineRandomSource source(generator);
        simulation::builtin::BuiltinValues values;
        builtin =
            std::make_unique<simulation::builtin::BuiltinFireworks>(values, source, buildCamera, 6);
        launcher->context().builtin = builtin.get();
        launcher->context().freeModeKeys = &keys;
        launcher->context().showKind = 12;
        launcher->context().runMode = 8;
    }

    // The pool record made from `body`, or null.
    const simulation::StarParticle* ShellOf(const Hoshibako* body) {
        for (int32_t i = 0; i < simulation::StarPool::kRecordCount; ++i) {
            if (!pool->record(i).IsFree() && pool->record(i).box == body) return &pool->record(i);
        }
        return nullptr;
    }

    std::unique_ptr<simulation::builtin::BuiltinFireworks> builtin;
    RecordingKeys keys;
    int32_t framesInShow = 300;
};

TEST_F(KeyLaunchTest, LetterLaunchesAtTheCursorWithoutAnEntry) {
    pool->ResetProbeBudget();
    launcher->letters().Skip();  // cursor at column 1 of row 0
    random.Script({0, 0, 0});    // dropped draw, speed 0, colour
    launcher->KeyLaunch('Q', 0, framesInShow);
    EXPECT_EQ(framesInShow, 0);
    const auto* r = ShellOf(&builtin->LetterShellRecords('Q' - 'A').body);
    ASSERT_NE(r, nullptr);
    // x = column 1 (−1390 scene units), v = −8200 (row 0), stored doubled.
    EXPECT_EQ(r->pos.x, -139000);
    EXPECT_EQ(r->vel.y, -16400);
    EXPECT_EQ(launcher->letters().position(), 2);
    EXPECT_EQ(launcher->letters().idleFrames(), 0);

    // Without an entry, the other keys do nothing.
    launcher->KeyLaunch(vk::VK_F1, 0, framesInShow);
    EXPECT_TRUE(keys.keys.empty());
}

TEST_F(KeyLaunchTest, KeypadLaunchesItemsAndOtherKeysGoOn) {
    TestShell shell;
    MakeEntry({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, &shell.dama);  // items 0-9
    RecordingSetPieces setPieces;
    launcher->context().setPieces = &setPieces;
    launcher->Start(&entry, 0);
    pool->ResetProbeBudget();

    const std::pair<uint32_t, size_t> presses[] = {
        {vk::VK_NUMPAD0, 1},      // item 9
        {vk::VK_NUMPAD0 + 3, 2},  // item 2
        {vk::VK_RETURN, 2},       // item 13: beyond the entry
        {vk::VK_MULTIPLY, 2},     // item 15: beyond the entry
        {vk::VK_SPACE, 2},
    };
    for (const auto& [key, launched] : presses) {
        launcher->KeyLaunch(key, 0, framesInShow);
        EXPECT_EQ(Launches(), launched) << key;
    }
    launcher->KeyLaunch(vk::VK_UP, 0, framesInShow);
    EXPECT_EQ(setPieces.triggers, 1);
    launcher->KeyLaunch(vk::VK_F1, 0, framesInShow);
    EXPECT_EQ(keys.keys, std::vector<uint32_t>{vk::VK_F1});
}

TEST_F(KeyLaunchTest, TimelineOfBuiltinShowsSendsLettersToTheCursor) {
    launcher->context().showKind = 8;
    launcher->context().runMode = 1;
    MakeEntry({0}, &builtin->LetterShell(0));
    launcher->Start(&entry, 0);
    Frame(1);
    EXPECT_EQ(launcher->letters().position(), 1);
    ASSERT_NE(ShellOf(&builtin->LetterShellRecords(0).body), nullptr);
}

TEST(LetterCursor, NewLineSkipAndIdleReset) {
    simulation::LetterCursor cursor;
    for (int32_t from = 0; from < 16; ++from) {
        while (cursor.position() != from) cursor.Skip();
        cursor.NewLine();
        EXPECT_EQ(cursor.position(), from <= 8 ? 8 : 0) << from;
    }
    cursor.Reset();
    for (int i = 0; i < 15; ++i) cursor.Skip();
    cursor.Skip();
    EXPECT_EQ(cursor.position(), 0);  // 16 wraps

    cursor.Skip();
    for (int i = 0; i < 21; ++i) cursor.Tick();
    EXPECT_EQ(cursor.position(), 1);  // 21 idle frames: not yet
    cursor.Tick();
    EXPECT_EQ(cursor.position(), 0);
}
