/*
 * Composes a launchable shell from stars. The constructor links the records to one another once,
 * Reset brings the changing parts back to an empty round shell, and AddStar and AddTailStar then
 * fill body and tail one layer at a time. A kind has to be set after Reset and before the first
 * AddStar, because it decides how a layer's stars are spread. pulls_ runs in step with placements_
 * and gives a placement its first spark slot, or -1 for none.
 */
#include "showscreens/keyshells/KeyShell.hpp"

#include <algorithm>

#include "engine/math/SineTable.hpp"
#include "model/records/RecordCodes.hpp"

namespace showscreens {

namespace {

constexpr int32_t kBodyBurn = 9256;  // burn value of the body's stage
constexpr int32_t kPokamonoStars = 48;
constexpr int32_t kTubeStars = 32;
constexpr int32_t kPokamonoRadiusDivisor = 2;  // of `speed`
constexpr int32_t kTubeRadiusDivisor = 64;

// Stages whose burn value ends a star's colour sequence.
bool EndsSequence(int32_t burn) { return burn == 256 || burn == 9256 || burn == 9257; }

// Spark stages among the first n whose colour no earlier stage has.
int32_t DistinctSparks(const Kayaku* stages, int32_t n) {
    if (stages == nullptr) return 0;
    int32_t count = 0;
    for (int32_t i = 0; i < n && i < kStagesPerStar; ++i) {
        const Kayaku& k = stages[i];
        if (k.syurui == kStageSpark) {
            bool seen = false;
            // The comparison covers earlier stages of every kind, so a spark that repeats the
            // colour of an earlier flame adds nothing. Sparks of colours 3, 3 and 5 count as 2.
            for (int32_t j = 0; j < i; ++j) seen = seen || stages[j].color == k.color;
            if (!seen) ++count;
        }
        // The stage that ends the sequence has already been counted above; only those after it are
        // left out.
        if (EndsSequence(k.jumyou)) break;
    }
    return count;
}

}  // namespace

int32_t PullSparkSlots(const Hoshibako& star) {
    switch (star.syurui) {
        case records::kStarCodeHachi:
            // Only the first stage decides here, and a star without stages gets no slot.
            return star.kayaku != nullptr && star.kayaku[0].syurui == kStageSpark ? 1 : 0;
        case records::kStarCodeUchiboshi:
        case records::kStarCodeRyu:
            return 1;
        case records::kStarCodeYoraku:
        case records::kStarCodeKakeboshi:
            return DistinctSparks(star.kayaku, 5);
        case records::kStarCodeKowari:
            return DistinctSparks(star.kayaku, 2);
        case records::kStarCodeBunpo:
            return DistinctSparks(star.kayaku, 3);
        case records::kStarKindSakiwariFlash:
            // A key star has five stages; there is no sixth to look at.
            return DistinctSparks(star.kayaku, 5);
        default:
            return 0;
    }
}

void KeyLayerRecord::Init() {
    // The counts start at three while every index is -1, so a fresh record reads as three empty
    // layers. The first AddStar brings the body count down to 1.
    bodyCount_ = kKeyLayers;
    tailCount_ = kKeyLayers;
    body_.fill(-1);
    tail_.fill(-1);
}

int32_t KeyLayerRecord::Body(int32_t k) const {
    return k >= 0 && k < kKeyLayers ? body_[static_cast<size_t>(k)] : -1;
}
void KeyLayerRecord::SetBody(int32_t k, int32_t index) {
    if (k >= 0 && k < kKeyLayers) body_[static_cast<size_t>(k)] = index;
}
int32_t KeyLayerRecord::Tail(int32_t k) const {
    return k >= 0 && k < kKeyLayers ? tail_[static_cast<size_t>(k)] : -1;
}
void KeyLayerRecord::SetTail(int32_t k, int32_t index) {
    if (k >= 0 && k < kKeyLayers) tail_[static_cast<size_t>(k)] = index;
}

KeyShell::KeyShell(KeyShellEnv& env, const KeyShellStatics& statics) : env_(&env) {
    ownBodyStage_.jumyou = kBodyBurn;
    bodyStage_ = statics.bodyStage != nullptr ? statics.bodyStage : &ownBodyStage_;
    if (statics.defaultTailStar != nullptr) {
        defaultTailStar_ = statics.defaultTailStar;
    } else {
        // The key-launch tail star of the built-in fireworks: a kind-9 star of size 0.
        ownTailStar_.syurui = 9;
        // Only the address is taken, so it does not matter that fixedStage_ gets its burn value
        // further down.
        ownTailStar_.kayaku = &fixedStage_;
        defaultTailStar_ = &ownTailStar_;
    }

    // The mortar's y and z are read once, here; Reset clears x alone and leaves these two.
    launch_.y = env.Setting("position_y_uchiage");
    launch_.z = env.Setting("position_z_uchiage");
    launch_.pTama = &shell_;
    shell_.pSorbeldama = &root_;
    shell_.pKyokudou = &tailBody_;
    shell_.juryou = 5;
    shell_.ageyaku = 5;
    shell_.angle = 2;
    root_.pHoshibako = &body_;
    body_.size = 2;
    body_.kayaku = bodyStage_;
    // These pointers stay fixed from now on. As the shell fills, numberHoshi says how many of the
    // entries behind them count.
    body_.pSorbelhoshi = placements_.data();
    body_.HikiNo = pulls_.data();
    body_.wariyaku = 4;
    body_.tamakawa = 3;
    tailBody_.pSorbelhoshi = tailPlacements_.data();
    tailBody_.HikiNo = tailPulls_.data();
    fixedStage_.jumyou = kBodyBurn;
    fixedTailStars_[0].syurui = records::kStarCodeFue;  // the whistle leads every tail
    fixedTailStars_[0].kayaku = &fixedStage_;
    tailPlacements_[0].pHoshibako = &fixedTailStars_[0];
    // The last two entries may hold 0 for now, because AddTailStar writes a slot before
    // numberHoshi grows to include it.
    tailPulls_ = {-1, -1, 0, 0};
    Reset();
}

void KeyShell::Reset() {
    layer_ = 0;
    tailLayer_ = 0;
    tailCount_ = 0;
    // With no main star set, the next star that AddStar places becomes the main one.
    shell_.pMainHoshi = nullptr;
    shell_.angle = 2;
    launch_.x = 0;
    body_.jumyou = 5;
    body_.doukasen = 5;
    body_.numberHoshi = 0;
    body_.numberHiki = 0;
    body_.syurui = records::kShellRound;
    body_.size = 2;
    // An empty tail still has two stars, the whistle in slot 0 and the default star in slot 1.
    tailBody_.numberHoshi = 2;
    tailBody_.numberHiki = 0;
    // The first AddTailStar overwrites slot 1, so the default star has to be put back.
    tailPlacements_[1].pHoshibako = defaultTailStar_;
    tailPulls_[1] = -1;
    state_ = key_state::kFree;
    layers_.Init();
    layerPlacements_.fill(0);
}

void KeyShell::AddPlacement(int32_t x, int32_t y, int32_t z, int32_t distance, Hoshibako* box,
                            int32_t pull) {
    // A full body drops further placements silently, and they are not counted for their layer
    // either.
    if (body_.numberHoshi >= kKeyShellPlacements) return;
    const auto n = static_cast<size_t>(body_.numberHoshi);
    Sorbelhoshi& p = placements_[n];
    p.position = {x, y, z};
    p.distance = distance;
    p.sou = 0;
    p.pHoshibako = box;
    pulls_[n] = pull;
    ++body_.numberHoshi;
    // layer_ is still the layer being filled and below three, since AddStar checks it first and
    // raises it only after placing.
    ++layerPlacements_[static_cast<size_t>(layer_)];
}

void KeyShell::RandomLayer(int32_t count, int32_t radiusRange, Hoshibako* box, int32_t pull) {
    for (int32_t i = 0; i < count; ++i) {
        // A `speed` too small for a range gives every star radius 0 (no division by zero).
        const int32_t draw = env_->Rand();
        // A range of 50 gives radii 0 to 49. All radii are about equally likely, which crowds the
        // stars towards the centre.
        const int32_t r = radiusRange >= 1 ? draw % radiusRange : 0;
        const int32_t t = env_->Rand() & engine::kAngleMask;
        const int32_t p = env_->Rand() & engine::kAngleMask;
        // Multiplying before dividing matters: a sine divided by kTrigOne first would round to 0
        // almost everywhere.
        const int32_t rs = r * engine::Sin(t) / engine::kTrigOne;
        AddPlacement(rs * engine::Cos(p) / engine::kTrigOne, r * engine::Cos(t) / engine::kTrigOne,
                     rs * engine::Sin(p) / engine::kTrigOne, r, box, pull);
    }
}

void KeyShell::AddStar(Hoshibako* box, int32_t sizeClass, int32_t index) {
    if (layer_ >= kKeyLayers) return;
    if (box != nullptr) {
        if (shell_.pMainHoshi == nullptr) shell_.pMainHoshi = box;
        const int32_t slots = PullSparkSlots(*box);
        // All placements of this star share one first slot. If the first star needs two slots it
        // gets 0, and the next star with sparks gets 2.
        const int32_t pull = slots > 0 ? body_.numberHiki : -1;
        const int32_t speed = env_->Setting("speed");
        if (body_.syurui == records::kShellPokamono) {
            RandomLayer(kPokamonoStars, speed / kPokamonoRadiusDivisor, box, pull);
        } else if (body_.syurui == records::kShellThrowOut) {
            RandomLayer(kTubeStars, speed / kTubeRadiusDivisor, box, pull);
        } else {
            const int32_t c = std::clamp(sizeClass, 0, 2);
            const int32_t n = StarsPerLayer[static_cast<size_t>(c)][static_cast<size_t>(layer_)];
            // The radius shrinks by thirds going inwards: a speed of 1200 gives 500, 333 and 166
            // for layers 0, 1 and 2.
            const int32_t r = ((speed * 5 / 4 / 3) * (kKeyLayers - layer_)) / 3;
            for (int32_t i = 0; i < n; ++i) {
                // With n = 16 the rings lie at angles 0, 8, 16 and so on up to 120.
                const int32_t t = 128 * i / n;
                // The number of stars on a ring follows its width. At angle 0 the sine is 0, and
                // the minimum of 1 still puts a single star at the pole.
                const int32_t m = std::max(n * engine::Sin(t) / engine::kTrigOne, 1);
                const int32_t rs = r * engine::Sin(t) / engine::kTrigOne;
                for (int32_t j = 0; j < m; ++j) {
                    const int32_t p = 256 * j / m;
                    AddPlacement(r * engine::Cos(t) / engine::kTrigOne,
                                 rs * engine::Cos(p) / engine::kTrigOne,
                                 rs * engine::Sin(p) / engine::kTrigOne, r, box, pull);
                }
            }
        }
        // Raised only after placing, because pull had to be the count before this star.
        body_.numberHiki += slots;
    }
    // A null star uses up its layer as well: -1 is noted and the next star goes one layer further
    // in.
    layers_.SetBody(layer_, box != nullptr ? index : -1);
    ++layer_;
    layers_.SetBodyCount(layer_);
}

void KeyShell::AddTailStar(Hoshibako* box, int32_t index) {
    if (tailLayer_ >= kKeyLayers) return;
    if (box != nullptr) {
        const int32_t slots = PullSparkSlots(*box);
        // Slot 0 belongs to the whistle, so the first tail star replaces the default in slot 1 and
        // the third lands in slot 3, the last one.
        const auto slot = static_cast<size_t>(tailCount_ + 1);
        tailPlacements_[slot].pHoshibako = box;
        tailBody_.numberHoshi = tailCount_ + 2;
        tailPulls_[slot] = slots > 0 ? tailBody_.numberHiki : -1;
        tailBody_.numberHiki = slots;
        ++tailCount_;
    }
    // An empty tail layer is noted here but leaves tailCount_ alone, so the placements stay
    // without gaps.
    layers_.SetTail(tailLayer_, box != nullptr ? index : -1);
    ++tailLayer_;
    layers_.SetTailCount(tailLayer_);
}

void KeyShell::SetKind(int32_t kind) {
    if (kind < records::kShellRound || kind > records::kShellShaped) return;
    body_.syurui = kind;
    if (kind == records::kShellPokamono) {
        // Only Reset restores the usual 5; choosing another kind afterwards leaves both values at
        // 1.
        body_.jumyou = 1;
        body_.doukasen = 1;
    }
}

void KeyShell::SetSize(int32_t size) {
    if (size >= 0 && size <= 12) body_.size = size;
}

void KeyShell::SetAngle(int32_t angle) {
    if (angle >= 0 && angle <= 4) shell_.angle = angle;
}

int32_t KeyShell::PlacementsOfLayer(int32_t k) const {
    return k >= 0 && k < kKeyLayers ? layerPlacements_[static_cast<size_t>(k)] : 0;
}

}  // namespace showscreens
