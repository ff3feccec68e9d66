// The process's sound device: one SDL audio device in a 16-bit primary format, mixed by our own
// Mixer, with buffers that stand where DirectSound's static secondary buffers stood (shared data,
// duplicates, volume, pan, frequency, play/stop/status/position).
//
// Without an audio device, or on SDL's "dummy" driver (headless runs and tests), the device is
// silent: every call succeeds, nothing plays and no buffer ever reports playing.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/media/Mixer.hpp"
#include "platform/media/Wave.hpp"

namespace platform::sound {

class Buffer;

class Device : public std::enable_shared_from_this<Device> {
  public:
    // The device that is open in this process, or a new one in `format` when none is. Its format
    // is that of whoever opened it first; it closes when the last holder lets go.
    [[nodiscard]] static std::shared_ptr<Device> Acquire(OutputFormat format);
    // The open device, or nullptr.
    [[nodiscard]] static std::shared_ptr<Device> Current();

    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    [[nodiscard]] OutputFormat format() const { return format_; }
    // True when sound really reaches an output.
    [[nodiscard]] bool audible() const { return audioDevice_ != 0; }

    // A stopped buffer over the WAV image's samples; a malformed image gives error().
    [[nodiscard]] Buffer CreateBuffer(std::span<const uint8_t> wavImage);
    [[nodiscard]] Buffer CreateBuffer(std::shared_ptr<const Clip> clip);
    // A stopped voice reading the stream front to back.
    [[nodiscard]] Buffer CreateStream(std::unique_ptr<PcmStream> stream);

    // Made only through Acquire.
    class Key {
        Key() = default;
        friend class Device;
    };
    Device(Key, OutputFormat format);

  private:
    friend class Buffer;
    // Runs `f(mixer)` with the audio thread held off.
    template <typename F>
    auto WithMixer(F&& f);
    static void AudioCallback(void* user, uint8_t* stream, int length);

    OutputFormat format_;
    Mixer mixer_;
    struct Subsystem;
    std::unique_ptr<Subsystem> subsystem_;
    uint32_t audioDevice_ = 0;  // SDL_AudioDeviceID; 0 = silent
};

// One voice of the device; movable, released when destroyed. A default or failed Buffer is
// empty: every call on it does nothing and reports failure.
class Buffer {
  public:
    Buffer() = default;
    ~Buffer();
    Buffer(Buffer&& other) noexcept;
    Buffer& operator=(Buffer&& other) noexcept;
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    [[nodiscard]] bool valid() const { return voice_ != kNoVoice; }
    // Why CreateBuffer failed (WaveError::None for a valid buffer or a failure of another kind).
    [[nodiscard]] WaveError error() const { return error_; }

    // Shares the sound data and takes the volume, pan and frequency; stopped at position 0.
    [[nodiscard]] Buffer Duplicate() const;

    bool SetVolume(int32_t volume);  // -10000..0, hundredths of a decibel
    bool SetPan(int32_t pan);        // -10000..10000
    bool SetFrequency(uint32_t hz);  // 100..200000, or 0 for the sound's own rate
    [[nodiscard]] int32_t Volume() const;
    [[nodiscard]] int32_t Pan() const;
    [[nodiscard]] uint32_t Frequency() const;

    bool Play(bool loop = false);
    bool Stop();
    [[nodiscard]] bool IsPlaying() const;
    // Play position in bytes of the sound's own format (as the WAV data counts them).
    [[nodiscard]] uint32_t Position() const;
    bool SetPosition(uint32_t bytes);
    // Size of the sound data in bytes of its own format.
    [[nodiscard]] uint32_t SizeBytes() const { return sizeBytes_; }

  private:
    friend class Device;
    Buffer(std::shared_ptr<Device> device, VoiceId voice, uint32_t blockAlign, uint32_t sizeBytes);
    void Release();

    std::shared_ptr<Device> device_;
    VoiceId voice_ = kNoVoice;
    uint32_t blockAlign_ = 1;
    uint32_t sizeBytes_ = 0;
    WaveError error_ = WaveError::None;
};

// Plays a WAV image and returns when it has finished (the interface sounds). Under the virtual
// clock, or on a silent device, it returns at once. False when the image is refused.
bool PlaySoundFromMemory(std::span<const uint8_t> wavImage);

}  // namespace platform::sound
