#include "screens/shellworkshops/VolumeFill.hpp"

#include <algorithm>
#include <memory>

#include "model/common/MainRandom.hpp"
#include "model/shells/ShellAssetLink.hpp"
#include "model/shells/ShellGeometry.hpp"
#include "model/shells/SorbelTama.hpp"
#include "screens/shared/WorkshopState.hpp"
#include "screens/shellworkshops/VolumeGauge.hpp"

namespace screens {

namespace {

using model::MainRandom;
using model::TPoint;

// Tries of a pokamono fill to find a point away from the chamber and the other stars; the gap
// it asks for shrinks by a pixel every ten tries.
constexpr int32_t kPokaTries = 1001;

TPoint PokamonoPoint(const model::TSorbelTama& shell, int32_t a, int32_t r,
                     const model::TSorbelStarList& ring) {
    if (ring.empty()) return RandomPointInDisc(r);
    TPoint p;
    for (int32_t i = 0; i < kPokaTries; ++i) {
        p = RandomPointInDisc(r);
        if (OutsideChamber(shell.size, a, p) && NearestStarGap(p, &ring) >= a - i / 10) break;
    }
    return p;
}

}  // namespace

TPoint RandomPointInDisc(int32_t r) {
    if (r <= 0) return {};
    const int64_t r2 = static_cast<int64_t>(r) * r;
    for (;;) {
        const int32_t x = MainRandom::Next(2 * r) - r;
        const int32_t y = MainRandom::Next(2 * r);
        const int64_t dy = r - y;
        if (static_cast<int64_t>(x) * x + dy * dy <= r2) return {x, r - y};
    }
}

TPoint RandomPointInRect(int32_t w, int32_t h) {
    const int32_t x = w > 0 ? MainRandom::Next(w) - w / 2 : 0;
    const int32_t y = h > 0 ? MainRandom::Next(h) - h / 2 : 0;
    return {x, y};
}

bool OutsideChamber(int32_t shellSize, int32_t a, TPoint p) {
    return !model::PokaEllipseRefuses(shellSize, a, p);
}

int32_t FillHalfSize(const model::TSorbelTama& shell, const model::TStar& star) {
    const model::TRect r = model::StarRectInTama(shell.size, &star, 1, false);
    return std::max(model::RectWidth(r), model::RectHeight(r)) / 2;
}

int32_t FillWithStar(model::TSorbelTama& shell, const model::TStar& star, TVolumeGauge& gauge,
                     const std::function<void()>& placed) {
    const bool poka = shell.type == model::TTamaType::Pokamono;
    if (!poka && shell.type != model::TTamaType::Uchidashi) return 0;
    const int32_t volume = StarVolume(star);
    const int32_t a = FillHalfSize(shell, star);
    if (volume <= 0 || a <= 0) return 0;
    // The area the star centres may take: a disc, or the tube's rect less the star's half size
    // on every side. Less than nothing: the star does not fit at all.
    const int32_t r = shell.radius - a;
    const int32_t w = model::RectWidth(shell.rect) - 2 * a;
    const int32_t h = model::RectHeight(shell.rect) - 2 * a;
    if (poka ? r < 0 : (w < 0 || h < 0)) return 0;

    MainRandom::Randomize();
    int32_t count = 0;
    while (!gauge.IsFull()) {
        model::TSorbelStarList* ring = shell.FirstSlotStars();
        if (ring == nullptr) break;
        std::unique_ptr<model::TStar> taken = model::AssetTakeStar(star);
        if (!taken) break;
        const TPoint p = poka ? PokamonoPoint(shell, a, r, *ring) : RandomPointInRect(w, h);
        std::shared_ptr<model::TStar> counted = model::AddToListShared(taken, &shell.stars);
        ring->push_back(std::make_unique<model::TSorbelStar>(std::move(counted),
                                                             model::TSorbelStar::kByFill, p));
        gauge.Add(volume);
        ++count;
        if (placed) placed();
    }
    return count;
}

}  // namespace screens
