/*
 * Mixes the playing voices into 16-bit output. A voice reads from a shared in-memory clip or from
 * a stream it owns, and keeps its position, volume, pan and frequency between Render calls. Render
 * sums the voices into a float accumulator through Mix, which advances each one at its own rate
 * and fetches samples through Voice::Frame, then rounds and clamps the sums. The setters and
 * queries find a voice by id; an unknown id gives false or a fallback value.
 */
#include "platform/media/Mixer.hpp"

#include <algorithm>
#include <cmath>

namespace platform::sound {
namespace {

constexpr uint64_t kOne = uint64_t{1} << 32;  // source positions are 32.32 fixed point
constexpr size_t kStreamWindowFrames = 4096;

}  // namespace

OutputFormat PrimaryFormatForQuality(int32_t quality) {
    switch (quality) {
        case 0:
            return {22050, 1};
        case 1:
            return {44100, 1};
        default:
            return {44100, 2};
    }
}

// Turns hundredths of a decibel into an amplitude factor: the power gives 1 at 0 and 0.1 at -2000.
// At kVolumeMin and below the result is exact silence instead of a tiny gain.
double GainOf(int32_t hundredthsDb) {
    if (hundredthsDb <= kVolumeMin) return 0.0;
    return std::pow(10.0, hundredthsDb / 2000.0);
}

// AddClip sets clip and AddStream sets stream, so a voice has one of the two. The position is a
// 32.32 frame index into the source, and a frequency of 0 means the source's own rate.
struct Mixer::Voice {
    std::shared_ptr<const Clip> clip;
    std::unique_ptr<PcmStream> stream;
    int32_t channels = 1;
    int32_t rate = 44100;

    // Streams are read into a window that only moves forward.
    std::vector<int16_t> window;
    uint64_t windowStart = 0;
    size_t windowFrames = 0;
    bool streamEnded = false;

    int32_t volume = 0;
    int32_t pan = 0;
    uint32_t frequency = 0;
    bool playing = false;
    bool looping = false;
    uint64_t position = 0;

    [[nodiscard]] uint32_t EffectiveFrequency() const {
        return frequency != 0 ? frequency : static_cast<uint32_t>(rate);
    }

    // Makes frame `index` of the stream available; false past its end.
    bool FillStream(uint64_t index) {
        if (index < windowStart) return false;  // never happens: positions only grow
        while (index >= windowStart + windowFrames) {
            if (streamEnded) return false;
            // Keep the frames from `index` on, and the one before it (interpolation may ask for
            // it again after looking one frame ahead), then read more behind them.
            uint64_t keepFrom = std::min<uint64_t>(index, windowStart + windowFrames);
            // With frames 0 to 4095 held and index 4096, keepFrom becomes 4095, that one frame
            // moves to the front, and up to 4095 more are read behind it, so a full window then
            // covers 4095 to 8190.
            if (keepFrom > windowStart) --keepFrom;
            const auto drop = static_cast<size_t>(keepFrom - windowStart);
            const auto ch = static_cast<size_t>(channels);
            std::copy(window.begin() + static_cast<std::ptrdiff_t>(drop * ch),
                      window.begin() + static_cast<std::ptrdiff_t>(windowFrames * ch),
                      window.begin());
            windowFrames -= drop;
            windowStart = keepFrom;
            const size_t want = kStreamWindowFrames - windowFrames;
            const size_t got = stream->Read(window.data() + windowFrames * ch, want);
            windowFrames += std::min(got, want);
            // A short read marks the end of the stream for good. The loop condition is tested
            // again first, so frames just read can still satisfy index.
            if (got < want) streamEnded = true;
        }
        return true;
    }

    // The frame at `index` as left and right samples; false past the end of the source.
    bool Frame(uint64_t index, float& left, float& right) {
        // On false, left and right keep the caller's values, which Mix relies on when it looks one
        // frame past the end.
        const int16_t* at = nullptr;
        if (clip) {
            if (index >= clip->frames()) return false;
            at = clip->samples.data() + index * static_cast<uint64_t>(channels);
        } else {
            if (!FillStream(index)) return false;
            at = window.data() + (index - windowStart) * static_cast<uint64_t>(channels);
        }
        left = at[0];
        right = channels == 2 ? at[1] : at[0];
        return true;
    }
};

// Mix divides by the rate and Render by the channel count, so neither may be zero.
Mixer::Mixer(OutputFormat format) : format_(format) {
    format_.channels = std::clamp(format_.channels, 1, 2);
    format_.rate = std::max(format_.rate, 1);
}

Mixer::~Mixer() = default;

Mixer::Voice* Mixer::Find(VoiceId id) {
    const auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : it->second.get();
}

const Mixer::Voice* Mixer::Find(VoiceId id) const {
    const auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : it->second.get();
}

VoiceId Mixer::Insert(std::unique_ptr<Voice> voice) {
    // The counter skips kNoVoice because the Add functions return that value for failure.
    if (nextId_ == kNoVoice) ++nextId_;
    const VoiceId id = nextId_++;
    voices_.emplace(id, std::move(voice));
    return id;
}

VoiceId Mixer::AddClip(std::shared_ptr<const Clip> clip) {
    // An empty clip is refused because Mix wraps looping positions modulo the clip length, which
    // must not be zero.
    if (!clip || clip->channels < 1 || clip->channels > 2 || clip->rate < 1 || clip->frames() == 0)
        return kNoVoice;
    auto voice = std::make_unique<Voice>();
    voice->channels = clip->channels;
    voice->rate = clip->rate;
    voice->clip = std::move(clip);
    return Insert(std::move(voice));
}

VoiceId Mixer::AddStream(std::unique_ptr<PcmStream> stream) {
    if (!stream || stream->channels() < 1 || stream->channels() > 2 || stream->rate() < 1)
        return kNoVoice;
    auto voice = std::make_unique<Voice>();
    voice->channels = stream->channels();
    voice->rate = stream->rate();
    voice->window.resize(kStreamWindowFrames * static_cast<size_t>(voice->channels));
    voice->stream = std::move(stream);
    return Insert(std::move(voice));
}

// Copies the settings but not the position or playing state, so the duplicate starts stopped at
// frame 0. Both voices share the same samples. A stream has a single reader, owned by its voice,
// so it cannot be duplicated.
VoiceId Mixer::Duplicate(VoiceId original) {
    const Voice* from = Find(original);
    if (!from || !from->clip) return kNoVoice;
    const VoiceId id = AddClip(from->clip);
    // This lookup succeeds because the clip already passed AddClip's tests for the original.
    // Inserting leaves from valid, since each voice is its own heap object.
    Voice* copy = Find(id);
    copy->volume = from->volume;
    copy->pan = from->pan;
    copy->frequency = from->frequency;
    return id;
}

bool Mixer::Remove(VoiceId voice) { return voices_.erase(voice) != 0; }

bool Mixer::SetVolume(VoiceId id, int32_t volume) {
    Voice* v = Find(id);
    if (!v || volume < kVolumeMin || volume > kVolumeMax) return false;
    v->volume = volume;
    return true;
}

bool Mixer::SetPan(VoiceId id, int32_t pan) {
    Voice* v = Find(id);
    if (!v || pan < kPanLeft || pan > kPanRight) return false;
    v->pan = pan;
    return true;
}

bool Mixer::SetFrequency(VoiceId id, uint32_t hz) {
    Voice* v = Find(id);
    // 0 bypasses the range check because it restores the source's own rate. Other values out of
    // range are rejected, not clamped, and the old setting stays.
    if (!v || (hz != 0 && (hz < kFrequencyMin || hz > kFrequencyMax))) return false;
    v->frequency = hz;
    return true;
}

int32_t Mixer::Volume(VoiceId id) const {
    const Voice* v = Find(id);
    return v ? v->volume : kVolumeMin;
}

int32_t Mixer::Pan(VoiceId id) const {
    const Voice* v = Find(id);
    return v ? v->pan : 0;
}

uint32_t Mixer::Frequency(VoiceId id) const {
    const Voice* v = Find(id);
    return v ? v->EffectiveFrequency() : 0;
}

// Continues from the stored position and does not rewind. Looping is granted to clips alone, since
// a stream's window cannot go back.
bool Mixer::Play(VoiceId id, bool loop) {
    Voice* v = Find(id);
    if (!v) return false;
    v->playing = true;
    v->looping = loop && v->clip != nullptr;
    return true;
}

bool Mixer::Stop(VoiceId id) {
    Voice* v = Find(id);
    if (!v) return false;
    v->playing = false;
    return true;
}

bool Mixer::IsPlaying(VoiceId id) const {
    const Voice* v = Find(id);
    return v && v->playing;
}

bool Mixer::IsLooping(VoiceId id) const {
    const Voice* v = Find(id);
    return v && v->playing && v->looping;
}

bool Mixer::SetPosition(VoiceId id, size_t frame) {
    Voice* v = Find(id);
    // Streams are refused because FillStream only moves forward. For clips, a frame past the end
    // is clamped to the end, where a looping voice wraps to 0 and any other stops at its next Mix.
    if (!v || !v->clip) return false;
    v->position = static_cast<uint64_t>(std::min(frame, v->clip->frames())) * kOne;
    return true;
}

size_t Mixer::Position(VoiceId id) const {
    const Voice* v = Find(id);
    return v ? static_cast<size_t>(v->position / kOne) : 0;
}

void Mixer::Mix(Voice& v, size_t frames) {
    // Source frames per output frame in 32.32: a 22050 Hz source in 44100 Hz output gives 0.5, so
    // every second output frame falls between two source frames.
    const uint64_t step =
        (uint64_t{v.EffectiveFrequency()} << 32) / static_cast<uint64_t>(format_.rate);
    const double gain = GainOf(v.volume);
    // Pan only attenuates: a positive pan lowers the left side by that many hundredths of a
    // decibel and leaves the right alone, and a negative pan does the reverse.
    const auto gainLeft = static_cast<float>(gain * (v.pan > 0 ? GainOf(-v.pan) : 1.0));
    const auto gainRight = static_cast<float>(gain * (v.pan < 0 ? GainOf(v.pan) : 1.0));
    const bool stereo = format_.channels == 2;
    const uint64_t clipEnd = v.clip ? static_cast<uint64_t>(v.clip->frames()) * kOne : 0;

    for (size_t n = 0; n < frames; ++n) {
        // Modulo keeps the overshoot that a reset to 0 would lose: in a 100-frame clip, position
        // 100.5 continues at 0.5.
        if (v.looping && v.position >= clipEnd) v.position %= clipEnd;
        const uint64_t index = v.position >> 32;
        float left = 0;
        float right = 0;
        // The end is noticed only when a missing frame is asked for, so a voice whose last frame
        // exactly fills the buffer still counts as playing until the next Render.
        if (!v.Frame(index, left, right)) {
            v.playing = false;
            if (v.clip) v.position = 0;  // a finished clip plays from its start next time
            return;
        }
        const uint32_t fraction = static_cast<uint32_t>(v.position);
        if (fraction != 0) {  // linear interpolation towards the next frame
            float nextLeft = left;
            float nextRight = right;
            // The last frame has no successor: a looping clip blends towards frame 0 for a smooth
            // join, while other voices hold their last sample.
            if (!v.Frame(index + 1, nextLeft, nextRight) && v.looping)
                v.Frame(0, nextLeft, nextRight);
            const float t = static_cast<float>(fraction) / 4294967296.0f;
            left += (nextLeft - left) * t;
            right += (nextRight - right) * t;
        }
        if (stereo) {
            accumulator_[2 * n] += left * gainLeft;
            accumulator_[2 * n + 1] += right * gainRight;
        } else {
            accumulator_[n] += (left * gainLeft + right * gainRight) * 0.5f;
        }
        v.position += step;
    }
}

void Mixer::Render(std::span<int16_t> out) {
    const auto channels = static_cast<size_t>(format_.channels);
    const size_t frames = out.size() / channels;
    // Summing in float lets voices exceed the 16-bit range and cancel out again; clamping happens
    // once, on the final sum.
    accumulator_.assign(frames * channels, 0.0f);
    for (auto& [id, voice] : voices_)
        if (voice->playing) Mix(*voice, frames);
    for (size_t i = 0; i < frames * channels; ++i) {
        const float s = std::round(accumulator_[i]);
        out[i] = static_cast<int16_t>(std::clamp(s, -32768.0f, 32767.0f));
    }
    // A stereo buffer of 7 samples holds 3 frames, and the leftover sample is silenced here.
    for (size_t i = frames * channels; i < out.size(); ++i) out[i] = 0;
}

}  // namespace platform::sound
