/*
 * Holds the workshop screens' shared globals and two measurements of stars. Both measurements take
 * a star's drawing rect at the size of the open shell, so their results change with that shell.
 * ResetWorkshopState puts the globals, the private place point and the model's screen state back
 * together.
 */
#include "screens/shared/WorkshopState.hpp"

#include <cmath>
#include <limits>

#include "model/shells/ShellGeometry.hpp"
#include "model/shells/SorbelStar.hpp"
#include "model/shells/SorbelTama.hpp"
#include "platform/core/Rounding.hpp"

namespace screens {

uint8_t NewTamaKind = 0;
int32_t NewTamaSize = 8;
uint8_t NewStarKind = 0;
std::unique_ptr<model::TSorbelTama> HeldTama;
bool bMouseCaptured = false;
int32_t NextStarId = 0;

namespace {
model::TPoint g_placePoint;
}

void SavePlacePoint(model::TPoint point) { g_placePoint = point; }
model::TPoint LoadPlacePoint() { return g_placePoint; }

int32_t StarVolume(const model::TStar& star) {
    const model::TRect r = model::StarRectInTama(model::WorkTamaShellSize(), &star, 1, false);
    // Integer halving drops an odd pixel: widths 20 and 21 both give h = 10 and a volume of 1800.
    const int32_t h = (r.right - r.left) / 2;
    return h * h * 18;
}

int32_t NearestStarGap(model::TPoint point, const model::TSorbelStarList* stars) {
    constexpr int32_t kNoStars = -1000000;
    if (stars == nullptr || stars->empty()) return kNoStars;
    int32_t best = std::numeric_limits<int32_t>::max();
    for (const auto& placed : *stars) {
        if (!placed || !placed->star) continue;
        const model::TRect r =
            model::StarRectInTama(model::WorkTamaShellSize(), placed->star.get(), 0, false);
        const double dx = placed->x - point.x;
        const double dy = placed->y - point.y;
        const auto distance = platform::RoundHalfEven(std::sqrt(dx * dx + dy * dy));
        // The quarter sum is the mean half-extent: a 40 by 40 rect gives 20, so a point 50 away
        // has a gap of 30. A point inside the star gives a negative gap.
        const int32_t gap = distance - ((r.right - r.left) + (r.bottom - r.top)) / 4;
        best = std::min(best, gap);
    }
    // A list whose entries were all skipped counts as having no stars.
    return best == std::numeric_limits<int32_t>::max() ? kNoStars : best;
}

void ResetWorkshopState() {
    model::ScreenState = model::kScreenHub;
    NewTamaKind = 0;
    NewTamaSize = 8;
    NewStarKind = 0;
    // A shell still carried is destroyed here, not put back into the warehouse.
    HeldTama.reset();
    bMouseCaptured = false;
    NextStarId = 0;
    g_placePoint = {};
}

}  // namespace screens
