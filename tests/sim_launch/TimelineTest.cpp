// The launch timeline: items fire when their time has passed, at most eight in a frame, set
// pieces are left to the set-piece show, show kind 6 fires one item every 4 s, and the random
// show's pick and rhythm.
#include "tests/sim_launch/LauncherFixture.hpp"

using simulation::RandomState;

TEST_F(LauncherTest, EveryItemLaunchesInTheFirstFrameAfterItsTime) {
    TestShell shell;
    MakeEntry({-50, 0, 0, 100, 250, 1000}, &shell.dama);
    launcher->Start(&entry, 5000);

    struct Step {
        int32_t now;
        size_t launchedSoFar;
    };
    // An item launches once now − start exceeds its time (strictly).
    const Step steps[] = {{5000, 1}, {5001, 3}, {5100, 3}, {5101, 4},
                          {5250, 4}, {5251, 5}, {6000, 5}, {6001, 6}};
    for (const Step& s : steps) {
        Frame(s.now);
        EXPECT_EQ(Launches(), s.launchedSoFar) << "at " << s.now;
    }
    EXPECT_EQ(launcher->nextItem(), 6);
    EXPECT_FALSE(launcher->IsRunning());
}

TEST_F(LauncherTest, EightLaunchesAFrameAndTheRestArePassedOver) {
    TestShell shell;
    MakeEntry({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, &shell.dama);
    launcher->Start(&entry, 0);
    Frame(1);
    EXPECT_EQ(Launches(), 8u);
    EXPECT_EQ(launcher->nextItem(), 10);
    Frame(2);
    EXPECT_EQ(Launches(), 8u);
}

TEST_F(LauncherTest, SetPiecesAndEmptySlotsAreNotLaunched) {
    TestShell shell;
    MakeEntry({0, 10, 20}, &shell.dama);
    items[0].shikakeNo = 1;    // a set piece with a complete shell record
    items[1].pTama = nullptr;  // an empty slot
    RecordingSetPieces setPieces;
    setPieces.finished = false;
    launcher->context().setPieces = &setPieces;

    launcher->Start(&entry, 100);
    EXPECT_EQ(setPieces.built, &entry);
    EXPECT_EQ(setPieces.builtAt, 100);
    Frame(200);
    EXPECT_EQ(Launches(), 1u);
    EXPECT_EQ(launcher->nextItem(), 3);
    // Every item is taken, but the set piece still burns.
    EXPECT_TRUE(launcher->IsRunning());
    setPieces.finished = true;
    EXPECT_FALSE(launcher->IsRunning());
}

TEST_F(LauncherTest, StartAtSkipsEarlierItems) {
    TestShell shell;
    MakeEntry({0, 500, 999, 1000, 1500}, &shell.dama);
    launcher->StartAt(&entry, 1000, 3000);
    EXPECT_EQ(launcher->nextItem(), 3);
    EXPECT_EQ(launcher->startTime(), 2000);
    Frame(3000);  // 1000 has passed, not more
    EXPECT_EQ(Launches(), 0u);
    Frame(3001);
    EXPECT_EQ(Launches(), 1u);
}

TEST_F(LauncherTest, KindSixLaunchesOneItemEveryFourSeconds) {
    TestShell shell;
    MakeEntry({0, 0, 0, 0}, &shell.dama);
    launcher->context().showKind = 6;
    launcher->Start(&entry, 0);
    const std::pair<int32_t, size_t> steps[] = {{0, 0},   {1, 1},   {400, 1},  {401, 2},
                                                {800, 2}, {801, 3}, {5000, 4}, {9000, 4}};
    for (const auto& [now, launched] : steps) {
        Frame(now);
        EXPECT_EQ(Launches(), launched) << "at " << now;
    }
}

TEST_F(LauncherTest, NoEntryMeansNothingToDoAndStillRunning) {
    Frame(1000);
    EXPECT_EQ(Launches(), 0u);
    EXPECT_TRUE(launcher->IsRunning());
    launcher->Start(nullptr, 0);
    EXPECT_EQ(launcher->entry(), nullptr);
}

TEST_F(LauncherTest, LoopingListStartsAgainWhenFinished) {
    TestShell shell;
    MakeEntry({0, 100}, &shell.dama);
    launcher->SetLooping(true);
    launcher->Start(&entry, 0);
    Frame(500);
    EXPECT_FALSE(launcher->IsRunning());
    ASSERT_TRUE(launcher->IsLooping());
    launcher->RestartIfFinished(600);
    EXPECT_EQ(launcher->nextItem(), 0);
    EXPECT_EQ(launcher->startTime(), 600);
    Frame(601);
    EXPECT_EQ(Launches(), 3u);
}

TEST_F(LauncherTest, StopEndsTheList) {
    TestShell shell;
    MakeEntry({0, 100, 200}, &shell.dama);
    launcher->Start(&entry, 0);
    launcher->Stop();
    Frame(1000);
    EXPECT_EQ(Launches(), 0u);
    EXPECT_EQ(launcher->itemCount(), 0);
    EXPECT_EQ(launcher->nextItem(), 1);
}

// A random source that returns one value until told otherwise.
class ConstantRandom final : public engine::RandomSource {
  public:
    [[nodiscard]] int32_t Rand() override {
        ++draws;
        return value;
    }
    int32_t value = 0;
    int draws = 0;
};

class RandomShowTest : public LauncherTest {
  protected:
    RandomShowTest() {
        launcher->context().showKind = 11;
        launcher->context().random = &constant;
        pool->context().random = &constant;
    }
    ConstantRandom constant;
};

TEST_F(RandomShowTest, ListWithoutShellsNeverHangs) {
    MakeEntry({0, 0, 0}, nullptr);
    launcher->Start(&entry, 0);
    for (int32_t now = 0; now < 5000; now += 50) Frame(now);
    EXPECT_EQ(Launches(), 0u);
    EXPECT_EQ(constant.draws, 0);
    EXPECT_TRUE(launcher->IsRunning());  // a random show never ends by itself
}

TEST_F(RandomShowTest, PicksOnlyAmongItemsWithAShell) {
    TestShell shell;
    MakeEntry({0, 0, 0, 0}, nullptr);
    items[2].pTama = &shell.dama;
    constant.value = 1;  // would be item 1 of all four; is the first (only) item with a shell
    launcher->Start(&entry, 0);
    Frame(300);
    EXPECT_EQ(Launches(), 0u);  // the first interval is 300
    Frame(301);
    ASSERT_EQ(Launches(), 1u);
    EXPECT_EQ(launcher->startTime(), 301);
}

TEST_F(RandomShowTest, RhythmFollowsTheState) {
    TestShell shell;
    MakeEntry({0, 0}, &shell.dama);
    launcher->Start(&entry, 0);

    constant.value = 5;  // d = 5: stay normal, 250 + 5
    Frame(301);
    EXPECT_EQ(launcher->randomState(), RandomState::Normal);
    EXPECT_EQ(launcher->randomInterval(), 255);
    EXPECT_EQ(launcher->runLength(), 1);
    Frame(301 + 255);  // not yet
    EXPECT_EQ(Launches(), 1u);

    constant.value = 9;  // d = 9: rapid fire next
    Frame(301 + 256);
    EXPECT_EQ(Launches(), 2u);
    EXPECT_EQ(launcher->randomState(), RandomState::RapidFire);
    EXPECT_EQ(launcher->runLength(), 0);

    // In rapid fire, d < 8 keeps the state for 24 launches, 30-59 hundredths apart.
    constant.value = 37;  // d = 7, interval 30 + 7
    int32_t now = 301 + 256 + 259 + 1;
    for (int i = 1; i <= 24; ++i) {
        Frame(now);
        ASSERT_EQ(launcher->randomState(), RandomState::RapidFire) << i;
        EXPECT_EQ(launcher->runLength(), i);
        EXPECT_EQ(launcher->randomInterval(), 37);
        now += 38;
    }
    Frame(now);
    EXPECT_EQ(launcher->randomState(), RandomState::Normal);
    EXPECT_EQ(Launches(), 2u + 25u);

    constant.value = 8;  // d = 8: pairs
    now += 250 + 8 + 1;
    Frame(now);
    EXPECT_EQ(launcher->randomState(), RandomState::Pairs);
    constant.value = 7;  // d = 7 ≥ 3 in pairs: back to normal, 100 + 7
    now += 250 + 8 + 1;
    Frame(now);
    EXPECT_EQ(launcher->randomState(), RandomState::Normal);
    EXPECT_EQ(launcher->randomInterval(), 107);
}

TEST_F(RandomShowTest, KeyLaunchShowWaitsForIdleFrames) {
    TestShell shell;
    MakeEntry({0}, &shell.dama);
    launcher->context().showKind = 12;
    launcher->Start(&entry, 0);
    Frame(1000, 450);
    EXPECT_EQ(Launches(), 0u);
    Frame(1000, 451);
    EXPECT_EQ(Launches(), 1u);
}
