/*
 * Keeps one sound as several buffers so that plays can overlap. Load creates the first buffer from
 * a wave image and duplicates it, Play takes the copies in turn with the bank's current pan,
 * volume and frequency, and Release empties the bank for another Load. The valid copies fill the
 * front of copies_, and a copyCount_ of 0 means nothing is loaded.
 */
#include "engine/sound/SoundBank.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/base/EngineMessages.hpp"
#include "engine/sound/DirectSound.hpp"
#include "engine/sound/WaveResources.hpp"
#include "platform/core/Dialog.hpp"

namespace engine {
namespace {

// %s is the resource name.
constexpr const char* kWaveResourceMissingFormat = "WAVEリソース %s がみつかりません";

void ReportMissingResource(std::string_view name) {
    const std::string nameText(name);
    // The first call only measures; the extra byte takes the terminating NUL and is cut off again
    // below.
    const int length = std::snprintf(nullptr, 0, kWaveResourceMissingFormat, nameText.c_str());
    std::string text(static_cast<size_t>(std::max(length, 0)) + 1, '\0');
    std::snprintf(text.data(), text.size(), kWaveResourceMissingFormat, nameText.c_str());
    text.resize(static_cast<size_t>(std::max(length, 0)));
    platform::dialog::MessageBox(text, messages::kErrorCaption, platform::dialog::Buttons::Ok,
                                 platform::dialog::Icon::Error);
}

}  // namespace

bool SoundBank::Load(const WaveResourceModule* module, std::string_view name, int32_t copies) {
    // A loaded bank refuses a second Load until Release. This check precedes the search, so
    // without a device a missing resource raises no dialog.
    if (directSound_ == nullptr || !directSound_->exists() || copyCount_ != 0) return false;
    const std::optional<std::vector<uint8_t>> image =
        module != nullptr ? module->FindWave(name) : std::nullopt;
    if (!image) {
        ReportMissingResource(name);
        return false;
    }
    platform::sound::Buffer buffer = directSound_->device()->CreateBuffer(*image);
    if (!buffer.valid()) return false;
    baseFrequency_ = static_cast<int32_t>(buffer.Frequency());
    frequency_ = baseFrequency_;
    copies_[0] = std::move(buffer);
    // Set before Duplicate, which appends at copyCount_ and takes copies_[0] as its source.
    copyCount_ = 1;
    nextCopy_ = 0;
    Duplicate(copies);
    return true;
}

void SoundBank::Duplicate(int32_t copies) {
    copies = std::min(copies, kMaxCopies);
    for (int32_t i = 1; i < copies; ++i) {
        platform::sound::Buffer copy = copies_[0].Duplicate();
        // A failed copy leaves no gap: with 4 asked for and one failure, slots 0-2 are filled and
        // the bank still plays.
        if (!copy.valid()) continue;
        copies_[static_cast<size_t>(copyCount_)] = std::move(copy);
        ++copyCount_;
    }
}

platform::sound::Buffer* SoundBank::Play() {
    if (directSound_ == nullptr || !directSound_->exists() || copyCount_ == 0) return nullptr;
    if (nextCopy_ >= copyCount_) nextCopy_ = 0;
    platform::sound::Buffer& copy = copies_[static_cast<size_t>(nextCopy_)];
    ++nextCopy_;
    if (!copy.valid()) return nullptr;
    // With all copies sounding, the turn falls on the one started longest ago, which is cut off
    // and restarted.
    if (copy.IsPlaying()) copy.Stop();
    copy.SetPosition(0);
    // Values outside what a buffer takes are held at its limits rather than refused, so a play
    // never keeps the settings of the one before.
    copy.SetPan(std::clamp(pan_, platform::sound::kPanLeft, platform::sound::kPanRight));
    copy.SetVolume(std::clamp(volume_, platform::sound::kVolumeMin, platform::sound::kVolumeMax));
    copy.SetFrequency(static_cast<uint32_t>(
        std::clamp(frequency_, static_cast<int32_t>(platform::sound::kFrequencyMin),
                   static_cast<int32_t>(platform::sound::kFrequencyMax))));
    if (!copy.Play(false)) return nullptr;
    ++playCount_;
    // Points into the bank: a later turn reuses this buffer and Release empties it.
    return &copy;
}

void SoundBank::Release() {
    for (platform::sound::Buffer& copy : copies_) {
        if (copy.valid()) copy.Stop();
        copy = platform::sound::Buffer();
    }
    copyCount_ = 0;
    nextCopy_ = 0;
}

}  // namespace engine
