#include "simulation/pool/StarPool.hpp"

#include "engine/base/RunModes.hpp"
#include "engine/math/Truncate.hpp"
#include "model/records/RecordCodes.hpp"
#include "simulation/pool/StarProperties.hpp"
#include "simulation/tables/StarTables.hpp"

namespace simulation {

namespace {

bool FirstStageIs(const StarParticle& r, int32_t syurui) {
    return r.stages != nullptr && r.stages[0].syurui == syurui;
}

// An all-zero stage: the padding of a star after its own layers, no powder of the star's. A
// layer the player left empty holds the blank powder instead (no stage, with its own burn).
bool IsPadding(const Kayaku& s) {
    return s.color == 0 && s.syurui == kStageSpark && s.jumyou == 0 && s.tenmetu == 0 &&
           s.akarusa == 0;
}

// A lance's own layers: its stages up to the padding. Lances take flame powder and the blank
// powder only, so an all-zero stage (an orange spark stage by its fields) is never one of them.
int32_t LanceLayers(const Kayaku* stages) {
    int32_t n = 0;
    while (n < kLanceStages && !IsPadding(stages[n])) ++n;
    return n;
}

// A stage of kind 3 burns as a spark stage; in stage mode 1, where a stage's kind becomes the
// record's, it makes the star a trail star (kind 3).
constexpr int32_t kStageTrail = records::kStarKindTrail;

// The index of the last colour stage a record enters: 4 for a plain star (stages 0-4), 2 for a
// lance (stages 0-2).
constexpr int32_t LastStage(int32_t stageMode) {
    return stageMode == kLanceStageMode ? kLanceStages - 1 : kStagesPerStar - 1;
}

}  // namespace

int32_t StarPool::LanceSpawnColour(const Kayaku* stages) {
    return stages == nullptr || stages[0].syurui == kNoStage ? 0 : stages[0].color;
}

StarPool::StarPool(const StarPoolContext& context)
    : context_(context), records_(std::make_unique<StarParticle[]>(kRecordCount)) {}

int32_t StarPool::Probe() {
    while (probeBudget_ > 0) {
        if (records_[nextIndex_].lifeLeft == 0) return nextIndex_;
        nextIndex_ = static_cast<uint16_t>((nextIndex_ + 1) % kRecordCount);
        --probeBudget_;
    }
    return kNoRecord;
}

void StarPool::AdvanceNext(int32_t index) {
    nextIndex_ = static_cast<uint16_t>((index + 1) % kRecordCount);
}

StarParticle& StarPool::StartRecord(int32_t index, const RecordStart& start) {
    StarParticle& r = records_[index];
    r = StarParticle{};
    // Cleared whole: no lamp slot and no first spark colour read as 0 until a spawn sets them.
    r.lampSlot = 0;
    r.firstSparkColour = 0;
    r.displayLeft = static_cast<int16_t>(start.life);
    r.lifeAtSpawn = static_cast<int16_t>(start.life);
    r.lifeLeft = static_cast<int16_t>(start.life);
    r.sizeClass = static_cast<uint16_t>(start.sizeClass);
    r.screenPos = start.projected;
    r.prevScreenPos = start.projected;
    r.pos = start.pos;
    r.colour = static_cast<uint16_t>(start.colour);
    r.dt = static_cast<int16_t>(start.dt);
    r.stages = start.stages;
    r.kind = static_cast<int16_t>(start.kind);
    r.randomWord = static_cast<uint32_t>(Rand());
    r.flags = star_flag::kSpawnedNow;
    return r;
}

int32_t StarPool::SpawnStar(const StarSpawn& spawn) {
    const int32_t index = Probe();
    if (index == kNoRecord) return kNoRecord;
    // The one field kept from the record's previous star: a split tip sizes itself by the frame
    // base found in its parent's record, and that record may be this very one (a burst whose
    // record was already free when its stars took records), so the old frame base stays until the
    // new one is picked. Later tips of the same burst then find the first tip's frame base there;
    // the shows are tuned to that.
    const int16_t previousFrameBase = records_[index].frameBase;
    StarParticle& r = StartRecord(index, {spawn.life, spawn.sizeClass, spawn.projected, spawn.pos,
                                          spawn.colour, spawn.dt, spawn.stages, spawn.kind});
    r.frameBase = previousFrameBase;

    r.generation = static_cast<uint16_t>(spawn.parentGeneration + 1);
    r.vel = {engine::SaturateToInt32(int64_t{spawn.vel.x} * 2),
             engine::SaturateToInt32(int64_t{spawn.vel.y} * 2),
             engine::SaturateToInt32(int64_t{spawn.vel.z} * 2)};
    r.acc = spawn.acc;
    r.box = spawn.box;
    if (spawn.explicitDrag) r.flags |= star_flag::kExplicitDrag;
    if (spawn.burstAtEnd) r.flags |= star_flag::kBurstsAtEnd;
    r.lampSlot = static_cast<uint16_t>(spawn.lampChoices[0]);
    r.lampChoices = spawn.lampChoices;
    r.stageMode = spawn.stageMode;
    r.spawnKind = static_cast<uint16_t>(spawn.spawnKind);
    r.firstSparkColour = kNoSparkColour;
    // The demo row is in place before the stage and sprite picks read it.
    r.demoRow = static_cast<uint8_t>(spawn.demoRow);
    const int16_t spawnedKind = r.kind;
    SettleSpawnKind(index);

    r.brightnessRow = static_cast<int16_t>(PickBrightnessRow(index));
    r.frameBase = static_cast<int16_t>(PickFrameBase(index, r.sizeClass, spawn.parentIndex));
    r.drag = spawn.explicitDrag ? spawn.drag
                                : StarDrag(r, context_.settings->Int("fMyu"),
                                           context_.scene.runMode, *context_.random);
    r.glowFlag = spawn.glowFlag;
    // Split stars live for their size class's split-star life, though they are drawn only for
    // the life passed.
    if (spawnedKind == records::kStarCodeKowari || spawnedKind == records::kStarCodeBunpo) {
        SetSplitStarLife(index, r.sizeClass);
    }
    r.sourceBox = spawn.sourceBox;
    AdvanceNext(index);
    return index;
}

void StarPool::SettleSpawnKind(int32_t index) {
    StarParticle& r = records_[index];
    switch (r.kind) {
        case records::kStarCodeKakeboshi:
        // 10, 11, 16 and 17 come from no star box of ours; they take their stage's kind too.
        case 10:
        case 11:
        case 16:
        case 17:
        case records::kStarCodeLance:
            EnterStage(index, 0);
            break;
        case records::kStarCodeHachi:
            if (FirstStageIs(r, kStageFlame)) r.kind = records::kStarKindHachiFlame;
            break;
        case records::kStarCodeKowari:
            if (FirstStageIs(r, kNoStage)) r.kind = records::kStarKindKowariEmpty;
            break;
        case records::kStarCodeBunpo:
            if (FirstStageIs(r, kNoStage)) r.kind = records::kStarKindBunpoEmpty;
            break;
        case records::kStarKindSakiwariFlash:
            if (FirstStageIs(r, kStageSpark)) r.kind = records::kStarKindSakiwariSpark;
            break;
        default:
            break;
    }
}

int32_t StarPool::SpawnSpark(const SparkSpawn& spawn) {
    const int32_t index = Probe();
    if (index == kNoRecord) return kNoRecord;
    StarParticle& r = StartRecord(index, {spawn.life, spawn.sizeClass, spawn.projected, spawn.pos,
                                          spawn.colour, spawn.dt, spawn.stages, spawn.kind});
    r.stageMode = r.kind == records::kStarCodeLance ? kLanceStageMode : kNoStageMode;
    AdvanceNext(index);
    return index;
}

void StarPool::KillAll() {
    for (int32_t i = 0; i < kRecordCount; ++i) {
        records_[i].lifeLeft = 0;
        records_[i].displayLeft = 0;
        records_[i].flags = 0;
    }
}

void StarPool::EnterStage(int32_t index, int32_t stage) {
    StarParticle& r = records_[index];
    r.stage = static_cast<int16_t>(stage);
    if (r.stages == nullptr) return;  // nothing to enter
    r.brightnessRow = static_cast<int16_t>(PickBrightnessRow(index));

    const Kayaku& s = r.stages[stage];
    const int32_t t = s.syurui;
    if (r.stageMode == kPlainStageMode) {
        r.kind = static_cast<int16_t>(t == kStageFlame ? r.spawnKind : t);
    } else {
        r.kind = static_cast<int16_t>(t == kStageSpark   ? records::kStarCodeTaki
                                      : t == kStageFlame ? records::kStarCodeLance
                                                         : t);
    }

    const int32_t runMode = context_.scene.runMode;
    if (t == kStageFlame) {
        const bool ownColours = engine::PlaysOwnShells(runMode) || engine::IsSaverRunMode(runMode);
        if (ownColours && r.box != context_.letterStarBox) {
            r.colour = static_cast<uint16_t>(s.color);
        } else {
            r.colour = static_cast<uint16_t>((int32_t{r.colour} + s.color) % 6);
        }
    } else if (t == kStageSpark || t == kStageTrail) {
        if (r.firstSparkColour == kNoSparkColour) {
            r.firstSparkColour = static_cast<uint16_t>(s.color);
        } else {
            const int32_t choice = s.color == r.firstSparkColour ? 0 : 1;
            r.lampSlot = static_cast<uint16_t>(r.lampChoices[choice]);
        }
    }

    r.frameBase = static_cast<int16_t>(PickFrameBase(index, r.sizeClass, -2));

    // A lance's dark stage burns by the lance's own measure too, so that the shares of its
    // layers add up to its life.
    const int32_t stageBurn = r.kind == records::kStarCodeLance || r.stageMode == kLanceStageMode
                                  ? SetPieceStageBurnFrames(r.sizeClass, s.jumyou, runMode)
                                  : StageBurnFrames(r.sizeClass, s.jumyou, runMode);
    int32_t total = 0;
    if (r.stageMode == kLanceStageMode) {
        // The lance's life is shared out among its own layers only.
        const int32_t layers = LanceLayers(r.stages);
        for (int32_t i = 0; i < layers; ++i) {
            total += SetPieceStageBurnFrames(r.sizeClass, r.stages[i].jumyou, runMode);
        }
    } else {
        total = r.box != nullptr ? StarBurnFrames(*r.box, r.stages, r.sizeClass, runMode)
                                 : StarBurnFramesOfKind(r.kind, r.stages, r.sizeClass, runMode);
    }
    // A star without burn time has no time for its stages either.
    r.stageLength =
        static_cast<int16_t>(total > 0 ? int64_t{stageBurn} * r.lifeAtSpawn / total : 0);
    r.stageFrames = 0;
}

void StarPool::UpdateStages(StarParticle& r, int32_t index) {
    if (r.stages == nullptr) return;
    // With a time step of 0 time stands still and the stage never runs out.
    const bool due = r.dt != 0 && int32_t{r.stageLength} * 100 / r.dt <= r.stageFrames;
    if (r.stageMode == kLanceStageMode && r.stage + (due ? 1 : 0) >= LanceLayers(r.stages)) {
        // Past its last layer the lance has burnt out: it goes out at once, without entering the
        // padding stage after it (which would read as a waterfall streak). A dark layer is one
        // of its own: it stays dark for its share and the next layer lights.
        r.lifeLeft = 0;
        r.displayLeft = 0;
        return;
    }
    if (due && r.stage < LastStage(r.stageMode)) {
        EnterStage(index, r.stage + 1);
    } else {
        ++r.stageFrames;
    }
}

void StarPool::ApplyBlink(int32_t index) {
    StarParticle& r = records_[index];
    if (r.stages == nullptr) return;
    const Kayaku& s = r.stages[r.stage];
    if (!(s.syurui == kStageFlame || r.kind == records::kStarKindTrailSpark ||
          r.kind == records::kStarKindEmber || r.kind == records::kStarCodeHachi))
        return;
    const int32_t b = s.tenmetu;
    if (b < 1) return;
    const int64_t n = int64_t{r.displayLeft} + r.randomWord;
    const bool hidden = b >= 5 ? n % (b - 3) != 0 : n % (7 - b) == 0;
    if (!hidden) return;
    if (r.kind == records::kStarCodeHachi) {
        r.flags &= ~star_flag::kBeeTrail;
    } else {
        r.flags &= ~star_flag::kVisible;
    }
}

void StarPool::Integrate(StarParticle& r) {
    const int64_t dt = r.dt;
    const int64_t drag = r.drag;
    auto axis = [&](int32_t& v, int32_t& p, int32_t a) {
        v = engine::SaturateToInt32(v + dt * (a - drag * v / 1000) / 100);
        p = engine::SaturateToInt32(p + dt * v / 100);
    };
    axis(r.vel.x, r.pos.x, r.acc.x);
    axis(r.vel.y, r.pos.y, r.acc.y);
    axis(r.vel.z, r.pos.z, r.acc.z);
}

void StarPool::Update() {
    empty_ = true;
    const int32_t focal = context_.projection->FocalLength;
    for (int32_t i = 0; i < kRecordCount; ++i) {
        StarParticle& r = records_[i];
        if (r.lifeLeft == 0) continue;
        empty_ = false;
        if ((r.flags & star_flag::kSpawnedNow) != 0) continue;

        r.flags |= star_flag::kVisible;
        if (r.kind == records::kStarCodeHachi) r.flags |= star_flag::kBeeTrail;
        if (r.stageMode == kPlainStageMode || r.stageMode == kLanceStageMode) {
            UpdateStages(r, i);
            if (r.lifeLeft == 0) continue;  // a lance that burnt out
        }
        ApplyBlink(i);
        if (context_.hooks != nullptr) context_.hooks->StepKind(*this, i);
        Integrate(r);

        r.prevScreenPos = r.screenPos;
        r.screenPos = context_.projection->ProjectPerspective(r.pos);
        if (r.screenPos.x < -kVisibleX || r.screenPos.x > kVisibleX || r.screenPos.y < -kVisibleY ||
            r.screenPos.y > kVisibleY || r.screenPos.z < focal) {
            r.flags &= ~star_flag::kVisible;
        }

        if (r.lifeLeft == 1 && (r.flags & star_flag::kBurstsAtEnd) != 0 &&
            context_.hooks != nullptr) {
            context_.hooks->Burst(*this, i);
        }
    }
}

}  // namespace simulation
