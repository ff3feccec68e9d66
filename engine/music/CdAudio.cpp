/*
 * Drives the disc device and keeps a few of its answers between calls: the ready flag, the track
 * count, the last length and the last track asked for. Open has to succeed first, because
 * PlayTrack judges a request by the kept flag and count, not by asking the device again. Status
 * and HasAudio go to the device each time and leave the kept values alone.
 */
#include "engine/music/CdAudio.hpp"

namespace engine {

namespace cd = platform::cdaudio;

void CdAudio::ClearKeptValues() {
    lastLengthMsf_ = 0;
    trackCount_ = 0;
    ready_ = 0;
    lastTrack_ = 0;
}

int32_t CdAudio::Open(platform::input::Hwnd window) {
    window_ = window;
    if (!device_.Open()) {
        ClearKeptValues();
        return 0;
    }
    // Opening sets the ready flag; the device's own answer is asked by IsReady. The device only
    // works in tracks-minutes-seconds-frames form, so setting the format cannot fail.
    ready_ = 1;
    ReadTrackCount();
    return 1;
}

int32_t CdAudio::PlayTrack(int32_t n) {
    // Stored before the checks, so a refused number also becomes the track that Status reports on
    // for ofLastTrack.
    lastTrack_ = n;
    if (ready_ == 0 || n < 1 || n > trackCount_) return 0;
    // Called for its side effect: it leaves the packed length in lastLengthMsf_, which the next
    // lines unpack.
    TrackLength(n);
    const uint32_t minutes = lastLengthMsf_ & 0xFF;
    const uint32_t seconds = lastLengthMsf_ >> 8 & 0xFF;
    const auto track = static_cast<uint32_t>(n);
    // The end position has frames 0, so a track of 3 min 25 s and 40 frames stops at 3:25:00.
    const bool accepted =
        device_.Play(cd::PackTmsf(track, 0, 0, 0), cd::PackTmsf(track, minutes, seconds, 0));
    return accepted ? 1 : 0;
}

int32_t CdAudio::TrackLength(int32_t n) {
    if (n == 0) {
        lastLengthMsf_ = 0;
        return 0;
    }
    lastLengthMsf_ = device_.TrackLengthMsf(n);  // 0 when not open or not on the disc
    const auto minutes = static_cast<int32_t>(lastLengthMsf_ & 0xFF);
    const auto seconds = static_cast<int32_t>(lastLengthMsf_ >> 8 & 0xFF);
    return minutes * 60 + seconds;
}

bool CdAudio::HasAudio(int32_t n) {
    return n >= 1 && device_.TrackLengthFrames(n) > 0;  // 0 when not open or not on the disc
}

int32_t CdAudio::IsReady() {
    // Refreshes the flag that PlayTrack tests.
    ready_ = device_.IsReady() ? 1 : 0;
    return ready_;
}

uint32_t CdAudio::Status(CdStatusItem item, bool ofLastTrack) {
    if (!device_.IsOpen()) return 0;
    switch (item) {
        case CdStatusItem::Mode:
            return static_cast<uint32_t>(device_.GetMode());
        case CdStatusItem::Position:
            if (ofLastTrack) return cd::PackTmsf(static_cast<uint32_t>(lastTrack_), 0, 0, 0);
            return device_.Position();
        case CdStatusItem::Length: {
            if (ofLastTrack) return device_.TrackLengthMsf(lastTrack_);
            // Summed in frames and packed once at the end, since adding packed lengths would not
            // carry seconds into minutes.
            uint32_t frames = 0;
            for (int32_t t = 1, count = device_.TrackCount(); t <= count; ++t)
                frames += device_.TrackLengthFrames(t);
            return cd::MsfFromFrames(frames);
        }
        case CdStatusItem::NumberOfTracks:
            return static_cast<uint32_t>(device_.TrackCount());
        case CdStatusItem::Ready:
            return device_.IsReady() ? 1u : 0u;
    }
    return 0;
}

int32_t CdAudio::ReadTrackCount() {
    // PlayTrack's upper limit stays at this count until the next call, Open or Close.
    trackCount_ = device_.TrackCount();
    return trackCount_;
}

void CdAudio::Stop() { (void)device_.Stop(); }

void CdAudio::Close() {
    device_.Close();
    ClearKeptValues();
}

void CdAudio::Poll() {
    if (device_.IsOpen()) (void)device_.GetMode();
}

}  // namespace engine
