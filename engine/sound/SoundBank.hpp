// One engine sound: a clip in up to 8 buffer copies so that it can overlap itself, played in turn
// with the bank's pan, volume and frequency. A bank without copies is silent.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/media/Sound.hpp"

namespace engine {

class DirectSound;
class WaveResourceModule;

class SoundBank {
  public:
    static constexpr int32_t kMaxCopies = 8;

    SoundBank() = default;
    // Stops and releases every copy.
    ~SoundBank() { Release(); }
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // The device the bank loads and plays on; set once by the owner of the banks.
    void Attach(const DirectSound* directSound) { directSound_ = directSound; }

    // Loads resource `name` of `module` (null: the main program's own resources, which hold no
    // "WAVE" resource) into copy 0 and duplicates it up to `copies` (at most 8) copies. False
    // without a device, when the bank already holds a clip, or when the resource is missing (then
    // after the message box "WAVEリソース %s がみつかりません") or unusable (silently).
    bool Load(const WaveResourceModule* module, std::string_view name, int32_t copies);

    // Plays the next copy in turn from its start, cutting it off when it still sounds. The copy
    // played, or null (no device, empty bank, the copy failed).
    platform::sound::Buffer* Play();

    void SetPan(int32_t pan) { pan_ = pan; }
    void SetVolume(int32_t volume) { volume_ = volume; }
    // The frequency becomes the clip's own frequency + offset (Hz).
    void SetFrequencyOffset(int32_t offset) { frequency_ = baseFrequency_ + offset; }

    // Stops and releases every copy; the bank is empty afterwards.
    void Release();

    [[nodiscard]] int32_t copyCount() const { return copyCount_; }
    [[nodiscard]] int32_t nextCopy() const { return nextCopy_; }
    [[nodiscard]] int32_t frequency() const { return frequency_; }
    [[nodiscard]] int32_t baseFrequency() const { return baseFrequency_; }
    [[nodiscard]] const platform::sound::Buffer& copy(int32_t index) const {
        return copies_.at(static_cast<size_t>(index));
    }
    // How many plays started since the bank was made (for tests and diagnostics).
    [[nodiscard]] uint32_t playCount() const { return playCount_; }

  private:
    void Duplicate(int32_t copies);

    const DirectSound* directSound_ = nullptr;
    int32_t copyCount_ = 0;  // 0 = empty bank
    int32_t nextCopy_ = 0;
    std::array<platform::sound::Buffer, kMaxCopies> copies_;  // 0: the loaded clip; others share it
    int32_t pan_ = 0;                                         // -10000 (left) to 10000 (right)
    int32_t volume_ = 0;                                      // hundredths of a decibel, 0 = full
    int32_t frequency_ = 0;                                   // Hz
    int32_t baseFrequency_ = 0;                               // Hz, the clip's own
    uint32_t playCount_ = 0;
};

}  // namespace engine
