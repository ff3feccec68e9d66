// The sound manager's loading: the sound-set library by sound quality, the engine's clicks, the
// key sounds, libraries that are missing, and shutdown.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/sound/SoundManager.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"
#include "tests/engine_sound/SoundTestSupport.hpp"

namespace {

namespace fs = std::filesystem;
namespace bank = engine::sound_bank;
namespace dialog = platform::dialog;

// A program folder of our own for each test: LUMIVAR_PROGRAM_DIR points at it meanwhile.
class LoadingTest : public ::testing::Test {
  protected:
    // The old value of the variable is kept for TearDown before it is replaced. Clearing the
    // folder first removes files left by an interrupted run, which could otherwise make a missing
    // library appear present.
    void SetUp() override {
        if (const char* old = std::getenv("LUMIVAR_PROGRAM_DIR")) previous_ = old;
        folder_ = platform::fs::HomeFolder() / "program";
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        setenv("LUMIVAR_PROGRAM_DIR", folder_.c_str(), 1);
        dialog::ClearRecordedForTest();
    }
    void TearDown() override {
        setenv("LUMIVAR_PROGRAM_DIR", previous_.c_str(), 1);
        fs::remove_all(folder_);
    }

    // Writes `file` (a path below the program folder) holding a WAV image.
    void Write(const std::string& file, uint32_t rate) {
        const fs::path path = folder_ / file;
        // A library is a folder here, so tidebank1/FUE.wav needs tidebank1 to exist before the
        // file is written.
        fs::create_directories(path.parent_path());
        // ASSERT_TRUE returns from the function it stands in, which is why this helper has to
        // return void.
        ASSERT_TRUE(platform::fs::WriteFileAtomic(path, soundtest::Wav(rate)));
    }

    fs::path folder_;
    std::string previous_;
    engine::SoundBanks banks;
    // The manager works on the banks above, so they must be declared first: members are built in
    // order and destroyed in reverse.
    engine::SoundManager manager{banks};
};

TEST_F(LoadingTest, QualityChoosesTheSoundSet) {
    const char* names[] = {"FUE", "OVER", "LARGE", "DON", "PAN", "PARA", "FUKIAGE", "RAI"};
    for (const char* name : names) {
        // Each set gets its own rate, so the base frequency of a loaded bank tells which folder
        // its clip came from.
        Write(std::string("tidebank1/") + name + ".wav", 11025);
        Write(std::string("TideBank2/") + name + ".WAV", 32000);  // names match in any case
        Write(std::string("tidebank3/") + name + ".wav", 48000);
    }
    struct Case {
        int32_t quality;
        int32_t rate;
    };
    // Quality 7 lies past the last set and is expected to use the third one, at 48000.
    for (const Case c : {Case{0, 11025}, Case{1, 32000}, Case{2, 48000}, Case{7, 48000}}) {
        SCOPED_TRACE(c.quality);
        // New banks for each case: a bank that already holds a clip refuses another, so shared
        // banks would keep the 11025 clips throughout.
        engine::SoundBanks qualityBanks;
        engine::SoundManager m(qualityBanks);
        ASSERT_TRUE(m.InitDirectSound(c.quality));
        m.LoadSoundSet(c.quality);
        EXPECT_TRUE(m.soundSetLoaded());
        ASSERT_TRUE(m.soundSetLibrary().has_value());
        // The eight sounds do not fill a contiguous run: they take banks 0 to 6 and then 9.
        for (int32_t b : {0, 1, 2, 3, 4, 5, 6, 9}) {
            EXPECT_EQ(qualityBanks[b].copyCount(), 8) << b;
            EXPECT_EQ(qualityBanks[b].baseFrequency(), c.rate) << b;
        }
        // The engine's own clicks, one copy each; the key sounds wait for the key modes.
        EXPECT_EQ(qualityBanks[bank::kClick].copyCount(), 1);
        EXPECT_EQ(qualityBanks[bank::kClick5].copyCount(), 1);
        EXPECT_EQ(qualityBanks[bank::kPartyOk].copyCount(), 0);
    }
    EXPECT_TRUE(dialog::RecordedForTest().empty());
}

TEST_F(LoadingTest, MissingSoundSetReportsEachSoundOnce) {
    ASSERT_TRUE(manager.InitDirectSound(1));
    manager.LoadSoundSet(1);
    // The flag says that loading was carried out, not that a library was found; the empty library
    // on the next line shows the difference.
    EXPECT_TRUE(manager.soundSetLoaded());
    EXPECT_FALSE(manager.soundSetLibrary().has_value());
    const auto boxes = dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 8u);
    EXPECT_EQ(boxes[0].text, "WAVEリソース FUE がみつかりません");
    EXPECT_EQ(boxes[7].text, "WAVEリソース RAI がみつかりません");
    // The engine still runs: scheduled sounds count down and play nothing.
    const engine::Vec3i ahead{0, 0, 100};
    ASSERT_TRUE(manager.AddBurstSound(bank::kOver, ahead));
    // Twenty frames outlast the longest distance delay, 16 frames, and leave ticks that find
    // nothing pending, which IsQuiet needs.
    for (int i = 0; i < 20; ++i) manager.Tick();
    EXPECT_TRUE(manager.IsQuiet());
    // A bank without copies has nothing to play, so the due sound is not counted as a play.
    EXPECT_EQ(banks[bank::kOver].playCount(), 0u);
}

TEST_F(LoadingTest, KeySoundsComeFromTheirLibrary) {
    // PATRY_CANCEL has to be spelled this way, because it must match the name the bank looks up.
    // With another spelling that bank would stay empty and a message would be recorded.
    for (const char* name : {"PARTY_PUT", "PARTY_ERROR", "PATRY_CANCEL", "PARTY_MOVE", "PARTY_OK"})
        Write(std::string("Chimebox/") + name + ".wav", 22050);
    ASSERT_TRUE(manager.InitDirectSound(1));
    manager.LoadKeySounds();
    EXPECT_TRUE(manager.keySoundLibrary().has_value());
    for (int32_t b = bank::kPartyPut; b <= bank::kPartyOk; ++b)
        EXPECT_EQ(banks[b].copyCount(), 2) << b;
    manager.PlayPartyOk();
    EXPECT_EQ(banks[bank::kPartyOk].playCount(), 1u);
    EXPECT_TRUE(dialog::RecordedForTest().empty());
}

TEST_F(LoadingTest, ShutdownLetsEverythingGo) {
    // One file is enough here; the other seven sounds go missing and are reported, which this test
    // does not check.
    Write("tidebank3/PAN.wav", 44100);
    ASSERT_TRUE(manager.InitDirectSound(2));
    manager.LoadSoundSet(2);
    ASSERT_EQ(banks[bank::kPan].copyCount(), 8);
    manager.Shutdown();
    EXPECT_FALSE(manager.soundSetLibrary().has_value());
    EXPECT_FALSE(banks.hasDirectSound());
    EXPECT_EQ(banks[bank::kPan].copyCount(), 0);
    // The click does not come from the sound-set library, yet its bank is emptied too, since
    // shutdown releases the device for all banks.
    EXPECT_EQ(banks[bank::kClick].copyCount(), 0);
    manager.PlayClick();  // silently nothing
    EXPECT_EQ(banks[bank::kClick].playCount(), 0u);
}

}  // namespace
