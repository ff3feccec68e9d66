/*
 * Feeds the test's model shells: a load puts one random set of key strings in keys_, and Launch
 * fires one of them through launcher_.
 */
#include "showscreens/compose/ModelShells.hpp"

#include "showscreens/keyshells/PresetFiles.hpp"

namespace showscreens {

ModelShells::ModelShells(KeyLaunchServices& services) : launcher_(services, kModelShells) {}

bool ModelShells::LoadFrom(std::span<const uint8_t> bytes) {
    ModelSetRead r = ReadModelSet(bytes, static_cast<uint32_t>(launcher_.Services().Rand()));
    error_ = r.error;
    // Returning before keys_ and set_ change keeps an earlier set whole when a load fails.
    if (r.error != ModelLoadError::None) return false;
    keys_ = std::move(r.keys);
    set_ = r.set;
    return true;
}

bool ModelShells::Load() {
    const std::optional<std::vector<uint8_t>> bytes = ReadDataFile(kModelFile);
    if (!bytes) {
        error_ = ModelLoadError::Missing;
        return false;
    }
    return LoadFrom(*bytes);
}

void ModelShells::Launch(int32_t q) {
    // set_ stays -1 until a load succeeds, which blocks launches of empty strings.
    if (q < 0 || q >= kImitationQuestions || set_ < 0) return;
    launcher_.SetPosition(kModelPosition);
    launcher_.SetSize(kModelSize);
    (void)launcher_.Execute(keys_[static_cast<size_t>(q)]);
}

bool ModelShells::Reset() {
    launcher_.ResetAll();
    return Load();
}

}  // namespace showscreens
