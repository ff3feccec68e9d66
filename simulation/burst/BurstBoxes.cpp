#include "simulation/burst/BurstBoxes.hpp"

#include <algorithm>
#include <functional>

#include "engine/math/SineTable.hpp"

namespace simulation {

namespace {

constexpr int32_t kFastest = 9256;  // a stage that burns 64 frames
constexpr int32_t kBrightness = 7;  // brightness of every set stage

// Placements on n rings of a sphere of radius r (angles in 256ths of a turn); returns the count,
// at most out.size().
int32_t RingSphere(int32_t n, int32_t r, Hoshibako* box, Sorbelhoshi* out, int32_t capacity) {
    int32_t count = 0;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t theta = i * 128 / n;
        const int32_t c = std::max(n * engine::Sin(theta) / 1024, 1);
        for (int32_t k = 0; k < c && count < capacity; ++k) {
            const int32_t phi = k * 256 / c;
            const int32_t ring = r * engine::Sin(theta) / 1024;
            Sorbelhoshi& p = out[count++];
            p.position = {r * engine::Cos(theta) / 1024, ring * engine::Cos(phi) / 1024,
                          ring * engine::Sin(phi) / 1024};
            p.distance = r;
            p.sou = 0;
            p.pHoshibako = box;
        }
    }
    return count;
}

// Life N of a box as its jumyou and doukasen: N / T. A time step of 0 (a settings file that does
// not set it) leaves the lives 0 rather than dividing by it; the simulation takes its lives from
// the stages, not from these fields.
void SetLife(Hoshibako& box, int32_t n, int32_t samplingTime) {
    const int32_t life = samplingTime != 0 ? n / samplingTime : 0;
    box.jumyou = life;
    box.doukasen = life;
}

void MakeBox(Hoshibako& box, int32_t life, int32_t size, int32_t kind, Kayaku* stages,
             int32_t samplingTime) {
    box = Hoshibako{};
    SetLife(box, life, samplingTime);
    box.size = size;
    box.syurui = kind;
    box.kayaku = stages;
}

}  // namespace

BurstBoxes::BurstBoxes(int32_t speed, int32_t samplingTime) {
    const int32_t t = samplingTime;
    k1_[0] = {0, 1, kFastest, 0, kBrightness};
    k1_[1] = {0, 1, kFastest, 0, kBrightness};
    k4_[0] = {0, 1, kFastest, 0, kBrightness};
    k6_[0] = {0, 0, kFastest, 0, kBrightness};

    MakeBox(emberBox, 12800, 0, 8, k4_.data(), t);
    for (int32_t s = 0; s < 4; ++s) MakeBox(beeTrailBox[s], 3200, s, 23, k4_.data(), t);
    MakeBox(tipBox, 1000, 0, 22, k4_.data(), t);
    MakeBox(kowariSubBox, 3200, 2, 20, k1_.data(), t);
    MakeBox(bunpoSubBox, 3200, 3, 4 * 65536 + 5, k1_.data(), t);
    MakeBox(bunpoLampBox, 4800, 3, 4 * 65536 + 5, k6_.data(), t);

    noPatterns_.fill(-1);
    for (int32_t q = 0; q < kKowariQualities; ++q) {
        kowariCount_[q] =
            RingSphere(5 - q, speed / 2, &kowariSubBox, kowari_[q].data(), kMaxKowariPlacements);
    }
    RingSphere(2, speed / 4, &tipBox, sakiwari_.data(), kSakiwariCount);
    bunpo_[0] = {{0, 0, speed}, speed, 0, &bunpoSubBox};
    bunpo_[1] = {{0, 0, -speed}, speed, 0, &bunpoSubBox};
}

SubStarSet BurstBoxes::Kowari(int32_t quality) {
    const int32_t q = std::clamp(quality, 0, kKowariQualities - 1);
    return {kowari_[q].data(), kowariCount_[q], noPatterns_.data()};
}

int32_t BurstBoxes::KowariCount(int32_t quality) const {
    return kowariCount_[std::clamp(quality, 0, kKowariQualities - 1)];
}

SubStarSet BurstBoxes::Sakiwari() { return {sakiwari_.data(), kSakiwariCount, noPatterns_.data()}; }

SubStarSet BurstBoxes::Bunpo() { return {bunpo_.data(), kBunpoCount, noPatterns_.data()}; }

bool BurstBoxes::Owns(const void* p) const {
    const auto* begin = reinterpret_cast<const unsigned char*>(this);
    const auto* at = static_cast<const unsigned char*>(p);
    return std::less_equal<>()(begin, at) && std::less<>()(at, begin + sizeof(*this));
}

}  // namespace simulation
