// The imitation test's models: a launcher of four shells that always rise at x = -1400 (the left
// half of the sky), and the eight key strings of one model set read from "data\keytehon0.txt"
// (ModelFile.hpp). A load that fails keeps its error, and the strings held stay as they were.
#pragma once

#include <cstdint>
#include <span>

#include "showscreens/compose/ModelFile.hpp"
#include "showscreens/keylaunchers/KeyLauncher.hpp"

namespace showscreens {

inline constexpr int32_t kModelShells = 4;
inline constexpr int32_t kModelPosition = -7;  // x = 200 × -7
inline constexpr int32_t kModelSize = 9;

class ModelShells {
  public:
    explicit ModelShells(KeyLaunchServices& services);

    // A new random set from the file; false (and the error kept) when it could not be read.
    bool Load();
    bool LoadFrom(std::span<const uint8_t> bytes);
    // Launches model q (0-7) at the fixed position and size; nothing for another q or before a
    // set was read.
    void Launch(int32_t q);
    // Every shell free, then a new set.
    bool Reset();
    [[nodiscard]] const KeyLayerRecord* LastRecord() const { return launcher_.LastRecord(); }
    void Tick() { launcher_.Tick(); }
    void MarkLaunched() { launcher_.MarkLaunched(); }

    [[nodiscard]] ModelLoadError LoadError() const { return error_; }
    [[nodiscard]] bool Loaded() const { return set_ >= 0; }
    [[nodiscard]] const ModelKeys& Keys() const { return keys_; }

  private:
    KeyLauncher launcher_;
    ModelKeys keys_;
    int32_t set_ = -1;
    ModelLoadError error_ = ModelLoadError::None;
};

}  // namespace showscreens
