/*
 * Builds the disc folder that the music tests play from. WAV files are written byte by byte: a
 * header with the sizes worked out beforehand, then the samples, or just a file length for long
 * tracks. SetUp and TearDown switch the process-wide disc folder and clock, so each test must hand
 * both back.
 */
#include "TestDisc.hpp"

#include <fstream>
#include <string>

#include "platform/core/Clock.hpp"
#include "platform/core/Fs.hpp"
#include "platform/media/CdAudio.hpp"

namespace musictest {
namespace {

// Low byte first, as WAV needs, whatever the byte order of the host.
void Put16(std::ofstream& out, uint32_t v) {
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)};
    out.write(b, 2);
}
void Put32(std::ofstream& out, uint32_t v) {
    // Low half first: 0x12345678 is written as 78 56 34 12.
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// The 44-byte header of a mono PCM WAV.
void WriteHeader(std::ofstream& out, uint32_t rate, uint32_t bits, uint32_t dataBytes) {
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, rate);
    Put32(out, rate * bits / 8);
    Put16(out, bits / 8);
    Put16(out, bits);
    out.write("data", 4);
    Put32(out, dataBytes);
}

}  // namespace

void WriteTrack(const std::filesystem::path& file, double seconds) {
    constexpr uint32_t kRate = 8000;
    // 1.5 s gives 12000 frames, 24000 bytes of samples.
    const auto frames = static_cast<uint32_t>(seconds * kRate);
    std::ofstream out(file, std::ios::binary);
    WriteHeader(out, kRate, 16, frames * 2);
    const std::string silence(frames * 2, '\0');
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

void WriteLongTrack(const std::filesystem::path& file, uint32_t seconds) {
    constexpr uint32_t kRate = 1000;
    const uint32_t bytes = seconds * kRate;
    {
        std::ofstream out(file, std::ios::binary);
        WriteHeader(out, kRate, 8, bytes);
    }
    // The inner block has closed the stream, so the header is on file before the length is set;
    // the samples are never written.
    std::filesystem::resize_file(file, 44 + bytes);
}

void DiscTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    disc_ = platform::fs::TempFolder() / "music_disc" / info->name();
    // Clears what an interrupted run of the same test may have left.
    std::filesystem::remove_all(disc_);
    std::filesystem::create_directories(disc_);
    WriteTrack(disc_ / "Track02.wav", 3.0);
    WriteTrack(disc_ / "Track03.wav", 2.0);
    WriteTrack(disc_ / "Track05.wav", 1.5);
    WriteTrack(disc_ / "Track15.wav", 4.0);
    platform::cdaudio::SetDiscFolder(disc_);
    platform::clock::SetVirtual(true);
    platform::clock::SetVirtualTime(0);
}

void DiscTest::TearDown() {
    platform::cdaudio::SetDiscFolder(std::nullopt);
    platform::clock::SetVirtual(false);
    std::filesystem::remove_all(disc_);
}

void DiscTest::AddDataDiscFile() const {
    // An ofstream creates no folders, so sys must exist first.
    std::filesystem::create_directories(disc_ / "sys");
    std::ofstream(disc_ / "sys" / "sorbel.hsn") << "key file";
}

}  // namespace musictest
