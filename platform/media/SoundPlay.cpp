/*
 * Plays a WAV image by polling: it starts a temporary buffer and sleeps in short steps until the
 * voice stops or the time limit passes.
 */
#include "platform/core/Clock.hpp"
#include "platform/media/Sound.hpp"

namespace platform::sound {
namespace {

constexpr uint32_t kPollMs = 5;
constexpr uint32_t kSlackMs = 1000;  // a stalled device never holds the caller longer than this

}  // namespace

bool PlaySoundFromMemory(std::span<const uint8_t> wavImage) {
    WaveResult wave = DecodeWave(wavImage);
    if (!wave.ok()) return false;
    if (clock::IsVirtual()) return true;

    // Computed before the clip is moved away: 11025 frames at 22050 Hz give 500 ms, so the wait
    // ends after about 1500 ms at most.
    const uint64_t durationMs =
        uint64_t{wave.clip.frames()} * 1000 / static_cast<uint64_t>(wave.clip.rate);
    const auto device = Device::Acquire(PrimaryFormatForQuality(2));
    Buffer buffer = device->CreateBuffer(std::make_shared<const Clip>(std::move(wave.clip)));
    if (!buffer.valid() || !buffer.Play(false)) return false;

    const uint32_t start = clock::Milliseconds();
    while (buffer.IsPlaying() && clock::Milliseconds() - start < durationMs + kSlackMs)
        clock::Sleep(kPollMs);
    return true;
}

}  // namespace platform::sound
