// Sets the save date a programme file's header holds, so that tests of which of two files of one
// programme name is listed do not depend on how fast they were written.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>

// The header's save date: after the 16-byte signature, the name (1 + 20 bytes), the music
// index, two spare bytes, the CD track and the length.
inline constexpr std::streamoff kProgramSaveTimeOffset = 16 + 21 + 1 + 2 + 4 + 4;

inline void SetProgramSaveTime(const std::filesystem::path& file, double days) {
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    ASSERT_TRUE(out) << file;
    const auto bits = std::bit_cast<uint64_t>(days);
    char bytes[8];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    out.seekp(kProgramSaveTimeOffset);
    out.write(bytes, sizeof bytes);
    ASSERT_TRUE(out) << file;
}
