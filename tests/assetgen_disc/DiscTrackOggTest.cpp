// The fingerprint by which the generator keeps a track it already made: found only in a file of
// the same music, and no hindrance to the game's reader.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/core/Fs.hpp"
#include "platform/media/CdAudio.hpp"
#include "tools/assetgen/DiscTrackOgg.hpp"

namespace cd = platform::cdaudio;
namespace disc = assetgen::disc;

namespace {

constexpr int kRate = 22050;

std::vector<float> Tone(int samples) {
    std::vector<float> s(static_cast<size_t>(samples));
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * static_cast<float>(std::sin(0.05 * i));
    return s;
}

}  // namespace

TEST(DiscTrackOgg, AFileHoldsTheFingerprintOfItsOwnMusicOnly) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "assetgen_disc_ogg_test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);

    const std::vector<float> music = Tone(2 * kRate);
    const std::vector<uint8_t> recipe = {1, 2, 3, 4};
    std::vector<uint8_t> changed = recipe;
    changed[2] ^= 1;
    const std::string fingerprint = disc::Fingerprint(recipe, kRate);
    EXPECT_EQ(fingerprint, disc::Fingerprint(recipe, kRate));
    EXPECT_NE(fingerprint, disc::Fingerprint(changed, kRate));
    EXPECT_NE(fingerprint, disc::Fingerprint(recipe, kRate * 2));

    const std::filesystem::path track = folder / "Track02.ogg";
    EXPECT_FALSE(disc::HoldsFingerprint(track, fingerprint));  // no file yet
    const std::vector<uint8_t> ogg = disc::EncodeOgg(music, kRate, 2, fingerprint);
    ASSERT_FALSE(ogg.empty());
    ASSERT_TRUE(platform::fs::WriteFileAtomic(track, ogg));
    EXPECT_TRUE(disc::HoldsFingerprint(track, fingerprint));
    EXPECT_FALSE(disc::HoldsFingerprint(track, disc::Fingerprint(changed, kRate)));

    // The marker's text in a file that is not Ogg does not count.
    const std::filesystem::path other = folder / "Track03.ogg";
    std::ofstream(other) << "LUMIVAR_MUSIC=" << fingerprint;
    EXPECT_FALSE(disc::HoldsFingerprint(other, fingerprint));
    std::filesystem::remove(other);

    // The game's CD audio device reads the marked track at its full length.
    cd::SetDiscFolder(folder);
    cd::CdAudioDevice device;
    ASSERT_TRUE(device.Open());
    EXPECT_EQ(device.TrackLengthFrames(2), 2 * cd::kFramesPerSecond);
    device.Close();
    cd::SetDiscFolder(std::nullopt);
    std::filesystem::remove_all(folder);
}
