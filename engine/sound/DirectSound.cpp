/*
 * Holds one shared device; once Create has acquired it, later calls return true and ignore their
 * sound quality until Release.
 */
#include "engine/sound/DirectSound.hpp"

namespace engine {

platform::sound::OutputFormat MakePrimaryFormat(int32_t soundQuality) {
    return platform::sound::PrimaryFormatForQuality(soundQuality);
}

bool DirectSound::Create(int32_t soundQuality) {
    if (device_) return true;
    device_ = platform::sound::Device::Acquire(MakePrimaryFormat(soundQuality));
    return device_ != nullptr;
}

}  // namespace engine
