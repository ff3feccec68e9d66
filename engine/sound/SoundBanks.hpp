// The engine's fifteen sound banks (g_soundBanks) and the one device they share. The bank number
// is also the sound kind the scheduler uses. The banks are released before the device.
#pragma once

#include <array>
#include <cstdint>

#include "engine/sound/DirectSound.hpp"
#include "engine/sound/SoundBank.hpp"

namespace engine {

namespace sound_bank {
inline constexpr int32_t kFue = 0;      // whistle
inline constexpr int32_t kOver = 1;     // round and shaped shells
inline constexpr int32_t kLarge = 2;    // never scheduled
inline constexpr int32_t kDon = 3;      // pokamono shells
inline constexpr int32_t kPan = 4;      // one star burst in a frame
inline constexpr int32_t kPara = 5;     // two or more star bursts in a frame
inline constexpr int32_t kFukiage = 6;  // launch
inline constexpr int32_t kClick5 = 7;
inline constexpr int32_t kClick = 8;
inline constexpr int32_t kRai = 9;  // thunder
inline constexpr int32_t kPartyPut = 10;
inline constexpr int32_t kPartyError = 11;
inline constexpr int32_t kPartyCancel = 12;
inline constexpr int32_t kPartyMove = 13;
inline constexpr int32_t kPartyOk = 14;
inline constexpr int32_t kCount = 15;
}  // namespace sound_bank

// Where a bank's clip comes from.
enum class SoundSource { SoundSet, Engine, KeySounds };

struct SoundBankEntry {
    const char* resource;  // "WAVE" resource name
    SoundSource source;
    int32_t copies;  // copies asked for (a bank keeps at most 8)
};

// Indexed by bank number.
inline constexpr std::array<SoundBankEntry, sound_bank::kCount> kSoundBankTable{{
    {"FUE", SoundSource::SoundSet, 8},
    {"OVER", SoundSource::SoundSet, 8},
    {"LARGE", SoundSource::SoundSet, 8},
    {"DON", SoundSource::SoundSet, 8},
    {"PAN", SoundSource::SoundSet, 8},
    {"PARA", SoundSource::SoundSet, 16},
    {"FUKIAGE", SoundSource::SoundSet, 8},
    {"CLICK5", SoundSource::Engine, 1},
    {"CLICK", SoundSource::Engine, 1},
    {"RAI", SoundSource::SoundSet, 8},
    {"PARTY_PUT", SoundSource::KeySounds, 2},
    {"PARTY_ERROR", SoundSource::KeySounds, 2},
    {"PATRY_CANCEL", SoundSource::KeySounds, 2},  // the key-sound library's own spelling
    {"PARTY_MOVE", SoundSource::KeySounds, 2},
    {"PARTY_OK", SoundSource::KeySounds, 2},
}};

class SoundBanks {
  public:
    SoundBanks();
    ~SoundBanks();
    SoundBanks(const SoundBanks&) = delete;
    SoundBanks& operator=(const SoundBanks&) = delete;

    // CreateDirectSound: opens the device in the quality's primary format when none is held.
    bool CreateDirectSound(int32_t soundQuality) { return directSound_.Create(soundQuality); }
    // ReleaseDirectSound: every bank stops and releases its copies, then the device goes.
    void ReleaseDirectSound();

    [[nodiscard]] bool hasDirectSound() const { return directSound_.exists(); }

    // Bank `number` (0-14); out of range is a programming error.
    [[nodiscard]] SoundBank& operator[](int32_t number) {
        return banks_.at(static_cast<size_t>(number));
    }
    [[nodiscard]] const SoundBank& operator[](int32_t number) const {
        return banks_.at(static_cast<size_t>(number));
    }

  private:
    DirectSound directSound_;  // declared first: outlives the banks
    std::array<SoundBank, sound_bank::kCount> banks_;
};

}  // namespace engine
