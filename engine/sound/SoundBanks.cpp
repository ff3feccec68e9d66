/*
 * Hands each bank a pointer to the shared device and, on release, empties the banks while that
 * device still exists.
 */
#include "engine/sound/SoundBanks.hpp"

namespace engine {

SoundBanks::SoundBanks() {
    for (SoundBank& bank : banks_) bank.Attach(&directSound_);
}

SoundBanks::~SoundBanks() { ReleaseDirectSound(); }

void SoundBanks::ReleaseDirectSound() {
    for (SoundBank& bank : banks_) bank.Release();
    directSound_.Release();
}

}  // namespace engine
