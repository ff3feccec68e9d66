// The choosers of the key-mode menus: the music track from a track list, and the night scene.
#pragma once

#include <array>
#include <cstdint>

#include "showscreens/keybase/KeyPictures.hpp"
#include "showscreens/keywidgets/TrackLists.hpp"

namespace showscreens {

class TrackSelector {
  public:
    // List 0, position 0, selected.
    TrackSelector();
    // Another list; a position past its end is brought back to its last track.
    void SetList(int32_t list);
    int32_t Next();
    int32_t Previous();
    [[nodiscard]] bool HasNext() const { return position_ + 1 < Limit(); }
    [[nodiscard]] bool HasPrevious() const { return position_ >= 1; }
    [[nodiscard]] int32_t Position() const { return position_; }
    [[nodiscard]] int32_t List() const { return list_; }
    [[nodiscard]] int32_t Track() const;
    void Draw(int32_t x, int32_t y) const;

  private:
    [[nodiscard]] int32_t Limit() const;
    void Apply() const;

    int32_t list_ = 0;
    int32_t position_ = 0;
};

class SceneSelector {
  public:
    static constexpr int32_t kFirst = 5;
    static constexpr int32_t kLast = 17;

    int32_t Next();
    int32_t Previous();
    [[nodiscard]] bool HasNext() const { return scene_ + 1 <= kLast; }
    [[nodiscard]] bool HasPrevious() const { return scene_ - 1 >= kFirst; }
    [[nodiscard]] int32_t Scene() const { return scene_; }
    void Load() { picture_ = LoadKeyPicture("fn2_KeyPaletteBG"); }
    void Free() { picture_.Release(); }
    void Draw(int32_t x, int32_t y) const;

  private:
    int32_t scene_ = kFirst;
    KeyPicture picture_;
};

}  // namespace showscreens
