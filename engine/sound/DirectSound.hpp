// The engine's one sound device, shared by every sound bank: absent until the window set-up
// creates it, in the primary format of the sound quality (16-bit PCM; 0 → 22050 Hz mono,
// 1 → 44100 Hz mono, any other value → 44100 Hz stereo). Without it every load and play of a bank
// is skipped silently.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/media/Mixer.hpp"
#include "platform/media/Sound.hpp"

namespace engine {

// The primary format for a sound quality.
[[nodiscard]] platform::sound::OutputFormat MakePrimaryFormat(int32_t soundQuality);

class DirectSound {
  public:
    DirectSound() = default;
    DirectSound(const DirectSound&) = delete;
    DirectSound& operator=(const DirectSound&) = delete;

    // Opens the device when none is held; true when one is held afterwards.
    bool Create(int32_t soundQuality);
    // Lets go of the device (the banks release their buffers first, see SoundBanks).
    void Release() { device_.reset(); }

    [[nodiscard]] bool exists() const { return device_ != nullptr; }
    [[nodiscard]] platform::sound::Device* device() const { return device_.get(); }

  private:
    std::shared_ptr<platform::sound::Device> device_;
};

}  // namespace engine
