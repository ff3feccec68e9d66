/*
 * Turns a disc track into mono float samples and measures levels and onsets on them. DecodeTrack
 * fills the TrackAudio that the two measuring functions read. When decoding fails it hands back no
 * samples and rate 0, and StrongestOnset divides by that rate, so a caller has to see samples
 * before asking for an onset. Onset times are counted in hops, short runs of samples whose
 * energies are compared.
 */
#include "tests/assetgen_disc/TrackAudio.hpp"

#include <algorithm>
#include <cmath>

#include "platform/media/CdAudio.hpp"
#include "platform/media/CdTracks.hpp"

namespace cd = platform::cdaudio;

namespace assetgen_disc_test {

namespace {

constexpr double kHopSeconds = 0.005;
constexpr int kRiseHops = 4;     // the 20 ms after a step
constexpr int kBeforeHops = 10;  // against the 50 ms before it

int64_t HopLength(const TrackAudio& audio) {
    // The cast drops the fraction: at 44100 Hz, 220.5 becomes 220 samples.
    return static_cast<int64_t>(kHopSeconds * audio.rate);
}

// The energy of the samples in the hop starting at `hop`.
double HopEnergy(const TrackAudio& audio, int64_t hop) {
    const int64_t length = HopLength(audio);
    const int64_t first = hop * length;
    // Clipped to the end of the track, so a hop wholly past it has energy 0.
    const int64_t last =
        std::min<int64_t>(static_cast<int64_t>(audio.samples.size()), first + length);
    double energy = 0;
    for (int64_t i = first; i < last; ++i)
        energy += static_cast<double>(audio.samples[static_cast<size_t>(i)]) *
                  audio.samples[static_cast<size_t>(i)];
    return energy;
}

}  // namespace

TrackAudio DecodeTrack(int track) {
    TrackAudio audio;
    const std::vector<cd::tracks::TrackFile> files = cd::tracks::ScanDiscFolder(cd::DiscFolder());
    // Track numbers count from 1, so track 2 is files[1]; track 1 is refused.
    if (track < 2 || files.size() < static_cast<size_t>(track)) return audio;
    const cd::tracks::TrackFile& file = files[static_cast<size_t>(track - 1)];
    const auto stream = cd::tracks::OpenTrackStream(file, 0, file.sampleFrames);
    if (!stream) return audio;
    audio.rate = stream->rate();
    const auto channels = static_cast<size_t>(stream->channels());
    std::vector<int16_t> block(4096 * channels);
    for (size_t n; (n = stream->Read(block.data(), 4096)) > 0;) {
        for (size_t f = 0; f < n; ++f) {
            float sum = 0;
            for (size_t c = 0; c < channels; ++c) sum += block[f * channels + c];
            // Averages the channels; dividing by 32768 maps the lowest 16-bit value to exactly -1.
            audio.samples.push_back(sum / static_cast<float>(channels) / 32768.0f);
        }
    }
    return audio;
}

double PeakDbfs(const TrackAudio& audio) {
    // A floor above zero keeps log10 finite: silence or no samples give -180 dB.
    float peak = 1e-9f;
    for (const float s : audio.samples) peak = std::max(peak, std::abs(s));
    return 20 * std::log10(peak);
}

double StrongestOnset(const TrackAudio& audio, double from, double to) {
    // Uses the truncated hop, so hop numbers convert back to times without drift.
    const double hopSeconds = static_cast<double>(HopLength(audio)) / audio.rate;
    const auto first = static_cast<int64_t>(std::ceil(std::max(0.0, from) / hopSeconds));
    const auto last = static_cast<int64_t>(std::floor(to / hopSeconds));
    std::vector<double> energy;
    // Ten extra hops before and four after let the edges of the range be measured in full. Hops
    // before the track count as silence, so a sound at time 0 is a rise.
    for (int64_t h = first - kBeforeHops; h <= last + kRiseHops; ++h)
        energy.push_back(h < 0 ? 0.0 : HopEnergy(audio, h));
    double best = -1;
    int64_t bestHop = first;
    for (int64_t h = first; h <= last; ++h) {
        const auto at = static_cast<size_t>(h - first + kBeforeHops);
        double after = 0, before = 0;
        for (int i = 0; i < kRiseHops; ++i) after += energy[at + static_cast<size_t>(i)];
        for (int i = 1; i <= kBeforeHops; ++i) before += energy[at - static_cast<size_t>(i)];
        // Per-hop means make the unequal spans comparable: a steady energy of 6 gives 24 / 4 - 60
        // / 10 = 0.
        const double rise = after / kRiseHops - before / kBeforeHops;
        // Strictly greater, so the earliest of equal rises wins.
        if (rise > best) {
            best = rise;
            bestHop = h;
        }
    }
    return static_cast<double>(bestHop * HopLength(audio)) / audio.rate;
}

}  // namespace assetgen_disc_test
