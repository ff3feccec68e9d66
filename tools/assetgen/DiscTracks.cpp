// The game's data disc in the program folder's "disc" folder: the music tracks "Track02.ogg" to
// "Track23.ogg" (track 1 is the disc's data track and has no music), the marker file
// "SorbelDx.1" by which the main program knows the disc, and "sys\sorbel.hsn", by which the
// engine knows it (a copy of the program's key file, written earlier: generators run in name
// order). Each track is played from its plan (DiscComposer.hpp), made deterministically and
// stored as mono Ogg Vorbis at 22050 Hz. The tracks are made on several threads, and a track whose
// file was made from the same plan by the same composer is left as it is, without composing it.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/core/Fs.hpp"
#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/DiscComposer.hpp"
#include "tools/assetgen/DiscSynth.hpp"
#include "tools/assetgen/DiscTrackOgg.hpp"
#include "tools/assetgen/DiscTrackPlan.hpp"
#include "tools/assetgen/DiscTrackRecipe.hpp"

namespace {

using assetgen::disc::kRate;

bool WriteBytes(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
    if (platform::fs::WriteFileAtomic(file, bytes)) return true;
    std::fprintf(stderr, "assetgen: cannot write %s\n", file.string().c_str());
    return false;
}

std::string TrackFileName(int track) {
    char name[16];
    std::snprintf(name, sizeof name, "Track%02d.ogg", track % 100);
    return name;
}

// Composes a track and writes it unless its file already holds the music of the same recipe.
bool MakeTrack(const std::filesystem::path& disc, int track,
               const assetgen::disc::TrackPlan& plan) {
    const std::string fingerprint =
        assetgen::disc::Fingerprint(assetgen::disc::MusicRecipe(plan), kRate);
    const std::filesystem::path file = disc / TrackFileName(track);
    if (assetgen::disc::HoldsFingerprint(file, fingerprint)) return true;
    const std::vector<float> music = assetgen::disc::Compose(plan);
    const std::vector<uint8_t> ogg = assetgen::disc::EncodeOgg(music, kRate, track, fingerprint);
    if (ogg.empty()) {
        std::fprintf(stderr, "assetgen: the Vorbis encoder refused track %d\n", track);
        return false;
    }
    return WriteBytes(file, ogg);
}

constexpr unsigned kMostThreads = 8;

}  // namespace

ASSETGEN_GENERATOR(music_disc) {
    const std::filesystem::path disc = programFolder / "disc";
    std::error_code error;
    std::filesystem::create_directories(disc / "sys", error);
    bool ok = true;

    // The marker file of the game disc; its contents are not read.
    const std::string marker = "Lumivar\r\n";
    ok &= WriteBytes(disc / "SorbelDx.1",
                     std::span(reinterpret_cast<const uint8_t*>(marker.data()), marker.size()));

    const auto keyFile = platform::fs::ReadFile(programFolder / "sys" / "sorbel.hsn");
    if (keyFile) {
        ok &= WriteBytes(disc / "sys" / "sorbel.hsn", *keyFile);
    } else {
        std::fprintf(stderr, "assetgen: no sys/sorbel.hsn to put on the disc\n");
        ok = false;
    }

    // The tracks, each made whole by one thread, the longest first.
    struct PlannedTrack {
        int track;
        assetgen::disc::TrackPlan plan;
    };
    std::vector<PlannedTrack> tracks;
    for (int track = assetgen::disc::kFirstTrack; track <= assetgen::disc::kLastTrack; ++track)
        tracks.push_back({track, assetgen::disc::PlanOfTrack(track)});
    std::sort(tracks.begin(), tracks.end(), [](const PlannedTrack& a, const PlannedTrack& b) {
        return a.plan.Seconds() > b.plan.Seconds();
    });
    std::atomic<size_t> next{0};
    std::atomic<bool> allMade{true};
    const unsigned threadCount = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
    {
        std::vector<std::jthread> workers;
        for (unsigned t = 0; t < threadCount; ++t) {
            workers.emplace_back([&] {
                for (size_t i = next++; i < tracks.size(); i = next++)
                    if (!MakeTrack(disc, tracks[i].track, tracks[i].plan)) allMade = false;
            });
        }
    }
    return ok && allMade;
}
