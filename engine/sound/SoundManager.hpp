// The engine's one sound manager (g_soundManager): loads the sound banks from the sound-set
// library of the sound quality, the engine's own clicks and the key-sound library; schedules the
// sounds of bursts and launches with a delay that stands for their travel (longer at a lower sky
// level), a pan from their direction and a random volume and pitch; and plays the sounds that
// fall due, at most one of each kind per frame. Sound never waits: every failure is silent except
// a missing "WAVE" resource, which is reported once per load.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/math/Vec3.hpp"
#include "engine/sound/BurstSoundSink.hpp"
#include "engine/sound/EngineWaveResources.hpp"
#include "engine/sound/SoundBanks.hpp"
#include "engine/sound/SoundScheduleContext.hpp"
#include "engine/sound/WaveResources.hpp"

namespace engine {

// One pending sound as the schedule holds it.
struct PendingSound {
    uint16_t delay = 0;  // frames until it plays; 0 = free slot
    int16_t kind = 0;    // bank number
    int16_t pan = 0;
    int16_t volume = 0;           // hundredths of a decibel, at most 0
    int32_t frequencyOffset = 0;  // Hz added to the clip's own frequency
};

class SoundManager final : public BurstSoundSink {
  public:
    static constexpr size_t kSlotCount = 512;
    // Frames of travel of a burst sound by sky level 0-3.
    static constexpr std::array<int32_t, 4> kSkyLevelDelay{16, 9, 3, 3};

    // `context` may be null: sky level 0, run mode 0, and every random draw 0 (no draws made).
    explicit SoundManager(SoundBanks& banks, SoundScheduleContext* context = nullptr);
    ~SoundManager() override = default;
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // Opens the device in the primary format of `soundQuality` and loads "CLICK5" (bank 7) and
    // "CLICK" (bank 8) from the engine's own resources. False when there is no device (the engine
    // then runs silently).
    bool InitDirectSound(int32_t soundQuality);
    // Loads "tidebank1.dll" (quality 0), "tidebank2.dll" (1) or "tidebank3.dll" (any other
    // value), keeps it and loads the show sounds from it; sets the loaded flag.
    void LoadSoundSet(int32_t soundQuality);
    // Banks 0-6 and 9 from the sound-set library.
    void LoadShowSounds();
    // Loads "Chimebox.dll", keeps it and loads banks 10-14 from it, 2 copies each.
    void LoadKeySounds();
    // Lets go of the sound-set library (when loaded) and the key-sound library, then releases
    // the device and every bank's copies.
    void Shutdown();

    // BurstSoundSink: takes the lowest free slot (false when all 512 are busy; then nothing
    // changes and no random number is drawn). Kinds outside the 15 banks are refused the same way.
    bool ScheduleSound(int32_t kind, const Vec3i* position, int32_t extraDelay,
                       int32_t volumeChange) override;
    // Every slot becomes free.
    void ClearScheduled();
    // Once per frame, last of the updates: counts every pending sound down and plays those that
    // fall due, one per kind; one star burst plays "PAN", two or more "PARA".
    void Tick();
    // True when the last tick found nothing pending (also before the first tick).
    [[nodiscard]] bool IsQuiet() const { return quiet_ != 0; }
    // Slots in use now.
    [[nodiscard]] size_t PendingCount() const;

    void EnableDistanceDelay() { distanceDelay_ = 1; }
    void DisableDistanceDelay() { distanceDelay_ = 0; }

    // Interface sounds, played at once: pan 0, volume -800, the clip's own frequency.
    void PlayClick5() { PlayInterfaceSound(sound_bank::kClick5); }
    void PlayClick() { PlayInterfaceSound(sound_bank::kClick); }
    void PlayPartyPut() { PlayInterfaceSound(sound_bank::kPartyPut); }
    void PlayPartyError() { PlayInterfaceSound(sound_bank::kPartyError); }
    void PlayPartyCancel() { PlayInterfaceSound(sound_bank::kPartyCancel); }
    void PlayPartyMove() { PlayInterfaceSound(sound_bank::kPartyMove); }
    void PlayPartyOk() { PlayInterfaceSound(sound_bank::kPartyOk); }

    [[nodiscard]] const PendingSound& slot(size_t index) const { return slots_.at(index); }
    [[nodiscard]] bool soundSetLoaded() const { return soundSetLoaded_ != 0; }
    // The loaded libraries' folders, when loaded.
    [[nodiscard]] const std::optional<ResourceFolder>& soundSetLibrary() const { return soundSet_; }
    [[nodiscard]] const std::optional<ResourceFolder>& keySoundLibrary() const {
        return keySounds_;
    }
    [[nodiscard]] SoundBanks& banks() { return banks_; }

  private:
    void PlayInterfaceSound(int32_t bank);
    void PlaySlot(int32_t bank, const PendingSound& sound);
    [[nodiscard]] int32_t Draw();
    void LoadBanks(SoundSource source, const WaveResourceModule* module, int32_t copies = 0);

    SoundBanks& banks_;
    SoundScheduleContext* context_;
    EngineWaveResources engineResources_;
    std::optional<ResourceFolder> soundSet_;   // the sound-set library handle
    std::optional<ResourceFolder> keySounds_;  // the key-sound library handle
    std::array<PendingSound, kSlotCount> slots_{};
    std::array<uint16_t, sound_bank::kCount> playsThisTick_{};  // zero outside a tick
    int32_t quiet_ = 1;
    int32_t distanceDelay_ = 1;
    int32_t soundSetLoaded_ = 0;
};

}  // namespace engine
