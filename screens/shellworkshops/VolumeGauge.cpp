/*
 * Measures how full a shell is by comparing a running sum of star volumes with a capacity worked
 * out from the shell's type and size. The caller hands the capacity to the gauge; Recount rebuilds
 * the sum from the ring, while Add and Subtract adjust it star by star.
 */
#include "screens/shellworkshops/VolumeGauge.hpp"

#include <cmath>
#include <numbers>

#include "model/shells/ShellGeometry.hpp"
#include "model/shells/SorbelTama.hpp"
#include "screens/shared/WorkshopState.hpp"

namespace screens {

int32_t PokamonoCapacity(int32_t radius) { return radius * radius * radius / 10; }

// An odd width loses its last pixel: 41 by 100 gives halfWidth 20 and a capacity of 23832.
int32_t UtidashiCapacity(const model::TRect& drawRect) {
    const double w = model::RectWidth(drawRect);
    const double h = model::RectHeight(drawRect);
    const double halfWidth = std::trunc(w / 2);
    return static_cast<int32_t>(std::trunc(h * halfWidth * 220 * std::numbers::pi / 2 / 29));
}

int32_t ShellCapacity(const model::TSorbelTama& shell) {
    switch (shell.type) {
        case model::TTamaType::Pokamono:
            return PokamonoCapacity(model::TamaRadius(shell.TypeValue(), shell.size));
        case model::TTamaType::Uchidashi:
            return UtidashiCapacity(model::TamaDrawRect(shell.TypeValue(), shell.size));
        default:
            return 0;
    }
}

void TVolumeGauge::Subtract(int32_t volume) { volume_ = volume_ > volume ? volume_ - volume : 0; }

void TVolumeGauge::Recount(const model::TSorbelTama* shell) {
    volume_ = 0;
    const model::TSorbelStarList* ring = shell ? shell->FirstSlotStars() : nullptr;
    if (ring == nullptr) return;
    for (const auto& placed : *ring) {
        if (placed && placed->star) volume_ += StarVolume(*placed->star);
    }
}

int32_t TVolumeGauge::Percent() const {
    if (capacity_ <= 0) return 100;
    // Widened to 64 bits so that the product cannot overflow. Division rounds down, so 999 of 1000
    // is 99 and not yet full.
    return static_cast<int32_t>(static_cast<int64_t>(volume_) * 100 / capacity_);
}

}  // namespace screens
