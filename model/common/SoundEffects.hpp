// The twelve interface sounds, numbered 1 to 12, read whole from "data\Se\" and played from
// memory; playing blocks the caller until the sound has finished.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "model/common/InterfaceSounds.hpp"

namespace model {

// File names (without ".wav") by sound number 1-12 (entry 0 unused).
extern const std::array<std::string_view, 13> SoundEffectNames;

// Reads "data\Se\" + name + ".wav" below the program folder for each number; a missing file
// leaves that sound empty.
void LoadSoundEffects();
void FreeSoundEffects();
// Plays sound n (model::kSound..., InterfaceSounds.hpp) and returns when it has finished.
// Nothing when n is outside 1-12, the sound is empty, or the sound-effects switch says off.
void PlaySoundEffect(int32_t n);
[[nodiscard]] bool HasSoundEffect(int32_t n);

// The switch PlaySoundEffect consults: the asset's user-record flag once an asset exists.
// Without one sounds play.
void SetSoundEffectsSwitch(std::function<bool()> enabled);

// How a sound image is played (blocking). By default the platform's play-from-memory, which
// returns when the sound has finished; tests plug in a recorder. An empty player restores the
// default.
using BlockingSoundPlayer = std::function<void(std::span<const uint8_t> waveImage)>;
void SetSoundEffectPlayer(BlockingSoundPlayer player);

}  // namespace model
