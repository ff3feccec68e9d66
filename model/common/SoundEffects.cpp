/*
 * Keeps the interface sounds in memory and plays them by number. LoadSoundEffects has to run
 * before anything can be heard; until then, and after FreeSoundEffects, PlaySoundEffect returns
 * silently. The switch is asked at each play, so a change takes effect with the next sound.
 */
#include "model/common/SoundEffects.hpp"

#include <optional>
#include <string>
#include <vector>

#include "model/common/ProgramFolder.hpp"
#include "platform/core/Fs.hpp"
#include "platform/media/Sound.hpp"

namespace model {

const std::array<std::string_view, 13> SoundEffectNames = {
    "",      "hoshi1", "hoshi2", "hoshi3", "spoit1",  "spoit2", "sorbel",
    "click", "click2", "click5", "cancel", "StarTNG", "error"};

namespace {

std::array<std::optional<std::vector<uint8_t>>, 13> g_sounds;
std::function<bool()> g_enabled;
void PlayOnPlatform(std::span<const uint8_t> waveImage) {
    (void)platform::sound::PlaySoundFromMemory(waveImage);
}

BlockingSoundPlayer g_player = PlayOnPlatform;

}  // namespace

void LoadSoundEffects() {
    // Starts at 1 so that indices equal sound numbers. Loading again replaces each slot, and a
    // file that can no longer be read empties its sound.
    for (size_t n = 1; n < g_sounds.size(); ++n) {
        const std::string file = "data\\Se\\" + std::string(SoundEffectNames[n]) + ".wav";
        g_sounds[n] = platform::fs::ReadFile(ProgramFilePath(file));
    }
}

void FreeSoundEffects() {
    for (auto& sound : g_sounds) sound.reset();
}

bool HasSoundEffect(int32_t n) {
    // The range test must precede the cast, which would turn a negative number into a huge index.
    return n >= 1 && n <= 12 && g_sounds[static_cast<size_t>(n)].has_value();
}

void PlaySoundEffect(int32_t n) {
    if (!HasSoundEffect(n)) return;
    // An unset switch counts as on; calling an empty std::function would throw.
    if (g_enabled && !g_enabled()) return;
    g_player(*g_sounds[static_cast<size_t>(n)]);
}

void SetSoundEffectsSwitch(std::function<bool()> enabled) { g_enabled = std::move(enabled); }

void SetSoundEffectPlayer(BlockingSoundPlayer player) {
    // Keeps g_player callable, since PlaySoundEffect calls it without a test.
    g_player = player ? std::move(player) : BlockingSoundPlayer(PlayOnPlatform);
}

}  // namespace model
