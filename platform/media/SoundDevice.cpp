/*
 * Shares one SDL audio device across the process and hands out buffers that each own one mixer
 * voice. Acquire returns the live device or builds one, CreateBuffer and CreateStream add a voice,
 * and the Buffer calls reach that voice through WithMixer. SDL's audio thread renders from the
 * same mixer in AudioCallback, so the SDL device lock guards it while an output is open. A valid
 * buffer holds a shared pointer to the device, which therefore outlives its voices.
 */
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string_view>
#include <utility>

#include "platform/media/AlsaQuiet.hpp"
#include "platform/media/SdlSubsystem.hpp"
#include "platform/media/Sound.hpp"

namespace platform::sound {
namespace {

// Guards g_device and g_noOutput only; the mixer's state is under SDL's device lock.
std::mutex g_deviceMutex;
// Weak, so this global does not keep the device open: after the last holder lets go, lock() gives
// null and Acquire builds a new device.
std::weak_ptr<Device> g_device;
// Set once the system had no sound output to give: later devices do not look again (each look
// costs the audio system's start-up) and play silently. Guarded by g_deviceMutex.
bool g_noOutput = false;

// The one line that tells of the missing output.
void ReportNoOutput(const char* why) {
    g_noOutput = true;
    std::fprintf(stderr, "Lumivar: no sound device (%s); playing without sound.\n",
                 why != nullptr && *why != '\0' ? why : "unknown reason");
}

// About 23 ms of output per callback at 44100 Hz.
uint16_t CallbackFrames(int32_t rate) { return rate <= 22050 ? 512 : 1024; }

}  // namespace

// Complete only in this file, so the Device destructor, which deletes it through unique_ptr, has
// to be defined here too.
struct Device::Subsystem {
    media::SdlSubsystem audio{SDL_INIT_AUDIO};
};

// The guard's destructor unlocks after f's result has been built, and also if f throws. A silent
// device has no audio thread, so no lock is taken.
template <typename F>
auto Device::WithMixer(F&& f) {
    if (audioDevice_ != 0) SDL_LockAudioDevice(audioDevice_);
    struct Unlock {
        uint32_t id;
        ~Unlock() {
            if (id != 0) SDL_UnlockAudioDevice(id);
        }
    } unlock{audioDevice_};
    return f(mixer_);
}

void Device::AudioCallback(void* user, uint8_t* stream, int length) {
    auto* device = static_cast<Device*>(user);
    auto* samples = reinterpret_cast<int16_t*>(stream);
    // The length is in bytes over both channels: 1024 stereo frames arrive as 4096 bytes, or 2048
    // samples. SDL already holds the device lock during the callback.
    device->mixer_.Render({samples, static_cast<size_t>(length) / sizeof(int16_t)});
}

// Made under g_deviceMutex (Acquire).
Device::Device(Key, OutputFormat format) : format_(format), mixer_(format) {
    // The mixer's format is the one that counts, so SDL is opened with exactly what Render writes.
    format_ = mixer_.format();
    if (g_noOutput) return;
    subsystem_ = std::make_unique<Subsystem>();
    if (!subsystem_->audio.ok()) {
        // The message is owned by the subsystem, so it must be printed before the reset.
        ReportNoOutput(subsystem_->audio.error().c_str());
        subsystem_.reset();
        return;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    // Unlike a failure, this leaves g_noOutput unset and the subsystem held, so a later device
    // looks for a driver again.
    if (driver == nullptr || std::string_view(driver) == "dummy") return;  // silent
    if (std::string_view(driver) == "alsa") media::QuietenAlsa();
    SDL_AudioSpec want{};
    want.freq = format_.rate;
    want.format = AUDIO_S16SYS;
    want.channels = static_cast<uint8_t>(format_.channels);
    want.samples = CallbackFrames(format_.rate);
    want.callback = &Device::AudioCallback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts our format to the hardware's.
    audioDevice_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (audioDevice_ == 0) {
        ReportNoOutput(SDL_GetError());
        subsystem_.reset();
        return;
    }
    // SDL opens a device paused; callbacks begin only after this call, when the mixer is fully
    // built.
    SDL_PauseAudioDevice(audioDevice_, 0);
}

Device::~Device() {
    // Closing comes before the members are destroyed, so the callback cannot reach a dead mixer
    // and the device is gone before its subsystem quits.
    if (audioDevice_ != 0) SDL_CloseAudioDevice(audioDevice_);  // waits for the callback
}

std::shared_ptr<Device> Device::Acquire(OutputFormat format) {
    // Held over both the check and the construction, so two threads cannot each open a device.
    std::lock_guard lock(g_deviceMutex);
    if (auto device = g_device.lock()) return device;
    auto device = std::make_shared<Device>(Key{}, format);
    g_device = device;
    return device;
}

std::shared_ptr<Device> Device::Current() {
    std::lock_guard lock(g_deviceMutex);
    return g_device.lock();
}

Buffer Device::CreateBuffer(std::span<const uint8_t> wavImage) {
    WaveResult wave = DecodeWave(wavImage);
    if (!wave.ok()) {
        Buffer failed;
        failed.error_ = wave.error;
        return failed;
    }
    return CreateBuffer(std::make_shared<const Clip>(std::move(wave.clip)));
}

Buffer Device::CreateBuffer(std::shared_ptr<const Clip> clip) {
    if (!clip) return {};
    // Bytes are counted in the file's own format: 8-bit mono is 1 byte a frame although the clip
    // holds 16-bit samples. A clip without a source format counts 2 bytes per channel.
    const auto blockAlign = static_cast<uint32_t>(
        clip->source.channels > 0 ? clip->source.blockAlign() : clip->channels * 2);
    const auto size = static_cast<uint32_t>(clip->frames()) * blockAlign;
    // The lambda moves the clip away, so the block size and total size have to be computed before
    // it.
    const VoiceId voice = WithMixer([&](Mixer& m) { return m.AddClip(std::move(clip)); });
    if (voice == kNoVoice) return {};
    return Buffer(shared_from_this(), voice, blockAlign, size);
}

Buffer Device::CreateStream(std::unique_ptr<PcmStream> stream) {
    if (!stream) return {};
    const auto blockAlign = static_cast<uint32_t>(stream->channels() * 2);
    const VoiceId voice = WithMixer([&](Mixer& m) { return m.AddStream(std::move(stream)); });
    if (voice == kNoVoice) return {};
    // A stream does not tell its length, so its size is given as 0.
    return Buffer(shared_from_this(), voice, blockAlign, 0);
}

// ---- Buffer ----

Buffer::Buffer(std::shared_ptr<Device> device, VoiceId voice, uint32_t blockAlign,
               uint32_t sizeBytes)
    : device_(std::move(device)), voice_(voice), blockAlign_(blockAlign), sizeBytes_(sizeBytes) {}

Buffer::~Buffer() { Release(); }

// The source is left without a voice, so its destructor removes nothing and the voice is removed
// only once.
Buffer::Buffer(Buffer&& other) noexcept
    : device_(std::move(other.device_)),
      voice_(std::exchange(other.voice_, kNoVoice)),
      blockAlign_(other.blockAlign_),
      sizeBytes_(other.sizeBytes_),
      error_(other.error_) {}

Buffer& Buffer::operator=(Buffer&& other) noexcept {
    if (this != &other) {
        // The voice held so far is removed first; overwriting its id would leave it in the mixer
        // with no owner.
        Release();
        device_ = std::move(other.device_);
        voice_ = std::exchange(other.voice_, kNoVoice);
        blockAlign_ = other.blockAlign_;
        sizeBytes_ = other.sizeBytes_;
        error_ = other.error_;
    }
    return *this;
}

// Can be called repeatedly. The device pointer is dropped last, after the lock is released, since
// this may be the last holder and so close the device.
void Buffer::Release() {
    if (device_ && voice_ != kNoVoice)
        device_->WithMixer([&](Mixer& m) { return m.Remove(voice_); });
    voice_ = kNoVoice;
    device_.reset();
}

Buffer Buffer::Duplicate() const {
    if (!valid()) return {};
    const VoiceId copy = device_->WithMixer([&](Mixer& m) { return m.Duplicate(voice_); });
    if (copy == kNoVoice) return {};
    return Buffer(device_, copy, blockAlign_, sizeBytes_);
}

bool Buffer::SetVolume(int32_t volume) {
    return valid() && device_->WithMixer([&](Mixer& m) { return m.SetVolume(voice_, volume); });
}

bool Buffer::SetPan(int32_t pan) {
    return valid() && device_->WithMixer([&](Mixer& m) { return m.SetPan(voice_, pan); });
}

bool Buffer::SetFrequency(uint32_t hz) {
    return valid() && device_->WithMixer([&](Mixer& m) { return m.SetFrequency(voice_, hz); });
}

int32_t Buffer::Volume() const {
    return valid() ? device_->WithMixer([&](Mixer& m) { return m.Volume(voice_); }) : kVolumeMin;
}

int32_t Buffer::Pan() const {
    return valid() ? device_->WithMixer([&](Mixer& m) { return m.Pan(voice_); }) : 0;
}

uint32_t Buffer::Frequency() const {
    return valid() ? device_->WithMixer([&](Mixer& m) { return m.Frequency(voice_); }) : 0;
}

bool Buffer::Play(bool loop) {
    if (!valid()) return false;
    // The voice is not started, so IsPlaying stays false and a caller waiting for the end goes on
    // at once.
    if (!device_->audible()) return true;  // a silent device accepts and plays nothing
    return device_->WithMixer([&](Mixer& m) { return m.Play(voice_, loop); });
}

bool Buffer::Stop() {
    return valid() && device_->WithMixer([&](Mixer& m) { return m.Stop(voice_); });
}

bool Buffer::IsPlaying() const {
    return valid() && device_->WithMixer([&](Mixer& m) { return m.IsPlaying(voice_); });
}

uint32_t Buffer::Position() const {
    if (!valid()) return 0;
    const size_t frames = device_->WithMixer([&](Mixer& m) { return m.Position(voice_); });
    return static_cast<uint32_t>(frames) * blockAlign_;
}

// Rounds down to a whole frame: byte 403 with 4-byte frames becomes frame 100, which Position
// reports as 400.
bool Buffer::SetPosition(uint32_t bytes) {
    return valid() &&
           device_->WithMixer([&](Mixer& m) { return m.SetPosition(voice_, bytes / blockAlign_); });
}

}  // namespace platform::sound
