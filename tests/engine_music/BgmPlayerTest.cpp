/*
 * Drives the background music player over a small test disc on a virtual clock and checks both the
 * player's own state and what the audio device reports. A track starts in one of two ways: Play
 * starts it at once, while the queue calls only mark a start that a later Tick carries out. The
 * last way used sets the mode, and CheckReplay uses that mode to decide what to repeat once the
 * music has run out. The tests also cover disc kinds, track stepping, titles and the message shown
 * for a track that cannot be played.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "TestDisc.hpp"
#include "engine/clock/EngineClock.hpp"
#include "engine/music/BgmPlayer.hpp"
#include "engine/music/CdAudio.hpp"
#include "engine/settings/EngineSettings.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/media/CdAudio.hpp"

namespace cd = platform::cdaudio;
namespace clk = platform::clock;
using engine::BgmMode;
using engine::BgmPlayer;

namespace {

// A player over the test disc with "bBGM" on and its device open; the engine clock starts at 0.
class BgmPlayerTest : public musictest::DiscTest {
  protected:
    // The base class prepares the disc first; only then is the device opened on it.
    void SetUp() override {
        DiscTest::SetUp();
        settings_.SetInt("bBGM", 1);
        player_.OpenDevice(platform::input::Hwnd{3});
    }

    // Asks the audio device and not the player, so a test sees whether music really runs even if
    // the player's own state says otherwise.
    [[nodiscard]] bool Playing() {
        return static_cast<cd::Mode>(audio_.Status(engine::CdStatusItem::Mode)) ==
               cd::Mode::Playing;
    }
    // The device reports its position as one packed value, from which only the track is taken. The
    // tests read it once a track has been started.
    [[nodiscard]] uint32_t PlayingTrack() {
        return cd::UnpackTmsf(audio_.Status(engine::CdStatusItem::Position)).track;
    }

    // The player works on the three objects declared before it and sees later changes to them,
    // such as a new "bBGM" value. Members are built in this order and destroyed in reverse, so
    // player_ has to stay last.
    settings::EngineSettings settings_;
    engine::EngineClock clock_{0};
    engine::CdAudio audio_;
    BgmPlayer player_{audio_, settings_, clock_};
};

TEST_F(BgmPlayerTest, StartsWithTheLoadTimeValues) {
    // Uses a device of its own that was never opened, because the fixture's player has already
    // opened one.
    engine::CdAudio unopened;
    const BgmPlayer fresh(unopened, settings_, clock_);
    EXPECT_EQ(fresh.CurrentTrack(), 2);
    EXPECT_EQ(fresh.SelectedTrack(), 2);
    EXPECT_EQ(fresh.BackgroundTrack(), 15);
    EXPECT_EQ(fresh.TrackLength(), 0);
    EXPECT_EQ(fresh.Mode(), BgmMode::ReplayCurrent);
    EXPECT_EQ(fresh.DiscKind(), engine::kDiscNone);
    EXPECT_FALSE(fresh.HasPendingStart());
    EXPECT_FALSE(fresh.HasPendingRestart());
    EXPECT_EQ(fresh.StartTime(), 0u);
    EXPECT_FALSE(fresh.IsStartDelayed());
}

TEST_F(BgmPlayerTest, PlayStartsATrackNowAndZeroStops) {
    clk::Advance(500);
    // Queued on purpose before Play: queuing sets the mode to ReplaySelected, and Play must put it
    // back to ReplayCurrent.
    player_.QueueSelectedTrack();
    player_.Play(3);
    EXPECT_EQ(player_.Mode(), BgmMode::ReplayCurrent);
    EXPECT_EQ(player_.CurrentTrack(), 3);
    EXPECT_EQ(player_.TrackLength(), 2);
    EXPECT_EQ(player_.StartTime(), 500u);
    EXPECT_TRUE(Playing());
    EXPECT_EQ(PlayingTrack(), 3u);

    // Track 0 stops the music and sets the length to 0 but does not become the current track,
    // which stays 3.
    player_.Play(0);
    EXPECT_FALSE(Playing());
    EXPECT_EQ(player_.TrackLength(), 0);
    EXPECT_EQ(player_.CurrentTrack(), 3);
    EXPECT_FALSE(player_.HasPendingStart());

    // A track without a file, or past the disc's last, is silence of length 0.
    player_.Play(4);
    EXPECT_FALSE(Playing());
    EXPECT_EQ(player_.TrackLength(), 0);
    player_.Play(40);
    EXPECT_FALSE(Playing());
    EXPECT_EQ(player_.TrackLength(), 0);
}

TEST_F(BgmPlayerTest, WithoutTheDeviceEveryPlayIsSilent) {
    player_.CloseDevice();
    player_.Play(2);
    EXPECT_EQ(player_.TrackLength(), 0);
    player_.SelectTrack(3);
    player_.QueueSelectedTrack();
    // The tick uses up the queued start even though nothing can play, so it is not tried again on
    // every later frame.
    player_.Tick();
    EXPECT_EQ(player_.TrackLength(), 0);
    EXPECT_FALSE(player_.HasPendingStart());
    EXPECT_EQ(player_.TrackCount(), 0);
}

TEST_F(BgmPlayerTest, AQueuedTrackStartsOnTheTickAfterItsDelay) {
    player_.SelectTrack(3);
    // The delay counts ticks and not milliseconds: thirty ticks pass in silence and the 31st
    // starts the track, at 31 × 33 = 1023 ms.
    player_.SetStartDelay(30);
    EXPECT_TRUE(player_.IsStartDelayed());
    player_.QueueSelectedTrack();
    EXPECT_EQ(player_.Mode(), BgmMode::ReplaySelected);
    for (int frame = 1; frame <= 30; ++frame) {
        clk::Advance(33);
        player_.Tick();
        ASSERT_FALSE(Playing()) << "frame " << frame;
    }
    EXPECT_TRUE(player_.HasPendingStart());
    clk::Advance(33);
    player_.Tick();  // the 31st
    EXPECT_TRUE(Playing());
    EXPECT_EQ(PlayingTrack(), 3u);
    EXPECT_EQ(player_.TrackLength(), 2);
    EXPECT_EQ(player_.StartTime(), 31u * 33u);
    EXPECT_FALSE(player_.HasPendingStart());
    EXPECT_FALSE(player_.IsStartDelayed());
    EXPECT_EQ(player_.CurrentTrack(), 2);  // the selected track plays; the current one stays

    // Without a delay the next tick starts it.
    player_.SelectTrack(15);
    player_.QueueSelectedTrack();
    player_.Tick();
    EXPECT_EQ(PlayingTrack(), 15u);
    EXPECT_EQ(player_.TrackLength(), 4);
}

TEST_F(BgmPlayerTest, QueuedTrackZeroPlaysNothing) {
    // Play and Stop leave the 3 s length of track 2 behind, so the 0 below can only come from the
    // queued track 0.
    player_.Play(2);
    player_.Stop();
    player_.SelectTrack(0);
    player_.QueueSelectedTrack();
    clk::Advance(100);
    player_.Tick();
    EXPECT_FALSE(Playing());
    EXPECT_EQ(player_.TrackLength(), 0);
    EXPECT_FALSE(player_.HasPendingStart());
}

TEST_F(BgmPlayerTest, StopEndsQueuedStartsAndTheMusic) {
    player_.Play(2);
    // Sets up a delay and both kinds of queued start, so that one Stop has to clear all three. The
    // Tick at the end shows that none of them comes back.
    player_.SetStartDelay(5);
    player_.QueueSelectedTrack();
    player_.QueueBackgroundTrack();
    player_.Stop();
    EXPECT_FALSE(Playing());
    EXPECT_FALSE(player_.HasPendingStart());
    EXPECT_FALSE(player_.HasPendingRestart());
    EXPECT_EQ(player_.StartDelay(), -1);
    player_.Tick();
    EXPECT_FALSE(Playing());
}

TEST_F(BgmPlayerTest, APlayThatRanOutComesToRestOnTheTick) {
    player_.Play(3);
    // Track 3 lasts 2 s, so the clock now stands exactly at its end.
    clk::Advance(2000);
    player_.Tick();
    EXPECT_FALSE(Playing());
    EXPECT_EQ(player_.TrackLength(), 2);  // kept for the show-end rule
}

// Each row: disc kind flag, background, the background track.
struct BackgroundCase {
    int32_t gameDisc;
    int32_t background;
    int32_t track;
};

TEST_F(BgmPlayerTest, BackgroundTracksExistOnlyOnTheDataDisc) {
    // On the data disc the rows fit background + 9: 6 gives 15 and 9 gives 18. Backgrounds 5 and
    // 10 lie outside and give 0, as does any row with the flag at 0.
    const BackgroundCase cases[] = {{1, 5, 0},  {1, 6, 15}, {1, 9, 18},
                                    {1, 10, 0}, {0, 6, 0},  {0, 9, 0}};
    for (const BackgroundCase& c : cases) {
        player_.SetDiscKind(c.gameDisc);
        player_.SetBackgroundTrack(c.background);
        EXPECT_EQ(player_.BackgroundTrack(), c.track) << c.gameDisc << " " << c.background;
    }
}

TEST_F(BgmPlayerTest, TheBackgroundTrackRestartsOnTheNextTick) {
    player_.SetDiscKind(1);
    player_.SetBackgroundTrack(6);
    player_.SetStartDelay(10);  // a delay holds only the selected track
    player_.QueueBackgroundTrack();
    EXPECT_EQ(player_.Mode(), BgmMode::ReplayBackground);
    EXPECT_TRUE(player_.HasPendingRestart());
    clk::Advance(40);
    player_.Tick();
    EXPECT_TRUE(Playing());
    EXPECT_EQ(PlayingTrack(), 15u);
    EXPECT_EQ(player_.TrackLength(), 4);
    EXPECT_EQ(player_.StartTime(), 40u);

    player_.SetBackgroundTrack(5);  // none: queuing it stops the music
    player_.QueueBackgroundTrack();
    EXPECT_FALSE(player_.HasPendingRestart());
    EXPECT_FALSE(Playing());
    // The mode changes even when the background has no track.
    EXPECT_EQ(player_.Mode(), BgmMode::ReplayBackground);
}

// Each row: the mode to set up, "bBGM", and what the replay must leave.
struct ReplayCase {
    BgmMode mode;
    int32_t bgm;
};

TEST_F(BgmPlayerTest, CheckReplayWaitsForTheTrackLengthAndFiveSeconds) {
    const ReplayCase cases[] = {{BgmMode::ReplayCurrent, 1},    {BgmMode::ReplaySelected, 1},
                                {BgmMode::ReplayBackground, 1}, {BgmMode::ReplayCurrent, 0},
                                {BgmMode::ReplaySelected, 0},   {BgmMode::ReplayBackground, 0}};
    for (const ReplayCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.bgm);
        // Puts the clock back for every row, so the due times do not depend on the rows before.
        clk::SetVirtualTime(1000);
        settings_.SetInt("bBGM", c.bgm);
        player_.SetDiscKind(1);
        player_.SetBackgroundTrack(6);
        player_.SelectTrack(15);
        // Play gives the 3 s length of track 2; for the other two modes the queued start then
        // replaces it on the Tick. This happens with "bBGM" at 0 too, since here the setting holds
        // back only the replay.
        player_.Play(2);
        if (c.mode == BgmMode::ReplaySelected) player_.QueueSelectedTrack();
        if (c.mode == BgmMode::ReplayBackground) player_.QueueBackgroundTrack();
        player_.Tick();
        // Stop silences the device and drops queued starts but keeps mode and length, so whatever
        // plays or is pending later was caused by CheckReplay.
        player_.Stop();
        ASSERT_EQ(player_.Mode(), c.mode);
        // Track 2 lasts 3 s, track 15 (selected and background) 4 s.
        const uint32_t length = c.mode == BgmMode::ReplayCurrent ? 3 : 4;
        ASSERT_EQ(player_.TrackLength(), static_cast<int32_t>(length));

        uint32_t reference = 1000;
        // For track 2 this is 1000 + (3 + 5) × 1000 = 9000 ms. The wait must be exceeded, so 9000
        // does nothing and 9001 replays.
        const uint32_t due = 1000 + (length + 5) * 1000;
        clk::SetVirtualTime(due);  // exactly the length + 5 s: not yet
        player_.CheckReplay(reference);
        EXPECT_EQ(reference, 1000u);
        EXPECT_FALSE(Playing());

        clk::SetVirtualTime(due + 1);
        player_.CheckReplay(reference);
        // The caller's reference time moves up to now even with music off, so the next wait is
        // counted from here.
        EXPECT_EQ(reference, due + 1);
        const bool on = c.bgm != 0;
        // Only the current track restarts inside the call; the other two modes just queue their
        // start for the next Tick.
        EXPECT_EQ(Playing(), on && c.mode == BgmMode::ReplayCurrent);
        EXPECT_EQ(player_.HasPendingStart(), on && c.mode == BgmMode::ReplaySelected);
        EXPECT_EQ(player_.HasPendingRestart(), on && c.mode == BgmMode::ReplayBackground);
        if (on && c.mode == BgmMode::ReplayCurrent) {
            EXPECT_EQ(PlayingTrack(), 2u);
            EXPECT_EQ(player_.StartTime(), due + 1);
        }
        // Clears what this row started or queued before the next one begins.
        player_.Stop();
    }
}

// Each row: disc kind flag, from, next, previous.
struct StepCase {
    int32_t gameDisc;
    int32_t from;
    int32_t next;
    int32_t previous;
};

TEST_F(BgmPlayerTest, NextAndPreviousFollowTheDiscsNumbering) {
    // Track 0 stands for no music. The data disc skips track 1, so Next goes from 0 to 2 and
    // Previous from 2 to 0, and Next stops at 20. A selection already beyond that, such as 23,
    // stays put on Next. On the other disc the steps run through 1 and stop at the disc's last
    // track, 15.
    const StepCase cases[] = {
        {1, 0, 2, 0},    {1, 1, 2, 0},    {1, 2, 3, 0}, {1, 19, 20, 18},
        {1, 20, 20, 19}, {1, 23, 23, 22}, {0, 0, 1, 0}, {0, 1, 2, 0},
        {0, 14, 15, 13}, {0, 15, 15, 14},  // a 15-track disc
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.gameDisc) + " from " + std::to_string(c.from));
        player_.SetDiscKind(c.gameDisc);
        player_.SelectTrack(c.from);
        player_.NextTrack();
        EXPECT_EQ(player_.SelectedTrack(), c.next);
        EXPECT_EQ(player_.TrackLabel(), "   トラック" + std::to_string(c.next));
        player_.SelectTrack(c.from);
        player_.PreviousTrack();
        EXPECT_EQ(player_.SelectedTrack(), c.previous);
    }
}

// Each row: disc kind flag, selected track, the title shown.
struct TitleCase {
    int32_t gameDisc;
    int32_t track;
    std::string title;
};

TEST_F(BgmPlayerTest, TitlesFollowTheDiscKind) {
    // The titled tracks below are on the disc (a missing track has no title: see below).
    player_.CloseDevice();
    for (const char* name : {"Track12.wav", "Track13.wav", "Track23.wav"})
        musictest::WriteTrack(disc_ / name, 1.0);
    // Opened again after the files are written, so that the player finds the new tracks.
    player_.OpenDevice(platform::input::Hwnd{3});
    // The leading spaces are part of the titles and are compared too.
    const TitleCase cases[] = {
        {1, 2, "     Beams"},     {1, 13, "ルミナシオン"}, {1, 23, "  竜宮城の一夜"},
        {1, 1, "     なし"},      {1, 24, "     なし"},    {1, 0, "     なし"},
        {0, 12, "   トラック12"}, {0, 0, "     なし"},
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.gameDisc) + " track " + std::to_string(c.track));
        player_.SetDiscKind(c.gameDisc);
        player_.SelectTrack(c.track);
        EXPECT_EQ(player_.TrackTitle(), c.title);
    }
}

// Each row: the data disc's key file, the track played, the song named (empty: no box).
struct UnplayableCase {
    bool dataDisc;
    int32_t track;
    std::string song;
};

TEST_F(BgmPlayerTest, ATrackThatDoesNotPlayIsNamedOnceAndNotTitled) {
    player_.CloseDevice();  // each player below reads the disc afresh
    // The file exists but holds plain text, which separates a track that fails to decode from one
    // that is missing.
    std::ofstream(disc_ / "Track07.ogg") << "not a vorbis stream";
    const UnplayableCase cases[] = {
        {true, 4, engine::TitledTrack(engine::kDiscGameData, 4)},  // no file
        {true, 7, engine::TitledTrack(engine::kDiscGameData, 7)},  // cannot be decoded
        {true, 24, ""},           // no song of the disc: silence as before
        {true, 2, ""},            // plays
        {false, 4, "トラック4"},  // another audio disc: a track below its last
        {false, 20, ""},          // past its last
    };
    for (const UnplayableCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.dataDisc) + " track " + std::to_string(c.track));
        // The disc folder is shared by all rows, so each row puts it into the state it needs: the
        // key file present for a data disc, the "sys" folder gone for any other. The kind asserted
        // below comes from DetectDisc.
        if (c.dataDisc) AddDataDiscFile();
        if (!c.dataDisc) std::filesystem::remove_all(disc_ / "sys");
        engine::CdAudio audio;
        BgmPlayer player(audio, settings_, clock_);
        player.OpenDevice(platform::input::Hwnd{3});
        (void)player.DetectDisc();
        ASSERT_EQ(player.DiscKind(), c.dataDisc ? engine::kDiscGameData : engine::kDiscOtherAudio);
        // Cleared after detection, so only boxes raised by the plays below are counted.
        platform::dialog::ClearRecordedForTest();

        // The panel names no song for a track that does not play.
        player.SelectTrack(c.track);
        const bool plays = c.track == 2;
        EXPECT_EQ(player.TrackTitle(),
                  plays ? engine::TitledTrack(engine::kDiscGameData, 2) : engine::kNoTrackTitle);

        // Queued, replayed and played again: one box at most, naming the song and its file.
        player.QueueSelectedTrack();
        player.Tick();
        uint32_t reference = 0;
        // Ten seconds exceed the longest wait among these rows, 3 + 5 s for track 2, so
        // CheckReplay does try the track again.
        clk::Advance(10000);
        player.CheckReplay(reference);
        player.Tick();
        player.Play(c.track);
        player.Tick();
        const auto boxes = platform::dialog::RecordedForTest();
        if (c.song.empty()) {
            EXPECT_TRUE(boxes.empty());
            // Rows without a box end here and skip the check with the device closed.
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "エラー");
        // Titles carry leading spaces, but the box quotes the song without them.
        const std::string song = c.song.substr(c.song.find_first_not_of(' '));
        EXPECT_NE(boxes[0].text.find("「" + song + "」"), std::string::npos) << boxes[0].text;
        // Rows that expect a box use track 4 or 7 only. A missing track is named with its .ogg
        // file as well, and the full path stands on a line of its own.
        const std::string file = c.track == 7 ? "Track07.ogg" : "Track04.ogg";
        EXPECT_NE(boxes[0].text.find("\n" + (disc_ / file).string() + "\n"), std::string::npos)
            << boxes[0].text;

        // Without the device (music off) nothing is named and the title is the disc's.
        player.CloseDevice();
        platform::dialog::ClearRecordedForTest();
        // The selected track stays as it was; this only tries another one that must stay silent
        // without a message.
        player.Play(6);
        EXPECT_TRUE(platform::dialog::RecordedForTest().empty());
        EXPECT_NE(player.TrackTitle(), engine::kNoTrackTitle);
    }
}

// Needs no disc or player, as the title follows from the disc kind and number alone. Numbers 0 and
// 31, on either side of the titled tracks, give the title for none.
TEST(TrackTitles, TheMusicDiscHasItsOwnTable) {
    EXPECT_EQ(engine::TitledTrack(engine::kDiscGameMusic, 1), "       桜");
    EXPECT_EQ(engine::TitledTrack(engine::kDiscGameMusic, 2), "    桃タンゴ");
    EXPECT_EQ(engine::TitledTrack(engine::kDiscGameMusic, 28), " Halebopper '97");
    EXPECT_EQ(engine::TitledTrack(engine::kDiscGameMusic, 30), "      幻影");
    EXPECT_EQ(engine::TitledTrack(engine::kDiscGameMusic, 31), "     なし");
    EXPECT_EQ(engine::TitledTrack(engine::kDiscGameMusic, 0), "     なし");
    EXPECT_EQ(engine::TitledTrack(engine::kDiscGameData, 22), "   古城の彩り");
}

}  // namespace
