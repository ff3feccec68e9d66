/*
 * Checks the software mixer sample by sample, without any audio device. Each test adds clips or a
 * stream as voices, sets and starts them, then pulls output with Render and compares it with
 * values worked out by hand. Voices begin stopped, and Render is what moves them forward, so play
 * time is counted in rendered frames and not by a clock.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/media/Mixer.hpp"

namespace sound = platform::sound;

namespace {

// Samples are interleaved, so a stereo clip needs left and right values in turn and an even count
// of them.
std::shared_ptr<const sound::Clip> MakeClip(int32_t channels, int32_t rate,
                                            std::vector<int16_t> samples) {
    auto clip = std::make_shared<sound::Clip>();
    clip->channels = channels;
    clip->rate = rate;
    clip->samples = std::move(samples);
    return clip;
}

std::shared_ptr<const sound::Clip> Constant(int32_t channels, int32_t rate, size_t frames,
                                            int16_t value) {
    return MakeClip(channels, rate,
                    std::vector<int16_t>(frames * static_cast<size_t>(channels), value));
}

// Frames rendered (one at a time) until the voice stops.
size_t PlayLength(sound::Mixer& mixer, sound::VoiceId voice) {
    // The voice must already be playing: with no pass through the loop, the final subtraction
    // would wrap to the largest size_t. The buffer holds one output frame, and the cap on the loop
    // ends the count for a voice that never stops.
    std::vector<int16_t> frame(static_cast<size_t>(mixer.format().channels));
    size_t frames = 0;
    while (mixer.IsPlaying(voice) && frames < 1000000) {
        mixer.Render(frame);
        ++frames;
    }
    return frames - 1;  // the last call found the end and rendered nothing for this voice
}

// Turns hundredths of a decibel into a linear factor: -2000 gives 0.1 and -600 gives about 0.501.
double Gain(int32_t db100) { return std::pow(10.0, db100 / 2000.0); }

}  // namespace

TEST(Mixer, TwoVoicesMixWithVolumeAndPan) {
    sound::Mixer mixer({44100, 2});
    const auto a = mixer.AddClip(MakeClip(1, 44100, {10000, -8000, 12000}));
    const auto b = mixer.AddClip(MakeClip(2, 44100, {3000, -5000, -3000, 5000, 0, 0}));
    ASSERT_TRUE(mixer.SetVolume(a, -600));
    ASSERT_TRUE(mixer.SetPan(a, -2000));  // right side 20 dB down
    ASSERT_TRUE(mixer.SetPan(b, 3000));   // left side 30 dB down
    mixer.Play(a, false);
    mixer.Play(b, false);
    std::vector<int16_t> out(6);
    mixer.Render(out);
    const double ga = Gain(-600);
    const double aSamples[] = {10000, -8000, 12000};
    const double bLeft[] = {3000, -3000, 0};
    const double bRight[] = {-5000, 5000, 0};
    // For frame 0 the left side is 10000 * 0.501 + 3000 * 0.0316, about 5106.7, and the right side
    // is 10000 * 0.501 * 0.1 - 5000, about -4498.8. The tolerance of 1 leaves room for rounding to
    // whole samples.
    for (int n = 0; n < 3; ++n) {
        EXPECT_NEAR(out[2 * n], aSamples[n] * ga + bLeft[n] * Gain(-3000), 1.0) << n;
        EXPECT_NEAR(out[2 * n + 1], aSamples[n] * ga * Gain(-2000) + bRight[n], 1.0) << n;
    }
}

// With the left side panned away, the average is (0 + 2000) / 2 = 1000. A mixer that ignored the
// pan would give 5000.
TEST(Mixer, MonoOutputAveragesTheTwoSides) {
    sound::Mixer mixer({22050, 1});
    const auto v = mixer.AddClip(MakeClip(2, 22050, {8000, 2000}));
    mixer.SetPan(v, 10000);  // left silent
    mixer.Play(v, false);
    std::vector<int16_t> out(1);
    mixer.Render(out);
    EXPECT_EQ(out[0], 1000);
}

TEST(Mixer, FullAttenuationIsSilentAndOutOfRangeIsRefused) {
    sound::Mixer mixer({44100, 2});
    const auto v = mixer.AddClip(Constant(1, 44100, 4, 20000));
    EXPECT_TRUE(mixer.SetVolume(v, -10000));
    EXPECT_FALSE(mixer.SetVolume(v, 1));
    EXPECT_FALSE(mixer.SetVolume(v, -10001));
    EXPECT_FALSE(mixer.SetPan(v, 10001));
    EXPECT_FALSE(mixer.SetFrequency(v, 99));
    EXPECT_FALSE(mixer.SetFrequency(v, 200001));
    // Refused settings leave the earlier value in place.
    EXPECT_EQ(mixer.Volume(v), -10000);
    mixer.Play(v, false);
    // The buffer starts filled with 123, so zeros afterwards show that Render overwrites its
    // output even when the voice is silent.
    std::vector<int16_t> out(8, 123);
    mixer.Render(out);
    EXPECT_EQ(out, std::vector<int16_t>(8, 0));
}

TEST(Mixer, DoubleFrequencyHalvesThePlayTime) {
    sound::Mixer mixer({22050, 1});
    const auto v = mixer.AddClip(Constant(1, 22050, 1000, 100));
    mixer.Play(v, false);
    EXPECT_EQ(PlayLength(mixer, v), 1000u);
    ASSERT_TRUE(mixer.SetFrequency(v, 44100));
    EXPECT_EQ(mixer.Frequency(v), 44100u);
    // No rewind is needed here, because a voice that ran to its end starts over on the next Play.
    // At 44100 Hz it takes two source frames per output frame, so 1000 frames last 500.
    mixer.Play(v, false);
    EXPECT_EQ(PlayLength(mixer, v), 500u);
    // A clip at half the output rate lasts twice as many output frames.
    const auto slow = mixer.AddClip(Constant(1, 11025, 1000, 100));
    mixer.Play(slow, false);
    EXPECT_EQ(PlayLength(mixer, slow), 2000u);
}

TEST(Mixer, ResamplingInterpolatesBetweenFrames) {
    sound::Mixer mixer({44100, 1});
    const auto v = mixer.AddClip(MakeClip(1, 22050, {0, 1000, 2000}));
    mixer.Play(v, false);
    std::vector<int16_t> out(5);
    mixer.Render(out);
    EXPECT_EQ(out, (std::vector<int16_t>{0, 500, 1000, 1500, 2000}));
}

TEST(Mixer, DuplicatePlaysAlongsideItsOriginal) {
    sound::Mixer mixer({44100, 1});
    const auto original = mixer.AddClip(Constant(1, 44100, 100, 1000));
    mixer.SetVolume(original, -2000);
    const auto copy = mixer.Duplicate(original);
    ASSERT_NE(copy, sound::kNoVoice);
    EXPECT_EQ(mixer.Volume(copy), -2000);  // takes the original's settings
    EXPECT_FALSE(mixer.IsPlaying(copy));
    // Settings are separate after duplication, so both voices must be brought back to full volume
    // for the sum to reach 1000 + 1000.
    mixer.SetVolume(original, 0);
    mixer.SetVolume(copy, 0);
    mixer.Play(original, false);
    mixer.Play(copy, false);
    std::vector<int16_t> out(10);
    mixer.Render(out);
    EXPECT_EQ(out, std::vector<int16_t>(10, 2000));
    // The copy keeps sounding after the original is gone: the data is shared.
    EXPECT_TRUE(mixer.Remove(original));
    mixer.Render(out);
    EXPECT_EQ(out, std::vector<int16_t>(10, 1000));
    // Mixer positions count frames: two renders of 10 frames each.
    EXPECT_EQ(mixer.Position(copy), 20u);
}

// Two voices at 30000 sum to 60000, which must stop at 32767; plain 16-bit wrapping would turn it
// into -5536. The negative round checks the lower limit in the same way.
TEST(Mixer, ClippingSaturates) {
    sound::Mixer mixer({44100, 2});
    for (int16_t value : {int16_t{30000}, int16_t{-30000}}) {
        const auto a = mixer.AddClip(Constant(1, 44100, 4, value));
        const auto b = mixer.AddClip(Constant(1, 44100, 4, value));
        mixer.Play(a, false);
        mixer.Play(b, false);
        std::vector<int16_t> out(8);
        mixer.Render(out);
        EXPECT_EQ(out, std::vector<int16_t>(8, value > 0 ? 32767 : -32768));
        // Both voices go before the next round, so that it mixes only its own pair.
        mixer.Remove(a);
        mixer.Remove(b);
    }
}

TEST(Mixer, EndStopAndLoopPositions) {
    sound::Mixer mixer({44100, 1});
    const auto v = mixer.AddClip(MakeClip(1, 44100, {1, 2, 3}));
    mixer.Play(v, true);
    std::vector<int16_t> out(7);
    mixer.Render(out);
    EXPECT_EQ(out, (std::vector<int16_t>{1, 2, 3, 1, 2, 3, 1}));
    EXPECT_TRUE(mixer.IsLooping(v));
    mixer.Stop(v);  // keeps its place
    // Seven frames over a loop of three end at 7 mod 3 = 1, so the later Play resumes with the
    // sample 2.
    EXPECT_EQ(mixer.Position(v), 1u);
    mixer.Render(out);
    EXPECT_EQ(out, std::vector<int16_t>(7, 0));
    mixer.Play(v, false);
    mixer.Render(out);
    EXPECT_EQ(out, (std::vector<int16_t>{2, 3, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(mixer.IsPlaying(v));
    EXPECT_EQ(mixer.Position(v), 0u);  // a finished sound plays from its start next time
}

namespace {

// A stereo stream whose samples are their own frame numbers, negated on the right, so a lost,
// repeated or swapped frame shows up as a wrong value. Frame counts must stay within int16_t for
// this to hold.
class CountingStream : public sound::PcmStream {
  public:
    explicit CountingStream(size_t frames, int32_t rate = 44100) : frames_(frames), rate_(rate) {}
    int32_t channels() const override { return 2; }
    int32_t rate() const override { return rate_; }
    // Hands out frames once and in order, since next_ never goes back. A count below the one asked
    // for marks the end, and later calls return 0.
    size_t Read(int16_t* out, size_t frames) override {
        size_t n = 0;
        for (; n < frames && next_ < frames_; ++n, ++next_) {
            out[2 * n] = static_cast<int16_t>(next_);
            out[2 * n + 1] = static_cast<int16_t>(-static_cast<int>(next_));
        }
        return n;
    }

  private:
    size_t frames_;
    int32_t rate_;
    size_t next_ = 0;
};

}  // namespace

TEST(Mixer, StreamsPlayFrontToBackAcrossReadWindows) {
    sound::Mixer mixer({44100, 2});
    const auto v = mixer.AddStream(std::make_unique<CountingStream>(10000));
    ASSERT_NE(v, sound::kNoVoice);
    // A stream voice cannot be duplicated; this stream has a single read position, which two
    // voices would advance for each other.
    EXPECT_EQ(mixer.Duplicate(v), sound::kNoVoice);
    mixer.Play(v, true);  // streams do not loop
    std::vector<int16_t> out(2 * 12000);
    mixer.Render(out);
    for (int n = 0; n < 10000; n += 997) {
        EXPECT_EQ(out[2 * n], n);
        EXPECT_EQ(out[2 * n + 1], -n);
    }
    EXPECT_EQ(out[2 * 9999], 9999);
    // Silence right after the last frame shows that the loop request was ignored.
    EXPECT_EQ(out[2 * 10000], 0);
    EXPECT_FALSE(mixer.IsPlaying(v));
}

TEST(Mixer, PrimaryFormats) {
    EXPECT_EQ(sound::PrimaryFormatForQuality(0), (sound::OutputFormat{22050, 1}));
    EXPECT_EQ(sound::PrimaryFormatForQuality(1), (sound::OutputFormat{44100, 1}));
    EXPECT_EQ(sound::PrimaryFormatForQuality(2), (sound::OutputFormat{44100, 2}));
}

TEST(Mixer, UpsampledStreamsReadThroughEveryWindow) {
    // Four output frames a source frame: interpolation looks ahead across window refills.
    sound::Mixer mixer({44100, 2});
    const auto v = mixer.AddStream(std::make_unique<CountingStream>(10000, 11025));
    mixer.Play(v, false);
    std::vector<int16_t> out(2 * 40010);
    mixer.Render(out);
    // Source frame k starts at output frame 4k, which is index 8k in stereo data. For k = 5 the
    // four left values 5, 5.25, 5.5 and 5.75 come out as 5, 5, 6 and 6. Frame 9999 is left out
    // because it has no next frame to blend towards.
    for (int k = 0; k < 9999; ++k) {  // k, k + 1/4, k + 1/2, k + 3/4, rounded
        ASSERT_EQ(out[8 * k], k) << k;
        ASSERT_EQ(out[8 * k + 2], k) << k;
        ASSERT_EQ(out[8 * k + 4], k + 1) << k;
        ASSERT_EQ(out[8 * k + 6], k + 1) << k;
    }
    EXPECT_EQ(out[8 * 9999], 9999);
    EXPECT_EQ(out[8 * 10000], 0);
    EXPECT_FALSE(mixer.IsPlaying(v));
}
