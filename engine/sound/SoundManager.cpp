// Loading and lifetime of the sound manager; the schedule is in SoundScheduling.cpp.
#include "engine/sound/SoundManager.hpp"

namespace engine {
namespace {

// The sound-set library of a sound quality.
const char* SoundSetLibraryName(int32_t soundQuality) {
    switch (soundQuality) {
        case 0:
            return "tidebank1.dll";
        case 1:
            return "tidebank2.dll";
        default:
            return "tidebank3.dll";
    }
}

constexpr const char* kKeySoundLibraryName = "Chimebox.dll";
constexpr int32_t kKeySoundCopies = 2;

}  // namespace

SoundManager::SoundManager(SoundBanks& banks, SoundScheduleContext* context)
    : banks_(banks), context_(context) {}

bool SoundManager::InitDirectSound(int32_t soundQuality) {
    if (!banks_.CreateDirectSound(soundQuality)) return false;
    banks_[sound_bank::kClick5].Load(&engineResources_, "CLICK5", 1);
    banks_[sound_bank::kClick].Load(&engineResources_, "CLICK", 1);
    return true;
}

void SoundManager::LoadSoundSet(int32_t soundQuality) {
    soundSet_ = ResourceFolder::Load(SoundSetLibraryName(soundQuality));
    LoadShowSounds();
    soundSetLoaded_ = 1;
}

void SoundManager::LoadShowSounds() {
    // A library that did not load leaves its sounds to the main program's resources, which hold
    // none: each is reported missing.
    LoadBanks(SoundSource::SoundSet, soundSet_ ? &*soundSet_ : nullptr);
}

void SoundManager::LoadKeySounds() {
    keySounds_ = ResourceFolder::Load(kKeySoundLibraryName);
    LoadBanks(SoundSource::KeySounds, keySounds_ ? &*keySounds_ : nullptr, kKeySoundCopies);
}

void SoundManager::LoadBanks(SoundSource source, const WaveResourceModule* module, int32_t copies) {
    for (int32_t bank = 0; bank < sound_bank::kCount; ++bank) {
        const SoundBankEntry& entry = kSoundBankTable[static_cast<size_t>(bank)];
        if (entry.source != source) continue;
        banks_[bank].Load(module, entry.resource, copies > 0 ? copies : entry.copies);
    }
}

void SoundManager::Shutdown() {
    if (soundSetLoaded_ != 0) soundSet_.reset();
    keySounds_.reset();
    banks_.ReleaseDirectSound();
}

void SoundManager::PlayInterfaceSound(int32_t bank) {
    SoundBank& b = banks_[bank];
    b.SetPan(0);
    b.SetVolume(-800);
    b.SetFrequencyOffset(0);
    (void)b.Play();
}

}  // namespace engine
