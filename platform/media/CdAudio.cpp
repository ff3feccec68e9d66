/*
 * Plays a folder of track files as if it were an audio CD. All CdAudioDevice objects share one
 * Drive, which holds the disc folder, the track list and the play position behind a mutex. The
 * usual course of a call is to lock, Refresh so that a changed folder resets the disc, and Update
 * so that the position catches up with the clock. The position comes from elapsed time and not
 * from the sound stream, so it advances even when a track cannot be opened. Inside, times are 1/75
 * s frames within a track; callers mostly pass packed track, minute, second and frame values.
 */
#include "platform/media/CdAudio.hpp"

#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/Clock.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/Registry.hpp"
#include "platform/core/Text.hpp"
#include "platform/media/CdTracks.hpp"
#include "platform/media/Sound.hpp"

namespace platform::cdaudio {
namespace {

// The product key of the settings store; "Disc Dir" names the disc folder when set.
constexpr std::string_view kProductKey = "Software\\TESSAVANT\\Zentora Series\u3000Lumivar";
constexpr std::string_view kDiscDirValue = "Disc Dir";
constexpr size_t kDiscDirBytes = 1024;

constexpr uint32_t kFramesPerMinute = 60 * kFramesPerSecond;

// Ignores the track field. 2 min 3 s 10 frames is 123 * 75 + 10 = 9235.
uint32_t FramesOf(const Tmsf& t) {
    return (t.minutes * 60 + t.seconds) * kFramesPerSecond + t.frames;
}

// The one drive of the process, shared by every open device object.
struct Drive {
    // Taken by the public functions; the methods of Drive expect it to be held. It is not
    // recursive, so code holding it must not call a public function that locks.
    std::mutex mutex;
    // The first open forces a new scan and the last close stops the music.
    int openCount = 0;
    std::optional<std::filesystem::path> folderOverride;

    // Setting this to false makes the next Refresh read the disc again.
    bool scanned = false;
    std::filesystem::path scannedFolder;
    bool ready = false;
    // The disc's tracks by file name; each file is opened for its length when first asked
    // about (opening every track of a disc would hold up the show start).
    std::vector<tracks::TrackCandidates> candidates;
    // Runs parallel to candidates: track n is at n - 1. An empty entry has not been opened yet.
    std::vector<std::optional<tracks::TrackFile>> probed;

    int32_t track = 1;  // current position: track and 1/75 s frame within it
    uint32_t frame = 0;
    bool playing = false;
    // This and the two fields below describe the current play and are set together before
    // StartMusic. The end frame itself is not played.
    uint32_t startClock = 0;  // clock milliseconds when the play began
    uint32_t startFrame = 0;
    uint32_t endFrame = 0;

    std::shared_ptr<sound::Device> device;
    sound::Buffer music;

    // The folder the registry value names, read again only when the store file, the program
    // folder or the folder's existence changed: the mode is asked every frame.
    struct FolderCache {
        bool valid = false;
        std::filesystem::path storeFile;
        fs::FileStamp storeStamp;
        std::filesystem::path programFolder;
        std::filesystem::path folder;
        bool folderExists = false;
    } cache;

    std::filesystem::path Folder() {
        // The override comes before the registry and bypasses the cache.
        if (folderOverride) return *folderOverride;
        std::filesystem::path storeFile = registry::StoreFile();
        const fs::FileStamp storeStamp = fs::StampOf(storeFile);
        std::filesystem::path programFolder = fs::ProgramFolder();
        std::error_code ec;
        // All the inputs of the cached answer must be unchanged. The directory test comes last, so
        // it runs only when the rest match.
        if (cache.valid && storeStamp == cache.storeStamp && storeFile == cache.storeFile &&
            programFolder == cache.programFolder &&
            std::filesystem::is_directory(cache.folder, ec) == cache.folderExists)
            return cache.folder;
        std::string value;
        // A failed query or an empty value falls back to "disc" in the program folder.
        cache.folder = registry::QueryString(kProductKey, kDiscDirValue, value, kDiscDirBytes) ==
                                   registry::Status::Ok &&
                               !value.empty()
                           ? fs::Resolve(text::ToCp932(value), programFolder)
                           : programFolder / "disc";
        cache.folderExists = std::filesystem::is_directory(cache.folder, ec);
        cache.storeFile = std::move(storeFile);
        cache.storeStamp = storeStamp;
        cache.programFolder = std::move(programFolder);
        cache.valid = true;
        return cache.folder;
    }

    void StopMusic() {
        // The buffer goes first, then the device it was created on.
        music = sound::Buffer{};
        device.reset();
    }

    // Reads the disc again when the folder changed, appeared or vanished.
    void Refresh() {
        const std::filesystem::path folder = Folder();
        std::error_code ec;
        const bool exists = std::filesystem::is_directory(folder, ec);
        // Only the folder's path and existence are compared; files changed inside it go unnoticed
        // until a first opener forces a scan.
        if (scanned && folder == scannedFolder && exists == ready) return;
        StopMusic();
        playing = false;
        scanned = true;
        scannedFolder = folder;
        ready = exists;
        candidates =
            exists ? tracks::ListDiscFolder(folder) : std::vector<tracks::TrackCandidates>{};
        // Old lengths belong to the old disc, so all entries are emptied along with the new list.
        probed.assign(candidates.size(), std::nullopt);
        track = 1;
        frame = 0;
    }

    [[nodiscard]] int32_t TrackCount() const { return static_cast<int32_t>(candidates.size()); }

    // Track n (1 to TrackCount()).
    const tracks::TrackFile& Track(int32_t n) {
        // The reference holds until the next Refresh that rescans. A Missing result is kept as
        // well, so that file is not probed again.
        std::optional<tracks::TrackFile>& t = probed[static_cast<size_t>(n - 1)];
        if (!t) t = tracks::Probe(candidates[static_cast<size_t>(n - 1)]);
        return *t;
    }

    [[nodiscard]] uint32_t LengthFrames(int32_t n) {
        if (n < 1 || n > TrackCount()) return 0;
        const tracks::TrackFile& t = Track(n);
        if (t.kind == tracks::Kind::Missing) return 0;
        // 441000 samples at 44100 Hz give 750 frames, or 10 s; a part frame is dropped.
        return static_cast<uint32_t>(t.sampleFrames * kFramesPerSecond /
                                     static_cast<uint64_t>(t.rate));
    }

    // Moves the position on by the time that passed; a play that reached its end stops.
    void Update() {
        if (!playing) return;
        const uint64_t elapsed = clock::Milliseconds() - startClock;
        // Started at frame 150, after 2000 ms the position is 150 + 2000 * 75 / 1000 = 300.
        const uint64_t position = startFrame + elapsed * kFramesPerSecond / 1000;
        if (position >= endFrame) {
            // Set to the exact end, since the clock has usually run past it by the time of the
            // call.
            frame = endFrame;
            playing = false;
            StopMusic();
        } else {
            frame = static_cast<uint32_t>(position);
        }
    }

    // Needs track, startFrame and endFrame to be set. On failure playing stays true, so the
    // position still moves on.
    void StartMusic() {
        const tracks::TrackFile& t = Track(track);
        if (t.kind == tracks::Kind::Missing) return;
        const auto rate = static_cast<uint64_t>(t.rate);
        // Converts frames to samples: frame 150 at 44100 Hz is sample 88200.
        const uint64_t first = uint64_t{startFrame} * rate / kFramesPerSecond;
        const uint64_t count = uint64_t{endFrame - startFrame} * rate / kFramesPerSecond;
        auto stream = tracks::OpenTrackStream(t, first, count);
        if (!stream) return;  // an unreadable track plays silence
        device = sound::Device::Acquire(sound::PrimaryFormatForQuality(2));
        music = device->CreateStream(std::move(stream));
        music.Play(false);
    }
};

Drive& TheDrive() {
    // Built on first use; the language makes this initialisation thread-safe.
    static Drive drive;
    return drive;
}

}  // namespace

// Only stores the folder. The next Refresh sees the difference, stops the music and rescans.
void SetDiscFolder(std::optional<std::filesystem::path> folder) {
    Drive& d = TheDrive();
    std::lock_guard lock(d.mutex);
    d.folderOverride = std::move(folder);
}

std::filesystem::path DiscFolder() {
    Drive& d = TheDrive();
    std::lock_guard lock(d.mutex);
    return d.Folder();
}

bool DiscFileExists(std::string_view windowsPathInDiscRoot) {
    std::string relative(windowsPathInDiscRoot);
    // Leading separators go, so that the path counts from the disc root.
    while (!relative.empty() && (relative.front() == '\\' || relative.front() == '/'))
        relative.erase(relative.begin());
    if (relative.empty()) return false;
    // No component may climb out of the disc.
    size_t start = 0;
    // Splits at both kinds of separator: "a\..\b" is refused at its second part, while a name such
    // as "..b" passes.
    while (start <= relative.size()) {
        const size_t end = relative.find_first_of("\\/", start);
        const std::string_view part(relative.data() + start,
                                    (end == std::string::npos ? relative.size() : end) - start);
        if (part == "..") return false;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // DiscFolder locks and unlocks by itself, so the file tests run without the lock.
    const std::filesystem::path folder = DiscFolder();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return false;
    return std::filesystem::is_regular_file(fs::Resolve(relative, folder), ec);
}

// Prefers the ogg file to the wav. For a track the disc lacks it still returns a path, built from
// the standard name, so a result does not prove that the file exists.
std::filesystem::path TrackFilePath(int32_t track) {
    Drive& d = TheDrive();
    std::lock_guard lock(d.mutex);
    d.Refresh();
    if (track >= 1 && track <= d.TrackCount()) {
        const tracks::TrackCandidates& c = d.candidates[static_cast<size_t>(track - 1)];
        if (!c.ogg.empty()) return c.ogg;
        if (!c.wav.empty()) return c.wav;
    }
    return d.Folder() / tracks::TrackFileName(track);
}

CdAudioDevice::~CdAudioDevice() { Close(); }

// Succeeds without a disc too; IsReady tells whether one is there. Opening an open device does not
// count twice.
bool CdAudioDevice::Open() {
    if (open_) return true;
    Drive& d = TheDrive();
    std::lock_guard lock(d.mutex);
    if (d.openCount++ == 0) d.scanned = false;  // a first opener reads the disc afresh
    d.Refresh();
    open_ = true;
    return true;
}

void CdAudioDevice::Close() {
    // Keeps the count balanced when the destructor runs after an explicit Close.
    if (!open_) return;
    open_ = false;
    Drive& d = TheDrive();
    std::lock_guard lock(d.mutex);
    if (--d.openCount == 0) {
        d.playing = false;
        d.StopMusic();
    }
}

bool CdAudioDevice::IsReady() {
    if (!open_) return false;
    Drive& d = TheDrive();
    std::lock_guard lock(d.mutex);
    d.Refresh();
    return d.ready;
}

int32_t CdAudioDevice::TrackCount() {
    if (!open_) return 0;
    Drive& d = TheDrive();
    std::lock_guard lock(d.mutex);
    d.Refresh();
    return d.TrackCount();
}

// The first question about a track opens its file, so it can take longer than later ones.
uint32_t CdAudioDevice::TrackLengthFrames(int32_t track) {
    if (!open_) return 0;
    Drive& d = TheDrive();
    std::lock_guard lock(d.mutex);
    d.Refresh();
    return d.LengthFrames(track);
}

uint32_t CdAudioDevice::TrackLengthMsf(int32_t track) {
    // No lock here: TrackLengthFrames takes it.
    return MsfFromFrames(TrackLengthFrames(track));
}

bool CdAudioDevice::Play(std::optional<uint32_t> fromTmsf, std::optional<uint32_t> toTmsf) {
    if (!open_) return false;
    Drive& d = TheDrive();
    std::lock_guard lock(d.mutex);
    d.Refresh();
    if (!d.ready) return false;
    // Brings the position up to date, because a play without a start continues from it.
    d.Update();

    int32_t track = d.track;
    uint32_t start = d.frame;
    if (fromTmsf) {
        const Tmsf from = UnpackTmsf(*fromTmsf);
        track = static_cast<int32_t>(from.track);
        start = FramesOf(from);
    }
    if (track < 1 || track > d.TrackCount()) return false;
    const uint32_t length = d.LengthFrames(track);
    // A start equal to the length is accepted; it moves the position there and plays nothing.
    if (start > length) return false;
    uint32_t end = length;
    // An end in a later track leaves end at this track's length: from track 2 to track 3 plays
    // track 2 to its end and stops.
    if (toTmsf) {
        const Tmsf to = UnpackTmsf(*toTmsf);
        if (static_cast<int32_t>(to.track) < track) return false;
        if (static_cast<int32_t>(to.track) == track) {
            end = std::min(FramesOf(to), length);
            if (end < start) return false;
        }
    }

    // All refusals come before this line, so a refused call leaves the current play running.
    d.StopMusic();
    d.track = track;
    d.frame = start;
    d.playing = end > start;
    if (!d.playing) return true;
    d.startClock = clock::Milliseconds();
    d.startFrame = start;
    d.endFrame = end;
    d.StartMusic();
    return true;
}

bool CdAudioDevice::Stop() {
    if (!open_) return false;
    Drive& d = TheDrive();
    std::lock_guard lock(d.mutex);
    // Fixes the position reached so far, from which a later Play without a start resumes.
    d.Update();
    d.playing = false;
    d.StopMusic();
    return true;
}

bool CdAudioDevice::Seek(uint32_t tmsf) {
    if (!open_) return false;
    Drive& d = TheDrive();
    std::lock_guard lock(d.mutex);
    d.Refresh();
    const Tmsf to = UnpackTmsf(tmsf);
    const auto track = static_cast<int32_t>(to.track);
    if (!d.ready || track < 1 || track > d.TrackCount()) return false;
    d.playing = false;
    d.StopMusic();
    d.track = track;
    // A time beyond the track is cut to its length, where Play would refuse it.
    d.frame = std::min(FramesOf(to), d.LengthFrames(track));
    return true;
}

Mode CdAudioDevice::GetMode() {
    if (!open_) return Mode::NotOpen;
    Drive& d = TheDrive();
    std::lock_guard lock(d.mutex);
    d.Refresh();
    if (!d.ready) return Mode::NotReady;
    // Without this a play that has run out would still be reported as Playing.
    d.Update();
    return d.playing ? Mode::Playing : Mode::Stopped;
}

uint32_t CdAudioDevice::Position() {
    if (!open_) return 0;
    Drive& d = TheDrive();
    std::lock_guard lock(d.mutex);
    d.Refresh();
    d.Update();
    // Frame 9235 splits into 9235 / 4500 = 2 min, 123 % 60 = 3 s and 9235 % 75 = 10 frames.
    return PackTmsf(static_cast<uint32_t>(d.track), d.frame / kFramesPerMinute,
                    d.frame / kFramesPerSecond % 60, d.frame % kFramesPerSecond);
}

}  // namespace platform::cdaudio
