// Writes short generated audio tracks (WAV and Ogg Vorbis) for the CD audio tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace testtracks {

// Interleaved 16-bit frames of a sine at `hz`, amplitude 12000.
std::vector<int16_t> Sine(int32_t channels, int32_t rate, int64_t frames, double hz);

void WriteWav(const std::filesystem::path& path, int32_t channels, int32_t rate,
              const std::vector<int16_t>& samples);
void WriteOgg(const std::filesystem::path& path, int32_t channels, int32_t rate,
              const std::vector<int16_t>& samples);

}  // namespace testtracks
