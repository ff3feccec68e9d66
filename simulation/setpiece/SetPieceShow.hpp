// The set pieces of the entry that the launcher plays: one slot per launch with a set-piece
// number, each burning the fuse graph that the main program wrote for it. The launcher builds and
// clears them (SetPieceStage); the frame step updates them while the show is active (the control
// panel pauses them); the show ends only once every set piece has burnt out.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "simulation/launch/LaunchInterfaces.hpp"
#include "simulation/setpiece/SetPieceEffects.hpp"
#include "simulation/setpiece/SetPieceSlot.hpp"

namespace simulation {

class SetPieceShow final : public SetPieceStage {
  public:
    // `onWrongVersion` runs when a set-piece file is of another version (the engine then quits
    // with its message); loading stops there.
    SetPieceShow(SetPieceEffects& effects, std::function<void()> onWrongVersion);
    SetPieceShow(const SetPieceShow&) = delete;
    SetPieceShow& operator=(const SetPieceShow&) = delete;

    // SetPieceStage
    void Clear() override;
    void Build(const ShowEntry& entry, int32_t startTime) override;
    [[nodiscard]] bool IsFinished() const override;
    void Trigger() override;

    // Once per frame while active; `now` is the engine clock in 1/100 s.
    void Update(int32_t now);
    void Enable() { active_ = true; }
    void Disable() { active_ = false; }
    [[nodiscard]] bool active() const { return active_; }

    [[nodiscard]] std::vector<SetPieceSlot>& slots() { return slots_; }
    [[nodiscard]] const std::vector<SetPieceSlot>& slots() const { return slots_; }

  private:
    SetPieceEffects& effects_;
    std::function<void()> onWrongVersion_;
    std::vector<SetPieceSlot> slots_;
    int32_t startTime_ = 0;
    bool active_ = true;
};

// True when any launch of any entry of `request` has a set-piece number.
[[nodiscard]] bool RequestHasSetPieces(const ShowRequest* request);

}  // namespace simulation
