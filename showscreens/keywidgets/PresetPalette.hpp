// The 3 × 3 picture grids of the key modes: the presets of a firework set (PresetPalette) and the
// nine key stars of the current star set (StarPalette), drawn in keypad order.
#pragma once

#include <array>
#include <cstdint>

#include "showscreens/keybase/KeyPictures.hpp"

namespace showscreens {

class PresetPalette {
  public:
    static constexpr int32_t kCell = 102;  // pixels of a grid cell

    PresetPalette() = default;
    virtual ~PresetPalette() = default;
    PresetPalette(const PresetPalette&) = delete;
    PresetPalette& operator=(const PresetPalette&) = delete;

    // The nine preset pictures of the set at the index. When the index file is missing or has
    // no such row the pictures held stay as they are.
    virtual void Load();
    // Index − 1 (not below 0) / + 1 (at most count − 1); 1 and a reload when it changed.
    int32_t Previous();
    int32_t Next();
    [[nodiscard]] bool HasPrevious() const { return index_ > 0; }
    [[nodiscard]] bool HasNext() const { return index_ + 1 < count_; }
    void Reload() { Load(); }
    void Free();
    // Picture k centred in cell (k mod 3, 2 − k / 3) of the grid at (x, y), keyed.
    void Draw(int32_t x, int32_t y) const;
    [[nodiscard]] int32_t Index() const { return index_; }
    [[nodiscard]] int32_t Count() const { return count_; }
    void SetIndex(int32_t index) { index_ = index; }
    [[nodiscard]] const KeyPicture& Picture(int32_t k) const {
        return pictures_.at(static_cast<size_t>(k));
    }

  protected:
    std::array<KeyPicture, 9> pictures_;
    int32_t index_ = 0;
    int32_t count_ = 30;
};

class StarPalette : public PresetPalette {
  public:
    // The large pictures of the nine key stars of the table (id 00 for a missing one).
    void Load() override;
};

}  // namespace showscreens
