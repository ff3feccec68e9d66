// The instruments the disc's music is played on: notes of a plan's voices from single-cycle
// waves, and drums from noise and falling sines, added into a mono mix at 22050 Hz.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/assetgen/DiscTrackPlan.hpp"

namespace assetgen::disc {

inline constexpr int kRate = 22050;

inline constexpr int kTableBits = 12;
inline constexpr int kTableSize = 1 << kTableBits;
using Wavetable = std::array<float, kTableSize>;

// A voice's single cycles: one with each count of its harmonics, so that a note plays only the
// harmonics under half the sample rate and no overtone folds back as a stray tone.
class VoiceTables {
  public:
    explicit VoiceTables(const Voice& voice);
    [[nodiscard]] const Voice& GetVoice() const { return voice_; }
    [[nodiscard]] const Wavetable& ForPitch(double hz) const;

  private:
    Voice voice_;
    std::vector<Wavetable> tables_;  // tables_[n - 1] holds the first n harmonics
};

double Hz(int midi);

// Adds one note to the mix; it ends with a short fade so nothing clicks.
void AddNote(std::vector<float>& mix, const VoiceTables& voice, double start, double length,
             int midi, double velocity = 1.0);

enum class Drum { Kick, Snare, Hat, Crash, Splash, Rim };

void AddDrum(std::vector<float>& mix, double start, Drum drum, double velocity, uint32_t seed);

}  // namespace assetgen::disc
