// The one pool of 4096 star records that launches, bursts, set pieces and key launches spawn
// into, with its per-frame update (colour stages, kind steps, integration, projection, bursts)
// and draw (life counted down, sprite chosen by kind). 32-bit integer arithmetic throughout,
// divisions truncating toward zero.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "simulation/pool/StarParticle.hpp"
#include "simulation/pool/StarPoolContext.hpp"

namespace simulation {

// The arguments of StarPool::SpawnStar, in their order.
struct StarSpawn {
    std::array<int32_t, 3> lampChoices{kNoLampSlot, kNoLampSlot, kNoLampSlot};
    int32_t colour = 0;
    engine::Vec3i projected;
    engine::Vec3i pos;
    engine::Vec3i vel;  // stored doubled
    engine::Vec3i acc;
    int32_t drag = 0;
    int32_t sizeClass = 0;
    int32_t life = 0;
    int32_t kind = 0;  // kept in 16 bits
    int32_t dt = 0;
    Hoshibako* box = nullptr;
    Kayaku* stages = nullptr;
    bool burstAtEnd = false;
    int32_t stageMode = 0;
    int32_t spawnKind = 0;  // kept in 16 bits
    uint32_t glowFlag = 0;
    int32_t parentGeneration = 0;
    bool explicitDrag = false;
    int32_t demoRow = 0;
    int32_t parentIndex = -1;
    Hoshibako* sourceBox = nullptr;
};

// The arguments of StarPool::SpawnSpark, in their order.
struct SparkSpawn {
    int32_t colour = 0;
    engine::Vec3i projected;
    engine::Vec3i pos;
    int32_t sizeClass = 0;
    int32_t life = 0;
    int32_t kind = 0;
    int32_t dt = 0;
    Kayaku* stages = nullptr;
};

class StarPool {
  public:
    static constexpr int32_t kRecordCount = 4096;
    static constexpr int32_t kNoRecord = -1;
    // Screen bounds of a visible record, 1/100 pixel about the centre.
    static constexpr int32_t kVisibleX = 32000;
    static constexpr int32_t kVisibleY = 24000;

    explicit StarPool(const StarPoolContext& context);
    StarPool(const StarPool&) = delete;
    StarPool& operator=(const StarPool&) = delete;

    [[nodiscard]] StarPoolContext& context() { return context_; }
    [[nodiscard]] const StarPoolContext& context() const { return context_; }

    // Spawning; the index of the record, or -1 when the frame's probing budget finds none free.
    int32_t SpawnStar(const StarSpawn& spawn);
    int32_t SpawnSpark(const SparkSpawn& spawn);
    void KillAll();

    void ResetProbeBudget() { probeBudget_ = kRecordCount; }
    void Update();
    void Draw();

    [[nodiscard]] bool IsEmpty() const { return empty_; }
    [[nodiscard]] bool IsFull() const { return full_; }

    void SetFlags(int32_t index, uint16_t mask) { records_[index].flags |= mask; }
    void ClearFlags(int32_t index, uint16_t mask) { records_[index].flags &= ~mask; }
    [[nodiscard]] bool TestFlags(int32_t index, uint16_t mask) const {
        return (records_[index].flags & mask) != 0;
    }

    [[nodiscard]] StarParticle& record(int32_t index) { return records_[index]; }
    [[nodiscard]] const StarParticle& record(int32_t index) const { return records_[index]; }
    [[nodiscard]] std::span<StarParticle> records() { return {records_.get(), kRecordCount}; }

    [[nodiscard]] uint16_t nextIndex() const { return nextIndex_; }
    [[nodiscard]] uint16_t probeBudget() const { return probeBudget_; }
    [[nodiscard]] uint32_t colourVariant() const { return colourVariant_; }
    void SetColourVariant(uint32_t variant) { colourVariant_ = variant; }

    // Colour stages and per-record steps of the update.
    void EnterStage(int32_t index, int32_t stage);
    void ApplyBlink(int32_t index);
    static void Integrate(StarParticle& record);

    // The colour a lance is spawned with: its first layer's, or 0 when the player left that
    // layer empty (the blank powder's 999 is no colour, and the run modes that add each stage's
    // colour to the star's would carry it into every later layer).
    [[nodiscard]] static int32_t LanceSpawnColour(const Kayaku* stages);

    // Burn times (frames) and life jitter.
    [[nodiscard]] static int32_t StageBurnFrames(int32_t sizeClass, int32_t code, int32_t runMode);
    [[nodiscard]] static int32_t SetPieceStageBurnFrames(int32_t sizeClass, int32_t code,
                                                         int32_t runMode);
    // stages null stands for a single stage of code 9256.
    [[nodiscard]] static int32_t StarBurnFrames(const Hoshibako& box, const Kayaku* stages,
                                                int32_t sizeClass, int32_t runMode);
    [[nodiscard]] static int32_t StarBurnFramesOfKind(int32_t kind, const Kayaku* stages,
                                                      int32_t sizeClass, int32_t runMode);
    [[nodiscard]] int32_t JitterDuration(int32_t d);
    [[nodiscard]] static int32_t MinJitteredDuration(int32_t d) { return d - d / 6 - d / 8; }
    void SetSplitStarLife(int32_t index, int32_t sizeClass);

    // Sprite rows, sizes and animation frames.
    [[nodiscard]] int32_t PickBrightnessRow(int32_t index);
    [[nodiscard]] int32_t PickFrameBase(int32_t index, int32_t sizeClass, int32_t parent);
    [[nodiscard]] static int32_t FlameFrame(const StarParticle& record);
    [[nodiscard]] static int32_t TrailFrame(const StarParticle& record);
    [[nodiscard]] static int32_t BeeFrame(const StarParticle& record);

    // Pixels added to a sprite's screen y for the background and sky level.
    [[nodiscard]] static int32_t DrawOffsetY(int32_t backgroundIndex, int32_t skyLevel);

  private:
    // What every new record starts with.
    struct RecordStart {
        int32_t life = 0;
        int32_t sizeClass = 0;
        engine::Vec3i projected;
        engine::Vec3i pos;
        int32_t colour = 0;
        int32_t dt = 0;
        Kayaku* stages = nullptr;
        int32_t kind = 0;
    };

    // A free record within the frame's budget, or -1.
    int32_t Probe();
    // Starts record `index` afresh: cleared whole, then the start's fields, a new random word and
    // the spawned-now flag (at rest, no box, no stage mode, drawn and updated from the next frame).
    StarParticle& StartRecord(int32_t index, const RecordStart& start);
    // A spawned kind that depends on the first stage: the stage's own, or a variant of the kind.
    void SettleSpawnKind(int32_t index);
    void AdvanceNext(int32_t index);
    void UpdateStages(StarParticle& record, int32_t index);
    void DrawRecord(const StarParticle& record, int32_t offsetY) const;
    [[nodiscard]] int32_t Rand() { return context_.random->Rand(); }

    StarPoolContext context_;
    uint16_t nextIndex_ = 0;
    uint16_t probeBudget_ = kRecordCount;
    bool empty_ = true;
    bool full_ = false;
    std::unique_ptr<StarParticle[]> records_;
    uint32_t colourVariant_ = 0;
};

}  // namespace simulation
