// A disc folder for the music tests: short WAV tracks written on the spot, and the virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

namespace musictest {

// Writes a silent 16-bit mono WAV of `seconds` at 8000 Hz.
void WriteTrack(const std::filesystem::path& file, double seconds);
// Writes an 8-bit mono WAV at 1000 Hz of `seconds`, as a sparse file (for long tracks).
void WriteLongTrack(const std::filesystem::path& file, uint32_t seconds);

// A fresh disc folder for each test, chosen as the drive's disc, under the virtual clock at 0:
// Track02 3 s, Track03 2 s, Track05 1.5 s, Track15 4 s (tracks 1, 4 and 6 to 14 have no file).
class DiscTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the disc the game's data disc (its key file in the root).
    void AddDataDiscFile() const;

    std::filesystem::path disc_;
};

}  // namespace musictest
