// Sounds: RIFF WAVE images as the mixer decodes them, and the header of a music track file as the
// disc player reads it (the head of the file and its length).
#include <algorithm>

#include "fuzz/entries/FuzzEntries.hpp"
#include "fuzz/entries/FuzzScratch.hpp"
#include "platform/media/Wave.hpp"

namespace fuzz {

void FuzzWave(std::span<const uint8_t> data) {
    InputScope scope;
    namespace sound = platform::sound;
    (void)sound::DecodeWave(data);
    sound::WaveLayout layout;
    (void)sound::ParseWaveLayout(data, layout);
    // A track file is read as its head and its length; the samples may lie beyond the head (here
    // the head ends where a plain 44-byte header does).
    const size_t head = std::min<size_t>(data.size(), 44);
    (void)sound::ParseWaveLayout(data.first(head), data.size(), layout);
    (void)sound::ParseWaveLayout(data, uint64_t{data.size()} + 4096, layout);
}

}  // namespace fuzz
