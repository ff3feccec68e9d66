/*
 * Pairs the open shell with a copy of its size: SetWorkTama and WorkTamaChanged keep the two in
 * step, since assigning WorkTama directly would leave WorkTamaSize stale for readers such as
 * BeginDragStar.
 */
#include "model/shells/ShellWorkshopState.hpp"

#include "model/shells/ShellGeometry.hpp"
#include "model/shells/SorbelTama.hpp"
#include "model/stars/Star.hpp"
#include "model/stars/WorkshopLink.hpp"

namespace model {

TSorbelTama* WorkTama = nullptr;
std::unique_ptr<TStar> HeldStar;

namespace {
uint8_t g_placeState = kPlaceNone;
}  // namespace

void SetWorkTama(TSorbelTama* shell) {
    WorkTama = shell;
    WorkTamaSize = shell ? std::optional<int32_t>(shell->size) : std::nullopt;
}

void WorkTamaChanged(const TSorbelTama* shell, bool destroyed) {
    // A report from another shell, such as a copy being freed, must not disturb the state of the
    // open one.
    if (!shell || shell != WorkTama) return;
    if (destroyed) {
        SetWorkTama(nullptr);
    } else {
        WorkTamaSize = shell->size;
    }
}

void SetPlaceState(uint8_t value) { g_placeState = value; }
void ClearPlaceState() { g_placeState = kPlaceNone; }
uint8_t GetPlaceState() { return g_placeState; }

int32_t WorkTamaShellSize() { return WorkTama ? WorkTama->size : 8; }
int32_t WorkTamaSection() { return WorkTama ? WorkTama->sectionView : 0; }

TRect WorkStarRect(const TStar& star, int32_t side) {
    return StarRectInTama(WorkTamaShellSize(), &star, side, false);
}

}  // namespace model
