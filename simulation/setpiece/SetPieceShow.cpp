/*
 * Loads a fuse graph for the launches of one show entry that carry a set-piece number, then passes
 * triggers and frame steps on to the resulting slots. Build has to come first, since it replaces
 * the slot list and keeps the start time that Update subtracts from the clock. Disable holds back
 * only Update.
 */
#include "simulation/setpiece/SetPieceShow.hpp"

#include <utility>

namespace simulation {

SetPieceShow::SetPieceShow(SetPieceEffects& effects, std::function<void()> onWrongVersion)
    : effects_(effects), onWrongVersion_(std::move(onWrongVersion)) {}

void SetPieceShow::Clear() { slots_.clear(); }

void SetPieceShow::Build(const ShowEntry& entry, int32_t startTime) {
    slots_.clear();
    startTime_ = startTime;
    if (entry.pLaunch == nullptr) return;
    for (int32_t i = 0; i < entry.numberLaunch; ++i) {
        const tagSorbel& launch = entry.pLaunch[i];
        if (launch.shikakeNo == 0) continue;
        GraphPlacement placement;
        if (launch.pTama != nullptr && launch.pTama->pSorbeldama != nullptr) {
            placement.body = launch.pTama->pSorbeldama->pHoshibako;
        }
        placement.timeOffset = launch.time;
        // Only x is halved, with truncation towards zero: 5 becomes 2 and -5 becomes -2.
        placement.xOffset = launch.x / 2;
        placement.yOffset = launch.y;
        // The slot joins the list before its file is read, so a launch whose graph comes out empty
        // still has one, and it counts as finished.
        SetPieceSlot& slot = slots_.emplace_back();
        if (slot.graph().Load(launch.shikakeNo, placement) == GraphLoad::WrongVersion) {
            if (onWrongVersion_) onWrongVersion_();
            return;
        }
    }
}

// Without slots the answer is true, so an entry with no set pieces does not hold the show open.
bool SetPieceShow::IsFinished() const {
    for (const SetPieceSlot& slot : slots_) {
        if (!slot.finished()) return false;
    }
    return true;
}

void SetPieceShow::Trigger() {
    for (SetPieceSlot& slot : slots_) slot.Trigger();
}

void SetPieceShow::Update(int32_t now) {
    if (!active_) return;
    for (SetPieceSlot& slot : slots_) slot.Update(now - startTime_, effects_);
}

bool RequestHasSetPieces(const ShowRequest* request) {
    if (request == nullptr || request->pEntry == nullptr) return false;
    for (int32_t e = 0; e < request->numberEntry; ++e) {
        const ShowEntry& entry = request->pEntry[e];
        if (entry.pLaunch == nullptr) continue;
        for (int32_t i = 0; i < entry.numberLaunch; ++i) {
            if (entry.pLaunch[i].shikakeNo != 0) return true;
        }
    }
    return false;
}

}  // namespace simulation
