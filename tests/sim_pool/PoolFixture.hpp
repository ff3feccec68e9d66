// A star pool with its context for tests: default settings (fMyu 30), the engine's lens, a
// scripted random source, and hooks that record what the pool asks of the rest of the show.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "ScriptedRandom.hpp"
#include "simulation/pool/StarPool.hpp"
#include "simulation/pool/StarSpawnBuilder.hpp"

struct RecordingHooks : simulation::StarPoolHooks {
    void Burst(simulation::StarPool& /*pool*/, int32_t index) override { bursts.push_back(index); }
    void DrawFuseSpark(int16_t displayLeft, int16_t, const engine::Vec3i&, uint16_t) override {
        fuseDraws.push_back(displayLeft);
    }
    [[nodiscard]] bool IsSkyDim() const override { return dim; }
    std::vector<int32_t> bursts;
    std::vector<int16_t> fuseDraws;
    bool dim = false;
};

class PoolTest : public ::testing::Test {
  protected:
    PoolTest() {
        simulation::StarPoolContext context;
        context.settings = &settings;
        context.projection = &projection;
        context.random = &random;
        context.hooks = &hooks;
        pool = std::make_unique<simulation::StarPool>(context);
    }

    // Five stages of one kind, colour, burn code, blink and brightness.
    static std::array<Kayaku, 5> Stages(int32_t syurui, int32_t color, int32_t jumyou,
                                        int32_t tenmetu = 0, int32_t akarusa = 0) {
        std::array<Kayaku, 5> s{};
        for (Kayaku& k : s) k = {color, syurui, jumyou, tenmetu, akarusa};
        return s;
    }

    // A fuse spark (kind 1024, drawn through the hooks) far enough ahead to be visible.
    int32_t SpawnFuseSpark(int32_t life, engine::Vec3i pos = {0, 0, 200000}) {
        simulation::SparkSpawn s;
        s.pos = pos;
        s.life = life;
        s.kind = 1024;
        s.dt = 100;
        return pool->SpawnSpark(s);
    }

    // A set piece's lance as the set-piece effects spawn it: the lance's spawn colour, stage
    // mode 2, the stars' time step 100, size class 7 (burn code 5 gives 64 / 2 = 32 frames a
    // stage, code 2 gives 218 / 2 = 109), far enough ahead to be visible. Without a box it is
    // taken for the letter star box, so each stage's colour adds to the star's. The first draw
    // clears its spawn flag.
    int32_t SpawnLance(Kayaku* stages, int32_t life) {
        pool->ResetProbeBudget();
        const int32_t i =
            pool->SpawnStar(simulation::StarSpawnBuilder()
                                .Look(simulation::StarPool::LanceSpawnColour(stages), 7)
                                .At({}, {0, 0, 300000})
                                .Life(life, 1041, 100)
                                .Box(nullptr, stages)
                                .Stages(simulation::kLanceStageMode, 0)
                                .ExplicitDrag()
                                .Build());
        pool->Draw();
        return i;
    }

    // One frame: budget, update, draw.
    void Frame() {
        pool->ResetProbeBudget();
        pool->Update();
        pool->Draw();
    }

    settings::EngineSettings settings;
    engine::Projection projection;
    ScriptedRandom random;
    RecordingHooks hooks;
    std::unique_ptr<simulation::StarPool> pool;
};
