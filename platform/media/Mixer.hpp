// The mixing core: voices over shared PCM clips or front-to-back streams, each with its own
// volume, pan and frequency, rendered into 16-bit output with saturation. Pure computation with
// no device and no locking: the sound device calls Render from its audio thread under its lock,
// and tests call it directly.
//
// Volume and pan are in hundredths of a decibel as DirectSound had them: volume -10000 (silent)
// to 0 (full), gain = 10^(volume / 2000); pan -10000 (left only) to 10000 (right only), a positive
// pan attenuating the left side by pan/100 dB and a negative one the right side. At -10000 a side
// is silent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "platform/media/Wave.hpp"

namespace platform::sound {

struct OutputFormat {
    int32_t rate = 44100;
    int32_t channels = 2;
    friend bool operator==(const OutputFormat&, const OutputFormat&) = default;
};

// The primary format for a sound quality: 0 -> 22050 Hz mono, 1 -> 44100 Hz mono, any other
// value -> 44100 Hz stereo; always 16-bit.
[[nodiscard]] OutputFormat PrimaryFormatForQuality(int32_t quality);

// PCM read front to back (a music track): interleaved 16-bit frames at its own rate.
class PcmStream {
  public:
    virtual ~PcmStream() = default;
    [[nodiscard]] virtual int32_t channels() const = 0;
    [[nodiscard]] virtual int32_t rate() const = 0;
    // Fills up to `frames` frames; fewer only at the end of the stream.
    virtual size_t Read(int16_t* out, size_t frames) = 0;
};

using VoiceId = uint32_t;
constexpr VoiceId kNoVoice = 0;

constexpr int32_t kVolumeMin = -10000;
constexpr int32_t kVolumeMax = 0;
constexpr int32_t kPanLeft = -10000;
constexpr int32_t kPanRight = 10000;
constexpr uint32_t kFrequencyMin = 100;
constexpr uint32_t kFrequencyMax = 200000;

// Linear gain of a volume or pan attenuation in hundredths of a decibel (0 at -10000 and below).
[[nodiscard]] double GainOf(int32_t hundredthsDb);

class Mixer {
  public:
    explicit Mixer(OutputFormat format);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    [[nodiscard]] const OutputFormat& format() const { return format_; }

    // New voices are stopped at position 0, full volume, centred, original frequency.
    VoiceId AddClip(std::shared_ptr<const Clip> clip);
    VoiceId AddStream(std::unique_ptr<PcmStream> stream);
    // A new voice on the same clip, with the original's volume, pan and frequency; stopped at 0.
    // kNoVoice for an unknown voice or a stream.
    VoiceId Duplicate(VoiceId original);
    bool Remove(VoiceId voice);

    // Refused (false, nothing changes) for an unknown voice or a value out of range.
    bool SetVolume(VoiceId voice, int32_t volume);
    bool SetPan(VoiceId voice, int32_t pan);
    // Frames per second to read the source at; 0 is the source's own rate.
    bool SetFrequency(VoiceId voice, uint32_t hz);
    [[nodiscard]] int32_t Volume(VoiceId voice) const;
    [[nodiscard]] int32_t Pan(VoiceId voice) const;
    // The frequency in effect (the source's own rate when set to 0); 0 for an unknown voice.
    [[nodiscard]] uint32_t Frequency(VoiceId voice) const;

    // Starts (or keeps) playing from the current position. A clip that reaches its end stops and
    // returns to position 0 unless looping; a stream stops at its end.
    bool Play(VoiceId voice, bool loop);
    // Stops where it is; the position is kept.
    bool Stop(VoiceId voice);
    [[nodiscard]] bool IsPlaying(VoiceId voice) const;
    [[nodiscard]] bool IsLooping(VoiceId voice) const;
    // Position in source frames. Streams cannot be moved.
    bool SetPosition(VoiceId voice, size_t frame);
    [[nodiscard]] size_t Position(VoiceId voice) const;

    // Writes `out.size() / channels` frames: the sum of every playing voice, saturated.
    void Render(std::span<int16_t> out);

  private:
    struct Voice;
    Voice* Find(VoiceId id);
    [[nodiscard]] const Voice* Find(VoiceId id) const;
    VoiceId Insert(std::unique_ptr<Voice> voice);
    void Mix(Voice& voice, size_t frames);

    OutputFormat format_;
    std::map<VoiceId, std::unique_ptr<Voice>> voices_;
    VoiceId nextId_ = 1;
    std::vector<float> accumulator_;
};

}  // namespace platform::sound
