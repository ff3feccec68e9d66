// Ogg Vorbis files of the disc's music tracks, each marked in its comment header with the
// fingerprint of the music it holds, so that a track already on disk is not encoded again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace assetgen::disc {

// The fingerprint of what a track's music is made from (its recipe) as the encoder at `rate`
// stores it: 16 hex digits.
[[nodiscard]] std::string Fingerprint(std::span<const uint8_t> recipe, int rate);

// The samples (mono, -1 to 1) as an Ogg Vorbis file carrying the fingerprint; empty when the
// encoder refuses.
[[nodiscard]] std::vector<uint8_t> EncodeOgg(std::span<const float> samples, int rate, int serial,
                                             const std::string& fingerprint);

// True when `file` is an Ogg file marked with this fingerprint.
[[nodiscard]] bool HoldsFingerprint(const std::filesystem::path& file,
                                    const std::string& fingerprint);

}  // namespace assetgen::disc
