/*
 * Turns a folder of numbered audio files into a track table and opens parts of those tracks as
 * 16-bit PCM streams. Data flows in two stages: file names are sorted into candidates, whose
 * headers are then probed into TrackFile records, and later such a record is opened again for
 * playing. Probing keeps no file open, so a record is plain data, and each stream owns its own
 * file handle and read position. Both stream classes count down the frames they may still deliver,
 * so a short return from Read means the stretch, the data or the decoder has ended.
 */
#include "platform/media/CdTracks.hpp"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdio>
#include <optional>
#include <system_error>

#include "platform/media/Wave.hpp"

namespace platform::cdaudio::tracks {
namespace {

constexpr int kMaxTracks = 99;
// Only this much of a WAV file is handed to the header parser, together with the full file size,
// so the chunks before the samples have to fit in it.
constexpr size_t kWaveHeadBytes = 64 * 1024;

// unique_ptr skips its deleter for a null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

FilePtr OpenRead(const std::filesystem::path& path) {
    return FilePtr(std::fopen(path.c_str(), "rb"));
}

// ---- Ogg Vorbis through libvorbisfile over our own FILE ----

size_t OggRead(void* ptr, size_t size, size_t count, void* source) {
    return std::fread(ptr, size, count, static_cast<std::FILE*>(source));
}
int OggSeek(void* source, ogg_int64_t offset, int whence) {
    return fseeko(static_cast<std::FILE*>(source), static_cast<off_t>(offset), whence);
}
long OggTell(void* source) { return static_cast<long>(ftello(static_cast<std::FILE*>(source))); }

// An open Vorbis file: the decoder is cleared before the file it reads is closed.
class OggFile {
  public:
    explicit OggFile(const std::filesystem::path& path) : file_(OpenRead(path)) {
        if (!file_) return;
        // The null close callback leaves the FILE to file_; with a closing callback, ov_clear
        // would close it and FilePtr would close it a second time.
        const ov_callbacks callbacks{&OggRead, &OggSeek, nullptr, &OggTell};
        open_ = ov_open_callbacks(file_.get(), &vf_, nullptr, 0, callbacks) == 0;
    }
    // A failed open leaves nothing for ov_clear to release, hence the test. The body runs before
    // the members are destroyed, which gives the order the decoder needs.
    ~OggFile() {
        if (open_) ov_clear(&vf_);
    }
    OggFile(const OggFile&) = delete;
    OggFile& operator=(const OggFile&) = delete;

    [[nodiscard]] bool ok() const { return open_; }
    OggVorbis_File* get() { return &vf_; }

  private:
    FilePtr file_;
    OggVorbis_File vf_{};
    bool open_ = false;
};

class OggStream : public sound::PcmStream {
  public:
    OggStream(std::unique_ptr<OggFile> file, int32_t channels, int32_t rate, uint64_t frames)
        : file_(std::move(file)), channels_(channels), rate_(rate), left_(frames) {}
    int32_t channels() const override { return channels_; }
    int32_t rate() const override { return rate_; }

    size_t Read(int16_t* out, size_t frames) override {
        const auto frameBytes = static_cast<size_t>(channels_) * 2;
        size_t done = 0;
        // The clamp keeps the stream inside its stretch even when the file has more music after
        // it.
        frames = static_cast<size_t>(std::min<uint64_t>(frames, left_));
        while (done < frames) {
            int section = 0;
            // ov_read takes an int length and may return less than asked, so the loop gathers
            // pieces of at most 65536 bytes, which is 16384 stereo frames of 4 bytes.
            const auto want =
                static_cast<int>(std::min<size_t>((frames - done) * frameBytes, 1 << 16));
            const long got =
                ov_read(file_->get(), reinterpret_cast<char*>(out + done * channels_), want,
                        std::endian::native == std::endian::big ? 1 : 0, 2, 1, &section);
            if (got == OV_HOLE) continue;  // a gap in the data: skip it
            // Zero is the end of the file and other negative values are errors; both end the read
            // with the frames gathered so far.
            if (got <= 0) break;
            const vorbis_info* info = ov_info(file_->get(), section);
            // The piece just decoded is not counted in done, so the caller doesn't take samples of
            // another channel layout as its own.
            if (!info || info->channels != channels_) break;  // a chained stream that changes
            done += static_cast<size_t>(got) / frameBytes;
        }
        left_ -= done;
        return done;
    }

  private:
    std::unique_ptr<OggFile> file_;
    int32_t channels_;
    int32_t rate_;
    uint64_t left_;
};

// The limits on channels and rate apply here, before a track gets a record; a file outside them
// counts as not decodable.
std::optional<TrackFile> ProbeOgg(const std::filesystem::path& path) {
    OggFile ogg(path);
    if (!ogg.ok()) return std::nullopt;
    const vorbis_info* info = ov_info(ogg.get(), -1);
    const ogg_int64_t total = ov_pcm_total(ogg.get(), -1);
    if (!info || total <= 0 || info->channels < 1 || info->channels > 2 || info->rate < 1000 ||
        info->rate > 192000)
        return std::nullopt;
    return TrackFile{Kind::Ogg, path, static_cast<uint64_t>(total),
                     static_cast<int32_t>(info->rate), info->channels};
}

// ---- WAV: the header is read once, the samples as they are played ----

std::optional<sound::WaveLayout> ReadWaveLayout(std::FILE* file) {
    // Leaves the file positioned at its end, so a caller that wants samples must seek to
    // dataOffset first.
    std::vector<uint8_t> head(kWaveHeadBytes);
    const size_t got = std::fread(head.data(), 1, head.size(), file);
    head.resize(got);
    if (fseeko(file, 0, SEEK_END) != 0) return std::nullopt;
    const off_t size = ftello(file);
    sound::WaveLayout layout;
    if (size < 0 ||
        sound::ParseWaveLayout(head, static_cast<uint64_t>(size), layout) != sound::WaveError::None)
        return std::nullopt;
    return layout;
}

class WavStream : public sound::PcmStream {
  public:
    WavStream(FilePtr file, sound::WaveFormat format, uint64_t frames)
        : file_(std::move(file)), format_(format), left_(frames) {}
    int32_t channels() const override { return format_.channels; }
    int32_t rate() const override { return format_.rate; }

    size_t Read(int16_t* out, size_t frames) override {
        frames = static_cast<size_t>(std::min<uint64_t>(frames, left_));
        const auto align = static_cast<size_t>(format_.blockAlign());
        bytes_.resize(frames * align);
        // Dividing by the frame size drops a partial frame at the end of a cut-off file: 10 bytes
        // of 4-byte frames count as 2 frames.
        const size_t got = std::fread(bytes_.data(), 1, bytes_.size(), file_.get()) / align;
        // AppendPcm16 adds to the vector, so the samples of the previous call have to go first;
        // both buffers keep their capacity between reads.
        samples_.clear();
        sound::AppendPcm16(std::span(bytes_).first(got * align), format_.bitsPerSample, samples_);
        std::copy(samples_.begin(), samples_.end(), out);
        left_ -= got;
        return got;
    }

  private:
    FilePtr file_;
    sound::WaveFormat format_;
    uint64_t left_;
    std::vector<uint8_t> bytes_;
    std::vector<int16_t> samples_;
};

std::optional<TrackFile> ProbeWav(const std::filesystem::path& path) {
    const FilePtr file = OpenRead(path);
    if (!file) return std::nullopt;
    const auto layout = ReadWaveLayout(file.get());
    if (!layout) return std::nullopt;
    // The length comes from the data size: 176400 bytes at 4 bytes a frame are 44100 frames.
    return TrackFile{Kind::Wav, path,
                     layout->dataSize / static_cast<size_t>(layout->format.blockAlign()),
                     layout->format.rate, layout->format.channels};
}

// The track number of "TrackNN.ogg" / "TrackNN.wav" (any case), with its kind.
std::optional<std::pair<int, Kind>> ParseTrackName(const std::string& name) {
    // Five letters, two digits and a four-character extension make 11, so the fixed positions used
    // below exist.
    if (name.size() != 11) return std::nullopt;
    std::string lower = name;
    // The unsigned char parameter matters because tolower is undefined for negative char values,
    // which non-ASCII names can contain.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.compare(0, 5, "track") != 0 || !std::isdigit(static_cast<unsigned char>(lower[5])) ||
        !std::isdigit(static_cast<unsigned char>(lower[6])))
        return std::nullopt;
    const int number = (lower[5] - '0') * 10 + (lower[6] - '0');
    if (number < 1) return std::nullopt;
    const std::string ext = lower.substr(7);
    if (ext == ".ogg") return std::pair{number, Kind::Ogg};
    if (ext == ".wav") return std::pair{number, Kind::Wav};
    return std::nullopt;
}

}  // namespace

// The remainder by 100 holds positive numbers to two digits: 7 gives "Track07.ogg", and 100 gives
// "Track00.ogg", a name ParseTrackName rejects.
std::string TrackFileName(int32_t track) {
    char name[16];
    std::snprintf(name, sizeof name, "Track%02d.ogg", static_cast<int>(track % (kMaxTracks + 1)));
    return name;
}

std::vector<TrackCandidates> ListDiscFolder(const std::filesystem::path& folder) {
    std::vector<TrackCandidates> tracks;
    std::error_code ec;
    // With the error_code forms a missing or unreadable folder ends the loop instead of throwing,
    // and the list found so far is returned.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const auto parsed = ParseTrackName(it->path().filename().string());
        if (!parsed || parsed->first > kMaxTracks) continue;
        const auto n = static_cast<size_t>(parsed->first);
        // The list grows to the highest number met, so directory order doesn't matter: track 5
        // first makes five entries, and track 2 later fills the second. Of two names differing
        // only in letter case, the one listed last stays.
        if (tracks.size() < n) tracks.resize(n);
        (parsed->second == Kind::Ogg ? tracks[n - 1].ogg : tracks[n - 1].wav) = it->path();
    }
    return tracks;
}

// The WAV file is also the fallback when an Ogg file exists but cannot be decoded; if neither
// works, the default record says Missing.
TrackFile Probe(const TrackCandidates& candidates) {
    std::optional<TrackFile> probed;
    if (!candidates.ogg.empty()) probed = ProbeOgg(candidates.ogg);
    if (!probed && !candidates.wav.empty()) probed = ProbeWav(candidates.wav);
    return probed.value_or(TrackFile{});
}

std::vector<TrackFile> ScanDiscFolder(const std::filesystem::path& folder) {
    std::vector<TrackFile> tracks;
    for (const TrackCandidates& candidates : ListDiscFolder(folder))
        tracks.push_back(Probe(candidates));
    return tracks;
}

std::unique_ptr<sound::PcmStream> OpenTrackStream(const TrackFile& track, uint64_t firstFrame,
                                                  uint64_t frameCount) {
    if (track.kind == Kind::Ogg) {
        auto ogg = std::make_unique<OggFile>(track.path);
        // Seeking past the end fails here and gives nullptr, whereas a WAV start past the end is
        // clamped and gives an empty stream.
        if (!ogg->ok() || ov_pcm_seek(ogg->get(), static_cast<ogg_int64_t>(firstFrame)) != 0)
            return nullptr;
        return std::make_unique<OggStream>(std::move(ogg), track.channels, track.rate, frameCount);
    }
    if (track.kind == Kind::Wav) {
        FilePtr file = OpenRead(track.path);
        if (!file) return nullptr;
        // The layout is read again from the file, so the offset and format match its present
        // content and not the stored record.
        const auto layout = ReadWaveLayout(file.get());
        if (!layout) return nullptr;
        const uint64_t frames = layout->dataSize / static_cast<size_t>(layout->format.blockAlign());
        firstFrame = std::min(firstFrame, frames);
        // With samples at byte 44 and 4-byte frames, frame 44100 starts at 44 + 176400 = 176444.
        const uint64_t offset =
            layout->dataOffset + firstFrame * static_cast<uint64_t>(layout->format.blockAlign());
        if (fseeko(file.get(), static_cast<off_t>(offset), SEEK_SET) != 0) return nullptr;
        // The subtraction cannot wrap, because firstFrame was clamped to frames above.
        return std::make_unique<WavStream>(std::move(file), layout->format,
                                           std::min(frameCount, frames - firstFrame));
    }
    return nullptr;
}

}  // namespace platform::cdaudio::tracks
