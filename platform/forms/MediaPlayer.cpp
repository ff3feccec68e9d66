/*
 * Wraps the CD device so that its exceptions end here as false, 0 or NotReady, and reports the end
 * of a play through OnNotify. Play notes where the play should end and starts a timer; Poll then
 * waits for the device to leave the playing mode and compares the position with that end.
 * notifyPending_ links the two: Stop, Seek, Close and a new Play clear it, so an interrupted play
 * reports nothing.
 */
#include "platform/forms/MediaPlayer.hpp"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace platform::forms {
namespace {

namespace cd = platform::cdaudio;

// Milliseconds between looks at a running play.
constexpr int kPollIntervalMs = 50;

// Leaves out the track, so two results compare only within one track. 1 minute, 2 seconds and 10
// frames give 62 * kFramesPerSecond + 10.
uint32_t FramesOf(const cd::Tmsf& t) {
    return (t.minutes * 60 + t.seconds) * cd::kFramesPerSecond + t.frames;
}

}  // namespace

MediaPlayer::MediaPlayer() = default;

MediaPlayer::~MediaPlayer() {
    StopPolling();
    try {
        device_.Close();
    } catch (...) {
    }
}

bool MediaPlayer::Open() {
    try {
        if (!device_.Open()) return false;
        if (device_.IsReady()) return true;
        // An open device that is not ready is closed again, so the caller gets false and no
        // half-opened player.
        device_.Close();
    } catch (...) {
    }
    return false;
}

void MediaPlayer::Close() {
    notifyPending_ = false;
    StopPolling();
    startPos_.reset();
    endPos_.reset();
    try {
        device_.Close();
    } catch (...) {
    }
}

int MediaPlayer::Tracks() {
    try {
        return device_.TrackCount();
    } catch (...) {
        return 0;
    }
}

uint32_t MediaPlayer::TrackLength(int track) {
    try {
        return device_.TrackLengthMsf(track);
    } catch (...) {
        return 0;
    }
}

uint32_t MediaPlayer::Position() {
    try {
        return device_.Position();
    } catch (...) {
        return 0;
    }
}

bool MediaPlayer::Play() {
    // The start and end positions serve one play only and are used up even when it fails.
    const std::optional<uint32_t> from = std::exchange(startPos_, std::nullopt);
    const std::optional<uint32_t> to = std::exchange(endPos_, std::nullopt);
    notifyPending_ = false;
    try {
        // Read before the play starts: without a given start, the present position tells which
        // track it begins in.
        const cd::Tmsf start = cd::UnpackTmsf(from ? *from : device_.Position());
        if (!device_.Play(from, to)) return false;
        // Where this play ends, as the device counts it.
        const auto track = static_cast<int32_t>(start.track);
        // In a track of 9000 frames, a stop mark 4000 frames into the same track gives an end of
        // 4000; without a mark it is 9000.
        uint32_t end = device_.TrackLengthFrames(track);
        if (to) {
            const cd::Tmsf last = cd::UnpackTmsf(*to);
            if (static_cast<int32_t>(last.track) == track) end = std::min(end, FramesOf(last));
        }
        playTrack_ = start.track;
        playEndFrames_ = end;
        notifyPending_ = true;
    } catch (...) {
        return false;
    }
    // Made at the first play and reused afterwards. Without a QCoreApplication there is no timer,
    // yet the play still starts.
    if (!poll_ && QCoreApplication::instance() != nullptr) {
        poll_ = std::make_unique<QTimer>();
        poll_->setInterval(kPollIntervalMs);
        QObject::connect(poll_.get(), &QTimer::timeout, [this] { Poll(); });
    }
    if (poll_) poll_->start();
    return true;
}

void MediaPlayer::Stop() {
    notifyPending_ = false;
    StopPolling();
    try {
        (void)device_.Stop();
    } catch (...) {
    }
}

bool MediaPlayer::Seek(uint32_t tmsf) {
    notifyPending_ = false;
    StopPolling();
    try {
        return device_.Seek(tmsf);
    } catch (...) {
        return false;
    }
}

MediaPlayer::Mode MediaPlayer::GetMode() {
    try {
        if (!device_.IsOpen()) return Mode::NotReady;
        switch (device_.GetMode()) {
            case cd::Mode::NotOpen:
                return Mode::NotReady;
            // An open device that is not ready reports Open; NotReady is kept for a closed device
            // or a failed query.
            case cd::Mode::NotReady:
                return Mode::Open;
            case cd::Mode::Stopped:
                return Mode::Stopped;
            case cd::Mode::Playing:
                return Mode::Playing;
        }
    } catch (...) {
    }
    return Mode::NotReady;
}

void MediaPlayer::Poll() {
    if (!notifyPending_) return;
    if (GetMode() == Mode::Playing) return;
    // Cleared before the handler runs, so a handler that calls Play keeps its new pending flag and
    // running timer.
    notifyPending_ = false;
    StopPolling();
    // Stopped elsewhere (the drive is shared) is no end of this play.
    const cd::Tmsf at = cd::UnpackTmsf(Position());
    // With an end at frame 9000, a play halted at frame 5000 stays silent.
    if (at.track != playTrack_ || FramesOf(at) < playEndFrames_) return;
    if (OnNotify) {
        const auto notify = OnNotify;  // the handler may replace OnNotify or close the player
        notify();
    }
}

void MediaPlayer::StopPolling() {
    if (poll_) poll_->stop();
}

}  // namespace platform::forms
