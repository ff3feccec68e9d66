// The schedule of burst and launch sounds: 512 slots counted down once per frame.
#include <algorithm>

#include "engine/base/RunModes.hpp"
#include "engine/sound/BurstPan.hpp"
#include "engine/sound/SoundManager.hpp"

namespace engine {
namespace {

constexpr int32_t kMaxDelay = 0xFFFF;

// The table row of a sky level; levels outside 0-3 take the nearest row.
int32_t SkyRow(int32_t skyLevel) { return std::clamp(skyLevel, 0, 3); }

}  // namespace

int32_t SoundManager::Draw() { return context_ != nullptr ? context_->Rand() : 0; }

bool SoundManager::ScheduleSound(int32_t kind, const Vec3i* position, int32_t extraDelay,
                                 int32_t volumeChange) {
    if (kind < 0 || kind >= sound_bank::kCount) return false;
    const auto free = std::find_if(slots_.begin(), slots_.end(),
                                   [](const PendingSound& s) { return s.delay == 0; });
    if (free == slots_.end()) return false;

    const int32_t skyLevel = context_ != nullptr ? context_->SkyLevel() : 0;
    const int32_t runMode = context_ != nullptr ? context_->RunMode() : 0;

    int32_t delay = distanceDelay_ != 0
                        ? kSkyLevelDelay[static_cast<size_t>(SkyRow(skyLevel))] + extraDelay
                        : extraDelay + 1;

    int32_t volume = 0;
    int32_t offset = 0;
    switch (kind) {
        case sound_bank::kPara:
            delay = 1;
            [[fallthrough]];
        case sound_bank::kPan:
        case sound_bank::kFukiage:
            volume = -800 - Draw() % 200;
            offset = Draw() % 1000 - 500;
            break;
        case sound_bank::kRai:
            volume = -(Draw() % 50);
            offset = Draw() % 3000 - 1500;
            break;
        default:
            volume = -(Draw() % 50);
            offset = Draw() % 1000 - 500;
            break;
    }

    volume += volumeChange;
    // The key games play every sound at full volume.
    if (runMode == run_mode::kKeyGames) {
        volume = 0;
    } else if (skyLevel <= 2) {
        // Sky levels below 0 are taken as level 0.
        volume -= (2 - std::max(skyLevel, 0)) * 256;
    } else {
        // Level 3 (and anything above, which only the show keys could reach) is louder.
        volume += 512;
    }
    volume = std::clamp(volume, -10000, 0);  // louder than full plays at full

    free->delay = static_cast<uint16_t>(std::clamp(delay, 1, kMaxDelay));
    free->kind = static_cast<int16_t>(kind);
    free->pan = static_cast<int16_t>(BurstPan(position));
    free->volume = static_cast<int16_t>(volume);
    free->frequencyOffset = offset;
    return true;
}

void SoundManager::ClearScheduled() {
    for (PendingSound& s : slots_) s.delay = 0;
}

size_t SoundManager::PendingCount() const {
    return static_cast<size_t>(std::count_if(slots_.begin(), slots_.end(),
                                             [](const PendingSound& s) { return s.delay != 0; }));
}

void SoundManager::PlaySlot(int32_t bank, const PendingSound& sound) {
    SoundBank& b = banks_[bank];
    b.SetPan(sound.pan);
    b.SetVolume(sound.volume);
    b.SetFrequencyOffset(sound.frequencyOffset);
    (void)b.Play();
}

void SoundManager::Tick() {
    quiet_ = 1;
    const PendingSound* firstBurst = nullptr;  // the first star burst due this frame
    for (PendingSound& s : slots_) {
        if (s.delay == 0) continue;
        quiet_ = 0;
        if (--s.delay != 0) continue;
        const int32_t kind = s.kind;
        uint16_t& plays = playsThisTick_[static_cast<size_t>(kind)];
        if (kind == sound_bank::kPan) {
            if (plays == 0) firstBurst = &s;
        } else if (plays == 0) {
            PlaySlot(kind, s);
        }
        ++plays;
    }
    // Several star bursts in one frame sound as one crackling "PARA" in place of "PAN".
    const uint16_t bursts = playsThisTick_[sound_bank::kPan];
    if (bursts == 1) {
        PlaySlot(sound_bank::kPan, *firstBurst);
    } else if (bursts >= 2) {
        PlaySlot(sound_bank::kPara, *firstBurst);
    }
    playsThisTick_.fill(0);
}

}  // namespace engine
