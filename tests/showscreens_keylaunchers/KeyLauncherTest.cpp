// Key launchers: what "|" and the end of a string launch, the cooling and hand-back of shells,
// the log and its replay file, the preset files and the controllers' keys.
#include <gtest/gtest.h>

#include "FakeKeyServices.hpp"
#include "platform/media/VirtualKeys.hpp"
#include "showscreens/keylaunchers/ComposeController.hpp"
#include "showscreens/keylaunchers/KeyLauncher.hpp"
#include "showscreens/keylaunchers/PresetLauncher.hpp"
#include "showscreens/keyshells/PresetFiles.hpp"

namespace showscreens::test {
namespace {

namespace vk = platform::input;

// The launcher is built on the services, so they must be declared first: members are constructed
// in this order and destroyed in reverse.
class KeyLauncherTest : public ::testing::Test {
  protected:
    FakeKeyServices services;
    KeyLauncher launcher{services, 4};
};

TEST_F(KeyLauncherTest, BarBurstsAtOnceAndTheEndOfAStringRises) {
    // Execute returns the number of launches. The bar fires layers 0, 1 and 2, while 3 and 4 stay
    // on the next shell, as the end of a string that already had a bar launches nothing more. The
    // later "5" joins them and its end sends the shell up.
    EXPECT_EQ(launcher.Execute("012|34"), 1);
    ASSERT_EQ(services.launches.size(), 1u);
    EXPECT_TRUE(services.launches[0].burst);
    EXPECT_EQ(launcher.Shell(launcher.Last()).State(), key_state::kLaunched);
    // What followed the bar stays on the next shell for the next string.
    EXPECT_EQ(launcher.Shell(launcher.Current()).Layer(), 2);
    EXPECT_EQ(launcher.Execute("5"), 1);
    ASSERT_EQ(services.launches.size(), 2u);
    EXPECT_FALSE(services.launches[1].burst);
    EXPECT_EQ(services.launches[1].item, &launcher.Shell(launcher.Last()).Launch());
}

TEST_F(KeyLauncherTest, ATubeShellRisesEvenOnABar) {
    // K2 selects kind 34, then 0 and 1 are its body stars.
    EXPECT_EQ(launcher.Execute("K201|"), 1);
    ASSERT_EQ(services.launches.size(), 1u);
    EXPECT_FALSE(services.launches[0].burst);
    EXPECT_EQ(services.launches[0].kind, 34);
}

TEST_F(KeyLauncherTest, NothingLaunchesWithoutBodyStarsAndNoShellIsMarkedForIt) {
    const int32_t current = launcher.Current();
    EXPECT_EQ(launcher.Execute("@01"), 0);  // tail stars only
    EXPECT_EQ(launcher.Execute("|"), 0);    // a bar with nothing composed
    EXPECT_TRUE(services.launches.empty());
    // A refused launch must leave the same shell current and still composing; marking it launched
    // would use up a shell for nothing.
    EXPECT_EQ(launcher.Current(), current);
    EXPECT_EQ(launcher.Shell(current).State(), key_state::kComposing);
}

TEST_F(KeyLauncherTest, ACooledShellIsHandedBackOnlyOnceItsStarsAreGone) {
    ASSERT_EQ(launcher.Execute("0|"), 1);
    const int32_t fired = launcher.Last();
    const KeyShell& shell = launcher.Shell(fired);
    // The fake reports a shell's records as in use when a listed pointer falls inside the queried
    // range, so the body's address stands for a star still flying.
    services.inUse.push_back(&shell.Body());
    // The state counts down from kLaunched, one per tick. The 20 extra ticks show that it waits at
    // 1 while stars remain, and the next tick after they are gone frees the shell.
    for (int32_t i = 0; i < key_state::kLaunched + 20; ++i) launcher.Tick();
    EXPECT_EQ(shell.State(), 1);
    EXPECT_TRUE(shell.HasStars());
    services.inUse.clear();
    launcher.Tick();
    EXPECT_EQ(shell.State(), key_state::kFree);
    EXPECT_FALSE(shell.HasStars());
}

TEST_F(KeyLauncherTest, WithEveryShellCoolingStringsDoNothingUntilOneIsFree) {
    for (int32_t i = 0; i < 4; ++i) ASSERT_EQ(launcher.Execute("0|"), 1);
    EXPECT_EQ(launcher.Current(), -1);
    EXPECT_EQ(launcher.Execute("0|"), 0);
    // No stars are listed as in use, so kLaunched ticks are enough. Ticking alone makes a freed
    // shell current, before another string arrives.
    for (int32_t i = 0; i < key_state::kLaunched; ++i) launcher.Tick();
    EXPECT_GE(launcher.Current(), 0);
    EXPECT_EQ(launcher.Execute("0|"), 1);
}

TEST_F(KeyLauncherTest, ANewPoolOfShellsStartsFreshAndTheRecordsFollowTheIndices) {
    ASSERT_EQ(launcher.Execute("0|"), 1);
    // A new pool replaces the shells, so the earlier launch is forgotten and both indices return
    // to 0. Record pointers must be fetched again afterwards, because they point into the shells.
    launcher.SetShellCount(2);
    ASSERT_EQ(launcher.ShellCount(), 2);
    EXPECT_EQ(launcher.Current(), 0);
    EXPECT_EQ(launcher.Last(), 0);
    EXPECT_EQ(launcher.Shell(0).State(), key_state::kComposing);
    EXPECT_EQ(launcher.Shell(1).State(), key_state::kFree);
    EXPECT_EQ(launcher.CurrentRecord(), &launcher.Shell(0).Layers());
    EXPECT_EQ(launcher.LastRecord(), &launcher.Shell(0).Layers());
    launcher.SetShellCount(0);  // no pool of no shells
    EXPECT_EQ(launcher.ShellCount(), 2);

    ASSERT_EQ(launcher.Execute("0|"), 1);
    // Firing shell 0 makes shell 1 current, and firing that leaves none free. The current record
    // is then null, while the last one still points at shell 1.
    EXPECT_EQ(launcher.CurrentRecord(), &launcher.Shell(1).Layers());
    ASSERT_EQ(launcher.Execute("0|"), 1);
    EXPECT_EQ(launcher.Current(), -1);
    EXPECT_EQ(launcher.CurrentRecord(), nullptr);
    EXPECT_EQ(launcher.LastRecord(), &launcher.Shell(1).Layers());
}

TEST_F(KeyLauncherTest, TheLogTakes127LaunchesAndTheEndMark) {
    launcher.StartRecording();
    for (int32_t i = 0; i < 130; ++i) {
        services.playTime = i * 10;
        (void)launcher.Execute("0");
        // With four shells the loop would soon run out, so each shell is cooled completely before
        // the next string.
        for (int32_t t = 0; t < key_state::kLaunched; ++t) launcher.Tick();
    }
    // The log holds 128 entries, and the last is kept for the end mark. Launches 128 to 130 are
    // therefore not recorded, and the mark, an entry without keys, still fits.
    EXPECT_EQ(launcher.Log().Count(), 127);
    launcher.RecordEnd();
    EXPECT_EQ(launcher.Log().Count(), 128);
    EXPECT_TRUE(launcher.Log().At(127).keys.empty());
}

TEST_F(KeyLauncherTest, ASavedLogLoadedAgainReplaysTheSameLaunches) {
    // The strings cover a weight (I), a kind (K), a size (S), a fixed position (PR, PL), two-digit
    // stars (H) and a tail (@). Two end in a bar and two launch at their end.
    const std::vector<std::pair<int32_t, std::string>> played = {
        {100, "I03S4PR20|"}, {900, "I12K1PL3ab@c"}, {1500, "H14H15|"}, {2600, "S9PR7012"}};
    launcher.StartRecording();
    // Nothing ticks in this loop, so each of the four strings uses up one of the four shells.
    for (const auto& [time, keys] : played) {
        services.playTime = time;
        if (launcher.Execute(keys) != 0) launcher.MarkLaunched();
    }
    services.playTime = 3000;
    launcher.RecordEnd();
    launcher.StopRecording();
    const auto original = services.launches;
    ASSERT_EQ(original.size(), 4u);

    const std::vector<uint8_t> file = launcher.Log().Serialise();
    ReplayLog loaded;
    loaded.Parse(file);
    // Four launches and the end mark make five entries.
    ASSERT_EQ(loaded.Count(), 5);
    EXPECT_EQ(loaded.Serialise(), file);
    EXPECT_EQ(loaded.Entry(0).weight, 3);
    EXPECT_EQ(loaded.Entry(1).weight, 12);
    EXPECT_EQ(loaded.Entry(2).weight, 0);

    FakeKeyServices again;
    KeyLauncher replayer(again, 4);
    replayer.Log() = loaded;
    // The log has to be in place before the reset that prepares its replay.
    replayer.ResetForReplay();
    for (int32_t t = 0; t <= 3100; t += 50) {
        again.playTime = t;
        const int32_t left = replayer.ReplayTick();
        // The end mark is at 3000, so from the next step, 3050, nothing may be left to replay.
        if (t > 3000) {
            EXPECT_EQ(left, 0);
        }
    }
    EXPECT_TRUE(replayer.Log().Ended());
    ASSERT_EQ(again.launches.size(), original.size());
    for (size_t i = 0; i < original.size(); ++i) {
        EXPECT_EQ(again.launches[i].burst, original[i].burst) << i;
        EXPECT_EQ(again.launches[i].kind, original[i].kind) << i;
        EXPECT_EQ(again.launches[i].stars, original[i].stars) << i;
        // Play time moves in steps of 50, so a launch may come up to one step late but never
        // early.
        EXPECT_GT(again.launches[i].time, original[i].time - 1) << i;
        EXPECT_LE(again.launches[i].time, original[i].time + 50) << i;
    }
    // Fixed positions come back; the random one is drawn again.
    EXPECT_EQ(again.launches[0].x, 400);
    EXPECT_EQ(again.launches[1].x, -600);
}

TEST(ReplayLogTest, TheFileIsReadLineByLineAndSplitAtTheFirstTab) {
    const std::string key255(1, static_cast<char>(255));
    // The count promises four lines, but the last has no tab and is dropped. Both line endings are
    // accepted, and tabs after the first belong to the keys.
    const std::string text = "4\r\n10\tab c\td\r\n20\t" + key255 + "@1\n30\t\nnot a line\n";
    ReplayLog log;
    log.Parse(Bytes(text));
    ASSERT_EQ(log.Count(), 3);
    EXPECT_EQ(log.At(0).keys, "ab c\td");
    EXPECT_EQ(log.At(1).keys, key255 + "@1");
    EXPECT_EQ(log.At(2).keys, "");
    // The limit is 128 entries, so 129 is refused. The log still holds three entries when the
    // first bad text arrives, so a failed parse also has to empty it.
    for (const char* bad : {"", "-1\n", "129\n1\tx\n", "x\n"}) {
        log.Parse(Bytes(bad));
        EXPECT_EQ(log.Count(), 0) << bad;
    }
    log.Parse(Bytes("1\n5\t" + std::string(300, 'a') + "\n"));
    ASSERT_EQ(log.Count(), 1);
    EXPECT_EQ(log.At(0).keys.size(), 127u);
}

TEST(PresetFilesTest, CodesNameKeyStringsAndBadOnesChangeNothing) {
    // The index is tens times 9 plus units minus 1: 11 gives 9 and 99 gives 89. A units digit of 0
    // names nothing.
    EXPECT_EQ(PresetCodeIndex(11), 9);
    EXPECT_EQ(PresetCodeIndex(19), 17);
    EXPECT_EQ(PresetCodeIndex(99), 89);
    EXPECT_EQ(PresetCodeIndex(20), -1);  // units digit 0
    EXPECT_EQ(PresetCodeIndex(-11), -1);

    const std::string index = "2\n01 02 03 04 05 06 07 08 09\n11 12 13 14 15 16 17 18 50\n";
    EXPECT_FALSE(ReadPresetRow(Bytes(index), 2));
    EXPECT_FALSE(ReadPresetRow(Bytes(index), -1));
    // A row with fewer than nine codes is refused as a whole.
    EXPECT_FALSE(ReadPresetRow(Bytes("3\n01 02\n"), 0));
    ASSERT_TRUE(ReadPresetRow(Bytes(index), 1));

    std::string strings = "12\n";
    for (int i = 0; i < 12; ++i) strings += "s" + std::to_string(i) + " ";
    strings += "\n";
    std::array<std::string, kPresets> presets;
    // The filler shows which slots were left alone.
    presets.fill("old");
    // 01 names string 0, ..., 09 string 8; 50 is refused and keeps its string.
    ReadPresetStrings(Bytes(strings), ReadPresetRow(Bytes(index), 0)->codes, presets);
    EXPECT_EQ(presets[0], "s0");
    EXPECT_EQ(presets[8], "s8");
    presets.fill("old");
    // 11 names string 9, 12 string 10, 13 string 11, 14 is past the 12 strings: it and the
    // rest keep theirs.
    ReadPresetStrings(Bytes(strings), ReadPresetRow(Bytes(index), 1)->codes, presets);
    EXPECT_EQ(presets[0], "s9");
    EXPECT_EQ(presets[2], "s11");
    EXPECT_EQ(presets[3], "old");
    EXPECT_EQ(presets[8], "old");
    // An over-long token is cut to its slot.
    presets.fill("old");
    // The zero codes name no string, so this reads the first slot alone.
    ReadPresetStrings(Bytes("1\n" + std::string(100, 'x')), PresetCodes{1, 0, 0, 0, 0, 0, 0, 0, 0},
                      presets);
    EXPECT_EQ(presets[0], std::string(63, 'x'));
}

TEST(PresetControllerTest, KeysLaunchPresetsAndAFailedPresetCoolsNothing) {
    FakeKeyServices services;
    PresetController controller(services, nullptr);
    PresetLauncher& launcher = controller.Launcher();
    // Every code is 01 except the second, so key 1 holds "0|" and key 2 holds "@1", which has no
    // body star.
    launcher.LoadPresetsFrom(Bytes("1\n01 02 01 01 01 01 01 01 01\n"), Bytes("2\n0| @1\n"), 0);
    controller.Key(vk::VK_NUMPAD0 + 1);
    EXPECT_FALSE(controller.LaunchReported());  // not on yet
    controller.Enable();
    controller.Key(vk::VK_NUMPAD0 + 1);
    EXPECT_TRUE(controller.LaunchReported());
    ASSERT_EQ(services.launches.size(), 1u);
    controller.ClearReport();
    const int32_t current = launcher.Current();
    controller.Key('2');  // "@1": nothing to launch
    EXPECT_FALSE(controller.LaunchReported());
    EXPECT_EQ(launcher.Shell(current).State(), key_state::kComposing);
    // The cursor wraps over nine presets, 0 to 8. Arriving at 8 shows that it was still at 0, so
    // launching by key did not move it.
    controller.Key(vk::VK_LEFT);
    EXPECT_EQ(launcher.Cursor(), 8);
    controller.Key(vk::VK_RIGHT);
    controller.Key(vk::VK_RIGHT);
    EXPECT_EQ(launcher.Cursor(), 1);
}

// One letter per sound lets a test compare the whole order as a string.
class CountingSounds final : public ComposeSounds {
  public:
    void Put() override { log += 'p'; }
    void Error() override { log += 'e'; }
    void Cancel() override { log += 'c'; }
    void Move() override { log += 'm'; }
    void Ok() override { log += 'o'; }
    std::string log;
};

TEST(ComposeControllerTest, SymbolsBecomeAKeyStringThatLaunchesWithItsSounds) {
    FakeKeyServices services;
    CountingSounds sounds;
    ComposeController composer(services, 1, nullptr, sounds);
    composer.Enable();
    // Digits 1 to 9 place stars 0 to 8 in six slots, three for the body and three for the tail.
    // Both 0 and the plus key step past a slot and leave it empty, and Backspace takes back the
    // first such step. The 9 thus lands in the second tail slot.
    for (const uint32_t key :
         {vk::VK_NUMPAD0 + 1, uint32_t{'3'}, uint32_t{'0'}, uint32_t{vk::VK_BACK}, uint32_t{'0'},
          uint32_t{vk::VK_ADD}, uint32_t{'9'}}) {
        composer.Key(key);
    }
    EXPECT_EQ(sounds.log, "ppmcmmp");
    // The literal is split because a hex escape takes in all hex digits that follow, and the 8
    // would become part of it.
    EXPECT_EQ(composer.Symbols().ToText(),
              "02\xff@\xff"
              "8\xff");
    EXPECT_EQ(composer.PaletteCursor(), 8);
    composer.Key(vk::VK_RETURN);
    EXPECT_EQ(sounds.log.back(), 'o');
    ASSERT_EQ(services.launches.size(), 1u);
    EXPECT_EQ(services.launches[0].x, 1400);  // fixed in the imitation test
    EXPECT_TRUE(composer.LaunchReported());
    const KeyLayerRecord* last = composer.LastRecord();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Body(0), 0);
    EXPECT_EQ(last->Body(1), 2);
    EXPECT_EQ(last->Body(2), -1);
    EXPECT_EQ(last->Tail(1), 8);

    // Nothing in the body: the error sound, nothing launched, the shell starts again.
    composer.ClearSymbols();
    composer.ClearReport();
    composer.Key(vk::VK_RETURN);
    EXPECT_EQ(sounds.log.back(), 'e');
    EXPECT_EQ(services.launches.size(), 1u);
    EXPECT_FALSE(composer.LaunchReported());
    EXPECT_EQ(composer.Launcher().Shell(composer.Launcher().Current()).State(),
              key_state::kComposing);
}

}  // namespace
}  // namespace showscreens::test
