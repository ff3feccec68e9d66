// A key shell: one launch record with its own complete shell record tree (shell, root, body of
// up to 350 placements, tail body of up to four tail stars), filled star by star from the key
// stars and handed to the engine's launch code like a programme's launch. Each shell stays at one
// address for its whole life: its records point at one another.
#pragma once

#include <array>
#include <cstdint>

#include "model/records/ShowRecords.hpp"

namespace showscreens {

inline constexpr int32_t kKeyShellPlacements = 350;
inline constexpr int32_t kKeyLayers = 3;
inline constexpr int32_t kKeyTailSlots = 4;

// Shell states.
namespace key_state {
inline constexpr int32_t kFree = 0;
inline constexpr int32_t kComposing = 1024;
inline constexpr int32_t kLaunched = 160;  // ticks of cooling after a launch
}  // namespace key_state

// Stars of a ring-placed layer, by size class (rows) and layer (columns, 0 outermost).
inline constexpr std::array<std::array<int32_t, kKeyLayers>, 3> StarsPerLayer{{
    {16, 14, 9},
    {10, 8, 5},
    {6, 5, 3},
}};

// The star indices of a key shell per body layer and tail slot (-1 empty).
class KeyLayerRecord {
  public:
    KeyLayerRecord() { Init(); }
    void Init();
    [[nodiscard]] int32_t BodyCount() const { return bodyCount_; }
    [[nodiscard]] int32_t Body(int32_t k) const;
    void SetBody(int32_t k, int32_t index);
    void SetBodyCount(int32_t n) { bodyCount_ = n; }
    [[nodiscard]] int32_t TailCount() const { return tailCount_; }
    [[nodiscard]] int32_t Tail(int32_t k) const;
    void SetTail(int32_t k, int32_t index);
    void SetTailCount(int32_t n) { tailCount_ = n; }

  private:
    int32_t bodyCount_ = kKeyLayers;
    std::array<int32_t, kKeyLayers> body_{};
    int32_t tailCount_ = kKeyLayers;
    std::array<int32_t, kKeyLayers> tail_{};
};

// What a key shell needs from the engine: the settings values (`speed`, the shell radius scale;
// `position_y_uchiage` and `position_z_uchiage`, the mortar) and the engine's random generator
// (0-32767).
class KeyShellEnv {
  public:
    virtual ~KeyShellEnv() = default;
    [[nodiscard]] virtual int32_t Setting(const char* name) const = 0;
    [[nodiscard]] virtual int32_t Rand() = 0;
};

// The records a key shell borrows from the built-in fireworks: the body's stage (burn 9256) and
// the default tail star. Null ones are replaced by the key shells' own copies of them.
struct KeyShellStatics {
    Kayaku* bodyStage = nullptr;
    Hoshibako* defaultTailStar = nullptr;
};

// Pull-spark slots of a star: how many spark patterns it draws (by its kind and stages).
[[nodiscard]] int32_t PullSparkSlots(const Hoshibako& star);

class KeyShell {
  public:
    KeyShell(KeyShellEnv& env, const KeyShellStatics& statics);
    KeyShell(const KeyShell&) = delete;
    KeyShell& operator=(const KeyShell&) = delete;

    void Reset();
    // The next body layer gets star `box` (null: the layer stays empty) of size class
    // `sizeClass`; `index` is its key-star index (-1 empty). Nothing once three layers are done.
    void AddStar(Hoshibako* box, int32_t sizeClass, int32_t index);
    // The next tail slot; nothing once three are done.
    void AddTailStar(Hoshibako* box, int32_t index);
    void SetKind(int32_t kind);    // 32-35
    void SetSize(int32_t size);    // 0-12
    void SetAngle(int32_t angle);  // 0-4
    void SetX(int32_t x) { launch_.x = x; }
    [[nodiscard]] bool HasStars() const { return body_.numberHoshi != 0; }
    [[nodiscard]] int32_t State() const { return state_; }
    void SetState(int32_t state) { state_ = state; }
    void CoolDown() {
        if (state_ > 0) --state_;
    }

    [[nodiscard]] tagSorbel& Launch() { return launch_; }
    [[nodiscard]] const tagSorbel& Launch() const { return launch_; }
    [[nodiscard]] const Sorbeldama& Shell() const { return shell_; }
    [[nodiscard]] const Hoshibako& Body() const { return body_; }
    [[nodiscard]] const Hoshibako& TailBody() const { return tailBody_; }
    [[nodiscard]] const KeyLayerRecord& Layers() const { return layers_; }
    [[nodiscard]] int32_t Layer() const { return layer_; }
    // Placements the body got for layer k (ring-placed, pokamono and tube layers alike).
    [[nodiscard]] int32_t PlacementsOfLayer(int32_t k) const;
    // The address range of the shell's own records, to tell whether stars still use them.
    [[nodiscard]] const void* RecordsBegin() const { return this; }
    [[nodiscard]] const void* RecordsEnd() const { return this + 1; }

  private:
    void AddPlacement(int32_t x, int32_t y, int32_t z, int32_t distance, Hoshibako* box,
                      int32_t pull);
    void RandomLayer(int32_t count, int32_t radiusRange, Hoshibako* box, int32_t pull);

    KeyShellEnv* env_;
    Kayaku ownBodyStage_{};
    Hoshibako ownTailStar_{};
    Kayaku* bodyStage_;
    Hoshibako* defaultTailStar_;

    tagSorbel launch_{};
    Sorbeldama shell_{};
    std::array<Sorbelhoshi, kKeyShellPlacements> placements_{};
    Sorbelhoshi root_{};
    Hoshibako body_{};
    std::array<int32_t, kKeyShellPlacements> pulls_{};
    Hoshibako tailBody_{};
    std::array<Sorbelhoshi, kKeyTailSlots> tailPlacements_{};
    std::array<Hoshibako, kKeyTailSlots> fixedTailStars_{};
    std::array<int32_t, kKeyTailSlots> tailPulls_{};
    Kayaku fixedStage_{};
    int32_t layer_ = 0;
    int32_t tailLayer_ = 0;
    int32_t tailCount_ = 0;
    int32_t state_ = 0;
    KeyLayerRecord layers_;
    std::array<int32_t, kKeyLayers> layerPlacements_{};
};

}  // namespace showscreens
